// The take journal's text format, its file written line by line, and the
// folder of journals listed and pruned.
#include "midifile/takejournal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

namespace {

constexpr std::string_view kMagic = "zembrak-take 1 ";
constexpr std::string_view kSuffix = ".take";

bool parseHeader(std::string_view line, std::int64_t& started)
{
    if (line.substr(0, kMagic.size()) != kMagic)
        return false;
    line.remove_prefix(kMagic.size());
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), started);
    return error == std::errc() && end == line.data() + line.size();
}

bool parseLine(std::string_view line, TimedMessage& out)
{
    const auto space = line.find(' ');
    if (space == std::string_view::npos)
        return false;
    const auto [msEnd, msError] = std::from_chars(line.data(), line.data() + space, out.ms);
    if (msError != std::errc() || msEnd != line.data() + space || out.ms < 0 || out.ms > kLongestJournalMs)
        return false;
    const std::string_view hex = line.substr(space + 1);
    if (hex.empty() || hex.size() > 8)
        return false;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), out.message, 16);
    return error == std::errc() && end == hex.data() + hex.size();
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Up to size bytes of a file from offset.
std::string readAt(int fd, off_t offset, std::size_t size)
{
    std::string out(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out.data() + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return out;
}

// Whether another copy of the program has the journal open to write.
bool beingWritten(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

std::int64_t modifiedEpochMs(const struct stat& info)
{
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
}

bool isJournalName(std::string_view name)
{
    return name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix && name[0] != '.';
}

// Whether a was played before b as far as their names tell: journals of
// earlier versions (run 0) before all others. Neither, when they do not tell.
bool playedBefore(const StoredTake& a, const StoredTake& b)
{
    if (a.run != b.run)
        return a.run < b.run;
    return a.number < b.number;
}

bool readStoredTake(const std::string& path, StoredTake& take)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        const std::string head = readAt(fd, 0, 64);
        const auto newline = head.find('\n');
        ok = newline != std::string::npos && parseHeader(std::string_view(head).substr(0, newline), take.startedEpochMs);
        if (ok) {
            // The last whole line holds the take's length.
            const off_t size = info.st_size;
            const off_t from = std::max<off_t>(static_cast<off_t>(newline + 1), size - 64);
            const std::string tail = readAt(fd, from, static_cast<std::size_t>(size - from));
            const auto lastNewline = tail.rfind('\n');
            take.lastMs = 0;
            if (lastNewline != std::string::npos) {
                const auto previous = lastNewline == 0 ? std::string::npos : tail.rfind('\n', lastNewline - 1);
                // The line must begin inside what was read: after a newline,
                // or where the header ended.
                if (previous != std::string::npos || from == static_cast<off_t>(newline + 1)) {
                    const std::size_t begin = previous == std::string::npos ? 0 : previous + 1;
                    TimedMessage last{};
                    if (parseLine(std::string_view(tail).substr(begin, lastNewline - begin), last))
                        take.lastMs = last.ms;
                }
            }
            take.path = path;
            const auto slash = path.rfind('/');
            parseTakeJournalName(slash == std::string::npos ? path : std::string_view(path).substr(slash + 1), take.run,
                                 take.number);
            take.bytes = static_cast<std::uint64_t>(size);
            take.modifiedEpochMs = modifiedEpochMs(info);
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

std::string takeJournalHeader(std::int64_t startedEpochMs)
{
    return std::string(kMagic) + std::to_string(startedEpochMs) + "\n";
}

void appendTakeJournalLine(std::string& out, std::int64_t ms, std::uint32_t message)
{
    char line[40];
    char* at = std::to_chars(line, line + 20, ms).ptr;
    *at++ = ' ';
    at = std::to_chars(at, line + sizeof line - 1, message, 16).ptr;
    *at++ = '\n';
    out.append(line, static_cast<std::size_t>(at - line));
}

std::string takeJournalName(std::int64_t run, std::int64_t number, std::int64_t startedEpochMs, long pid)
{
    return "r" + std::to_string(run) + "-" + std::to_string(number) + "-" + std::to_string(startedEpochMs) + "-"
           + std::to_string(pid) + std::string(kSuffix);
}

bool parseTakeJournalName(std::string_view name, std::int64_t& run, std::int64_t& number)
{
    run = 0;
    number = 0;
    if (name.empty() || name[0] != 'r')
        return false;
    const char* at = name.data() + 1;
    const char* const end = name.data() + name.size();
    std::int64_t r = 0;
    std::int64_t n = 0;
    auto [afterRun, runError] = std::from_chars(at, end, r);
    if (runError != std::errc() || afterRun == end || *afterRun != '-' || r <= 0)
        return false;
    auto [afterNumber, numberError] = std::from_chars(afterRun + 1, end, n);
    if (numberError != std::errc() || afterNumber == end || *afterNumber != '-' || n < 0)
        return false;
    run = r;
    number = n;
    return true;
}

std::int64_t nextTakeRun(const std::string& folder)
{
    std::int64_t highest = 0;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            std::int64_t run = 0;
            std::int64_t number = 0;
            if (isJournalName(entry->d_name) && parseTakeJournalName(entry->d_name, run, number))
                highest = std::max(highest, run);
        }
        ::closedir(dir);
    }
    return highest < std::numeric_limits<std::int64_t>::max() ? highest + 1 : highest;
}

TakeJournal parseTakeJournal(std::string_view bytes)
{
    TakeJournal journal;
    auto newline = bytes.find('\n');
    if (newline == std::string_view::npos || !parseHeader(bytes.substr(0, newline), journal.startedEpochMs))
        return journal;
    journal.ok = true;
    bytes.remove_prefix(newline + 1);
    std::int64_t previous = 0;
    while ((newline = bytes.find('\n')) != std::string_view::npos) {
        TimedMessage message{};
        if (!parseLine(bytes.substr(0, newline), message) || message.ms < previous)
            break;
        previous = message.ms;
        journal.messages.push_back(message);
        bytes.remove_prefix(newline + 1);
    }
    return journal;
}

TakeJournalFile::~TakeJournalFile()
{
    close();
}

std::string TakeJournalFile::create(const std::string& path)
{
    close();
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return path + ": " + std::strerror(errno);
    ::flock(m_fd, LOCK_SH);
    m_size = 0;
    return {};
}

TakeJournalFile::Append TakeJournalFile::append(std::string_view lines)
{
    if (m_fd < 0)
        return Append::Failed;
    if (!writeAll(m_fd, lines)) {
        // Whatever part went in is taken out again, so that the file ends
        // with a whole line.
        if (::ftruncate(m_fd, static_cast<off_t>(m_size)) != 0) {
            // The reader leaves a cut last line out, as after a crash.
        }
        return Append::Failed;
    }
    m_size += lines.size();
    return gone() ? Append::Gone : Append::Written;
}

bool TakeJournalFile::gone() const
{
    struct stat info {};
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 && info.st_nlink == 0;
}

std::string TakeJournalFile::readAll() const
{
    return m_fd < 0 ? std::string() : readAt(m_fd, 0, static_cast<std::size_t>(m_size));
}

void TakeJournalFile::sync()
{
    if (m_fd >= 0)
        ::fdatasync(m_fd);
}

void TakeJournalFile::close()
{
    if (m_fd < 0)
        return;
    ::fdatasync(m_fd);
    ::close(m_fd);  // and with it the lock
    m_fd = -1;
}

std::vector<StoredTake> listStoredTakes(const std::string& folder)
{
    std::vector<StoredTake> takes;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return takes;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isJournalName(name))
            continue;
        StoredTake take;
        if (readStoredTake(folder + std::string(name), take))
            takes.push_back(std::move(take));
    }
    ::closedir(dir);
    std::sort(takes.begin(), takes.end(), [](const StoredTake& a, const StoredTake& b) {
        if (playedBefore(a, b) || playedBefore(b, a))
            return playedBefore(b, a);
        return a.startedEpochMs != b.startedEpochMs ? a.startedEpochMs > b.startedEpochMs : a.path > b.path;
    });
    return takes;
}

