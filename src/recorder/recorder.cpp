// Recorder: the start sequence (name, overwrite question, creating the file)
// and the stop that answers which list entry to select again.
#include "recorder/recorder.h"

#include "recorder/recordingname.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zembrak {

namespace {

const char* const kEnterName = "Enter File Name or Select Existing File";
const char* const kOverwrite = "Overwrite Existing File?";
const char* const kCannotCreate = "Cannot Create Recording File";

} // namespace

Recorder::Recorder(MessageBoxes& boxes, Clock& clock, EventPump& pump)
    : m_boxes(boxes), m_writer(clock, pump)
{
}

Recorder::StartResult Recorder::reject(const std::string& informative)
{
    MessageRequest box;
    box.text = kCannotCreate;
    box.informative = informative;
    m_boxes.show(box);
    return StartResult::Rejected;
}

Recorder::StartResult Recorder::start(const std::string& typedName, const std::string& folder,
                                      int currentListIndex)
{
    if (isRecording())
        return StartResult::AlreadyRecording;

    if (typedName.empty()) {
        MessageRequest box;
        box.text = kEnterName;
        m_boxes.show(box);
        return StartResult::NoName;
    }
    if (const auto problem = recordingNameProblem(typedName))
        return reject(*problem);

    const std::string path = recordingPath(typedName, folder);

    // lstat, not stat: a link at the path is reported as a link, so that
    // nobody is asked to "overwrite" the file it points at.
    struct stat info {};
    bool overwriting = false;
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return reject(path + ": It is a symbolic link");
        if (S_ISDIR(info.st_mode))
            return reject(path + ": It is a folder");
        if (!S_ISREG(info.st_mode))
            return reject(path + ": It is not a regular file");
        MessageRequest box;
        box.text = kOverwrite;
        box.buttons = MessageButtons::YesNo;
        if (m_boxes.show(box) != MessageAnswer::Yes)
            return StartResult::Declined;
        overwriting = true;
    } else if (errno != ENOENT) {
        return reject(path + ": " + std::strerror(errno));
    }

    if (!m_writer.begin(path))
        return reject(path + ": " + m_writer.error());
    if (overwriting)
        m_reselectIndex = currentListIndex;
    return StartResult::Started;
}

std::optional<int> Recorder::stop()
{
    m_writer.end();
    const auto index = m_reselectIndex;
    m_reselectIndex.reset();
    return index;
}

} // namespace zembrak
