/*
 * Recolours the stored ball, peg and score texts by replacing everything from their first
 * DiffuseColor with a new colour attribute and a closing tail. The ball tail also carries the
 * transparency attribute built from transamount.
 */
#include "appearance/recolour.h"

#include "platform/runtime.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kDiffuse = "DiffuseColor";
constexpr std::string_view kPlainTail = " )))";

// Multiplied, not divided: the figures written must be exactly those of channel × (1/255).
constexpr double kInverse255 = 1.0 / 255.0;

// Replaces the text only when a rewrite was made; on failure it stays unchanged.
bool rewriteInPlace(std::string& text, Color c, std::string_view tail)
{
    auto rewritten = RecolouredText(text, c, tail);
    if (!rewritten)
        return false;
    text = std::move(*rewritten);
    return true;
}

std::string ballTail()
{
    return " )" + TransparencyAttribute(Module1::transamount) + "))";
}

}  // namespace

std::string ChannelText(int channel)
{
    const double value = static_cast<double>(channel) * kInverse255;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // Example: channel 128 gives about 0.50196, cut to the six characters "0.5019".
    const auto length = std::min<std::ptrdiff_t>(result.ptr - buffer, 6);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string TransparencyAttribute(int opacityPercent)
{
    if (opacityPercent >= 100)
        return "TransparencyColor (  1 1 1 )";
    const std::string n = std::to_string(opacityPercent);
    // Example: opacity 40 gives "TransparencyColor (  .40  .40  .40  )".
    return "TransparencyColor (  ." + n + "  ." + n + "  ." + n + "  )";
}

std::optional<std::string> RecolouredText(std::string_view text, Color c, std::string_view tail)
{
    const auto at = text.find(kDiffuse);
    if (at == std::string_view::npos)
        return std::nullopt;
    // Keeps the text up to and including the D of DiffuseColor; the name is then completed and the
    // three channels written after it.
    std::string out(text.substr(0, at + 1));
    out += "iffuseColor ( ";
    out += ChannelText(static_cast<int>((c >> 16) & 255));
    out += ' ';
    out += ChannelText(static_cast<int>((c >> 8) & 255));
    out += ' ';
    out += ChannelText(static_cast<int>(c & 255));
    out += tail;
    return out;
}

namespace Module1 {

bool SetBallsToColor(Color c) { return rewriteInPlace(ball3DMF, c, ballTail()); }

bool setPegsToColor(Color c) { return rewriteInPlace(peg3DMF, c, kPlainTail); }

bool SetScoreColors(Color c)
{
    bool all = true;
    for (auto& text : Score3DMF) {
        // The rewrite comes first so every text is recoloured even after one fails.
        all = rewriteInPlace(text, c, kPlainTail) && all;
        platform::DoEvents();
    }
    return all;
}

}  // namespace Module1
