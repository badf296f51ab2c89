// libFuzzer entry: any bytes as the settings file, then one of the program's own entries written
// into it. The written value must read back; every other line must keep its place and every other
// key read as before; the file must come out with carriage-return lines only and grow by no more
// than the new lines; writing the same value again must change nothing. Every value read is also
// read as a number, as the program reads its options and window place, and a number found must
// read back the same once written in decimal, as the program writes it.
//
// Input: one byte choosing the entry, the value up to the first NUL byte, then the file's bytes.
// Without a NUL byte the whole input is the value and there is no file, so the write creates it.
#include "app/ini_class.h"
#include "app/setting_number.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Entry {
    const char* section;
    const char* key;
};

// Every entry the program writes.
constexpr std::array<Entry, 11> kEntries{{
    {"Options", "ShowHand"}, {"Options", "Level"}, {"Options", "Quads"}, {"Options", "FullScreen"},
    {"Screen", "Top"},       {"Screen", "Left"},   {"Screen", "Width"},  {"Screen", "Height"},
    {"Color", "Color1"},     {"Color", "Color2"},  {"Color", "Color3"},
}};

constexpr std::size_t kMaxValue = 32;

void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "settings file check failed: %s\n", what);
        std::abort();
    }
}

// One folder for the whole run, in memory when the machine offers it; removed at exit.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        folder_ = base / ("quorvel-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path File() const { return folder_ / "quorvel3d.ini"; }

private:
    fs::path folder_;
};

std::optional<std::string> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(out), "the input file could not be written");
}

// Printable ASCII without blanks at either end: the values the program writes are of this kind.
std::string ValueFrom(std::string_view bytes)
{
    std::string value;
    for (const char c : bytes) {
        if (c >= ' ' && c <= '~' && value.size() < kMaxValue)
            value += c;
    }
    const auto first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

// The lines as a reader of hand-edited files sees them: CR, LF or CR LF end a line, and the last
// line may lack its end.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

// The write changed one line into the entry, inserted the entry, or added its section with it at
// the end; nothing else.
bool OnlyTheEntryChanged(const std::vector<std::string>& before, const std::vector<std::string>& after,
                         const std::string& header, const std::string& entry)
{
    if (after.size() == before.size()) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (after[i] != before[i] && (after[i] != entry || ++changed > 1))
                return false;
        }
        return true;
    }
    if (after.size() == before.size() + 1) {
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != entry)
                continue;
            std::vector<std::string> without = after;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            if (without == before)
                return true;
        }
        return false;
    }
    if (after.size() == before.size() + 2) {
        return std::equal(before.begin(), before.end(), after.begin()) && after[before.size()] == header &&
               after.back() == entry;
    }
    return false;
}

struct Reading {
    std::int32_t length = 0;
    std::string value;
    bool operator==(const Reading&) const = default;
};

void CheckNumber(const std::string& value)
{
    const std::optional<int> number = SettingNumber(value);
    if (number)
        Check(SettingNumber(std::to_string(*number)) == number, "a stored number does not read back once written");
}

std::vector<Reading> ReadAll(const iniClass& ini)
{
    std::vector<Reading> readings;
    for (const auto& [section, key] : kEntries) {
        Reading r;
        r.length = ini.GetPreference(section, key, r.value);
        Check(r.length == static_cast<std::int32_t>(r.value.size()), "a read returned a length other than its value's");
        CheckNumber(r.value);
        readings.push_back(std::move(r));
    }
    return readings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder scratch;
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t chosen = static_cast<unsigned char>(input[0]) % kEntries.size();
    const auto& [section, key] = kEntries[chosen];
    const std::string_view rest = input.substr(1);
    const auto end = rest.find('\0');
    const std::string value = ValueFrom(rest.substr(0, end));

    const fs::path file = scratch.File();
    std::error_code ec;
    fs::remove(file, ec);
    const std::string_view fileBytes = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (end != std::string_view::npos)
        WriteBytes(file, fileBytes);

    iniClass ini(file);
    const std::vector<Reading> before = ReadAll(ini);
    Check(ini.SetPreference(section, key, value), "the write failed");

    const auto written = ReadBytes(file);
    Check(written.has_value(), "the file is gone after the write");
    Check(!fs::exists(fs::path(file) += ".new", ec), "the temporary file was left behind");
    Check(written->find('\n') == std::string::npos && written->back() == '\r',
          "the file has a line that does not end in a lone carriage return");
    const std::string header = std::string("[") + section + "]";
    Check(OnlyTheEntryChanged(Lines(fileBytes), Lines(*written), header, std::string(key) + "=" + value),
          "the write changed more than its entry");

    std::vector<Reading> after = ReadAll(ini);
    Check(after[chosen] == (Reading{static_cast<std::int32_t>(value.size()), value}),
          "the value written does not read back");
    after[chosen] = before[chosen];
    Check(after == before, "another key reads differently after the write");

    Check(ini.SetPreference(section, key, value), "the second write failed");
    Check(ReadBytes(file) == written, "writing the same value again changed the file");
    return 0;
}
