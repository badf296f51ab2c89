/*
 * Combines stored 3D Metafile texts into one text. Body strips a model's header line, Recoloured
 * rewrites its tail from the first DiffuseColor, and Composition::Add wraps each body in a group
 * behind its pose's matrix. Add appends each group to body_, and Text puts one header in front of
 * all of them.
 */
#include "compose.h"

#include <cstdio>

namespace contactsheet {

std::string Body(const std::string& modelText) {
    // rfind at position 0 tests only whether the text starts with the header, and a text without
    // it comes back unchanged. A header with no newline after it yields an empty body.
    if (modelText.rfind("3DMetafile", 0) != 0) return modelText;
    const auto lineEnd = modelText.find('\n');
    return lineEnd == std::string::npos ? std::string() : modelText.substr(lineEnd + 1);
}

std::string Recoloured(const std::string& modelText, float r, float g, float b) {
    const auto at = modelText.find("DiffuseColor");
    if (at == std::string::npos) return modelText;
    char colour[96];
    std::snprintf(colour, sizeof colour, "iffuseColor ( %.4f %.4f %.4f )))", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b));
    // Keeps everything up to and including the 'D' of the first DiffuseColor. Whatever followed in
    // the source is replaced by the formatted colour and its closing parentheses.
    return modelText.substr(0, at + 1) + colour;
}

void Composition::Add(const std::string& modelText, const platform::Element3D& pose) {
    // glm keeps matrices column by column, which is how the reader takes Matrix's sixteen
    // numbers for column vectors.
    const glm::dmat4 m = pose.ModelMatrix();
    std::string matrix = "Matrix (";
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            char number[32];
            // Each entry is written with up to six significant digits, and all sixteen go on one
            // line.
            std::snprintf(number, sizeof number, " %.6g", m[c][r]);
            matrix += number;
        }
    body_ += "BeginGroup ( DisplayGroup ( ) )\n" + matrix + " )\n" + Body(modelText) + "\nEndGroup ( )\n";
}

std::string Composition::Text() const { return "3DMetafile ( 1 6 Normal toc> )\n" + body_; }

}  // namespace contactsheet
