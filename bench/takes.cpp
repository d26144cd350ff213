// What keeping the take on disk costs: the time record() takes for each
// message with a journal file and in memory, and a week of takes: opened
// at start-up, pruned by the journal writer, listed for the menu.
//
//   zembrak_takes [--messages N] [--takes N] [--folder PATH]
#include "midifile/take.h"

#include "stats.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

using namespace zembrak;
using zembrak::bench::nowNs;
using zembrak::bench::printResult;

namespace {

// Per-message cost, in microseconds, over batches of 1000 messages.
std::vector<double> recordCost(Take& take, int messages)
{
    std::vector<double> perMessageUs;
    std::int64_t ms = 0;
    take.setClock([&] { return ms; });
    for (int done = 0; done < messages; done += 1000) {
        const std::int64_t start = nowNs();
        for (int i = 0; i < 1000; ++i) {
            ++ms;
            // A keyboard's aftertouch between notes: the densest real traffic.
            const std::uint32_t message = i % 10 == 0 ? 0x90u | 60u << 8 | 100u << 16 : 0xD0u | static_cast<std::uint32_t>(i % 128) << 8;
            take.record(message);
        }
        perMessageUs.push_back(static_cast<double>(nowNs() - start) / 1000.0 / 1000.0);
    }
    return perMessageUs;
}

} // namespace

int main(int argc, char** argv)
{
    int messages = 200'000;
    int takes = 7 * 60;  // a week of an hour a day in takes of ten minutes, and some
    std::string folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--messages") == 0)
            messages = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--takes") == 0)
            takes = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--folder") == 0)
            folder = argv[i + 1];
    }
    char pattern[] = "/tmp/zembrak-bench-takes-XXXXXX";
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        if (::mkdtemp(pattern) == nullptr)
            return 1;
        folder = pattern;
    }
    const std::string journals = folder + "/takes/";

    {
        Take memory;
        printResult("take: record, in memory", recordCost(memory, messages), "us");
    }
    {
        Take disk;
        if (const std::string problem = disk.keepIn(journals); !problem.empty()) {
            std::fprintf(stderr, "takes: %s\n", problem.c_str());
            return 1;
        }
        printResult("take: record, journaled to disk", recordCost(disk, messages), "us");
    }

    // A week of takes, each of 2,000 messages (a few minutes of playing).
    std::filesystem::remove_all(journals);
    std::filesystem::create_directories(journals);
    const std::int64_t now = 1'700'000'000'000;
    for (int t = 0; t < takes; ++t) {
        std::string text = takeJournalHeader(now - static_cast<std::int64_t>(t) * 20 * 60'000);
        for (int i = 0; i < 2000; ++i)
            appendTakeJournalLine(text, i * 50, 0x90u | 60u << 8 | 100u << 16);
        std::FILE* f = std::fopen((journals + std::to_string(t) + ".take").c_str(), "w");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    std::vector<double> openMs;
    std::vector<double> pruneMs;
    std::vector<double> listMs;
    for (int run = 0; run < 10; ++run) {
        Take take;
        take.setWallClock([&] { return now; });
        const std::int64_t start = nowNs();
        take.keepIn(journals);
        openMs.push_back(static_cast<double>(nowNs() - start) / 1e6);
        const std::int64_t pruned = nowNs();
        pruneStoredTakes(journals, {}, now, {});
        pruneMs.push_back(static_cast<double>(nowNs() - pruned) / 1e6);
        const std::int64_t listed = nowNs();
        const std::size_t count = take.takes().size();
        listMs.push_back(static_cast<double>(nowNs() - listed) / 1e6);
        if (count != static_cast<std::size_t>(takes)) {
            std::fprintf(stderr, "takes: %zu listed of %d\n", count, takes);
            return 1;
        }
    }
    const std::string extra = std::to_string(takes) + " takes";
    printResult("take: open a week of takes (start-up)", openMs, "ms", extra);
    printResult("take: prune a week of takes (writer thread)", pruneMs, "ms", extra);
    printResult("take: list a week of takes (menu)", listMs, "ms", extra);
    if (ownFolder)
        std::filesystem::remove_all(folder);
    return 0;
}
