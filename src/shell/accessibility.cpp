// The interfaces a screen reader reads the windows through: keys, pads,
// clickable labels and images as buttons, the recorder's toggles, the
// slider and its value, and decoration left out of the tree.
#include "shell/accessibility.h"

#include "play/keytables.h"
#include "recorder/playerhost.h"
#include "shell/buttoncheckbox.h"
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/form2.h"
#include "shell/frmpiano.h"
#include "shell/imagewidget.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>

namespace zembrak {

namespace {

// Dynamic properties that carry the marks to the interfaces, which read them
// each time they are asked, so a mark set after an interface exists counts.
constexpr const char* kRole = "zembrakAccessibleRole";
constexpr const char* kToggle = "zembrakBorderToggle";
constexpr const char* kHidden = "zembrakAccessibleHidden";
// The label's caption follows its name when it says something ("Instrument,
// Grand Piano"); a caption of symbols only (">>") is left out.
constexpr const char* kCaptionInName = "zembrakCaptionInName";

// The label the key shows (a computer key or a note name), read out after
// its note; the key tells screen readers when it changes.
QString shownKeyLabel(const PianoKeyButton& key)
{
    return key.label();
}

// Whether a click could reach the control now: it shows, and no modal
// dialog keeps the mouse from its window (a busy or progress dialog, a
// question). A screen reader's press waits for the same.
bool reachable(const QWidget* control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget* window = control->window();
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || top->windowModality() == Qt::NonModal)
            continue;
        if (top->isAncestorOf(window))
            continue;  // the control is in a window the dialog owns
        if (top->windowModality() == Qt::ApplicationModal)
            return false;
        // A window-modal dialog blocks the windows it stands over.
        for (const QWidget* p = top->parentWidget(); p; p = p->parentWidget())
            if (p->window() == window)
                return false;
    }
    return true;
}

bool leftOut(const QWidget* w)
{
    return w->property(kHidden).toBool() || dynamic_cast<const ShapeWidget*>(w) != nullptr;
}

