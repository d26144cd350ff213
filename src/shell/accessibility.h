// What a screen reader is told about the windows' controls: roles and names
// for the controls Qt cannot describe by itself (keys, pads, images and
// labels that act as buttons, the slider), and the shapes left out.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace zembrak {

class FrmPiano;
class Form2;

// A note's name as a screen reader reads it well: "C3", "C sharp 3" (note 60
// is C4). Sharps are spelled out: "C♯3" and "C#3" are read as symbols or
// skipped by most speech synthesisers.
QString spokenNoteName(int note);

// The name of a piano key: its note, then the label shown on the key when
// there is one that says more than the note ("C3, Z"). A label that is the
// note's name again is left out.
QString pianoKeyName(int note, const QString& shownLabel);

// The General MIDI drum name of a percussion note (27..87), empty for others.
QString drumName(int note);

// Lets Qt's accessibility ask this program for the interfaces of its own
// controls. Idempotent; the windows call it as they are built, before
// anything asks for an interface.
void installAccessibility();

// Marks for the interfaces installAccessibility() provides.
// The role a control is read as (a clickable label or image as a button).
void setAccessibleRole(QWidget* control, QAccessible::Role role);
// A toggle: read as a check box, checked while its border shows (the
// border marks the recorder's, the player's and the song's activity).
void setBorderToggle(QWidget* control);
// Left out of the tree: decoration and parts of another control.
void hideFromScreenReaders(QWidget* control);

// Names and roles for every control of the main window, and for a drum pad
// as it is created.
void describeForScreenReaders(FrmPiano& window);
void describeDrumPad(QWidget* pad, int note);
// Names and roles for the about window.
void describeForScreenReaders(Form2& window);

} // namespace zembrak
