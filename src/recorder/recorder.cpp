// Recorder: the start sequence (name, overwrite question, creating the file)
// and the stop that answers which list entry to select again.
#include "recorder/recorder.h"

#include "platform/texts.h"
#include "recorder/recordingname.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zembrak {

namespace {

const TextPattern kEnterName = ZEMBRAK_TEXT("Recorder", "Enter File Name or Select Existing File");
const TextPattern kOverwrite = ZEMBRAK_TEXT("Recorder", "Overwrite Existing File?");
const TextPattern kCannotCreate = ZEMBRAK_TEXT("Recorder", "Cannot Create Recording File");

} // namespace

Recorder::Recorder(MessageBoxes& boxes, Clock& clock, EventPump& pump)
    : m_boxes(boxes), m_writer(clock, pump)
{
}

// Every failing branch of start returns through here: the fixed "Cannot Create Recording File"
// text with the given reason as informative text, and always Rejected.
Recorder::StartResult Recorder::reject(const std::string& informative)
{
    MessageRequest box;
    box.text = translatedText(kCannotCreate);
    box.informative = informative;
    m_boxes.show(box);
    return StartResult::Rejected;
}

Recorder::StartResult Recorder::start(const std::string& typedName, const std::string& folder,
                                      int currentListIndex)
{
    // A start while a file is open is ignored before any question, so the running recording and
    // its remembered index stay as they are.
    if (isRecording())
        return StartResult::AlreadyRecording;

    if (typedName.empty()) {
        MessageRequest box;
        box.text = translatedText(kEnterName);
        m_boxes.show(box);
        return StartResult::NoName;
    }
    // Names containing "/" or NUL are refused before a path is built, so the file always lands
    // directly in folder.
    if (const auto problem = recordingNameProblem(typedName))
        return reject(*problem);

    // For example "song" in "/rec" gives "/rec/song.rec", and "Song.REC" keeps its name.
    const std::string path = recordingPath(typedName, folder);

    // lstat, not stat: a link at the path is reported as a link, so that
    // nobody is asked to "overwrite" the file it points at.
    struct stat info {};
    bool overwriting = false;
    // Success means something exists at path: only a regular file reaches the overwrite question,
    // links, folders and other kinds are rejected with their own reason.
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return reject(translatedText(ZEMBRAK_TEXT("Files", "%1: It is a symbolic link"), {path}));
        if (S_ISDIR(info.st_mode))
            return reject(translatedText(ZEMBRAK_TEXT("Files", "%1: It is a folder"), {path}));
        if (!S_ISREG(info.st_mode))
            return reject(translatedText(ZEMBRAK_TEXT("Files", "%1: It is not a regular file"), {path}));
        MessageRequest box;
        box.text = translatedText(kOverwrite);
        box.buttons = MessageButtons::YesNo;
        if (m_boxes.show(box) != MessageAnswer::Yes)
            return StartResult::Declined;
        overwriting = true;
    } else if (errno != ENOENT) {
        return reject(path + ": " + std::strerror(errno));
    }

    // The create checks the path again without following links, so a link planted after the lstat
    // still fails here.
    if (!m_writer.begin(path))
        return reject(path + ": " + m_writer.error());
    // The index is remembered only once the file was created over an existing entry; a new file
    // leaves it unset.
    if (overwriting)
        m_reselectIndex = currentListIndex;
    return StartResult::Started;
}

std::optional<int> Recorder::stop()
{
    // On a writer that is not writing, end only clears its state, which is why stop may be called
    // when nothing records.
    m_writer.end();
    // Copied, then reset, so the index is answered once; a second stop answers nothing.
    const auto index = m_reselectIndex;
    m_reselectIndex.reset();
    return index;
}

} // namespace zembrak
