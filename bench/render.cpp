// How fast a take renders offline: ten minutes of playing (a melody, chords
// and drums) rendered to WAV and to FLAC, in times real time, and the peak
// memory of the process doing it.
//
//   zembrak_render [--runs N] [--minutes M] [--folder PATH]
#include "audio/offlinerender.h"

#include "stats.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace zembrak;
using zembrak::bench::nowNs;
using zembrak::bench::printResult;

namespace {

// Packs a short message with the status in the low byte, the note in the next and the velocity
// above it. For example, channel 9, note 36 and velocity 110 give 0x99 | 0x24 << 8 | 0x6E << 16 =
// 0x6E2499.
std::uint32_t noteOn(int channel, int note, int velocity)
{
    return static_cast<std::uint32_t>(0x90 | channel) | static_cast<std::uint32_t>(note) << 8 |
           static_cast<std::uint32_t>(velocity) << 16;
}

// The velocity byte is left at zero.
std::uint32_t noteOff(int channel, int note)
{
    return static_cast<std::uint32_t>(0x80 | channel) | static_cast<std::uint32_t>(note) << 8;
}

// Busier than most playing: a note every 125 ms held 250 ms, a three-note
// chord every 2 s held 1.5 s, a drum every 250 ms; 20 notes a second.
std::vector<TimedMessage> take(std::int64_t lengthMs)
{
    // At time 0, status 0xC0 with zero above it is a program change on channel 0 to program 0.
    std::vector<TimedMessage> out = {{0, 0xC0}};
    const int melody[] = {60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62};
    const int drums[] = {36, 42, 38, 42};
    // Holds note-offs still pending, as (time, message) pairs, until a step reaches their time.
    std::vector<std::pair<std::int64_t, std::uint32_t>> offs;
    for (std::int64_t ms = 0, step = 0; ms < lengthMs; ms += 125, ++step) {
        // Chord offs come 1500 ms later but melody offs only 250 ms later, so the list must be
        // sorted for its front to be the earliest due.
        std::sort(offs.begin(), offs.end());
        // Due offs go out before this step's note-ons, which keeps the output in time order. For
        // example, note 60 from step 0 ends at 250 ms, just before step 2 starts its note.
        while (!offs.empty() && offs.front().first <= ms) {
            out.push_back({offs.front().first, offs.front().second});
            offs.erase(offs.begin());
        }
        const int note = melody[step % 14];
        out.push_back({ms, noteOn(0, note, 100)});
        offs.push_back({ms + 250, noteOff(0, note)});
        // Every 16 steps of 125 ms is one chord every 2 s.
        if (step % 16 == 0)
            for (const int chord : {48, 52, 55}) {
                out.push_back({ms, noteOn(0, chord, 80)});
                offs.push_back({ms + 1500, noteOff(0, chord)});
            }
        // Every other step gives a drum every 250 ms; drums get no note-off.
        if (step % 2 == 0)
            out.push_back({ms, noteOn(9, drums[(step / 2) % 4], 110)});
    }
    // Offs after the end are dropped. With 10 minutes, the melody note at 599,875 ms would end at
    // 600,125 ms, past 600,000, so its off is never written.
    std::sort(offs.begin(), offs.end());
    for (const auto& [ms, message] : offs)
        if (ms <= lengthMs)
            out.push_back({ms, message});
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 3;
    double minutes = 10;
    std::string folder;
    // Options are read in pairs, so a flag with no value after it is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--minutes") == 0)
            minutes = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--folder") == 0)
            folder = argv[i + 1];
    }
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/zembrak-bench-render-XXXXXX";
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        if (::mkdtemp(pattern) == nullptr)
            return 1;
        folder = pattern;
    }
    const auto lengthMs = static_cast<std::int64_t>(minutes * 60'000);
    const std::vector<TimedMessage> messages = take(lengthMs);
    for (const char* type : {"wav", "flac"}) {
        std::vector<double> speeds;
        std::uintmax_t bytes = 0;
        for (int run = 0; run < runs; ++run) {
            const std::string path = folder + "/take." + type;
            const std::int64_t start = nowNs();
            const OfflineRenderResult result = renderPerformance(messages, lengthMs, path);
            const double seconds = static_cast<double>(nowNs() - start) / 1e9;
            if (!result.ok()) {
                std::fprintf(stderr, "render: %s\n", result.error.c_str());
                return 1;
            }
            // The speed is seconds of audio over seconds of wall time: 600 s of audio rendered in
            // 20 s gives 30.
            speeds.push_back(static_cast<double>(result.frames) / result.sampleRate / seconds);
            // Only the size from the last run is reported.
            bytes = std::filesystem::file_size(path);
            std::filesystem::remove(path);
        }
        char extra[96];
        std::snprintf(extra, sizeof extra, "%.0f min take, %zu messages, file %.0f MB", minutes, messages.size(),
                      static_cast<double>(bytes) / 1e6);
        printResult(std::string("render: take to ") + type + ", x real time", speeds, "x", extra);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
    printResult("render: peak memory (resident)", {static_cast<double>(usage.ru_maxrss) / 1024.0}, "MB");
    // Only a folder this program made itself is removed.
    if (ownFolder)
        std::filesystem::remove_all(folder);
    return 0;
}
