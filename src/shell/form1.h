// The instrument window (Form1).
#pragma once

#include "shell/edition.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QIcon;
class QListWidget;

namespace zembrak {

// The instrument window: one list of the 128 catalogue lines, item k standing
// for program k. It is built once, kept hidden, and never destroyed while the
// program runs, so its selection is the program's record of the chosen
// instrument. Closing it only hides it.
class Form1 : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    // The frame that Qt cannot know before the window manager has decorated
    // the window: a title bar of 26 px and a border of 2 px above and below
    // it, 450 twips in all. The outer height of 7,000 twips is met by making
    // the client area that much smaller.
    static constexpr int frameAllowanceTwips = 450;
    static constexpr int outerHeightTwips = 7000;

    Form1(const Edition& edition, const QIcon& icon);

    QListWidget* List1 = nullptr;

    // List1_Click: the user chose an item with the mouse or the keyboard.
    // Called with the chosen index; never for changes made by the program.
    std::function<void(int index)> onPick;

    // The chosen instrument: the selected item, -1 while nothing is selected.
    int selectedIndex() const;

    // Back colours, set by the main window each time it opens this one.
    void setFormColour(const QColor& colour);
    void setListColour(const QColor& colour);

    // Shows the window without an owner and without blocking, or brings it
    // to the front when it is already showing.
    void open();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(const Edition& edition);
    void Form_Resize();
    void selectionChanged();

    // A mouse press changes the selection at once; the pick waits for the
    // release, so that a drag ends on the item the user lets go of and a
    // click on the item already chosen picks it again.
    bool m_mouseHeld = false;
    bool m_changedWhileHeld = false;
};

} // namespace zembrak
