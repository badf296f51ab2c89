#include "net/sockets_file.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace {

// The next line of text from pos, ended by CR, LF or CR LF; pos moves past its end.
std::string NextLine(const std::string& text, std::size_t& pos)
{
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    std::string line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '\r')
        ++pos;
    if (pos < text.size() && text[pos] == '\n')
        ++pos;
    return line;
}

// Line 2 counts as hosting when it reads as the number 1.
bool ReadsAsOne(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    int value = 0;
    const auto result = std::from_chars(line.data() + start, line.data() + line.size(), value);
    return result.ec == std::errc{} && value == 1;
}

}  // namespace

std::optional<SocketsChoice> ReadSocketsFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t pos = 0;
    SocketsChoice choice;
    choice.address = NextLine(text, pos);
    choice.isHost = ReadsAsOne(NextLine(text, pos));
    return choice;
}

bool WriteSocketsFile(const std::filesystem::path& file, const SocketsChoice& choice)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << choice.address << '\n' << (choice.isHost ? "1" : "0") << '\n';
    out.close();
    return static_cast<bool>(out);
}
