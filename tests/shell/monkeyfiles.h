#pragma once
// What the monkey knows about recording files: the events it played while a
// recording ran, the events a file holds, and whether the two agree.

#include <QDir>
#include <QFile>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zembrak::monkey {

// One event as the writer puts it into a file: a press is a delay line and a
// key line, a release a delay line, a drum a delay line and a drum line.
struct FileEvent {
    enum Kind { Press, Release, Drum } kind;
    int code = 0;
    bool operator==(const FileEvent& other) const { return kind == other.kind && code == other.code; }
};

// An event the monkey played during a recording. Optional when the
// recording was stopped while the event's step was still writing (the step
// then drops its unfinished record, and what it had queued).
struct ExpectedEvent {
    FileEvent event;
    bool optional = false;
};

inline std::string describe(const FileEvent& e)
{
    switch (e.kind) {
    case FileEvent::Press: return "press " + std::to_string(e.code);
    case FileEvent::Release: return "release";
    case FileEvent::Drum: return "drum " + std::to_string(e.code);
    }
    return {};
}

// Splits a file into events, checking every line's form and ending. In the
// monkey's recordings every delay is under 48 seconds (thinking time is
// short, nothing sleeps while recording), so a whole number of 48 or more
// without a point is a key line. Answers the reason when the file is not a
// sequence of whole events.
inline std::optional<std::string> readEvents(const std::string& bytes, std::vector<FileEvent>& events)
{
    events.clear();
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos)
            return "the last line does not end with CR LF";
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    enum LineKind { Delay, Key, Drum };
    auto kindOf = [](const std::string& line, int& value) -> std::optional<LineKind> {
        for (char c : line)
            if (c < 0x20 || c > 0x7E)
                return std::nullopt;
        if (line.size() >= 2 && line[0] == '*') {
            for (std::size_t i = 1; i < line.size(); ++i)
                if (line[i] < '0' || line[i] > '9')
                    return std::nullopt;
            value = std::stoi(line.substr(1));
            return Drum;
        }
        if (line.size() < 3 || (line[0] != ' ' && line[0] != '-') || line.back() != ' ')
            return std::nullopt;
        const std::string number = line.substr(1, line.size() - 2);
        bool digitsOnly = !number.empty();
        for (char c : number) {
            if (c < '0' || c > '9')
                digitsOnly = false;
            if (!((c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '+' || c == '-'))
                return std::nullopt;
        }
        if (line[0] == ' ' && digitsOnly && number.size() <= 3 && std::stoi(number) >= 48) {
            value = std::stoi(number);
            return Key;
        }
        return Delay;
    };
    for (std::size_t i = 0; i < lines.size();) {
        int value = 0;
        const auto first = kindOf(lines[i], value);
        if (!first)
            return "line " + std::to_string(i + 1) + " has no form of a recording line: \"" + lines[i] + "\"";
        if (*first != Delay)
            return "line " + std::to_string(i + 1) + " is a key or drum line without its delay line";
        if (i + 1 < lines.size()) {
            const auto second = kindOf(lines[i + 1], value);
            if (!second)
                return "line " + std::to_string(i + 2) + " has no form of a recording line: \"" + lines[i + 1] + "\"";
            if (*second == Key || *second == Drum) {
                events.push_back({*second == Key ? FileEvent::Press : FileEvent::Drum, value});
                i += 2;
                continue;
            }
        }
        events.push_back({FileEvent::Release, 0});
        i += 1;
    }
    return std::nullopt;
}

// The events a player reading the file record by record meets, or the
// reason it would read past the end of the file (a record cut short).
inline std::optional<std::string> wholeRecords(const std::vector<FileEvent>& events)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == FileEvent::Drum)
            continue;
        if (events[i].kind == FileEvent::Release)
            return "event " + std::to_string(i + 1) + ": a hold line where a record should begin";
        if (i + 1 >= events.size() || events[i + 1].kind != FileEvent::Release)
            return "event " + std::to_string(i + 1) + ": a key record without its hold line";
        ++i;
    }
    return std::nullopt;
}

// True when the file's events are the expected ones, each optional one
// present or not.
inline bool agrees(const std::vector<ExpectedEvent>& expected, const std::vector<FileEvent>& actual)
{
    // reachable[j]: the first i expected events can give the first j actual ones.
    std::vector<char> reachable(actual.size() + 1, 0);
    reachable[0] = 1;
    for (const ExpectedEvent& e : expected) {
        std::vector<char> next(actual.size() + 1, 0);
        for (std::size_t j = 0; j <= actual.size(); ++j) {
            if (!reachable[j])
                continue;
            if (e.optional)
                next[j] = 1;
            if (j < actual.size() && actual[j] == e.event)
                next[j + 1] = 1;
        }
        reachable.swap(next);
    }
    return reachable[actual.size()] != 0;
}

inline std::string readAll(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace zembrak::monkey
