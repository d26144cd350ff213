// Construction and layout of the main window.
#include "shell/frmpiano.h"
#include "shell/practicewindow.h"

#include "practice/metronome.h"
#include "shell/metronomedialog.h"

#include "shell/accessibility.h"
#include "shell/backgroundtask.h"

#include "play/keytables.h"
#include "shell/buttoncheckbox.h"
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/keylabels.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "shell/pictures.h"
#include "shell/recordingslist.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace zembrak {

namespace {

// Colour values shared by several controls below.
constexpr std::uint32_t keyboardFrameColour = 0x625656;
constexpr std::uint32_t panelDark = 0x555757;
constexpr std::uint32_t panelText = 0xF0EFEC;
constexpr std::uint32_t trackBlue = 0xEC9A0E;
constexpr std::uint32_t loopOnBlue = 0xF4A724;

QFont textFont(double points, bool bold = false)
{
    QFont font(glyphs::textFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont symbolFont(double points)
{
    QFont font(glyphs::symbolFamily);
    font.setPointSizeF(points);
    return font;
}

// The translucent background lets the picture behind the label show through.
EventLabel* transparentLabel(const QString& caption, QWidget* parent, const char* name)
{
    auto* label = new EventLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// An empty svg leaves the widget without a picture, as for the drum-pad template; the tooltip is
// set even when it is empty.
ImageWidget* image(const QString& svg, QWidget* parent, const char* name, const QString& tip = {})
{
    auto* w = new ImageWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (!svg.isEmpty())
        w->setSvg(svg);
    w->setToolTip(tip);
    return w;
}

} // namespace

// The members below are built on one another: the take output wraps the MIDI service and the take,
// the port wraps the take output, the engine plays through the port, and MIDI input is handed to
// the same port.
FrmPiano::FrmPiano(Services services, Edition edition, std::string tempFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)),
      m_edition(std::move(edition)),
      m_tempFolder(std::move(tempFolder)),
      m_takeOutput(m_services.midi, m_take),
      m_port(m_takeOutput, m_services.messages),
      m_engine(m_port, *this, m_edition.focusLeavesKeyOnRelease),
      // MIDI input leaves through the port like the keys, past the take.
      m_inputRouter([this](std::uint32_t message, std::int64_t playedUs) { m_port.passOn(message, playedUs); })
{
    ensurePictures();
    installAccessibility();
    setObjectName(QStringLiteral("frmPiano"));
    setWindowTitle(QStringLiteral(" Zembrak"));
    setWindowIcon(programIcon());
    setControlBackColour(this, Qt::black);
    // Fixed border: the design size until the load sequence sets the height.
    setFixedSize(px(m_edition.designClientWidth), px(m_edition.designClientHeight));
    // buildControls must run first: connectHandlers and the later steps dereference the control
    // pointers it sets.
    buildControls();
    describeForScreenReaders(*this);
    connectHandlers();
    loadOptions();
    setUpMetronome();
    // An application-wide filter, so eventFilter sees the events of every control; the destructor
    // removes it.
    qApp->installEventFilter(this);
}

void FrmPiano::connectHandlers()
{
    // Each callback forwards to the handler named after its control and event.
    lblInstrument->onClick = [this] { lblInstrument_Click(); };
    lblDevice->onClick = [this] { lblDevice_Click(); };
    lblDevice->onContextMenu = [this](QPoint globalPos) { lblDevice_ContextMenu(globalPos); };
    ImageShowPlayer->onClick = [this] { ImageShowPlayer_Click(); };
    LabelDel->onClick = [this] { LabelDel_Click(); };
    ImageRec->onClick = [this] { ImageRec_Click(); };
    ImageStopRec->onClick = [this] { ImageStopRec_Click(); };
    ImagePlay->onClick = [this] { ImagePlay_Click(); };
    ImageMusic->onClick = [this] { ImageMusic_Click(); };
    LabelCC->onClick = [this] { LabelCC_Click(); };
    LabelHelp->onClick = [this] { LabelHelp_Click(); };
    // The list's click comes for the user's selections; the Parts that set
    // the selection by code call it themselves.
    static_cast<FileListBox*>(File1)->onUserSelect = [this] { File1_Click(); };
    // Every mouse-down switches the loop, the second press of a double click too.
    static_cast<ButtonCheckBox*>(CheckLoop)->onMouseDown = [this] { CheckLoop_MouseDown(); };
    // The loop box's click is handled separately from its mouse-down handler above, so the loop
    // has two separate entry points.
    QObject::connect(CheckLoop, &QCheckBox::clicked, this, [this] { CheckLoop_Click(); });
    // The timers are created in buildControls and connected here; nothing here starts them.
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    QObject::connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    // Focus and the name field's double click arrive through eventFilter(),
    // which the application filter installed in the constructor already
    // calls for every control: a filter of their own would run it twice.
}

// The order matters: the play-along window goes first; sound output, metronome and MIDI input stop
// before background work is cancelled and waited for. The filter comes off last, before the
// children are destroyed.
FrmPiano::~FrmPiano()
{
    // The play-along window lets its notes go through the port: it goes
    // while the port is still here, not with this window's children after it.
    delete m_practice.data();
    // No input thread may reach the router or the port once they go, and no
    // work off the GUI thread the take.
    unwatchSoundOutput();
    tearDownMetronome();
    stopMidiInput();
    cancelBackgroundWork();
    waitForBackgroundWork();
    qApp->removeEventFilter(this);
}

void FrmPiano::place(QWidget* control, double left, double top, double width, double height)
{
    // Calling place again for the same control overwrites its recorded rectangle. The twip
    // rectangle is kept so the design place can be read back with twipPlace.
    m_twipPlaces[control] = QRectF(left, top, width, height);
    control->setGeometry(twipRect(left, top, width, height));
}

// A label sized to its caption keeps its design corner; its size is its
// caption's in the font it has.
void FrmPiano::sizeToCaption(EventLabel* label)
{
    label->sizeToCaption();
    // The twip size is converted back from the pixel size after sizing, while the recorded corner
    // stays as designed.
    m_twipPlaces[label].setSize(QSizeF(twipsFromPx(label->width()), twipsFromPx(label->height())));
}

QRectF FrmPiano::twipPlace(const QWidget* control) const
{
    const auto it = m_twipPlaces.find(control);
    // A control that was never placed gives an empty rectangle.
    return it == m_twipPlaces.end() ? QRectF() : it->second;
}

void FrmPiano::buildControls()
{
    // Keypad indicators lie on the window surface, beneath the picture, and
    // are never seen.
    static constexpr std::array<int, 3> columns{2888, 3008, 3128};
    static constexpr std::array<int, 4> rows{361, 481, 601, 721};
    // The indicators are created before Picture2, a later sibling, so Picture2 lies over them.
    for (size_t i = 0; i < shpDrums.size(); ++i) {
        auto* shape = new ShapeWidget(ShapeWidget::Kind::Circle, this);
        shape->setObjectName(QStringLiteral("shpDrums"));
        shape->setProperty("index", static_cast<int>(i));
        shape->setBackColour(bgr(0xC0C0C0));
        // Index i goes to column i % 3 and row i / 3; for example, index 7 lands at column 3008,
        // row 601.
        place(shape, columns[i % 3], rows[i / 3], 135, 135);
        shpDrums[i] = shape;
    }

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColour(keyboardFrameColour);
    // The negative origin puts Picture2's corner left of and above the client area, and its 7000
    // by 3840 twips cover the window.
    place(Picture2, -615, -200, 7000, 3840);

    // Right of the client area, never seen: the loop toggle parks the focus here.
    CommandSetfocus = new QPushButton(QStringLiteral("Command1"), this);
    CommandSetfocus->setObjectName(QStringLiteral("CommandSetfocus"));
    place(CommandSetfocus, 6435, 2810, 1905, 360);

    buildUpperArea();
    buildPanel();
    buildKeys();
    // stackControls runs after all three builders, because it raises controls that each of them
    // creates.
    stackControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 ticks every 500 ms and Timer2 every 100 ms once started.
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);

    // Hidden menus: the device menu pops up from lblDevice; the drum names
    // are kept but never shown.
    auto* drum = new QMenu(tr("Drum"), this);
    drum->setObjectName(QStringLiteral("mnuMain_1"));
    mnuDrum.push_back(drum->addAction(tr("Drum")));
    // Only slots 1 and 3 of mnuMain are filled here; each menu holds a single placeholder action.
    mnuMain[1] = drum;
    auto* device = new QMenu(tr("Device"), this);
    device->setObjectName(QStringLiteral("mnuMain_3"));
    mnuDevice.push_back(device->addAction(tr("Device")));
    mnuMain[3] = device;
}

void FrmPiano::buildUpperArea()
{
    const QCursor hand = handCursor();

    lblInstrument = transparentLabel(QStringLiteral(">>"), Picture2, "lblInstrument");
    lblInstrument->setFont(textFont(m_edition.smallFontPt));
    setControlTextColour(lblInstrument, bgr(0xE0E0E0));
    lblInstrument->setCursor(hand);
    lblInstrument->setToolTip(tr("Select Instrument"));
    place(lblInstrument, 885, 250, 180, 210);
    // place records the design corner and size; sizeToCaption then replaces the size with the
    // caption's.
    sizeToCaption(lblInstrument);

    ImageShowPlayer = image(pictures::showPlayer, Picture2, "ImageShowPlayer", tr("Record & Play"));
    place(ImageShowPlayer, 4245, 240, 210, 225);

    lblDevice = transparentLabel(glyphs::device, Picture2, "lblDevice");
    lblDevice->setFont(symbolFont(m_edition.largeFontPt));
    setControlTextColour(lblDevice, bgr(0xF6AC5D));
    lblDevice->setToolTip(tr("Sound Devices"));
    place(lblDevice, 4605, 250, 180, 225);
    sizeToCaption(lblDevice);

    lblVolume = transparentLabel(QString(), Picture2, "lblVolume");
    lblVolume->setToolTip(tr("Volume"));
    // Only the x coordinate reaches the volume handlers; the mouse-up handler ignores the
    // position.
    lblVolume->onMouseDown = [this](QPointF p) { lblVolume_MouseDown(p.x()); };
    lblVolume->onMouseMove = [this](QPointF p) { lblVolume_MouseMove(p.x()); };
    lblVolume->onMouseUp = [this](QPointF) { lblVolume_MouseUp(); };
    place(lblVolume, 5025, 280, 855, 135);

    ImageVolumePtr = image(pictures::blueBall, Picture2, "ImageVolumePtr");
    // Mouse events pass through the ball to whatever lies beneath it.
    ImageVolumePtr->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(ImageVolumePtr, 5700, 250, 180, 195);

    // The slider's track: a bordered label too thin to show its caption
    // "Label2", whose top rows (above the letters) are all that fit.
    Label2 = new QLabel(QStringLiteral("Label2"), Picture2);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setLineWidth(1);
    setControlBackColour(Label2, bgr(trackBlue));
    Label2->setFont(textFont(m_edition.smallFontPt));
    place(Label2, 5025, 330, 855, 45);

    Shape1 = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, Picture2);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setBorderColour(QApplication::palette().color(QPalette::Button));
    Shape1->setFillColour(bgr(keyboardFrameColour));
    Shape1->setFillStyle(ShapeWidget::Fill::Transparent);
    place(Shape1, 700, 525, 5385, 1305);

