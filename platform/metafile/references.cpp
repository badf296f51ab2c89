// References of the Parser: labels, the table of contents, and following a reference there and back.
#include "platform/metafile/parser.h"

namespace platform::metafile {

namespace {

constexpr int kMaxReferenceDepth = 16;
constexpr int kMaxReferencesFollowed = 10000;
// Text read again through references, in multiples of the whole text (plus a fixed allowance),
// so that objects which reference each other many times cannot make the reading endless.
constexpr std::size_t kReferenceReadFactor = 16;
constexpr std::size_t kReferenceReadAllowance = 1 << 20;

}  // namespace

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
