// The line reader of recording files, against a plain in-memory split: a
// line ends at CR, a CR LF pair is one line end, a lone LF stays in the
// text, and the last line may end at the end of the file. Inputs longer
// than the reader's buffer put line ends on its boundaries.
#include "memoryfile.h"
#include "recorder/recordingreader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t cr = bytes.find('\r', at);
        if (cr == std::string_view::npos) {
            lines.emplace_back(bytes.substr(at));
            break;
        }
        lines.emplace_back(bytes.substr(at, cr - at));
        at = cr + 1;
        if (at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zembrak::fuzz::MemoryFile file;
    const std::string& path = file.hold(data, size);
    const std::vector<std::string> expected =
        splitLines(std::string_view(reinterpret_cast<const char*>(data), size));

    zembrak::RecordingReader reader;
    if (!reader.open(path)) {
        std::fprintf(stderr, "cannot open %s: %s\n", path.c_str(), reader.error().c_str());
        std::abort();
    }
    std::vector<std::string> lines;
    std::string line;
    // The player's order of calls: the end is tested before each record only,
    // and reading on past it answers false with an empty line every time.
    while (!reader.atEnd()) {
        if (!reader.readLine(line))
            std::abort();  // atEnd said a byte was left
        lines.push_back(line);
    }
    if (reader.readLine(line) || !line.empty() || !reader.error().empty())
        std::abort();
    if (lines != expected) {
        std::fprintf(stderr, "%zu lines read, %zu expected\n", lines.size(), expected.size());
        std::abort();
    }
    return 0;
}
