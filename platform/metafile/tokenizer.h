#pragma once
// Splits 3D Metafile text into parentheses, words and quoted strings, skipping blanks and
// `#` comments, and reads numbers in place. Locale-independent (std::from_chars).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::metafile {

enum class TokenKind { End, Open, Close, Word, String };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;
    int line = 1;
};

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    Token Next();
    Token Peek();

    // Reads a finite number when one comes next; otherwise consumes nothing and returns false.
    bool ReadDouble(double& out);
    // Reads a whole number 0 to 2^32 - 1 when one comes next; otherwise as ReadDouble.
    bool ReadUnsigned(std::uint32_t& out);

    // Line of the next token (after blanks and comments).
    int Line();
    // Bytes not yet read: an upper bound for how many numbers can still come.
    std::size_t Remaining() const { return text_.size() - pos_; }

    struct Mark {
        std::size_t pos;
        int line;
    };
    Mark Save() const { return {pos_, line_}; }
    void Restore(Mark m)
    {
        pos_ = m.pos;
        line_ = m.line;
    }

private:
    void skipBlanks();
    bool atDelimiter(std::size_t at) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace platform::metafile
