// zembrak-rec2mid: a recording as a Standard MIDI File, for scripts.
//
//   zembrak-rec2mid IN.rec [OUT.mid]
//
// The file is the one the recordings list's "Export as MIDI file…" writes,
// with the instrument and loudness Zembrak starts with (piano, velocity
// 127). OUT defaults to IN with ".rec" replaced by ".mid"; an existing OUT
// is replaced. Exit status 0 on success, 1 when IN cannot be read, is too
// long for a MIDI file or OUT cannot be written (a message on standard error
// says why), 2 on a wrong command line.
#include "l10n/translations.h"
#include "midifile/recordingexport.h"
#include "platform/texts.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kStartProgram = 0;     // Acoustic Grand Piano
constexpr int kStartVelocity = 127;

void usage(std::FILE* to)
{
    //: The command's name, IN.rec, OUT.mid and IN.mid stay as they are.
    std::fprintf(to, "%s\n", zembrak::translatedText(ZEMBRAK_TEXT("Rec2mid", "usage: zembrak-rec2mid IN.rec [OUT.mid]\nWrites the recording IN.rec as a Standard MIDI File (default: IN.mid).")).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    zembrak::useTranslationsFromEnvironment();
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '\0' || (argc == 3 && argv[2][0] == '\0')) {
        usage(stderr);
        return 2;
    }
    const std::string in = argv[1];
    std::string out;
    if (argc == 3) {
        out = argv[2];
    } else {
        const auto slash = in.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : in.substr(0, slash + 1);
        out = folder + zembrak::midiFileNameFor(slash == std::string::npos ? in : in.substr(slash + 1));
    }

    const zembrak::RecordingExport exported =
        zembrak::exportRecording(in, kStartProgram, kStartVelocity);
    if (exported.tooLong) {
        // Read whole: only its length (over about 25 days) does not fit.
        std::fprintf(stderr, "zembrak-rec2mid: %s\n", zembrak::translatedText(ZEMBRAK_TEXT("Rec2mid", "%1: too long for a MIDI file"), {in}).c_str());
        return 1;
    }
    if (!exported.ok()) {
        std::fprintf(stderr, "zembrak-rec2mid: %s\n", zembrak::translatedText(ZEMBRAK_TEXT("Rec2mid", "cannot read the recording %1"), {exported.error}).c_str());
        return 1;
    }
    const std::string failure = zembrak::writeFileWhole(out, exported.bytes);
    if (!failure.empty()) {
        std::fprintf(stderr, "zembrak-rec2mid: %s\n", zembrak::translatedText(ZEMBRAK_TEXT("Rec2mid", "cannot write the MIDI file %1"), {failure}).c_str());
        return 1;
    }
    return 0;
}
