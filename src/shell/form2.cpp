// The about window: its labels, links and shading, where it opens, and the
// pages its links open.
#include "shell/form2.h"

#include "shell/accessibility.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/picturebox.h"
#include "shell/pictures.h"
#include "shell/shading.h"
#include "shell/taskbar.h"
#include "shell/twips.h"
#include "version.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace zembrak {

namespace {

// The shading is drawn over the window's outer size. The frame is the
// desktop's; before the window is shown this allowance stands in for it.
constexpr int frameWidthPx = 8;
constexpr int frameHeightPx = 31;

QString withoutScheme(const QString& address)
{
    return QUrl(address).toString(QUrl::RemoveScheme).mid(2);
}

EventLabel* centredLabel(const QString& text, QWidget* parent, const char* name, std::uint32_t colour)
{
    auto* label = new EventLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(glyphs::textFamily);
    font.setPointSizeF(9);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, bgr(colour));
    label->setPalette(pal);
    return label;
}

} // namespace

QString Form2::versionText()
{
    return QStringLiteral("V%1.%2").arg(ZEMBRAK_VERSION_MAJOR).arg(ZEMBRAK_VERSION_MINOR);
}

QString Form2::secondSite()
{
    return QStringLiteral("https://www.midi.org");
}

QString Form2::invitation()
{
    return tr("All about General MIDI, its sounds and its drum map:");
}

Form2::Form2(const Edition& edition, std::function<void()> cymbal, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_edition(edition),
      m_cymbal(std::move(cymbal))
{
    ensurePictures();
    installAccessibility();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral(" Quendle"));
    setWindowIcon(programIcon());
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(px(m_edition.form2ClientWidth), px(m_edition.form2ClientHeight));

    background = new PictureBox(this);
    background->setObjectName(QStringLiteral("Form2Background"));
    background->setGeometry(rect());

    Image1 = new ImageWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setSvg(pictures::icon);
    Image1->setGeometry(twipRect(465, 250, 480, 480));

    Label1 = centredLabel(QStringLiteral("Zembrak"), this, "Label1", 0xB6ADAD);
    Label1->setGeometry(twipRect(60, 330, 4455, 270));
    Label2 = centredLabel(QStringLiteral("V"), this, "Label2", 0x9F9393);
    Label2->setGeometry(twipRect(60, 645, 4455, 360));

    const QCursor hand = handCursor();
    LabelCC = centredLabel(withoutScheme(m_edition.makerLink), this, "LabelCC", 0xF6AC5D);
    LabelCC->setGeometry(twipRect(60, 975, 4455, 225));
    LabelCC->setCursor(hand);
    LabelCC->onClick = [this] { openPage(m_edition.makerLink); };

    Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setAutoFillBackground(true);
    QPalette linePal = Line1->palette();
    linePal.setColor(QPalette::Window, bgr(0x808080));
    Line1->setPalette(linePal);
    Line1->setGeometry(QRect(QPoint(px(105), px(1320)), QPoint(px(4440), px(1320))));

    Label3 = centredLabel(invitation(), this, "Label3", 0xC0C0C0);
    Label3->setGeometry(twipRect(45, 1485, 4455, 300));

    Label4 = centredLabel(withoutScheme(secondSite()), this, "Label4", 0xF6AC5D);
    Label4->setGeometry(twipRect(60, 1830, 4455, 225));
    Label4->adjustSize();  // sizes itself to its text, from its left edge
    Label4->setCursor(hand);
    Label4->onClick = [this] { openPage(secondSite()); };
    widenToTexts();
    describeForScreenReaders(*this);
}

// A translated line longer than the design's labels widens the window (and
// its labels and rule) by what it lacks; the English lines fit as designed.
void Form2::widenToTexts()
{
    int lacking = 0;
    for (QLabel* label : {static_cast<QLabel*>(Label1), static_cast<QLabel*>(Label2), static_cast<QLabel*>(LabelCC),
                          Label3}) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
        lacking = std::max(lacking, needed - label->contentsRect().width());
    }
    if (lacking <= 0)
        return;
    setFixedSize(width() + lacking, height());
    background->setGeometry(rect());
    for (QWidget* stretched : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                               static_cast<QWidget*>(LabelCC), static_cast<QWidget*>(Label3), Line1})
        stretched->resize(stretched->width() + lacking, stretched->height());
}

void Form2::Form_Load()
{
    const int outerHeight = static_cast<int>(std::lround(twipsFromPx(height() + frameHeightPx)));
    (void)frameWidthPx;  // lines span the whole width whatever it is
    background->setShading(shadeRows(outerHeight));
    Label2->setText(versionText());
    if (m_cymbal)
        m_cymbal();
}

// A dialog without a parent would be centred on the screen by Qt; this one
// goes where the window manager puts new windows. Its native window exists
// already (made at its size only), so marking the position as the user's
// keeps Qt from moving it and gives the window manager no position either.
void Form2::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        winId();
        setAttribute(Qt::WA_Moved, true);
    }
    QDialog::setVisible(visible);
}

void Form2::showEvent(QShowEvent* event)
{
    keepOutOfTaskBar(*this);
    QDialog::showEvent(event);
}

void Form2::openPage(const QString& address)
{
    // Hands the address to the desktop's browser and does not wait for it.
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace zembrak
