// How a take is kept on disk as it is played: an append-only text file, one
// line a message, so that whatever ends the program (a crash, kill -9, a
// power cut after the last sync) leaves every line written before it whole.
// Also the folder of such files: listing them, and keeping it within bounds.
#pragma once

#include "midifile/performance.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zembrak {

// "zembrak-take 1 STARTED\n", STARTED the wall-clock start in milliseconds
// since 1970; then "MS MESSAGE\n" for each message, MS from the start in
// decimal, MESSAGE the packed short message in hexadecimal.
std::string takeJournalHeader(std::int64_t startedEpochMs);
void appendTakeJournalLine(std::string& out, std::int64_t ms, std::uint32_t message);

struct TakeJournal {
    bool ok = false;  // a header was found
    std::int64_t startedEpochMs = 0;
    std::vector<TimedMessage> messages;
};
// Reads a journal. A last line without its newline (cut off as it was
// written) is left out, and so is everything from a line that makes no
// sense or goes back in time: what came before it is kept.
TakeJournal parseTakeJournal(std::string_view bytes);

// One take's journal file, written as it is played. Each append goes to the
// file with one write, so that it survives the process at once; sync()
// makes it survive the machine. While open, the file holds a shared lock,
// so that no copy of the program prunes a take that is being played.
class TakeJournalFile {
public:
    TakeJournalFile() = default;
    ~TakeJournalFile();
    TakeJournalFile(const TakeJournalFile&) = delete;
    TakeJournalFile& operator=(const TakeJournalFile&) = delete;

    // Creates the file, which must not exist yet, private to the user.
    // Answers an empty string, or why it could not.
    std::string create(const std::string& path);
    bool isOpen() const { return m_fd >= 0; }

    enum class Append {
        Written,
        Failed,  // not written (the disk is full, the file system went read-only); the file is as before
        Gone,    // written, but the file was removed (its folder deleted): only this object can read it
    };
    Append append(std::string_view lines);
    // The file was removed while open.
    bool gone() const;
    // What was written, read through the open file (so also once removed).
    std::string readAll() const;
    void sync();
    void close();

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// A journal's name: "rRUN-NUMBER-STARTED-PID.take", RUN one past the
// highest run found in the folder when the run began (nextTakeRun()),
// NUMBER the take's in its run from 1, STARTED its wall-clock start and PID
// the process writing it. The run and number order the takes as they were
// played, whatever the wall clock said; the rest keeps two copies of the
// program that began at once from sharing a name.
std::string takeJournalName(std::int64_t run, std::int64_t number, std::int64_t startedEpochMs, long pid);
// The run and number a journal's file name carries; false (and both 0) for
// a name without them, such as "STARTED-PID-NUMBER.take" of earlier versions.
bool parseTakeJournalName(std::string_view name, std::int64_t& run, std::int64_t& number);
// The run a program keeping its takes in folder goes on as: one past the
// highest there, 1 in an empty or new folder.
std::int64_t nextTakeRun(const std::string& folder);

// The journals of a folder, from this run and earlier ones.
struct StoredTake {
    std::string path;
    // From its name: 0 for a journal of an earlier version, older than any
    // that carries them.
    std::int64_t run = 0;
    std::int64_t number = 0;
    std::int64_t startedEpochMs = 0;
    std::int64_t lastMs = 0;  // the time of its last message, from the start
    std::uint64_t bytes = 0;
    std::int64_t modifiedEpochMs = 0;
};
// Newest first: by run and number, then (journals of earlier versions,
// which carry neither) by their start. Reads each file's first and last line
// only, so that a week of takes lists at once. Files that are not journals
// are left alone.
std::vector<StoredTake> listStoredTakes(const std::string& folder);

// Journal lines later than this are nonsense (a damaged file): no take is
// that long, and a file could not count its ticks.
inline constexpr std::int64_t kLongestJournalMs = std::int64_t{20} * 24 * 3600 * 1000;

struct TakeLimits {
    std::int64_t keepMs = std::int64_t{7} * 24 * 3600 * 1000;
    std::uint64_t keepBytes = std::uint64_t{200} << 20;
};
// Removes journals last written longer ago than the limit (also those that
// cannot be read, such as one cut before its first line), then the oldest
// while all of them together are larger; never the one at keepPath, nor one
// that another copy of the program is writing. Oldest is by run and number
// (journals of earlier versions first, by when each was last written), never
// by the wall clock alone: a journal counts as last written no earlier than
// any older one, so that a clock stepped back between runs never removes a
// later run's take and keeps an earlier one. Ours are this run's journals,
// oldest first: newer than any other whatever the wall clock said when they
// were written (it may have been stepped), so they go by age never and by
// size last, in their own order.
void pruneStoredTakes(const std::string& folder, const TakeLimits& limits, std::int64_t nowEpochMs,
                      const std::string& keepPath, const std::vector<std::string>& ours = {});

} // namespace zembrak
