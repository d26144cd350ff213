// zembrak-render: a recording or a Standard MIDI File as an audio file, for
// scripts.
//
//   zembrak-render IN OUT [--soundfont PATH] [--reverb off|small|hall]
//
// IN is a recording (.rec), played as the window plays it with the
// instrument and loudness Zembrak starts with (piano, velocity 127), or a
// Standard MIDI File (known by its contents, whatever its name). OUT ends in
// .wav or .flac; an existing OUT is replaced only once the new file is
// complete. The sound is the built-in synthesiser's, with its SoundFont
// unless --soundfont names another, and its usual small room unless --reverb
// says otherwise. Exit status 0 on success, 1 when IN or
// the SoundFont cannot be read or OUT cannot be written (one line on standard
// error says why), 2 on a wrong command line.
#include "audio/offlinerender.h"
#include "l10n/translations.h"
#include "midifile/recordingexport.h"
#include "platform/texts.h"
#include "song/midifilesummary.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kStartProgram = 0;  // Acoustic Grand Piano
constexpr int kStartVelocity = 127;
// Far beyond any MIDI file made by hand or program; the limit keeps a wrong
// argument (a disk image, say) from being read into memory whole.
constexpr off_t kLargestMidiFile = 64 * 1024 * 1024;

//: The command's name, its options and their words (off, small, hall) stay as they are.
const zembrak::TextPattern kUsage = ZEMBRAK_TEXT(
    "Render", "usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]");

bool endsWith(const std::string& name, const char* tail)
{
    const std::size_t n = std::strlen(tail);
    if (name.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = name[name.size() - n + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i])
            return false;
    }
    return true;
}

int failed(const std::string& message)
{
    std::fprintf(stderr, "zembrak-render: %s\n", message.c_str());
    return 1;
}

// The whole file when it starts like a Standard MIDI File; else nothing,
// with `error` set only when the file could not be read at all.
std::vector<std::uint8_t> readMidiFile(const std::string& path, bool& isMidi, std::string& error)
{
    isMidi = false;
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return bytes;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? zembrak::translatedText(ZEMBRAK_TEXT("Render", "%1: is a folder"), {path}) : zembrak::translatedText(ZEMBRAK_TEXT("Render", "%1: not a regular file"), {path});
        ::close(fd);
        return bytes;
    }
    char tag[4] = {};
    if (::pread(fd, tag, 4, 0) == 4 && std::memcmp(tag, "MThd", 4) == 0) {
        isMidi = true;
        if (info.st_size > kLargestMidiFile) {
            error = zembrak::translatedText(ZEMBRAK_TEXT("Render", "%1: too large for a MIDI file"), {path});
        } else {
            bytes.resize(static_cast<std::size_t>(info.st_size));
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    error = path + ": " + (n < 0 ? std::string(std::strerror(errno)) : zembrak::translatedText(ZEMBRAK_TEXT("Render", "shorter than it said")));
                    break;
                }
                done += static_cast<std::size_t>(n);
            }
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

namespace {

// Set by SIGINT, SIGTERM or SIGHUP: the render stops and leaves no file.
std::atomic<bool> g_stop{false};

void stopRendering(int)
{
    g_stop = true;
}

} // namespace

int main(int argc, char** argv)
{
    zembrak::useTranslationsFromEnvironment();
    std::vector<std::string> positional;
    std::vector<std::string> soundFonts;
    std::string reverb;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            //: IN, OUT, WAV, FLAC and the options stay as they are.
            std::printf("%s\n%s\n", zembrak::translatedText(kUsage).c_str(),
                        zembrak::translatedText(ZEMBRAK_TEXT("Render", "Renders the recording or MIDI file IN with Zembrak's built-in synthesiser into the WAV\nor FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,\nthe usual small room, or a hall."))
                            .c_str());
            return 0;
        }
        if (arg == "--soundfont" && i + 1 < argc && argv[i + 1][0] != '\0' && soundFonts.empty()) {
            soundFonts.push_back(argv[++i]);
        } else if (arg.rfind("--soundfont=", 0) == 0 && arg.size() > 12 && soundFonts.empty()) {
            soundFonts.push_back(arg.substr(12));
        } else if (arg == "--reverb" && i + 1 < argc && reverb.empty()) {
            reverb = argv[++i];
        } else if (arg.rfind("--reverb=", 0) == 0 && reverb.empty()) {
            reverb = arg.substr(9);
        } else if (arg.empty() || arg[0] == '-') {
            std::fprintf(stderr, "%s\n", zembrak::translatedText(kUsage).c_str());
            return 2;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2 || (!reverb.empty() && reverb != "off" && reverb != "small" && reverb != "hall")) {
        std::fprintf(stderr, "%s\n", zembrak::translatedText(kUsage).c_str());
        return 2;
    }
    const std::string& in = positional[0];
    const std::string& out = positional[1];
    if (zembrak::audioFileTypeFor(out) == zembrak::AudioFileType::Unknown) {
        std::fprintf(stderr, "zembrak-render: %s\n", zembrak::translatedText(ZEMBRAK_TEXT("Render", "%1: the output's name must end in .wav or .flac"), {out}).c_str());
        return 2;
    }

    zembrak::OfflineRenderOptions options;
    if (!soundFonts.empty())
        options.soundFonts = soundFonts;
    options.room = zembrak::roomFromKey(reverb);
    options.cancel = &g_stop;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, stopRendering);

    bool isMidi = false;
    std::string error;
    const std::vector<std::uint8_t> midi = readMidiFile(in, isMidi, error);
    zembrak::OfflineRenderResult result;
    if (isMidi) {
        if (!error.empty())
            return failed(zembrak::translatedText(ZEMBRAK_TEXT("Render", "cannot read the MIDI file %1"), {error}));
        if (!zembrak::summariseMidiFile(midi))
            return failed(zembrak::translatedText(ZEMBRAK_TEXT("Render", "cannot read the MIDI file %1: not a complete Standard MIDI File"), {in}));
        result = zembrak::renderMidiFile(midi, out, options);
    } else if (endsWith(in, ".rec")) {
        // The player's reader says best why a recording cannot be read.
        const zembrak::RecordedPerformance played = zembrak::playRecording(in, kStartProgram, kStartVelocity);
        if (!played.ok())
            return failed(zembrak::translatedText(ZEMBRAK_TEXT("Render", "cannot read the recording %1"), {played.error}));
        result = zembrak::renderPerformance(played.messages, played.endMs, out, options);
    } else if (!error.empty()) {
        return failed(zembrak::translatedText(ZEMBRAK_TEXT("Render", "cannot read %1"), {error}));
    } else {
        return failed(zembrak::translatedText(ZEMBRAK_TEXT("Render", "cannot read %1: neither a recording (.rec) nor a Standard MIDI File"), {in}));
    }
    if (result.outcome == zembrak::OfflineRenderResult::Outcome::Cancelled)
        return failed(zembrak::translatedText(ZEMBRAK_TEXT("Render", "stopped before %1 was complete; nothing was written"), {out}));
    if (!result.ok())
        return failed(result.error.empty() ? zembrak::translatedText(ZEMBRAK_TEXT("Render", "the render stopped")) : result.error);
    return 0;
}