    auto* templatePad = image(QString(), Picture2, "ImageDrum");
    templatePad->setProperty("index", 0);
    templatePad->setBorderStyle(1);
    templatePad->hide();
    place(templatePad, 1545, 570, 495, 135);
    // This hidden pad is ImageDrum[0], which stackControls puts in order among the windowless
    // controls.
    ImageDrum[0] = templatePad;

    LabelHelp = transparentLabel(glyphs::arrowhead, Picture2, "LabelHelp");
    LabelHelp->setFont(symbolFont(12));
    setControlTextColour(LabelHelp, bgr(keyboardFrameColour));
    LabelHelp->setCursor(hand);
    LabelHelp->setToolTip(tr("About & Web Site"));
    place(LabelHelp, 5820, 1845, 195, 255);
    sizeToCaption(LabelHelp);

    LabelCC = transparentLabel(QStringLiteral(" Quendle"), Picture2, "LabelCC");
    LabelCC->setFont(textFont(m_edition.smallFontPt));
    setControlTextColour(LabelCC, bgr(keyboardFrameColour));
    LabelCC->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LabelCC->setCursor(hand);
    place(LabelCC, 4000, 1860, 1740, 230);
}

void FrmPiano::buildPanel()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);

    Shape2 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Picture2);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setBorderColour(buttonFace);
    Shape2->setFillColour(bgr(keyboardFrameColour));
    Shape2->setFillStyle(ShapeWidget::Fill::HorizontalLines);
    place(Shape2, 705, 2160, 5385, 1410);

    LabelDel = new EventLabel(glyphs::crossedBox, Picture2);
    LabelDel->setObjectName(QStringLiteral("LabelDel"));
    LabelDel->setFont(symbolFont(m_edition.smallFontPt));
    LabelDel->setAlignment(Qt::AlignCenter);
    setControlTextColour(LabelDel, bgr(panelDark));
    setControlBackColour(LabelDel, buttonFace);
    LabelDel->setToolTip(tr("Delete"));
    place(LabelDel, 3675, 2190, 180, 150);

    File1 = new FileListBox(Picture2);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setFont(textFont(m_edition.smallFontPt, true));
    setControlBackColour(File1, bgr(panelDark));
    setControlTextColour(File1, bgr(panelText));
    File1->setFrameShape(QFrame::Box);
    // The list's height comes from the edition, as does ImageRec's top below.
    place(File1, 825, 2325, 3030, m_edition.file1Height);

    ImageRec = image(pictures::redBall, Picture2, "ImageRec", tr("Record Mouse Click"));
    place(ImageRec, 4350, m_edition.imageRecTop, 180, 195);
    ImageStopRec = image(pictures::stop, Picture2, "ImageStopRec", tr("Stop"));
    place(ImageStopRec, 4605, 2770, 300, 300);
    ImagePlay = image(pictures::play, Picture2, "ImagePlay", tr("Play"));
    place(ImagePlay, 4905, 2770, 310, 300);

    // Builds a check box on Picture2 in the symbol font at the edition's small size, with its
    // given text colour.
    auto graphicalCheckBox = [this](const QString& caption, const char* name, std::uint32_t text) {
        auto* box = new ButtonCheckBox(caption, Picture2);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(symbolFont(m_edition.smallFontPt));
        setControlTextColour(box, bgr(text));
        return box;
    };
    CheckLoop = graphicalCheckBox(glyphs::checkMark, "CheckLoop", panelText);
    setControlBackColour(CheckLoop, bgr(loopOnBlue));
    CheckLoop->setToolTip(tr("Loop"));
    place(CheckLoop, 5265, 2840, 180, 180);

    Text1 = new QLineEdit(Picture2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(textFont(m_edition.smallFontPt));
    setControlBackColour(Text1, bgr(panelDark));
    setControlTextColour(Text1, bgr(panelText));
    Text1->setToolTip(tr("Recording File"));
    place(Text1, 4270, 3090, 1695, 315);

    CheckDel = graphicalCheckBox(glyphs::crossedBox, "CheckDel", 0x0000C0);
    CheckDel->setToolTip(tr("Delete"));
    // CheckDel and the Ave controls below are created and placed but hidden.
    CheckDel->hide();
    place(CheckDel, 5760, 2840, 180, 180);

    ImageMusic = image(pictures::note, Picture2, "ImageMusic", QStringLiteral("Ave Maria"));
    ImageMusic->hide();
    place(ImageMusic, 5700, 2265, 220, 250);

    LabelAve = transparentLabel(QStringLiteral("."), Picture2, "LabelAve");
    LabelAve->setFont(textFont(m_edition.largeFontPt, true));
    setControlTextColour(LabelAve, bgr(0xCCCCD5));
    LabelAve->hide();
    place(LabelAve, 5655, 2410, 285, 195);

    PictureAve = new QWidget(Picture2);
    PictureAve->setObjectName(QStringLiteral("PictureAve"));
    setControlBackColour(PictureAve, bgr(trackBlue));
    PictureAve->hide();
    place(PictureAve, 5390, 2550, 655, 50);

    LabelTempDir = new QLabel(QStringLiteral("LabelTempDir"), Picture2);
    LabelTempDir->setObjectName(QStringLiteral("LabelTempDir"));
    LabelTempDir->hide();
    place(LabelTempDir, 6600, 3105, 1185, 225);
}

