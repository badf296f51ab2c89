/*
 * Scans the text with one position and one line counter. skipBlanks runs before every read, so
 * blanks and comments never reach a caller and each newline passed is counted once. Next returns
 * views into the text, Peek is Next undone with a saved Mark, and the number readers parse in
 * place, moving on only when a whole number ends at a delimiter.
 */
#include "platform/metafile/tokenizer.h"

#include <charconv>
#include <cmath>

namespace platform::metafile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// '#' and '"' end a word too, so "Box(" is a word and an Open, and "a#b" is the word a followed by
// a comment.
bool endsWord(char c) { return isBlank(c) || c == '(' || c == ')' || c == '#' || c == '"'; }

}  // namespace

void Tokenizer::skipBlanks()
{
    const std::size_t n = text_.size();
    while (pos_ < n) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (isBlank(c)) {
            ++pos_;
        } else if (c == '#') {
            // The newline is left for the loop, which counts it.
            while (pos_ < n && text_[pos_] != '\n')
                ++pos_;
        } else {
            return;
        }
    }
}

bool Tokenizer::atDelimiter(std::size_t at) const { return at >= text_.size() || endsWord(text_[at]); }

int Tokenizer::Line()
{
    skipBlanks();
    return line_;
}

Token Tokenizer::Next()
{
    skipBlanks();
    Token t;
    t.line = line_;
    // The End token still carries the current line for messages.
    if (pos_ >= text_.size())
        return t;
    const std::size_t start = pos_;
    const char c = text_[pos_];
    if (c == '(' || c == ')') {
        ++pos_;
        t.kind = c == '(' ? TokenKind::Open : TokenKind::Close;
    } else if (c == '"') {
        // A string runs to the next unescaped quote, possibly over several lines.
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // A backslash skips the next character, so \" does not end the string; an escaped
            // newline is still counted. An unclosed string runs to the end of the text.
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size())
                ++pos_;
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
        if (pos_ < text_.size())
            ++pos_;
        t.kind = TokenKind::String;
    } else {
        while (pos_ < text_.size() && !endsWord(text_[pos_]))
            ++pos_;
        t.kind = TokenKind::Word;
    }
    // Strings keep their quotes in the token text.
    t.text = text_.substr(start, pos_ - start);
    return t;
}

Token Tokenizer::Peek()
{
    const Mark m = Save();
    const Token t = Next();
    Restore(m);
    return t;
}

bool Tokenizer::ReadDouble(double& out)
{
    skipBlanks();
    const char* first = text_.data() + pos_;
    const char* last = text_.data() + text_.size();
    // from_chars takes no leading '+', so it is passed over here.
    if (first < last && *first == '+')
        ++first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Rejects "12abc" (no delimiter after the number) and the "inf" and "nan" forms that
    // from_chars accepts; "1.5)" is read.
    if (ec != std::errc() || !std::isfinite(value) || !atDelimiter(static_cast<std::size_t>(end - text_.data())))
        return false;
    pos_ = static_cast<std::size_t>(end - text_.data());
    out = value;
    return true;
}

bool Tokenizer::ReadUnsigned(std::uint32_t& out)
{
    skipBlanks();
    const char* first = text_.data() + pos_;
    const char* last = text_.data() + text_.size();
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Signs, fractions such as "3.5" and values past 4294967295 all fail here without consuming
    // anything.
    if (ec != std::errc() || !atDelimiter(static_cast<std::size_t>(end - text_.data())))
        return false;
    pos_ = static_cast<std::size_t>(end - text_.data());
    out = value;
    return true;
}

}  // namespace platform::metafile
