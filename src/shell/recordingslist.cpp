// Reading the recordings folder into names, and FileListBox telling the user's
// selections from the program's.
#include "shell/recordingslist.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace zembrak {

// The rules for which names are listed and in what order are kept in recordingNames below.
QStringList recordingNames(const std::string& folder)
{
    const QDir dir(QFile::decodeName(folder.c_str()));
    // Without QDir::CaseSensitive among the flags, the "*.rec" filter matches any letter case.
    // Hidden adds dot files, and Unsorted leaves the whole order to the sort below.
    QStringList names = dir.entryList({QStringLiteral("*.rec")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal when case is folded are ordered by UTF-16 code unit, so "Song.rec" comes
        // before "song.rec" ('S' is 0x53, 's' is 0x73) and no two distinct names tie.
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

std::string listedRecordingPath(const std::string& folder, const QString& name)
{
    // Plain concatenation, so the folder must already end with its separator; encodeName gives the
    // name's bytes in the file system's encoding.
    return folder + QFile::encodeName(name).toStdString();
}

int selectedRow(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    // An empty list or no current item gives -1, as does a current row that is not selected.
    return item && item->isSelected() ? list.currentRow() : -1;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    const auto changed = [this] {
        // Changes made while no user action is running, such as a refresh or setCurrentRow from
        // code, are ignored here.
        if (m_userAction)
            m_changed = true;
    };
    // Both signals are watched because Qt can change the current row without changing the
    // selection, and the reverse.
    QObject::connect(this, &QListWidget::currentRowChanged, this, changed);
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, changed);
}

template <typename Handler>
void FileListBox::byUser(Handler&& handler, bool pressOnSelected)
{
    // Only the outermost call resets and reports, so a handler that re-enters byUser yields one
    // report at most.
    const bool outer = !m_userAction;
    if (outer) {
        m_userAction = true;
        m_changed = false;
    }
    handler();
    if (!outer)
        return;
    m_userAction = false;
    // A left press on the entry that is already selected emits no signals and leaves m_changed
    // false, yet pressOnSelected still reports it.
    if ((m_changed || pressOnSelected) && onUserSelect)
        onUserSelect();
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    // The entry must be both selected and current, the same test selectedRow uses.
    const bool onSelected = item && item->isSelected() && item == currentItem();
    byUser([&] { QListWidget::mousePressEvent(event); }, onSelected && event->button() == Qt::LeftButton);
}

void FileListBox::mouseMoveEvent(QMouseEvent* event)
{
    byUser([&] { QListWidget::mouseMoveEvent(event); }, false);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    byUser([&] { QListWidget::mouseDoubleClickEvent(event); }, false);
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    byUser([&] { QListWidget::keyPressEvent(event); }, false);
}

QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    // A click below the last entry has an invalid index; NoUpdate keeps the selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    auto flags = QListWidget::selectionCommand(index, event);
    // A command that would deselect, such as Ctrl+click on the selected row, becomes a selection
    // of that row instead.
    if (flags & QItemSelectionModel::Deselect)
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

} // namespace zembrak
