// Recording names: ".rec" appended, the path in the recordings folder, and
// the names refused.
#include "recorder/recordingname.h"

#include "platform/texts.h"

namespace zembrak {

std::string recordingFileName(const std::string& typedName)
{
    // A name of four characters or fewer is compared whole, so ".rec" stays as it is and "rec"
    // becomes "rec.rec".
    const std::string tail =
        typedName.size() > 4 ? typedName.substr(typedName.size() - 4) : typedName;
    std::string lower;
    // Only ASCII capitals are lowered; every other byte is compared as typed.
    for (const char c : tail)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower == ".rec" ? typedName : typedName + ".rec";
}

std::string recordingPath(const std::string& typedName, const std::string& folder)
{
    std::string path = folder;
    // An empty folder yields the bare file name, a path relative to the current directory.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + recordingFileName(typedName);
}

std::optional<std::string> recordingNameProblem(const std::string& typedName)
{
    if (typedName.find('/') != std::string::npos)
        return translatedText(ZEMBRAK_TEXT("Recorder", "A recording name cannot contain \"/\"."));
    if (typedName.find('\0') != std::string::npos)
        return translatedText(ZEMBRAK_TEXT("Recorder", "A recording name cannot contain a NUL character."));
    return std::nullopt;
}

} // namespace zembrak
