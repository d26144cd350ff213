// Take: messages from any thread split into takes, their journals written by
// a thread of their own, and takes read back (from memory, this run's
// journals or earlier runs') to be made into files.
#include "midifile/take.h"

#include "midi/playedtime.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace zembrak {

namespace {

// Counts on while the machine sleeps (unlike the steady clock), so that a
// laptop closed mid-phrase and opened an hour later makes a pause.
std::int64_t steadyMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The same clock to the microsecond, for the times messages were played.
std::int64_t steadyUs()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

std::int64_t epochMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr std::string_view kMemoryPrefix = "memory:";

bool isSoundingNote(std::uint32_t message)
{
    return (message & 0xF0) == 0x90 && ((message >> 16) & 0x7F) > 0 && ((message >> 16) & 0xFF) <= 127 &&
           ((message >> 8) & 0xFF) <= 127;
}

} // namespace

void Take::Text::append(std::string_view text)
{
    constexpr std::size_t kPiece = 64 * 1024;
    m_last.append(text);
    m_size += text.size();
    if (m_last.size() >= kPiece) {
        m_pieces.push_back(std::make_shared<const std::string>(std::move(m_last)));
        m_last.clear();
        m_last.reserve(kPiece + 64);
    }
}

std::string Take::Text::joined() const
{
    std::string out;
    out.reserve(m_size);
    for (const auto& piece : m_pieces)
        out += *piece;
    out += m_last;
    return out;
}

Take::Take(Now now) : m_wallNow(epochMs)
{
    setClock(std::move(now));
}

Take::~Take()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    flush();
    const std::lock_guard io(m_io);
    const std::lock_guard lock(m_mutex);
    if (m_current)
        m_current->file.close();
    for (const JournalPtr& journal : m_recent)
        journal->file.close();
}

void Take::setClock(Now now)
{
    const std::lock_guard lock(m_mutex);
    const bool given = static_cast<bool>(now);
    m_now = given ? std::move(now) : Now(steadyMs);
    m_nowUs = given ? Now([ms = m_now] { return ms() * 1000; }) : Now(steadyUs);
}

void Take::setWallClock(Now now)
{
    const std::lock_guard lock(m_mutex);
    m_wallNow = now ? std::move(now) : Now(epochMs);
}

std::string Take::keepIn(const std::string& folder, TakeLimits limits)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    struct stat info {};
    std::string problem;
    if (error)
        problem = folder + ": " + error.message();
    else if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        problem = folder + ": It is not a folder";
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        problem = folder + ": Permission denied";
    // What is played is the user's own: nobody else reads the folder.
    if (problem.empty())
        ::chmod(folder.c_str(), 0700);
    const std::lock_guard lock(m_mutex);
    m_limits = limits;
    if (!problem.empty())
        return problem;
    m_folder = folder;
    // The writer prunes the folder first: a week of takes is no slower start.
    if (!m_writer.joinable())
        m_writer = std::thread([this] { writerLoop(); });
    return {};
}

TakeLimits Take::limits()
{
    const std::lock_guard lock(m_mutex);
    return m_limits;
}

bool Take::keptOnDisk()
{
    const std::lock_guard lock(m_mutex);
    return !m_folder.empty() && !m_writeFailed;
}

void Take::sync()
{
    flush();
    const std::lock_guard io(m_io);
    const std::lock_guard lock(m_mutex);
    if (m_current)
        m_current->file.sync();
}

bool Take::anyKeyHeld() const
{
    return std::any_of(m_held.begin(), m_held.end(), [](const auto& notes) { return notes.any(); });
}

void Take::follow(std::uint32_t message)
{
    m_state.apply(message);
    const int status = static_cast<int>(message & 0xFF);
    const auto channel = static_cast<std::size_t>(status & 0x0F);
    const auto note = static_cast<std::size_t>((message >> 8) & 0x7F);
    // Drums (channel 9) are struck, not held: a pad sends no note-off.
    if (channel == 9)
        return;
    if (isSoundingNote(message))
        m_held[channel].set(note);
    else if ((status & 0xF0) == 0x80 || (status & 0xF0) == 0x90)
        m_held[channel].reset(note);
    else if ((status & 0xF0) == 0xB0 && (((message >> 8) & 0xFF) == 120 || ((message >> 8) & 0xFF) == 123))
        m_held[channel].reset();
}