void FrmPiano::buildKeys()
{
    const QPalette pal = QApplication::palette();
    // Index i in pianoKeyCodes decides whether the key is black; the button is stored under its
    // code, which is how focusKey and raiseWindowedControls find it. A repeated code would replace
    // the earlier entry.
    for (size_t i = 0; i < pianoKeyCodes.size(); ++i) {
        const int code = pianoKeyCodes[i];
        const bool black = isBlackKey(static_cast<int>(i));
        auto* key = new PianoKeyButton(code, Picture2);
        place(key, pianoKeyLefts[i], pianoKeyTop, pianoKeyWidth, black ? blackKeyHeight : whiteKeyHeight);
        key->setBackColour(pal.color(black ? QPalette::Shadow : QPalette::Button));
        if (!black)
            key->setLabelRoom(double(whiteKeyHeight - blackKeyHeight) / whiteKeyHeight);
        key->onMouseDown = [this](int c) { CommandKey_MouseDown(c); };
        key->onMouseUp = [this](int c) { CommandKey_MouseUp(c); };
        CommandKey[code] = key;
    }
}

// Front to back: windowed controls (keys, check boxes, text box, list, the
// progress bar) before every windowless one; among those, LabelHelp first
// and Shape2 last. Drum pads come to the front of the windowless controls
// as they are created.
void FrmPiano::stackControls()
{
    // Each raise puts the control in front of those raised before it, so Shape2 ends at the back
    // and LabelHelp frontmost.
    const std::vector<QWidget*> windowlessBackToFront{
        Shape2, ImageMusic, ImageRec, ImagePlay, ImageStopRec, ImageShowPlayer, ImageDrum[0], LabelCC,
        lblDevice, lblInstrument, Shape1, Label2, ImageVolumePtr, lblVolume, LabelAve, LabelDel, LabelHelp};
    for (auto* w : windowlessBackToFront)
        w->raise();
    // Raised after the windowless ones, so every windowed control sits in front of them.
    raiseWindowedControls();
}

