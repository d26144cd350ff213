#include "shell/frmpiano.h"

#include "play/keytables.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace zembrak {

namespace {
constexpr std::uint32_t keyboardFrameColour = 0x625656;
// Place of the background picture inside the window, twips.
constexpr int picture2Left = -615;
constexpr int picture2Top = -200;
constexpr int picture2Width = 7000;
constexpr int picture2Height = 3840;
} // namespace

FrmPiano::FrmPiano(Services services, Edition edition, std::string tempFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)),
      m_edition(std::move(edition)),
      m_tempFolder(std::move(tempFolder)),
      m_port(m_services.midi, m_services.messages),
      m_engine(m_port, *this, m_edition.focusLeavesKeyOnRelease)
{
    setObjectName(QStringLiteral("frmPiano"));
    setWindowTitle(QStringLiteral(" Zembrak"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Fixed border: the design size until the load sequence sets the height.
    setFixedSize(px(m_edition.designClientWidth), px(m_edition.designClientHeight));
    buildControls();
    qApp->installEventFilter(this);
}

FrmPiano::~FrmPiano()
{
    qApp->removeEventFilter(this);
}

void FrmPiano::buildControls()
{
    // Keypad indicators lie on the window surface, beneath the picture, and
    // are never seen.
    static constexpr std::array<int, 3> columns{2888, 3008, 3128};
    static constexpr std::array<int, 4> rows{361, 481, 601, 721};
    for (int i = 0; i < 12; ++i) {
        auto* shape = new ShapeWidget(ShapeWidget::Kind::Circle, this);
        shape->setObjectName(QStringLiteral("shpDrums"));
        shape->setProperty("index", i);
        shape->setBackColour(bgr(0xC0C0C0));
        shape->setGeometry(twipRect(columns[static_cast<size_t>(i % 3)], rows[static_cast<size_t>(i / 3)], 135, 135));
        shpDrums[static_cast<size_t>(i)] = shape;
    }

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColour(keyboardFrameColour);
    Picture2->setGeometry(twipRect(picture2Left, picture2Top, picture2Width, picture2Height));

    // Right of the client area, never seen: the loop toggle parks the focus here.
    CommandSetfocus = new QPushButton(QStringLiteral("Command1"), this);
    CommandSetfocus->setObjectName(QStringLiteral("CommandSetfocus"));
    CommandSetfocus->setGeometry(twipRect(6435, 2810, 1905, 360));

    Shape1 = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, Picture2);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twipRect(700, 525, 5385, 1305));
    Shape1->setBorderColour(QApplication::palette().color(QPalette::Button));
    Shape1->setFillColour(bgr(keyboardFrameColour));
    Shape1->setFillStyle(ShapeWidget::Fill::Transparent);

    LabelCC = new QLabel(QStringLiteral(" Quendle"), Picture2);
    LabelCC->setObjectName(QStringLiteral("LabelCC"));
    LabelCC->setGeometry(twipRect(4000, 1860, 1740, 230));
    LabelCC->setAlignment(Qt::AlignRight | Qt::AlignTop);

    LabelTempDir = new QLabel(QStringLiteral("LabelTempDir"), Picture2);
    LabelTempDir->setObjectName(QStringLiteral("LabelTempDir"));
    LabelTempDir->setGeometry(twipRect(6600, 3105, 1185, 225));
    LabelTempDir->hide();

    buildKeys();
    CommandSetfocus->raise();
}

void FrmPiano::buildKeys()
{
    const QPalette pal = QApplication::palette();
    for (size_t i = 0; i < pianoKeyCodes.size(); ++i) {
        const int code = pianoKeyCodes[i];
        const bool black = isBlackKey(static_cast<int>(i));
        auto* key = new PianoKeyButton(code, Picture2);
        key->setGeometry(twipRect(pianoKeyLefts[i], pianoKeyTop, pianoKeyWidth, black ? blackKeyHeight : whiteKeyHeight));
        key->setBackColour(pal.color(black ? QPalette::Shadow : QPalette::Button));
        key->onMouseDown = [this](int c) { CommandKey_MouseDown(c); };
        key->onMouseUp = [this](int c) { CommandKey_MouseUp(c); };
        CommandKey[code] = key;
    }
    // Black keys lie across two white keys, in front of them.
    for (size_t i = 0; i < pianoKeyCodes.size(); ++i)
        if (isBlackKey(static_cast<int>(i)))
            CommandKey[pianoKeyCodes[i]]->raise();
}

std::uint32_t FrmPiano::backgroundColourAt(double xTwips, double yTwips) const
{
    return Picture2->pointColour(xTwips, yTwips);
}

void FrmPiano::focusKey(int code)
{
    if (auto it = CommandKey.find(code); it != CommandKey.end())
        it->second->setFocus(Qt::OtherFocusReason);
}

void FrmPiano::focusOffscreenButton()
{
    CommandSetfocus->setFocus(Qt::OtherFocusReason);
}

void FrmPiano::setDrumIndicator(int index, std::uint32_t colour)
{
    shpDrums[static_cast<size_t>(index)]->setBackColour(bgr(colour));
}

} // namespace zembrak