void Take::appendLine(std::int64_t ms, std::uint32_t message)
{
    std::string line;
    appendTakeJournalLine(line, ms, message);
    m_current->unwritten.append(line);
    m_current->bytes += line.size();
}

void Take::releaseHeld()
{
    const std::lock_guard lock(m_mutex);
    for (auto& notes : m_held)
        notes.reset();
}

void Take::startTake(std::int64_t now)
{
    endTake();
    auto journal = std::make_shared<Journal>();
    journal->startedEpochMs = m_wallNow();
    journal->startMs = now;
    journal->lastMs = now;
    ++m_count;
    if (!m_folder.empty() && !m_writeFailed) {
        // Named by its start, this process and its number in it: no two
        // takes of any run share a name.
        journal->id = m_folder + std::to_string(journal->startedEpochMs) + "-" + std::to_string(::getpid()) + "-"
                      + std::to_string(m_count) + ".take";
        journal->onDisk = true;
    } else {
        journal->id = std::string(kMemoryPrefix) + std::to_string(m_count);
    }
    journal->unwritten.append(takeJournalHeader(journal->startedEpochMs));
    journal->bytes = journal->unwritten.size();
    m_current = std::move(journal);
    for (const std::uint32_t message : m_state.replay())
        appendLine(0, message);
}

void Take::endTake()
{
    if (!m_current)
        return;
    m_current->ended = true;
    m_recent.push_back(std::move(m_current));
    m_current.reset();
    trimMemory();
    m_wake.notify_all();
}

// Ended takes in memory within the bounds; those on disk are the folder's
// business (pruneStoredTakes).
void Take::trimMemory()
{
    std::uint64_t total = 0;
    for (const JournalPtr& journal : m_recent)
        total += journal->onDisk ? 0 : journal->bytes;
    const std::int64_t now = m_wallNow();
    for (auto it = m_recent.begin(); it != m_recent.end();) {
        const Journal& journal = **it;
        if (!journal.onDisk && (total > m_limits.keepBytes || now - journal.startedEpochMs > m_limits.keepMs)) {
            total -= journal.bytes;
            it = m_recent.erase(it);
        } else {
            ++it;
        }
    }
}

void Take::record(std::uint32_t message, std::int64_t agoUs)
{
    const int status = static_cast<int>(message & 0xFF);
    if (status < 0x80 || status > 0xEF)
        return;  // only channel messages make music in a file
    const std::lock_guard lock(m_mutex);
    // Read under the lock, so that times go up in the order they are kept:
    // a message played before the last one kept (another source's, passed
    // on later) is kept at that one's time.
    std::int64_t now = agoUs != 0 ? (m_nowUs() - agoUs + 500) / 1000 : m_now();
    if (m_current && now < m_current->lastMs)
        now = m_current->lastMs;
    const bool paused = !m_current || (now - m_current->lastMs >= kPauseMs && !anyKeyHeld());
    const bool full = m_current && (m_current->bytes > m_limits.keepBytes / 4 || now - m_current->startMs > kLongestTakeMs);
    if (paused || full) {
        if (!isSoundingNote(message)) {
            follow(message);
            return;
        }
        startTake(now);
    }
    appendLine(now - m_current->startMs, message);
    m_current->lastMs = now;
    follow(message);
}

// ---- The writer

void Take::writerLoop()
{
    std::unique_lock lock(m_mutex);
    const std::string folder = m_folder;
    const TakeLimits limits = m_limits;
    const std::int64_t now = m_wallNow();
    lock.unlock();
    {
        const std::lock_guard io(m_io);
        pruneStoredTakes(folder, limits, now, {});
    }
    lock.lock();
    while (!m_stopping) {
        m_wake.wait_for(lock, std::chrono::milliseconds(kFlushMs));
        if (m_stopping)
            break;
        lock.unlock();
        flush();
        lock.lock();
    }
}