void pruneStoredTakes(const std::string& folder, const TakeLimits& limits, std::int64_t nowEpochMs,
                      const std::string& keepPath, const std::vector<std::string>& ours)
{
    auto mayGo = [&](const std::string& path) { return path != keepPath && !beingWritten(path); };
    auto rankOf = [&](const std::string& path) {
        const auto it = std::find(ours.begin(), ours.end(), path);
        return it == ours.end() ? -1 : static_cast<int>(it - ours.begin());
    };
    // One look at each journal: those cut before their first line cannot be
    // listed, and go by age alone.
    std::vector<StoredTake> takes;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (!isJournalName(entry->d_name))
                continue;
            StoredTake take;
            const std::string path = folder + entry->d_name;
            struct stat info {};
            if (readStoredTake(path, take))
                takes.push_back(std::move(take));
            else if (rankOf(path) < 0 && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                     nowEpochMs - modifiedEpochMs(info) > limits.keepMs && mayGo(path))
                ::unlink(path.c_str());
        }
        ::closedir(dir);
    }
    // Oldest first: those of earlier runs in the order they were played
    // (those of earlier versions first, by when each was last written), then
    // ours in the order they were played.
    std::vector<std::pair<int, StoredTake>> ranked;  // with its rank among ours
    for (StoredTake& take : takes) {
        const int rank = rankOf(take.path);
        ranked.emplace_back(rank, std::move(take));
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (playedBefore(a.second, b.second) || playedBefore(b.second, a.second))
            return playedBefore(a.second, b.second);
        return a.second.modifiedEpochMs < b.second.modifiedEpochMs;
    });
    std::uint64_t total = 0;
    std::vector<std::pair<int, StoredTake>> kept;
    // A take played after another was last written no earlier than it,
    // whatever the clock said then.
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    for (auto& [rank, take] : ranked) {
        latest = std::max(latest, take.modifiedEpochMs);
        if (rank < 0 && nowEpochMs - latest > limits.keepMs && mayGo(take.path)) {
            ::unlink(take.path.c_str());
            continue;
        }
        total += take.bytes;
        kept.emplace_back(rank, std::move(take));
    }
    for (const auto& [rank, take] : kept) {
        if (total <= limits.keepBytes)
            break;
        if (!mayGo(take.path))
            continue;
        ::unlink(take.path.c_str());
        total -= take.bytes;
    }
}

} // namespace zembrak