// What the interfaces of this file answer for one of the program's widgets.
// Marks may come after the interface is made (Qt makes one as soon as a
// widget sends an event), so each answer reads them afresh.
class ControlInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ControlInterface(QWidget* w, QAccessible::Role fallback) : QAccessibleWidget(w, fallback), m_fallback(fallback) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && piano())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // ---- The loudness slider: a label the mouse drags over, whose value
    //      is the velocity the mouse plays the keys with.
    QVariant currentValue() const override
    {
        FrmPiano* window = piano();
        return window ? QVariant(static_cast<int>(window->velocity())) : QVariant();
    }

    // Moves the pointer to the value as a drag of the mouse there would.
    void setCurrentValue(const QVariant& value) override
    {
        FrmPiano* window = piano();
        if (!window)
            return;
        const int v = std::clamp(value.toInt(), 0, 127);
        const double offset = static_cast<double>(v) / 127.0 * VolumeSlider::span;
        window->lblVolume_MouseDown(offset + VolumeSlider::pointerWidth / 2.0);
        window->lblVolume_MouseUp();
    }

    QVariant maximumValue() const override { return 127; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(kRole);
        if (role.isValid())
            return static_cast<QAccessible::Role>(role.toInt());
        if (isToggle())
            return QAccessible::CheckBox;
        return m_fallback;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && piano())
            return currentValue().toString();
        if (t == QAccessible::Description) {
            // A transposed key says which key of the keyboard it is.
            if (const auto* key = dynamic_cast<const PianoKeyButton*>(widget()); key && key->transpose() != 0) {
                const int index = pianoKeyIndex(key->code());
                if (index >= 0)
                    //: A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the
                    //: transposition in semitones with its sign ("+2", "-1"), %4 the key's own note.
                    return QCoreApplication::translate("Accessibility", "Plays %1, transposed %2%3 from %4")
                        .arg(spokenNoteName(firstPianoNote + index + key->transpose()))
                        .arg(key->transpose() > 0 ? QStringLiteral("+") : QString())
                        .arg(key->transpose())
                        .arg(spokenNoteName(firstPianoNote + index));
            }
        }
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (const auto* key = dynamic_cast<const PianoKeyButton*>(widget())) {
            const int index = pianoKeyIndex(key->code());
            if (index >= 0)
                return pianoKeyName(firstPianoNote + index + key->transpose(), shownKeyLabel(*key));
        }
        QString name = widget()->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget())) {
            const QString caption = label->text().trimmed();
            static const QRegularExpression letters(QStringLiteral("\\w"));
            if (name.isEmpty())
                name = caption;
            else if (widget()->property(kCaptionInName).toBool() && caption.contains(letters))
                name += QStringLiteral(", ") + caption;
        }
        if (name.isEmpty())
            name = QAccessibleWidget::text(t);  // a window's title
        return name.trimmed();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isToggle()) {
            s.checkable = true;
            s.checked = borderShown();
        }
        if (const auto* box = dynamic_cast<const ButtonCheckBox*>(widget())) {
            s.checkable = true;
            s.checked = isLoopToggle() ? loopOn() : box->isChecked();
        }
        if (const auto* key = dynamic_cast<const PianoKeyButton*>(widget()))
            s.pressed = key->isDown();
        return s;
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    // A clickable label or image is pressed (or toggled) as a click on it
    // would; the click runs from the event loop, as Qt's own buttons do,
    // so that the assistive technology gets its answer first.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickHandler())
            names.prepend(isToggle() ? toggleAction() : pressAction());
        else if (dynamic_cast<const ButtonCheckBox*>(widget()) && reachable(widget()))
            names.prepend(toggleAction());
        if (hasMenu() && !names.contains(showMenuAction()))
            names.append(showMenuAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (auto* box = dynamic_cast<ButtonCheckBox*>(widget()); box && name == toggleAction()) {
            // A click's mouse-down switches the loop, its release is the click.
            QMetaObject::invokeMethod(
                box,
                [box] {
                    if (!reachable(box))
                        return;
                    if (box->onMouseDown)
                        box->onMouseDown();
                    box->click();
                },
                Qt::QueuedConnection);
            return;
        }
        if (name == showMenuAction() && hasMenu()) {
            // The menu a right click opens here, from the event loop, at the
            // control (a screen reader's pointer is anywhere).
            QWidget* w = widget();
            QMetaObject::invokeMethod(
                w,
                [w] {
                    if (!reachable(w))
                        return;
                    if (auto* window = dynamic_cast<FrmPiano*>(w))
                        window->showMenuFromKeyboard();
                    else if (auto* label = dynamic_cast<EventLabel*>(w); label && label->onContextMenu)
                        label->onContextMenu(label->mapToGlobal(label->rect().bottomLeft()));
                },
                Qt::QueuedConnection);
            return;
        }
        if ((name == pressAction() || name == toggleAction()) && clickHandler()) {
            QWidget* w = widget();
            QMetaObject::invokeMethod(
                w,
                [w] {
                    if (const auto* handler = clickHandlerOf(w); handler && *handler && reachable(w))
                        (*handler)();
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool isToggle() const { return widget()->property(kToggle).toBool(); }

    // The window (its background menu) and a label with a right-click menu
    // (the MIDI sources on the sound devices' symbol) offer theirs.
    bool hasMenu() const
    {
        if (!reachable(widget()))
            return false;
        if (dynamic_cast<const FrmPiano*>(widget()))
            return true;
        const auto* label = dynamic_cast<const EventLabel*>(widget());
        return label && label->onContextMenu;
    }

    // The loop toggle's state is its colour (its check mark never stays),
    // read as the player reads it.
    bool isLoopToggle() const
    {
        auto* window = dynamic_cast<FrmPiano*>(widget()->window());
        return window && widget() == window->CheckLoop;
    }
    bool loopOn() const { return toBgr(controlBackColour(widget())) == kLoopOnColour; }

    // The main window, when this is its slider.
    FrmPiano* piano() const
    {
        auto* window = dynamic_cast<FrmPiano*>(widget()->window());
        return window && widget() == window->lblVolume ? window : nullptr;
    }

    bool borderShown() const
    {
        const auto* image = dynamic_cast<const ImageWidget*>(widget());
        return image && image->borderStyle() == 1;
    }

    static const std::function<void()>* clickHandlerOf(QWidget* w)
    {
        if (auto* image = dynamic_cast<ImageWidget*>(w))
            return &image->onClick;
        if (auto* label = dynamic_cast<EventLabel*>(w))
            return &label->onClick;
        return nullptr;
    }

    bool clickHandler() const
    {
        const auto* handler = clickHandlerOf(widget());
        return handler && *handler && reachable(widget());
    }

    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Windows and menus are not part of their owner's tree (as in
            // Qt's own interfaces).
            if (w && !w->isWindow() && !qobject_cast<QMenu*>(w) && !leftOut(w))
                shown.append(w);
        }
        return shown;
    }

    QAccessible::Role m_fallback;
};

// Qt asks its own factory before this one for every class name it knows
// (QLabel, QDialog, QCheckBox): the classes answered here that derive from
// those carry Q_OBJECT, so that their own name comes first.
QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (dynamic_cast<PianoKeyButton*>(w))
        return new ControlInterface(w, QAccessible::Button);
    if (dynamic_cast<FrmPiano*>(w))
        return new ControlInterface(w, QAccessible::Window);
    if (dynamic_cast<Form2*>(w))
        return new ControlInterface(w, QAccessible::Dialog);
    if (dynamic_cast<EventLabel*>(w))
        return new ControlInterface(w, QAccessible::StaticText);
    if (dynamic_cast<ButtonCheckBox*>(w))
        return new ControlInterface(w, QAccessible::CheckBox);
    if (dynamic_cast<ImageWidget*>(w))
        return new ControlInterface(w, QAccessible::Graphic);
    if (dynamic_cast<PictureBox*>(w) || dynamic_cast<ShapeWidget*>(w))
        return new ControlInterface(w, QAccessible::Client);
    return nullptr;
}