void Take::flush()
{
    const std::lock_guard io(m_io);
    std::vector<std::pair<JournalPtr, std::string>> work;
    std::vector<JournalPtr> ended;
    {
        const std::lock_guard lock(m_mutex);
        auto collect = [&](const JournalPtr& journal) {
            if (journal->onDisk && !journal->unwritten.empty()) {
                work.emplace_back(journal, journal->unwritten.joined());
                journal->unwritten = Text();
            }
            if (journal->onDisk && journal->ended)
                ended.push_back(journal);
        };
        if (m_current)
            collect(m_current);
        for (const JournalPtr& journal : m_recent)
            collect(journal);
    }
    for (const auto& [journal, lines] : work) {
        if (!journal->file.isOpen() && !journal->file.create(journal->id).empty()) {
            keepInMemory(journal, {}, lines);
            continue;
        }
        switch (journal->file.append(lines)) {
        case TakeJournalFile::Append::Written:
            break;
        case TakeJournalFile::Append::Failed:
            keepInMemory(journal, journal->file.readAll(), lines);
            break;
        case TakeJournalFile::Append::Gone:
            keepInMemory(journal, journal->file.readAll(), {});
            break;
        }
    }
    bool pruned = false;
    for (const JournalPtr& journal : ended) {
        // Removed with its folder while it waited: it lives on in memory.
        if (journal->onDisk && journal->file.gone())
            keepInMemory(journal, journal->file.readAll(), {});
        journal->file.close();
        const std::lock_guard lock(m_mutex);
        if (journal->onDisk)
            std::erase(m_recent, journal);
        pruned = true;
    }
    if (pruned) {
        std::string folder;
        TakeLimits limits;
        std::int64_t now = 0;
        std::string playing;
        {
            const std::lock_guard lock(m_mutex);
            folder = m_writeFailed ? std::string() : m_folder;
            limits = m_limits;
            now = m_wallNow();
            playing = m_current ? m_current->id : std::string();
        }
        if (!folder.empty())
            pruneStoredTakes(folder, limits, now, playing);
    }
}

// The disk refused (full, or the folder went): the take goes on in memory,
// whole (what reached the file, then what did not), and so do the takes
// after it. The takes already on disk stay offered.
void Take::keepInMemory(const JournalPtr& journal, const std::string& inFile, const std::string& lines)
{
    Text whole;
    whole.append(inFile);
    whole.append(lines);
    journal->file.close();
    ::unlink(journal->id.c_str());
    const std::lock_guard lock(m_mutex);
    whole.append(journal->unwritten.joined());
    journal->unwritten = std::move(whole);
    journal->onDisk = false;
    m_writeFailed = true;
}

// ---- Reading takes

std::int64_t Take::endOf(const Journal& journal, std::int64_t now) const
{
    const std::int64_t last = journal.lastMs - journal.startMs;
    // The take being played with a key still held ends now.
    if (&journal == m_current.get() && anyKeyHeld())
        return std::max(now - journal.startMs, last);
    return last + kRingOutMs;
}

// The take being played: a key is held in it, or its last note is more
// recent than a pause. (Later it is the newest take, no longer growing.)
bool Take::isCurrent(const Journal& journal, std::int64_t now) const
{
    return &journal == m_current.get() && (anyKeyHeld() || now - journal.lastMs < kPauseMs);
}

