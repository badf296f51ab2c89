// Labels, the table of contents and the tokens' small readers of the Parser.
#include "platform/metafile/parser.h"

namespace platform::metafile {

namespace {

constexpr int kMaxReferenceDepth = 16;
constexpr int kMaxReferencesFollowed = 10000;
// Text read again through references, in multiples of the whole text (plus a fixed allowance),
// so that objects which reference each other many times cannot make the reading endless.
constexpr std::size_t kReferenceReadFactor = 16;
constexpr std::size_t kReferenceReadAllowance = 1 << 20;

std::string lineText(int line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

void Parser::fail(const std::string& what) { failAt(tok_.Line(), what); }

void Parser::failAt(int line, const std::string& what) { throw BadText{lineText(line) + what}; }

std::string_view Parser::objectName(const Token& t)
{
    Token name = t;
    // Labels (`name:`) before the object; findLabels records where they point.
    while (name.kind == TokenKind::Word && name.text.size() > 1 && name.text.back() == ':')
        name = tok_.Next();
    if (name.kind != TokenKind::Word)
        failAt(name.line, name.kind == TokenKind::End ? "missing ')' at the end of the text" : "expected an object name");
    return name.text;
}

void Parser::expectOpen(std::string_view after)
{
    const Token t = tok_.Next();
    if (t.kind != TokenKind::Open)
        failAt(t.line, "expected '(' after " + std::string(after));
}

void Parser::expectClose(std::string_view in)
{
    const Token t = tok_.Next();
    if (t.kind != TokenKind::Close)
        failAt(t.line, "expected ')' to end " + std::string(in));
}

void Parser::skipToClose()
{
    int open = 1;
    for (;;) {
        const Token t = tok_.Next();
        if (t.kind == TokenKind::End)
            failAt(t.line, "missing ')' at the end of the text");
        if (t.kind == TokenKind::Open)
            ++open;
        else if (t.kind == TokenKind::Close && --open == 0)
            return;
    }
}

void Parser::skipBody(std::string_view name)
{
    expectOpen(name);
    skipToClose();
}

double Parser::number(std::string_view in)
{
    double v = 0.0;
    if (!tok_.ReadDouble(v))
        fail("expected a number in " + std::string(in));
    return v;
}

std::uint32_t Parser::count(std::string_view in)
{
    std::uint32_t v = 0;
    if (!tok_.ReadUnsigned(v))
        fail("expected a whole number in " + std::string(in));
    return v;
}

glm::vec3 Parser::vec3(std::string_view in)
{
    const double x = number(in);
    const double y = number(in);
    const double z = number(in);
    return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

Tokenizer::Mark Parser::enterReference()
{
    expectOpen("Reference");
    const int line = tok_.Line();
    const std::uint32_t id = count("Reference");
    expectClose("Reference");
    if (!labelsFound_)
        findLabels();
    const auto ref = references_.find(id);
    const auto label = ref == references_.end() ? labels_.end() : labels_.find(ref->second);
    if (label == labels_.end())
        failAt(line, "unknown reference " + std::to_string(id));
    if (referenceDepth_ >= kMaxReferenceDepth || ++referencesFollowed_ > kMaxReferencesFollowed ||
        referencedBytes_ > kReferenceReadFactor * text_.size() + kReferenceReadAllowance)
        failAt(line, "too many references");
    ++referenceDepth_;
    const Tokenizer::Mark back = tok_.Save();
    tok_.Restore(label->second);
    return back;
}

void Parser::leaveReference(Tokenizer::Mark back, std::size_t start)
{
    referencedBytes_ += tok_.Save().pos - start;
    tok_.Restore(back);
    --referenceDepth_;
}

void Parser::findLabels()
{
    labelsFound_ = true;
    Tokenizer t(text_);
    for (Token token = t.Next(); token.kind != TokenKind::End; token = t.Next()) {
        if (token.kind != TokenKind::Word)
            continue;
        if (token.text.size() > 1 && token.text.back() == ':')
            labels_.emplace(std::string(token.text.substr(0, token.text.size() - 1)), t.Save());
        else if (token.text == "TableOfContents")
            readTableOfContents(t);
    }
}

void Parser::readTableOfContents(Tokenizer& t)
{
    // TableOfContents ( nextTOC refSeed typeSeed entryType entrySize count  id location> [type]… )
    if (t.Next().kind != TokenKind::Open)
        return;
    t.Next(); // the next table, if any, is found by the same scan
    double header[5] = {};
    for (double& h : header) {
        if (!t.ReadDouble(h))
            return;
    }
    const bool typed = header[2] == 1.0;
    for (double left = header[4]; left > 0; --left) {
        std::uint32_t id = 0;
        if (!t.ReadUnsigned(id))
            return;
        const Token location = t.Next();
        if (location.kind != TokenKind::Word || location.text.size() < 2 || location.text.back() != '>')
            return;
        references_[id] = std::string(location.text.substr(0, location.text.size() - 1));
        if (typed)
            t.Next();
    }
}

}  // namespace platform::metafile
