// The recordings list: the names it shows, their paths, its selection, and
// the list control that reports what the user selects (FileListBox).
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace zembrak {

// The names of the recordings in a folder, as File1 lists them: regular
// files whose names end in ".rec" in any letter case (the recorder keeps a
// typed "Song.REC" as it is, and it must show up), dot files included.
// Sorted by name without regard to letter case, then by code point, so that
// the order is the same on every run whatever the locale.
QStringList recordingNames(const std::string& folder);

// The path of a listed name in the recordings folder (which ends with the
// separator), in the file system's encoding.
std::string listedRecordingPath(const std::string& folder, const QString& name);

// The list's selection index, -1 for none. The current row counts only
// while its entry is selected: a view may make a row current without
// selecting it (keyboard focus), and what the user sees selected is what
// gets played or deleted.
int selectedRow(const QListWidget& list);

// The list of recordings. It reports a selection that the user makes (a
// mouse press on an entry, also on the entry already selected, or keys that
// move the selection) and nothing that the program does: a refresh, a
// selection set by code, or the row Qt makes current when the list takes
// the focus by Tab. Nothing the user does deselects the entry (Ctrl+click,
// Ctrl+Space, a click below the last entry).
class FileListBox : public QListWidget {
public:
    explicit FileListBox(QWidget* parent);

    std::function<void()> onUserSelect;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    // Runs a handler of Qt's and reports a change of selection it made, or
    // (for a press) a press on the selected entry.
    template <typename Handler>
    void byUser(Handler&& handler, bool pressOnSelected);

    bool m_userAction = false;
    bool m_changed = false;
};

} // namespace zembrak