std::vector<Take::Info> Take::takes()
{
    std::vector<Info> out;
    std::string folder;
    std::set<std::string> known;
    {
        const std::lock_guard lock(m_mutex);
        const std::int64_t now = m_now();
        if (m_current)
            out.push_back({m_current->id, m_current->startedEpochMs, endOf(*m_current, now), isCurrent(*m_current, now)});
        for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it)
            out.push_back({(*it)->id, (*it)->startedEpochMs, endOf(**it, now), false});
        for (const Info& info : out)
            known.insert(info.id);
        folder = m_folder;
    }
    // Read outside the lock: listing a folder must not hold up a note.
    if (!folder.empty()) {
        for (const StoredTake& stored : listStoredTakes(folder)) {
            if (!known.contains(stored.path))
                out.push_back({stored.path, stored.startedEpochMs, stored.lastMs + kRingOutMs, false});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Info& a, const Info& b) {
        return a.current != b.current ? a.current : a.startedEpochMs > b.startedEpochMs;
    });
    return out;
}

std::string Take::journalOf(const std::string& id, bool& current, std::int64_t& currentEndMs)
{
    // No write between reading the file and what is not written yet.
    const std::lock_guard io(m_io);
    Text unwritten;
    JournalPtr journal;
    {
        const std::lock_guard lock(m_mutex);
        current = m_current && m_current->id == id;
        if (current)
            currentEndMs = endOf(*m_current, m_now());
        journal = current ? m_current : nullptr;
        for (const JournalPtr& recent : m_recent)
            if (!journal && recent->id == id)
                journal = recent;
        if (journal)
            unwritten = journal->unwritten;  // pointers to its pieces, and the last
    }
    if (journal && !journal->onDisk)
        return unwritten.joined();
    // Ours, being written: read through the open file, which may have lost
    // its name with its folder.
    if (journal && journal->file.isOpen())
        return journal->file.readAll() + unwritten.joined();
    if (!journal && id.rfind(kMemoryPrefix, 0) == 0)
        return {};
    // A journal of another run may still be written by it: its last line
    // may be cut, and the parser leaves that out.
    std::ifstream in(id, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text + unwritten.joined();
}

std::vector<TimedMessage> Take::messages(const std::string& id, std::int64_t& endMs)
{
    endMs = 0;
    bool current = false;
    std::int64_t currentEndMs = 0;
    TakeJournal journal = parseTakeJournal(journalOf(id, current, currentEndMs));
    if (!journal.ok || journal.messages.empty())
        return {};
    endMs = current ? std::max(currentEndMs, journal.messages.back().ms) : journal.messages.back().ms + kRingOutMs;
    return std::move(journal.messages);
}

std::vector<TimedMessage> Take::messages(std::int64_t& endMs)
{
    endMs = 0;
    const std::vector<Info> all = takes();
    if (all.empty())
        return {};
    return messages(all.front().id, endMs);
}

std::vector<std::uint8_t> Take::file(const std::string& id)
{
    std::int64_t endMs = 0;
    const std::vector<TimedMessage> take = messages(id, endMs);
    if (take.empty())
        return {};
    return performanceFile(take, endMs, PerformanceLayout::TrackPerChannel);
}

std::vector<std::uint8_t> Take::file()
{
    std::int64_t endMs = 0;
    const std::vector<TimedMessage> take = messages(endMs);
    if (take.empty())
        return {};
    return performanceFile(take, endMs, PerformanceLayout::TrackPerChannel);
}

// ---- TakeOutput

int TakeOutput::open(MidiHandle& handle, int deviceId)
{
    const int result = m_output.open(handle, deviceId);
    if (result == 0) {
        m_openHandle = handle;
        m_isOpen = true;
    }
    return result;
}

void TakeOutput::close(MidiHandle handle)
{
    if (m_isOpen && m_openHandle == handle) {
        m_isOpen = false;
        m_take.releaseHeld();
    }
    m_output.close(handle);
}

void TakeOutput::shortMessage(MidiHandle handle, std::uint32_t message)
{
    m_output.shortMessage(handle, message);
    if (m_listening && m_isOpen && m_openHandle == handle)
        m_take.record(message);
}

void TakeOutput::shortMessagePlayed(MidiHandle handle, std::uint32_t message, std::int64_t playedUs)
{
    m_output.shortMessagePlayed(handle, message, playedUs);
    if (m_listening && m_isOpen && m_openHandle == handle)
        m_take.record(message, monotonicUs() - playedUs);
}

} // namespace zembrak
