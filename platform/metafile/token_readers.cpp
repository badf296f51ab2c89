// The Parser's small readers of tokens, and how it reports where the text went wrong.
#include "platform/metafile/parser.h"

namespace platform::metafile {

namespace {

std::string lineText(int line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

// Line of the next unread token, the one that broke the rule, not of the last token read.
void Parser::fail(const std::string& what) { failAt(tok_.Line(), what); }

// The only exception the reading throws; Run catches it.
void Parser::failAt(int line, const std::string& what) { throw BadText{lineText(line) + what}; }

// The name returned is a view into the text, so it stays valid while the text does.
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

// The caller has already consumed the '(', so open starts at 1; parentheses inside quoted strings
// are part of one String token and are not counted.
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
    // ReadDouble consumes nothing on failure, so the message names the line of the bad token.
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
    // Read in double precision and only then narrowed to float.
    return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void Parser::noteAt(int line, const std::string& what) { messages_.push_back(lineText(line) + what); }

}  // namespace platform::metafile