void FrmPiano::raiseWindowedControls()
{
    // White keys are raised first, so the black keys raised after them end up in front.
    for (size_t i = 0; i < pianoKeyCodes.size(); ++i)
        if (!isBlackKey(static_cast<int>(i)))
            CommandKey[pianoKeyCodes[i]]->raise();
    // Black keys lie across two white keys, in front of them.
    for (size_t i = 0; i < pianoKeyCodes.size(); ++i)
        if (isBlackKey(static_cast<int>(i)))
            CommandKey[pianoKeyCodes[i]]->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{CheckLoop, CheckDel, Text1, File1, PictureAve})
        w->raise();
    // Raised last, so the focus button is frontmost of all.
    CommandSetfocus->raise();
}

std::uint32_t FrmPiano::backgroundColourAt(double xTwips, double yTwips) const
{
    // The point is given in twips and the colour is looked up on Picture2.
    return Picture2->pointColour(xTwips, yTwips);
}

void FrmPiano::focusKey(int code)
{
    // Every piano key played, by key or mouse, goes to the play-along window.
    if (m_practice) {
        // A code's position in pianoKeyCodes gives its note; the third code, for example, gives
        // firstPianoNote + 2. A code not in the table sends nothing to the play-along window.
        const auto found = std::find(pianoKeyCodes.begin(), pianoKeyCodes.end(), code);
        if (found != pianoKeyCodes.end())
            m_practice->keyPressed(firstPianoNote + static_cast<int>(found - pianoKeyCodes.begin()));
    }
    // Focus moves only when a key button exists for the code.
    if (auto it = CommandKey.find(code); it != CommandKey.end())
        it->second->setFocus(Qt::OtherFocusReason);
}

void FrmPiano::focusOffscreenButton()
{
    // Moves the focus to the button outside the client area, away from every visible control.
    CommandSetfocus->setFocus(Qt::OtherFocusReason);
}

void FrmPiano::setDrumIndicator(int index, std::uint32_t colour)
{
    // The index counts as in buildControls' grid, three indicators to a row.
    shpDrums[static_cast<size_t>(index)]->setBackColour(bgr(colour));
}

} // namespace zembrak
