// Sweeping the temporaries a killed writer left in a folder.
#include "midifile/oldtemporaries.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

namespace {

bool allOf(std::string_view text, std::size_t length, int (*isKind)(int))
{
    return text.size() == length
           && std::all_of(text.begin(), text.end(), [isKind](char c) { return isKind(static_cast<unsigned char>(c)) != 0; });
}

int isLowerAlphanumeric(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

int isLowerHex(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The names writeFileWhole and the audio render give their temporaries.
bool isOurTemporary(std::string_view name)
{
    constexpr std::string_view kWhole = ".zembrak-";
    constexpr std::string_view kRender = ".zembrak-render-";
    if (name.starts_with(kRender) && allOf(name.substr(kRender.size()), 16, isLowerHex))
        return true;
    return name.starts_with(kWhole) && allOf(name.substr(kWhole.size()), 10, isLowerAlphanumeric);
}

} // namespace

int removeOldTemporaries(const std::string& folder, std::int64_t nowEpochMs, std::int64_t olderThanMs)
{
    if (folder.empty())
        return 0;
    const std::string prefix = folder.back() == '/' ? folder : folder + '/';
    DIR* dir = ::opendir(prefix.c_str());
    if (dir == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOurTemporary(entry->d_name))
            continue;
        const std::string path = prefix + entry->d_name;
        struct stat info {};
        // Only files of this user: in a folder others write to too, theirs
        // are theirs to clear.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const std::int64_t modified =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
        if (nowEpochMs - modified > olderThanMs && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace zembrak
