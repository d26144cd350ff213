// The main window's layout: its controls and look, captions, toggles, the
// legacy values, the drum pads, the slider, and drawing after a restore.
#include "shell/controlcolours.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/picturebox.h"
#include "shell/pianokeybutton.h"
#include "shell/shapewidget.h"
#include "shell/twips.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

namespace {

// The window is looked up by its own name. Any other name is searched among its descendants, and a
// missing control comes back null, which controls() reports by name.
QWidget* control(FrmPiano& w, const QString& name)
{
    if (name == QLatin1String("frmPiano"))
        return &w;
    auto* found = w.findChild<QWidget*>(name);
    return found;
}

// The pixels a widget paints (on a transparent ground) at a pixel ratio.
int inkPixels(QWidget* widget, qreal ratio)
{
    // The image is sized in device pixels: a 10×5 widget at ratio 2 gives a 20×10 image. Setting
    // the pixel ratio lets the widget paint at its logical size.
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the ground transparent, so only what the
    // widget itself draws gains alpha.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0;
    return ink;
}

// A control is seen when it is shown and some part of it lies inside the
// window's client area.
bool seen(FrmPiano& w, QWidget* c)
{
    // Visibility is judged relative to the window, so an unshown top-level window does not make
    // every control count as hidden.
    if (!c->isVisibleTo(&w))
        return false;
    const QRect inWindow(c->mapTo(&w, QPoint(0, 0)), c->size());
    // A control counts as seen if any part of it overlaps the window's rectangle, even if it is
    // partly clipped.
    return inWindow.intersects(w.rect());
}

void sendMouse(QWidget* target, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event carries both the local position and its global counterpart, and is sent straight
    // to the target without QTest's own synthesis.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Each slot builds and loads its own WindowHarness, then checks geometry, pixels or MIDI output.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("place");
        // Each row lists a control, its design rectangle in twips, and its tooltip, where an empty
        // tip means none.
        QTest::addColumn<bool>("visible");  // seen in the compact window
        QTest::addColumn<QString>("tip");
        auto row = [](const char* name, QRectF r, bool visible, const char* tip = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << r << visible << QString::fromUtf8(tip);
        };
        // Picture2 starts at negative twips, so it reaches past the window's top-left corner.
        row("Picture2", {-615, -200, 7000, 3840}, true);
        // These controls stand outside the compact window's area or are hidden, so seen() is false
        // for them.
        row("CommandSetfocus", {6435, 2810, 1905, 360}, false);
        row("lblInstrument", {885, 250, 180, 210}, true, "Select Instrument");
        row("ImageShowPlayer", {4245, 240, 210, 225}, true, "Record & Play");
        row("lblDevice", {4605, 250, 180, 225}, true, "Sound Devices");
        row("lblVolume", {5025, 280, 855, 135}, true, "Volume");
        row("ImageVolumePtr", {5700, 250, 180, 195}, true);
        row("Label2", {5025, 330, 855, 45}, true);
        row("Shape1", {700, 525, 5385, 1305}, true);
        row("LabelHelp", {5820, 1845, 195, 255}, true, "About & Web Site");
        row("LabelCC", {4000, 1860, 1740, 230}, true);
        row("Shape2", {705, 2160, 5385, 1410}, false);
        row("LabelDel", {3675, 2190, 180, 150}, false, "Delete");
        row("File1", {825, 2325, 3030, 792}, false);
        row("ImageRec", {4350, 2830, 180, 195}, false, "Record Mouse Click");
        row("ImageStopRec", {4605, 2770, 300, 300}, false, "Stop");
        row("ImagePlay", {4905, 2770, 310, 300}, false, "Play");
        row("CheckLoop", {5265, 2840, 180, 180}, false, "Loop");
        row("Text1", {4270, 3090, 1695, 315}, false, "Recording File");
        row("CheckDel", {5760, 2840, 180, 180}, false, "Delete");
        row("ImageMusic", {5700, 2265, 220, 250}, false, "Ave Maria");
        row("LabelAve", {5655, 2410, 285, 195}, false);
        row("PictureAve", {5390, 2550, 655, 50}, false);
        row("LabelTempDir", {6600, 3105, 1185, 225}, false);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, place);
        QFETCH(bool, visible);
        QFETCH(QString, tip);
        WindowHarness h;
        h.load();
        QWidget* c = control(*h.window, name);
        QVERIFY2(c, qPrintable(name));
        // Labels sized to their captions keep their design corner only.
        const bool sized = name == QLatin1String("lblInstrument") || name == QLatin1String("lblDevice")
            || name == QLatin1String("LabelHelp");
        // twipRect converts the design rectangle from twips into the pixel rectangle the control
        // should occupy.
        const QRect designed = twipRect(place.left(), place.top(), place.width(), place.height());
        if (sized) {
            QCOMPARE(h.window->twipPlace(c).topLeft(), place.topLeft());
            QCOMPARE(c->pos(), designed.topLeft());
        } else {
            // twipPlace must give back the exact design rectangle in twips, and the geometry must
            // match its pixel conversion.
            QCOMPARE(h.window->twipPlace(c), place);
            QCOMPARE(c->geometry(), designed);
        }
        QCOMPARE(seen(*h.window, c), visible);
        QCOMPARE(c->toolTip(), tip);
    }

    void windowLookAndHiddenParts()
    {
        WindowHarness h;
        // First entries of the hidden menus as designed; start-up gives them
        // the first drum name and the default output's name.
        QCOMPARE(h.window->mnuDrum.at(0)->text(), QStringLiteral("Drum"));
        QCOMPARE(h.window->mnuDevice.at(0)->text(), QStringLiteral("Device"));
        h.load();
        auto& w = *h.window;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Zembrak"));
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.findChild<QLabel*>("LabelCC")->text(), QStringLiteral(" Quendle"));
        QCOMPARE(w.lblInstrument->text(), QStringLiteral(">>"));
        QCOMPARE(w.lblInstrument->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(w.LabelCC->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(w.LabelCC->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(w.mnuMain.at(1)->title(), QStringLiteral("Drum"));
        QCOMPARE(w.mnuMain.at(3)->title(), QStringLiteral("Device"));
        // Both timers have their intervals set but are not running after load.
        QCOMPARE(w.Timer1->interval(), 500);
        QCOMPARE(w.Timer2->interval(), 100);
        QVERIFY(!w.Timer1->isActive() && !w.Timer2->isActive());
        for (auto* s : w.shpDrums)
            QVERIFY(!seen(w, s) || !s->isVisible() || s->geometry().intersects(w.Picture2->geometry()));
        // The indicators lie beneath the picture: stacked under it.
        const auto children = w.children();
        // An earlier child is painted first, so a lower index puts the indicators beneath
        // Picture2.
        QVERIFY(children.indexOf(w.shpDrums[0]) < children.indexOf(w.Picture2));
        QVERIFY(w.fontInfo().family().size() > 0);
        // The LabelCC font must resolve to this family, not a substitute.
        QCOMPARE(QFontInfo(w.LabelCC->font()).family(), QStringLiteral("Liberation Sans"));
    }

    // Labels sized to their captions show every glyph whole: the label
    // paints as much ink as a label three times its size would.
    void labelsShowTheirWholeCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");  // empty: the design caption
        QTest::addColumn<qreal>("ratio");
        // Each row runs at ratios 1 and 2, so clipping at a high pixel ratio is caught too.
        for (qreal ratio : {1.0, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(ratio) + "x";
            QTest::newRow("device symbol" + at) << "lblDevice" << QString() << ratio;
            QTest::newRow("help arrowhead" + at) << "LabelHelp" << QString() << ratio;
            QTest::newRow("instrument >>" + at) << "lblInstrument" << QString() << ratio;
            // A picked instrument's caption contains a tab, and the label must still fit it after
            // sizeToCaption().
            QTest::newRow("instrument picked" + at) << "lblInstrument" << "128\t   Gunshot" << ratio;
        }
    }
    void labelsShowTheirWholeCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(qreal, ratio);
        WindowHarness h;
        h.load();
        auto* label = dynamic_cast<EventLabel*>(control(*h.window, name));
        QVERIFY(label);
        if (!caption.isEmpty()) {
            label->setText(caption);
            label->sizeToCaption();
        }
        const QSize fitted = label->size();
        const int ink = inkPixels(label, ratio);
        QVERIFY(ink > 0);
        // If tripling the size adds no ink, nothing was clipped at the fitted size.
        label->resize(fitted * 3);
        QCOMPARE(inkPixels(label, ratio), ink);
    }

    // The loop and delete toggles are button faces in their back colour:
    // raised (light top-left edge, dark bottom-right edge) when off, sunken
    // while held down or checked.
    void togglesAreButtonFaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("loop") << "CheckLoop";
        QTest::newRow("delete (hidden)") << "CheckDel";
    }
    void togglesAreButtonFaces()
    {
        QFETCH(QString, name);
        WindowHarness h;
        h.load();
        // The panel's click handler runs before the toggle is grabbed.
        h.window->ImageShowPlayer_Click();
        auto* box = qobject_cast<QCheckBox*>(control(*h.window, name));
        QVERIFY(box);
        const QColor back = controlBackColour(box);
        auto look = [box] { return box->grab().toImage(); };
        // Some of the face, between the edges and the caption, shows the back colour.
        auto showsBack = [](const QImage& face, const QColor& colour) {
            // A two-pixel margin is skipped so the edges themselves do not count as the back
            // colour.
            for (int y = 2; y < face.height() - 2; ++y)
                for (int x = 2; x < face.width() - 2; ++x)
                    if (QColor(face.pixel(x, y)) == colour)
                        return true;
            return false;
        };
        const QImage raised = look();
        QVERIFY(showsBack(raised, back));
        // Raised means the top-left corner pixel is lighter than the bottom-right one.
        QVERIFY(qGray(raised.pixel(0, 0)) > qGray(raised.pixel(raised.width() - 1, raised.height() - 1)));
        // Two cases must draw sunken: held down but unchecked, and checked but not held.
        for (bool checked : {false, true}) {
            box->setChecked(checked);
            box->setDown(!checked);
            const QImage sunken = look();
            QVERIFY(qGray(sunken.pixel(0, 0)) < qGray(sunken.pixel(sunken.width() - 1, sunken.height() - 1)));
            QVERIFY(showsBack(sunken, back));
        }
        box->setDown(false);
        box->setChecked(false);
        // The loop colour shows on the face.
        setControlBackColour(box, bgr(0xF4A724));
        QVERIFY(showsBack(look(), bgr(0xF4A724)));
    }

    // The slider's track carries its design caption, of which nothing shows.
    void trackCarriesItsCaptionUnseen()
    {
        WindowHarness h;
        h.load();
        QCOMPARE(h.window->Label2->text(), QStringLiteral("Label2"));
        const QImage track = h.window->Label2->grab().toImage();
        // Every pixel inside the one-pixel edge equals the track colour, so the caption "Label2"
        // paints nothing visible.
        for (int x = 1; x < track.width() - 1; ++x)
            for (int y = 1; y < track.height() - 1; ++y)
                QCOMPARE(QColor(track.pixel(x, y)), bgr(0xEC9A0E));
    }

    void legacyLayoutValues()
    {
        WindowHarness h(Edition::legacyEdition());
        h.load();
        // The legacy edition keeps File1 at height 1080 twips (792 in the default) and ImageRec at
        // top 2820 (not 2830).
        QCOMPARE(h.window->twipPlace(h.window->File1), QRectF(825, 2325, 3030, 1080));
        QCOMPARE(h.window->twipPlace(h.window->ImageRec), QRectF(4350, 2820, 180, 195));
        QCOMPARE(h.window->LabelCC->font().pointSizeF(), 8.25);
        QCOMPARE(h.window->LabelAve->font().pointSizeF(), 9.75);
        // px() converts the window height from twips to pixels.
        QCOMPARE(h.window->height(), px(1930));
    }

    void padsTwoRowsWithTheirLook()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // The map holds pads 27 to 87 except the nine gaps: 61 − 9 = 52 pads, plus entry 0 as the
        // template. The gaps all fall in 27 to 61, so each row holds 26 pads.
        QCOMPARE(int(w.ImageDrum.size()), 53);  // the template and 52 pads
        QVERIFY(!w.ImageDrum.at(0)->isVisible());
        for (int gap : {30, 36, 37, 43, 44, 45, 47, 48, 50})
            QVERIFY(!w.ImageDrum.count(gap));
        // The first row runs from pad 27 at (800, 570) to pad 61, whose right edge is at 6000
        // twips.
        QCOMPARE(w.twipPlace(w.ImageDrum.at(27)), QRectF(800, 570, 200, 180));
        QCOMPARE(w.twipPlace(w.ImageDrum.at(61)).right(), 6000.0);
        // The second row starts over at x = 800, 1600 twips down, and ends with pad 87 at the same
        // right edge.
        QCOMPARE(w.twipPlace(w.ImageDrum.at(62)), QRectF(800, 1600, 200, 180));
        QCOMPARE(w.twipPlace(w.ImageDrum.at(87)).right(), 6000.0);
        QCOMPARE(w.ImageDrum.at(27)->toolTip(), QStringLiteral("Drum 27"));
        QCOMPARE(w.ImageDrum.at(27)->borderStyle(), 1);
        QCOMPARE(w.ImageDrum.at(27)->cursor().shape(), Qt::BitmapCursor);
        // Pads lie over the frame (filled solid) but under the keys.
        const auto siblings = w.Picture2->children();
        // Sibling order gives the stacking: a pad is painted after Shape1 and before the key
        // buttons.
        QVERIFY(siblings.indexOf(w.ImageDrum.at(40)) > siblings.indexOf(w.Shape1));
        QVERIFY(siblings.indexOf(w.ImageDrum.at(40)) < siblings.indexOf(w.CommandKey.at(90)));
    }

    void padClickSendsExactlyOneNoteOn()
    {
        WindowHarness h;
        h.load();
        // The velocity is set to 3, yet each pad click still sends 127.
        h.window->velocity() = 3;
        auto* pad = h.window->ImageDrum.at(38);
        QTest::mouseClick(pad, Qt::LeftButton);
        QTest::mouseClick(pad, Qt::LeftButton);
        // A click sounds only a note-on; the release never adds a note-off.
        QCOMPARE(h.midi.delivered(), (std::vector<std::uint32_t>{noteOn(9, 38, 127), noteOn(9, 38, 127)}));
    }

    void slider_data()
    {
        QTest::addColumn<double>("xTwips");
        QTest::addColumn<double>("pointerLeft");
        QTest::addColumn<int>("velocity");
        // 5362.5 is exactly halfway between 5025 and 5700, and 64 is about half of 127.
        QTest::newRow("middle") << 427.5 << 5362.5 << 64;
        QTest::newRow("right of the track") << 800.0 << 5700.0 << 127;
        QTest::newRow("far left") << 0.0 << 5025.0 << 0;
    }
    void slider()
    {
        QFETCH(double, xTwips);
        QFETCH(double, pointerLeft);
        QFETCH(int, velocity);
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // Twips become the pixel position on the track; y = 4 keeps the click inside its height.
        const QPointF at(xTwips / twipsPerPixel, 4.0);
        sendMouse(w.lblVolume, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.lblVolume, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w.twipPlace(w.ImageVolumePtr).left(), pointerLeft);
        QCOMPARE(int(w.velocity()), velocity);
        // A key then plays at the chosen velocity, while a drum pad stays at 127.
        QTest::keyClick(&w, Qt::Key_Z);
        QTest::mouseClick(w.ImageDrum.at(40), Qt::LeftButton);
        QCOMPARE(h.midi.delivered(),
                 (std::vector<std::uint32_t>{noteOn(0, 48, velocity), noteOff(0, 48), noteOn(9, 40, 127)}));
    }

    void sliderIgnoresMovesWithoutAPress()
    {
        WindowHarness h;
        h.load();
        auto& w = *h.window;
        // A move with no button down leaves velocity at its 127 start.
        sendMouse(w.lblVolume, QEvent::MouseMove, QPointF(10, 4), Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(w.velocity()), 127);
        sendMouse(w.lblVolume, QEvent::MouseButtonPress, QPointF(30, 4), Qt::LeftButton, Qt::LeftButton);
        // A move while the left button is held drags the pointer and changes velocity.
        sendMouse(w.lblVolume, QEvent::MouseMove, QPointF(40, 4), Qt::NoButton, Qt::LeftButton);
        const int dragged = w.velocity();
        sendMouse(w.lblVolume, QEvent::MouseButtonRelease, QPointF(40, 4), Qt::LeftButton, Qt::NoButton);
        // After the release, moves change nothing.
        sendMouse(w.lblVolume, QEvent::MouseMove, QPointF(1, 4), Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(w.velocity()), dragged);
        // The track's tag reads "0" once the button is up.
        QCOMPARE(w.lblVolume->property("tag").toString(), QStringLiteral("0"));
    }

    void grabShowsPadBordersWherePadsStand()
    {
        WindowHarness h;
        h.load();
        const QImage image = h.window->grab().toImage();
        // The bottom row of pads, below the white keys: pad 70's left border.
        const QPoint pad = h.window->ImageDrum.at(70)->mapTo(h.window.get(), QPoint(0, 5));
        // At (0, 5) inside pad 70 lies its black border.
        QCOMPARE(image.pixel(pad), qRgb(0, 0, 0));
        // Inside the pad: the squeezed shading, lighter in the middle than at the edge.
        const QPoint mid = h.window->ImageDrum.at(70)->mapTo(h.window.get(), QPoint(6, 6));
        // Six pixels in, the pad's shading must be lighter than a gray of 100.
        QVERIFY(qGray(image.pixel(mid)) > 100);
    }

    void stillSharpAndWholeAfterMinimiseAndRestore()
    {
        WindowHarness h;
        h.load();
        const QImage before = h.window->grab().toImage();
        h.window->showMinimized();
        h.window->showNormal();
        QCoreApplication::processEvents();
        // After minimise and restore, the grab must match the one taken before, pixel for pixel.
        QCOMPARE(h.window->grab().toImage(), before);
        // The size must be the design size in twips, converted by px().
        QCOMPARE(h.window->size(), QSize(px(5640), px(1930)));
    }
};

// QTEST_MAIN provides main(), creates the application object and runs each private slot.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