void name(QWidget* control, const QString& text, QAccessible::Role role)
{
    control->setAccessibleName(text);
    setAccessibleRole(control, role);
}

// Spoken note names: "C sharp" in English, as each language names it. The
// English ones also read the key labels, which spell notes in English.
QString noteName(int note, bool translated)
{
    static constexpr std::array<const char*, 12> names{
        QT_TRANSLATE_NOOP("Notes", "C"),       QT_TRANSLATE_NOOP("Notes", "C sharp"), QT_TRANSLATE_NOOP("Notes", "D"),
        QT_TRANSLATE_NOOP("Notes", "D sharp"), QT_TRANSLATE_NOOP("Notes", "E"),       QT_TRANSLATE_NOOP("Notes", "F"),
        QT_TRANSLATE_NOOP("Notes", "F sharp"), QT_TRANSLATE_NOOP("Notes", "G"),       QT_TRANSLATE_NOOP("Notes", "G sharp"),
        QT_TRANSLATE_NOOP("Notes", "A"),       QT_TRANSLATE_NOOP("Notes", "A sharp"), QT_TRANSLATE_NOOP("Notes", "B")};
    if (note < 0 || note > 127)
        return {};
    const int octave = note / 12 - 1;
    const char* english = names[static_cast<std::size_t>(note % 12)];
    const QString name = translated ? QCoreApplication::translate("Notes", english) : QString::fromLatin1(english);
    // "C3" as one word reads well; after "sharp", and before "minus 1",
    // the number stands apart.
    if (octave < 0)
        //: The octave below octave 0: %1 is a note name ("C sharp minus 1").
        return translated ? QCoreApplication::translate("Notes", "%1 minus 1").arg(name) : name + QStringLiteral(" minus 1");
    return name + (name.size() > 1 ? QStringLiteral(" ") : QString()) + QString::number(octave);
}

} // namespace

QString spokenNoteName(int note)
{
    return noteName(note, true);
}

QString pianoKeyName(int note, const QString& shownLabel)
{
    const QString noteName = spokenNoteName(note);
    QString label = shownLabel.trimmed();
    // A label naming the note again, with a sharp sign however written, is
    // not read twice.
    QString spelled = label;
    spelled.replace(QChar(0x266F), QStringLiteral(" sharp ")).replace(QLatin1Char('#'), QStringLiteral(" sharp "));
    spelled = spelled.simplified();
    auto squeezed = [](QString s) { return s.remove(QLatin1Char(' ')).toLower(); };
    if (label.isEmpty() || squeezed(spelled) == squeezed(noteName)
        || squeezed(spelled) == squeezed(zembrak::noteName(note, false)))
        return noteName;
    return noteName + QStringLiteral(", ") + label;
}

