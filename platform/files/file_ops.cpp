// File operations that report success; no Qt, so the settings file also builds without it.
#include "platform/files/folder_item.h"

#include "platform/files/file_faults.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

// Linux follows no more links than this in one path.
constexpr int kMostLinksFollowed = 40;

// The file a link leads to, through a chain of links; file itself when it is no link. Nothing
// for a loop of links.
std::optional<FolderItem> linkTarget(const FolderItem& file)
{
    FolderItem path = file;
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec))
            return path;
        const FolderItem next = std::filesystem::read_symlink(path, ec);
        if (ec)
            return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace

FileFaults& InjectedFileFaults()
{
    static FileFaults faults;
    return faults;
}

bool ItemExists(const FolderItem& item)
{
    std::error_code ec;
    return std::filesystem::exists(item, ec);
}

std::optional<std::filesystem::file_time_type> ModificationDate(const FolderItem& item)
{
    std::error_code ec;
    const auto date = std::filesystem::last_write_time(item, ec);
    if (ec)
        return std::nullopt;
    return date;
}

bool CreateFolder(const FolderItem& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

bool CopyItem(const FolderItem& source, const FolderItem& target)
{
    std::error_code ec;
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(source, target, options, ec);
    return !ec;
}

bool DeleteItem(const FolderItem& item)
{
    if (InjectedFileFaults().undeletable.contains(item))
        return false;
    std::error_code ec;
    std::filesystem::remove(item, ec);
    return !ec && !std::filesystem::exists(item, ec);
}

bool MoveFile(const FolderItem& source, const FolderItem& target)
{
    return CopyItem(source, target) && DeleteItem(source);
}

FileContents ReadWholeFile(const FolderItem& file)
{
    using State = FileContents::State;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return {State::Missing, {}};
    if (ec || !std::filesystem::is_regular_file(status) || InjectedFileFaults().unreadable.contains(file))
        return {State::Unreadable, {}};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {State::Unreadable, {}};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return {State::Unreadable, {}};
    return {State::Read, bytes.str()};
}

bool ReplaceFileContents(const FolderItem& file, const std::string& bytes)
{
    // A settings file kept elsewhere (a dotfiles folder) and linked in: the new text replaces the
    // file the link leads to, and the link stays.
    const std::optional<FolderItem> target = linkTarget(file);
    if (!target)
        return false;
    FolderItem temporary = *target;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            DeleteItem(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, *target, ec);
    if (ec) {
        DeleteItem(temporary);
        return false;
    }
    return true;
}

}  // namespace platform
