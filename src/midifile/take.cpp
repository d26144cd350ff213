// Take: messages from any thread split into takes, their journals written by
// a thread of their own, and takes read back (from memory, this run's
// journals or earlier runs') to be made into files.
#include "midifile/take.h"

#include "midi/playedtime.h"
#include "platform/texts.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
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

void Take::Text::append(Text&& after)
{
    // The pieces move, none is copied: the writer puts a long wait back in
    // front of what came meanwhile under the lock record() waits for.
    if (!m_last.empty())
        m_pieces.push_back(std::make_shared<const std::string>(std::move(m_last)));
    m_pieces.insert(m_pieces.end(), std::make_move_iterator(after.m_pieces.begin()),
                    std::make_move_iterator(after.m_pieces.end()));
    m_last = std::move(after.m_last);
    m_size += after.m_size;
    after = Text();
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
    // What waited for room is written now if the disk takes it.
    flush(true);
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

void Take::setGridSource(GridSource source)
{
    const std::lock_guard lock(m_mutex);
    m_gridSource = std::move(source);
}

void Take::keepGrid(std::int64_t now)
{
    if (!m_gridSource)
        return;
    const std::optional<BeatGrid> grid = m_gridSource();
    if (!grid || m_current->gridEpoch == grid->epoch)
        return;
    m_current->gridEpoch = grid->epoch;
    // Times in the take's journal are from its start; the grid's on the clock.
    const std::int64_t ms = now - m_current->startMs;
    for (const std::uint32_t line : gridMessages(*grid, now * 1000))
        appendLine(ms, line);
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
        problem = translatedText(ZEMBRAK_TEXT("Files", "%1: It is not a folder"), {folder});
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        problem = folder + ": " + std::strerror(EACCES);
    // What is played is the user's own: nobody else reads the folder.
    if (problem.empty())
        ::chmod(folder.c_str(), 0700);
    // Names only, no file read: this is no slower with a week of takes.
    const std::int64_t run = problem.empty() ? nextTakeRun(folder) : 0;
    const std::lock_guard lock(m_mutex);
    m_limits = limits;
    if (!problem.empty())
        return problem;
    m_folder = folder;
    m_run = run;
    m_wallAtKeep = m_wallNow();
    m_steadyAtKeep = m_now();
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
    return !m_folder.empty() && !m_diskRefused;
}

void Take::setDiskListener(std::function<void(bool keptOnDisk)> listener)
{
    const std::lock_guard io(m_io);
    const std::lock_guard lock(m_mutex);
    m_diskListener = std::move(listener);
}

void Take::sync()
{
    flush(true);
    const std::lock_guard io(m_io);
    const std::lock_guard lock(m_mutex);
    if (m_current)
        m_current->file.sync();
}

bool Take::anyKeyHeld() const
{
    return std::any_of(m_held.begin(), m_held.end(), [](const auto& notes) { return notes.any(); });
}

bool Take::ringing() const
{
    return anyKeyHeld()
           || std::any_of(m_sustained.begin(), m_sustained.end(), [](const auto& notes) { return notes.any(); });
}

void Take::follow(std::uint32_t message)
{
    m_state.apply(message);
    const int status = static_cast<int>(message & 0xFF);
    const auto channel = static_cast<std::size_t>(status & 0x0F);
    const auto data1 = static_cast<std::size_t>((message >> 8) & 0xFF);
    const auto data2 = static_cast<int>((message >> 16) & 0xFF);
    // Drums (channel 9) are struck, not held: a pad sends no note-off.
    if (channel == 9 || data1 > 127)
        return;
    const std::size_t note = data1;
    if (isSoundingNote(message)) {
        m_held[channel].set(note);
    } else if ((status & 0xF0) == 0x80 || (status & 0xF0) == 0x90) {
        // Let go under the sustain pedal, the note rings on until it is up.
        if (m_held[channel].test(note) && m_pedalDown.test(channel))
            m_sustained[channel].set(note);
        m_held[channel].reset(note);
    } else if ((status & 0xF0) == 0xB0) {
        // All Sound Off, All Notes Off, and the mode messages that imply it
        // (omni off and on, mono, poly) end every note, as the router ends them.
        if (data1 == 120 || data1 == 123 || (data1 >= 124 && data1 <= 127)) {
            m_held[channel].reset();
            m_sustained[channel].reset();
        } else if (data1 == 64 || data1 == 121) {  // the sustain pedal, or every controller reset
            m_pedalDown.set(channel, data1 == 64 && data2 >= 64 && data2 <= 127);
            if (!m_pedalDown.test(channel))
                m_sustained[channel].reset();
        }
    }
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
    for (auto& notes : m_sustained)
        notes.reset();
    m_pedalDown.reset();
}

void Take::outputReset()
{
    const std::lock_guard lock(m_mutex);
    // The take under way hears the reset too, if it goes on: a note within
    // the pause sounds with the defaults, and so must its file.
    if (m_current) {
        const std::int64_t now = m_now();
        for (const std::uint32_t message : m_state.resetMessages())
            m_pending.push_back({now, message});
    }
    m_state = ChannelState();
    for (auto& notes : m_held)
        notes.reset();
    for (auto& notes : m_sustained)
        notes.reset();
    m_pedalDown.reset();
}

void Take::startTake(std::int64_t now)
{
    endTake();
    auto journal = std::make_shared<Journal>();
    journal->startedEpochMs = m_wallNow();
    journal->startMs = now;
    journal->lastMs = now;
    ++m_count;
    if (!m_folder.empty()) {
        // Named by the run's number and its own in it, which order the
        // takes whatever the wall clock says, then by its start and this
        // process: no two takes of any run share a name.
        journal->id = m_folder + takeJournalName(m_run, m_count, journal->startedEpochMs, ::getpid());
        journal->onDisk = true;
        m_ours.push_back(journal->id);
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
// business (pruneStoredTakes). What waits for a disk that refuses is in
// memory too and counts: the oldest ended take gives up what still waits
// (its file keeps what it took; the writer lets go of a take left with
// nothing to write).
void Take::trimMemory()
{
    // (While the disk takes what comes, what waits is a moment's and is no
    // memory to bound.)
    std::uint64_t total = 0;
    for (const JournalPtr& journal : m_recent)
        total += !journal->onDisk ? journal->bytes : m_diskRefused ? journal->unwritten.size() : 0;
    const std::int64_t now = m_now();
    for (auto it = m_recent.begin(); it != m_recent.end();) {
        Journal& journal = **it;
        if (!journal.onDisk && (total > m_limits.keepBytes || now - journal.startMs > m_limits.keepMs)) {
            total -= journal.bytes;
            it = m_recent.erase(it);
            continue;
        }
        if (journal.onDisk && m_diskRefused && total > m_limits.keepBytes) {
            total -= journal.unwritten.size();
            journal.unwritten = Text();
        }
        ++it;
    }
}

void Take::record(std::uint32_t message, std::int64_t agoUs)
{
    keep(message, agoUs, std::nullopt);
}

void Take::recordPlayedAt(std::uint32_t message, std::int64_t playedUs)
{
    keep(message, 0, playedUs);
}

void Take::keep(std::uint32_t message, std::int64_t agoUs, std::optional<std::int64_t> playedUs)
{
    const int status = static_cast<int>(message & 0xFF);
    if (status < 0x80 || status > 0xEF)
        return;  // only channel messages make music in a file
    const std::lock_guard lock(m_mutex);
    // Read under the lock, so that times go up in the order they are kept:
    // a message played before the last one kept (another source's, passed
    // on later) is kept at that one's time. A stamp's age is read right
    // beside the take's clock, the two clocks' readings a moment apart.
    std::int64_t now = 0;
    if (playedUs) {
        const std::int64_t takeUs = m_nowUs();
        now = (takeUs - (monotonicUs() - *playedUs) + 500) / 1000;
    } else {
        now = agoUs != 0 ? (m_nowUs() - agoUs + 500) / 1000 : m_now();
    }
    if (m_current && now < m_current->lastMs)
        now = m_current->lastMs;
    if (!m_pending.empty() && now < m_pending.back().ms)
        now = m_pending.back().ms;
    const bool sounding = isSoundingNote(message);
    const bool wasRinging = ringing();
    // A pause is counted from the last sound (a note struck, a key or pedal
    // let go), never from a controller or instrument chosen in the silence.
    const bool paused = !m_current || (now - m_current->lastMs >= kPauseMs && !wasRinging);
    if (paused) {
        m_pending.clear();
        if (!sounding) {
            follow(message);
            return;
        }
        startTake(now);
    } else if (!sounding && !wasRinging) {
        // After the last sound: part of this take only if a note follows
        // within the pause; else only of what the next one carries.
        m_pending.push_back({now, message});
        follow(message);
        return;
    } else if (m_current->bytes > m_limits.keepBytes / 4 || now - m_current->startMs > kLongestTakeMs) {
        m_pending.clear();
        startTake(now);
    }
    for (const TimedMessage& waiting : m_pending)
        appendLine(waiting.ms - m_current->startMs, waiting.message);
    m_pending.clear();
    keepGrid(now);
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
    const std::int64_t now = pruneNow();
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
        flush(false);
        lock.lock();
    }
}

void Take::flush(bool force)
{
    const std::lock_guard io(m_io);
    std::vector<std::pair<JournalPtr, Text>> work;
    std::vector<JournalPtr> ended;
    bool refusedBefore = false;
    {
        const std::lock_guard lock(m_mutex);
        refusedBefore = m_diskRefused;
        if (m_diskRefused && !force && m_now() < m_retryAtMs)
            return;
        auto collect = [&](const JournalPtr& journal) {
            if (journal->onDisk && !journal->unwritten.empty()) {
                // Taken as it is, joined outside the lock: after a long
                // full disk it is large.
                work.emplace_back(journal, std::exchange(journal->unwritten, Text()));
            }
            if (journal->onDisk && journal->ended)
                ended.push_back(journal);
        };
        // Oldest first: a disk that has room again takes the takes in the
        // order they were played.
        for (const JournalPtr& journal : m_recent)
            collect(journal);
        if (m_current)
            collect(m_current);
    }
    bool refused = false;
    bool written = false;
    for (auto& [journal, waiting] : work) {
        // Once the disk refuses, nothing more is tried until the next round:
        // what waits stays in order.
        if (refused || (!journal->file.isOpen() && !journal->file.create(journal->id).empty())) {
            putBack(journal, std::move(waiting));
            refused = true;
            continue;
        }
        switch (journal->file.append(waiting.joined())) {
        case TakeJournalFile::Append::Written:
            written = true;
            break;
        case TakeJournalFile::Append::Failed:
            putBack(journal, std::move(waiting));
            refused = true;
            break;
        case TakeJournalFile::Append::Gone:
            keepInMemory(journal, journal->file.readAll());
            refused = true;
            break;
        }
    }
    bool pruned = false;
    for (const JournalPtr& journal : ended) {
        {
            const std::lock_guard lock(m_mutex);
            if (!journal->unwritten.empty())
                continue;  // still waiting for room
        }
        // Removed with its folder while it waited: it lives on in memory.
        if (journal->onDisk && journal->file.gone()) {
            keepInMemory(journal, journal->file.readAll());
            refused = true;
        }
        journal->file.close();
        const std::lock_guard lock(m_mutex);
        if (journal->onDisk)
            std::erase(m_recent, journal);
        pruned = true;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (refused) {
            m_diskRefused = true;
            m_retryAtMs = m_now() + kRetryMs;
        } else if (written) {
            m_diskRefused = false;
        }
    }
    tellDisk(refusedBefore);
    if (pruned && !refused) {
        std::string folder;
        TakeLimits limits;
        std::int64_t now = 0;
        std::string playing;
        std::vector<std::string> ours;
        {
            const std::lock_guard lock(m_mutex);
            folder = m_folder;
            limits = m_limits;
            now = pruneNow();
            playing = m_current ? m_current->id : std::string();
            ours = m_ours;
        }
        if (!folder.empty())
            pruneStoredTakes(folder, limits, now, playing, ours);
        // Those pruned are no longer ours to order.
        std::set<std::string> gone;
        for (const std::string& id : ours)
            if (id != playing && ::access(id.c_str(), F_OK) != 0)
                gone.insert(id);
        const std::lock_guard lock(m_mutex);
        for (const JournalPtr& journal : m_recent)
            gone.erase(journal->id);  // not written yet
        std::erase_if(m_ours, [&](const std::string& id) { return gone.contains(id); });
    }
}

// Lines the disk refused go back in front of what came meanwhile; the file
// keeps every whole line it took.
void Take::putBack(const JournalPtr& journal, Text lines)
{
    const std::lock_guard lock(m_mutex);
    lines.append(std::move(journal->unwritten));
    journal->unwritten = std::move(lines);
}

// The journal's file is gone (its folder deleted): the take goes on in
// memory, whole (what reached the file, then what did not).
void Take::keepInMemory(const JournalPtr& journal, const std::string& inFile)
{
    Text whole;
    whole.append(inFile);
    journal->file.close();
    const std::lock_guard lock(m_mutex);
    whole.append(std::move(journal->unwritten));
    journal->unwritten = std::move(whole);
    journal->onDisk = false;
}

void Take::tellDisk(bool refusedBefore)
{
    std::function<void(bool)> listener;
    bool refused = false;
    {
        const std::lock_guard lock(m_mutex);
        refused = m_diskRefused;
        listener = m_diskListener;
    }
    if (listener && refused != refusedBefore)
        listener(!refused);
}

// ---- Reading takes

// The wall clock as it was at keepIn(), gone on by the steady clock.
std::int64_t Take::pruneNow() const
{
    return m_wallAtKeep + (m_now() - m_steadyAtKeep);
}

std::int64_t Take::endOf(const Journal& journal, std::int64_t now) const
{
    const std::int64_t last = journal.lastMs - journal.startMs;
    // The take being played with a key still held ends now.
    if (&journal == m_current.get() && ringing())
        return std::max(now - journal.startMs, last);
    return last + kRingOutMs;
}

// The take being played: a key is held in it, or its last note is more
// recent than a pause. (Later it is the newest take, no longer growing.)
bool Take::isCurrent(const Journal& journal, std::int64_t now) const
{
    return &journal == m_current.get() && (ringing() || now - journal.lastMs < kPauseMs);
}

std::vector<Take::Info> Take::takes()
{
    // Each with its place: 0 the current take, then this run's newest
    // first, then the others in the order the folder lists them.
    std::vector<std::pair<std::size_t, Info>> out;
    std::string folder;
    std::vector<std::string> ours;
    {
        const std::lock_guard lock(m_mutex);
        const std::int64_t now = m_now();
        // In memory, this run's in the order they began.
        if (m_current)
            out.push_back({0, {m_current->id, m_current->startedEpochMs, endOf(*m_current, now), isCurrent(*m_current, now)}});
        std::size_t place = 1;
        for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it)
            out.push_back({place++, {(*it)->id, (*it)->startedEpochMs, endOf(**it, now), false}});
        folder = m_folder;
        ours = m_ours;
    }
    std::set<std::string> known;
    for (const auto& [place, info] : out)
        known.insert(info.id);
    // Read outside the lock: listing a folder must not hold up a note.
    if (!folder.empty()) {
        std::vector<std::pair<std::size_t, Info>> stored;
        for (const StoredTake& take : listStoredTakes(folder)) {
            if (known.contains(take.path))
                continue;
            const auto it = std::find(ours.begin(), ours.end(), take.path);
            // Ours: after those in memory, newest first; then the others,
            // listed newest first.
            const std::size_t place = it != ours.end() ? (1u << 20) + static_cast<std::size_t>(ours.end() - it)
                                                       : std::size_t{1} << 30;
            stored.push_back({place, {take.path, take.startedEpochMs, take.lastMs + kRingOutMs, false}});
        }
        out.insert(out.end(), stored.begin(), stored.end());
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Info> infos;
    infos.reserve(out.size());
    for (auto& [place, info] : out)
        infos.push_back(std::move(info));
    return infos;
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
    return performanceFile(take, endMs, PerformanceLayout::TrackPerChannel, gridOf(take));
}

std::vector<std::uint8_t> Take::file()
{
    std::int64_t endMs = 0;
    const std::vector<TimedMessage> take = messages(endMs);
    if (take.empty())
        return {};
    return performanceFile(take, endMs, PerformanceLayout::TrackPerChannel, gridOf(take));
}

// ---- TakeOutput

int TakeOutput::open(MidiHandle& handle, int deviceId)
{
    const int result = m_output.open(handle, deviceId);
    if (result == 0) {
        m_take.outputReset();
        const std::lock_guard lock(m_openLock);
        m_openHandle = handle;
        m_isOpen = true;
    }
    return result;
}

void TakeOutput::close(MidiHandle handle)
{
    {
        const std::lock_guard lock(m_openLock);
        if (m_isOpen && m_openHandle == handle) {
            m_isOpen = false;
            m_take.releaseHeld();
        }
    }
    m_output.close(handle);
}

void TakeOutput::shortMessage(MidiHandle handle, std::uint32_t message)
{
    m_output.shortMessage(handle, message);
    if (!m_listening)
        return;
    const std::lock_guard lock(m_openLock);
    if (m_isOpen && m_openHandle == handle)
        m_take.record(message);
}

void TakeOutput::shortMessagePlayed(MidiHandle handle, std::uint32_t message, std::int64_t playedUs)
{
    m_output.shortMessagePlayed(handle, message, playedUs);
    if (!m_listening)
        return;
    const std::lock_guard lock(m_openLock);
    if (m_isOpen && m_openHandle == handle)
        m_take.recordPlayedAt(message, playedUs);
}

} // namespace zembrak