QString drumName(int note)
{
    // General MIDI's percussion key map (35..81), with the notes around it
    // that General MIDI Level 2 names.
    static constexpr std::array<const char*, 61> names{
        QT_TRANSLATE_NOOP("Drums", "High Q"), QT_TRANSLATE_NOOP("Drums", "Slap"), QT_TRANSLATE_NOOP("Drums", "Scratch Push"),
        QT_TRANSLATE_NOOP("Drums", "Scratch Pull"), QT_TRANSLATE_NOOP("Drums", "Sticks"), QT_TRANSLATE_NOOP("Drums", "Square Click"),
        QT_TRANSLATE_NOOP("Drums", "Metronome Click"), QT_TRANSLATE_NOOP("Drums", "Metronome Bell"), QT_TRANSLATE_NOOP("Drums", "Acoustic Bass Drum"),
        QT_TRANSLATE_NOOP("Drums", "Bass Drum 1"), QT_TRANSLATE_NOOP("Drums", "Side Stick"), QT_TRANSLATE_NOOP("Drums", "Acoustic Snare"),
        QT_TRANSLATE_NOOP("Drums", "Hand Clap"), QT_TRANSLATE_NOOP("Drums", "Electric Snare"), QT_TRANSLATE_NOOP("Drums", "Low Floor Tom"),
        QT_TRANSLATE_NOOP("Drums", "Closed Hi-Hat"), QT_TRANSLATE_NOOP("Drums", "High Floor Tom"), QT_TRANSLATE_NOOP("Drums", "Pedal Hi-Hat"),
        QT_TRANSLATE_NOOP("Drums", "Low Tom"), QT_TRANSLATE_NOOP("Drums", "Open Hi-Hat"), QT_TRANSLATE_NOOP("Drums", "Low-Mid Tom"),
        QT_TRANSLATE_NOOP("Drums", "Hi-Mid Tom"), QT_TRANSLATE_NOOP("Drums", "Crash Cymbal 1"), QT_TRANSLATE_NOOP("Drums", "High Tom"),
        QT_TRANSLATE_NOOP("Drums", "Ride Cymbal 1"), QT_TRANSLATE_NOOP("Drums", "Chinese Cymbal"), QT_TRANSLATE_NOOP("Drums", "Ride Bell"),
        QT_TRANSLATE_NOOP("Drums", "Tambourine"), QT_TRANSLATE_NOOP("Drums", "Splash Cymbal"), QT_TRANSLATE_NOOP("Drums", "Cowbell"),
        QT_TRANSLATE_NOOP("Drums", "Crash Cymbal 2"), QT_TRANSLATE_NOOP("Drums", "Vibraslap"), QT_TRANSLATE_NOOP("Drums", "Ride Cymbal 2"),
        QT_TRANSLATE_NOOP("Drums", "Hi Bongo"), QT_TRANSLATE_NOOP("Drums", "Low Bongo"), QT_TRANSLATE_NOOP("Drums", "Mute Hi Conga"),
        QT_TRANSLATE_NOOP("Drums", "Open Hi Conga"), QT_TRANSLATE_NOOP("Drums", "Low Conga"), QT_TRANSLATE_NOOP("Drums", "High Timbale"),
        QT_TRANSLATE_NOOP("Drums", "Low Timbale"), QT_TRANSLATE_NOOP("Drums", "High Agogo"), QT_TRANSLATE_NOOP("Drums", "Low Agogo"),
        QT_TRANSLATE_NOOP("Drums", "Cabasa"), QT_TRANSLATE_NOOP("Drums", "Maracas"), QT_TRANSLATE_NOOP("Drums", "Short Whistle"),
        QT_TRANSLATE_NOOP("Drums", "Long Whistle"), QT_TRANSLATE_NOOP("Drums", "Short Guiro"), QT_TRANSLATE_NOOP("Drums", "Long Guiro"),
        QT_TRANSLATE_NOOP("Drums", "Claves"), QT_TRANSLATE_NOOP("Drums", "Hi Wood Block"), QT_TRANSLATE_NOOP("Drums", "Low Wood Block"),
        QT_TRANSLATE_NOOP("Drums", "Mute Cuica"), QT_TRANSLATE_NOOP("Drums", "Open Cuica"), QT_TRANSLATE_NOOP("Drums", "Mute Triangle"),
        QT_TRANSLATE_NOOP("Drums", "Open Triangle"), QT_TRANSLATE_NOOP("Drums", "Shaker"), QT_TRANSLATE_NOOP("Drums", "Jingle Bell"),
        QT_TRANSLATE_NOOP("Drums", "Belltree"), QT_TRANSLATE_NOOP("Drums", "Castanets"), QT_TRANSLATE_NOOP("Drums", "Mute Surdo"),
        QT_TRANSLATE_NOOP("Drums", "Open Surdo"),
    };
    constexpr int first = 27;
    if (note < first || note >= first + static_cast<int>(names.size()))
        return {};
    return QCoreApplication::translate("Drums", names[static_cast<std::size_t>(note - first)]);
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget* control, QAccessible::Role role)
{
    control->setProperty(kRole, static_cast<int>(role));
}

