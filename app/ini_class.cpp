/*
 * Reads and writes the settings file as a list of lines. readText loads the whole file, splitLines
 * cuts it at any line end, and the helpers find a section header and a key=value entry among the
 * lines. GetPreference scans onward from the section's header. SetPreference replaces the first
 * matching entry in the section, inserts a new entry before the next header, or appends a new
 * section, then rewrites the file through joinLines. A read failure is remembered in unreadable_
 * and blocks every later read and write.
 */
#include "app/ini_class.h"

#include <string_view>
#include <vector>

namespace {

constexpr char CR = '\r';

std::string_view trimmed(std::string_view s)
{
    // Only spaces and tabs count as blanks; an all-blank line trims to empty.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// The file's lines. The program writes CR line ends; files edited by hand may use LF or CR LF
// and may lack the last line end, and read the same.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == CR || c == '\n') {
            // CR LF counts as one line end, so a CR LF b CR c gives the three lines a, b and c,
            // and a CR CR b keeps an empty middle line.
            if (c == CR && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // A final line with no end is kept only when it is not empty, so trailing line ends add no
    // empty line.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + CR;
    return text;
}

bool isHeader(std::string_view line) { return trimmed(line).starts_with('['); }

bool isHeaderOf(std::string_view line, const std::string& section)
{
    const auto t = trimmed(line);
    // An exact match after trimming: [Game] matches Game (6 = 4 + 2), while [Game ] and [game] do
    // not.
    return t.size() == section.size() + 2 && t.front() == '[' && t.back() == ']' && t.substr(1, section.size()) == section;
}

// The entry's value when the line is "key=value" (blanks around "=" allowed).
bool entryValue(std::string_view line, const std::string& key, std::string& value)
{
    // Splits at the first '=', so the value may contain more of them: "level = a=b" gives the key
    // level and the value a=b.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || trimmed(line.substr(0, eq)) != key)
        return false;
    value = std::string(trimmed(line.substr(eq + 1)));
    return true;
}

std::size_t findHeader(const std::vector<std::string>& lines, const std::string& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isHeaderOf(lines[i], section))
            return i;
    }
    return lines.size();
}

}  // namespace

iniClass::iniClass(platform::FolderItem file) : iniFileName_(std::move(file)) {}

std::optional<std::string> iniClass::readText() const
{
    auto file = platform::ReadWholeFile(iniFileName_);
    // Once set, unreadable_ stays set even if a later read succeeds.
    if (file.state == platform::FileContents::State::Unreadable)
        unreadable_ = true;
    if (unreadable_)
        return std::nullopt;
    return std::move(file.bytes);  // empty for a missing file
}

std::int32_t iniClass::GetPreference(const std::string& section, const std::string& key, std::string& value) const
{
    value.clear();
    const auto text = readText();
    if (!text)
        return 0;
    const auto lines = splitLines(*text);
    // The search runs from the section's header to the end of the file: a key that its section
    // lacks is found further down.
    for (std::size_t i = findHeader(lines, section) + 1; i < lines.size(); ++i) {
        // When the section is missing the start lies past the end, so nothing is found. An entry
        // with an empty value returns 0, the same as a missing one.
        if (entryValue(lines[i], key, value))
            return static_cast<std::int32_t>(value.size());
    }
    value.clear();
    return 0;
}

bool iniClass::SetPreference(const std::string& section, const std::string& key, const std::string& value)
{
    const auto text = readText();
    if (!text)
        return false;
    std::vector<std::string> lines = splitLines(*text);
    const std::string entry = key + "=" + value;
    const std::size_t header = findHeader(lines, section);
    if (header == lines.size()) {
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
        return platform::ReplaceFileContents(iniFileName_, joinLines(lines));
    }
    std::size_t end = header + 1;
    // The section ends at the next line that starts with '[' after trimming, or at the end of the
    // file.
    while (end < lines.size() && !isHeader(lines[end]))
        ++end;
    std::string ignored;
    for (std::size_t i = header + 1; i < end; ++i) {
        if (entryValue(lines[i], key, ignored)) {
            lines[i] = entry;
            return platform::ReplaceFileContents(iniFileName_, joinLines(lines));
        }
    }
    // Inserted at the next header's index, which places it after any blank lines that close the
    // section.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), entry);
    return platform::ReplaceFileContents(iniFileName_, joinLines(lines));
}