void setBorderToggle(QWidget* control)
{
    control->setProperty(kToggle, true);
}

void hideFromScreenReaders(QWidget* control)
{
    control->setProperty(kHidden, true);
}

void describeForScreenReaders(FrmPiano& w)
{
    installAccessibility();
    // Upper area.
    name(w.lblInstrument, QCoreApplication::translate("Accessibility", "Instrument"), QAccessible::Button);
    w.lblInstrument->setProperty(kCaptionInName, true);
    name(w.ImageShowPlayer, QCoreApplication::translate("Accessibility", "Record and play"), QAccessible::Button);
    w.ImageShowPlayer->setAccessibleDescription(QCoreApplication::translate("Accessibility", "Shows or hides the recordings"));
    name(w.lblDevice, QCoreApplication::translate("Accessibility", "Sound devices"), QAccessible::ButtonMenu);
    w.lblDevice->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Press for the output devices; its menu lists the MIDI keyboards"));
    name(w.lblVolume, QCoreApplication::translate("Accessibility", "Volume"), QAccessible::Slider);
    w.lblVolume->setAccessibleDescription(QCoreApplication::translate("Accessibility", "How loud the mouse plays the keys"));
    // The slider's ball and track are read as the slider itself.
    hideFromScreenReaders(w.ImageVolumePtr);
    hideFromScreenReaders(w.Label2);
    hideFromScreenReaders(w.ImageDrum.at(0));  // the pads' hidden template
    name(w.LabelHelp, QCoreApplication::translate("Accessibility", "About Zembrak"), QAccessible::Button);
    setAccessibleRole(w.LabelCC, QAccessible::Button);  // named by its caption
    w.LabelCC->setAccessibleDescription(QCoreApplication::translate("Accessibility", "About Zembrak"));
    // Takes the focus off the keys: it stands for the keyboard being played.
    w.CommandSetfocus->setAccessibleName(QCoreApplication::translate("Accessibility", "Piano keyboard"));
    w.CommandSetfocus->setAccessibleDescription(QCoreApplication::translate("Accessibility", "Play with the computer keyboard"));

    // Recordings panel and recorder.
    name(w.LabelDel, QCoreApplication::translate("Accessibility", "Delete recording"), QAccessible::Button);
    w.File1->setAccessibleName(QCoreApplication::translate("Accessibility", "Recordings"));
    //: The button that starts recording (a verb).
    w.ImageRec->setAccessibleName(QCoreApplication::translate("Accessibility", "Record"));
    setBorderToggle(w.ImageRec);
    name(w.ImageStopRec, QCoreApplication::translate("Accessibility", "Stop"), QAccessible::Button);
    //: The button that plays the chosen recording (a verb).
    w.ImagePlay->setAccessibleName(QCoreApplication::translate("Accessibility", "Play"));
    setBorderToggle(w.ImagePlay);
    //: A check box: the recording plays again and again.
    w.CheckLoop->setAccessibleName(QCoreApplication::translate("Accessibility", "Loop"));
    w.Text1->setAccessibleName(QCoreApplication::translate("Accessibility", "Recording name"));
    w.CheckDel->setAccessibleName(QCoreApplication::translate("Accessibility", "Delete"));
    w.ImageMusic->setAccessibleName(QStringLiteral("Ave Maria"));
    setBorderToggle(w.ImageMusic);
    // The song's progress marks show nothing a listener needs; the folder
    // label only carries a path for the program.
    hideFromScreenReaders(w.LabelAve);
    hideFromScreenReaders(w.PictureAve);
    hideFromScreenReaders(w.LabelTempDir);

    w.mnuMain.at(1)->setAccessibleName(QCoreApplication::translate("Accessibility", "Drums"));
    w.mnuMain.at(3)->setAccessibleName(QCoreApplication::translate("Accessibility", "Sound devices"));
}

void describeDrumPad(QWidget* pad, int note)
{
    name(pad, drumName(note), QAccessible::Button);
}

void describeForScreenReaders(Form2& w)
{
    installAccessibility();
    hideFromScreenReaders(w.background);
    hideFromScreenReaders(w.Image1);  // the icon beside the program's name
    hideFromScreenReaders(w.Line1);
    w.Label2->setAccessibleName(QCoreApplication::translate("Accessibility", "Version %1").arg(Form2::versionText().mid(1)));
    setAccessibleRole(w.LabelCC, QAccessible::Link);
    setAccessibleRole(w.Label4, QAccessible::Link);
}

} // namespace zembrak
