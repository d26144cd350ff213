// Drum pads and the volume slider of the main window.
#include "shell/frmpiano.h"

#include "play/drumpads.h"
#include "shell/accessibility.h"
#include "shell/eventlabel.h"
#include "shell/imagewidget.h"
#include "shell/pianokeybutton.h"
#include "shell/picturebox.h"
#include "shell/twips.h"

#include <QAccessible>

namespace zembrak {

void FrmPiano::layOutDrumPads()
{
    // Every pad shows the background picture squeezed into it: a small bar,
    // dark at the edges and light in the middle.
    const QImage picture = Picture2->persistentImage(devicePixelRatioF());
    ImageDrum[0]->setPicture(picture);
    place(ImageDrum[0], drumPadFirstLeft, drumPadTopRow, drumPadWidth, drumPadHeight);
    const QCursor pointer = LabelCC->cursor();
    for (const auto& pad : drumPadLayout()) {
        auto* w = new ImageWidget(Picture2);
        w->setObjectName(QStringLiteral("ImageDrum"));
        w->setProperty("index", pad.note);
        w->setBorderStyle(1);
        place(w, pad.left, pad.top, pad.width, pad.height);
        w->setPicture(picture);
        w->setCursor(pointer);
        w->setToolTip(tr("Drum %1").arg(pad.note));
        describeDrumPad(w, pad.note);
        const auto note = static_cast<std::int16_t>(pad.note);
        w->onClick = [this, note] { ImageDrum_Click(note); };
        w->raise();  // in front of the windowless controls
        w->show();
        ImageDrum[pad.note] = w;
    }
    raiseWindowedControls();
    showKeyLabels();
}

void FrmPiano::ImageDrum_Click(std::int16_t index)
{
    // Failures are skipped: a pad never stops the program.
    try {
        m_port.NoteOn(9, index, 127);
    } catch (...) {
    }
    try {
        recordDrum(index);
    } catch (...) {
    }
}

void FrmPiano::lblVolume_MouseDown(double x)
{
    m_slider.tag = "1";
    lblVolume_MouseMove(x);
}

void FrmPiano::lblVolume_MouseMove(double x)
{
    const int velocity = m_slider.mouseMove(static_cast<float>(x));
    lblVolume->setProperty("tag", QString::fromStdString(m_slider.tag));
    if (velocity < 0)
        return;
    const QRectF p = twipPlace(ImageVolumePtr);
    place(ImageVolumePtr, m_slider.pointerLeft, p.top(), p.width(), p.height());
    m_engine.velocity = static_cast<std::int16_t>(velocity);
    QAccessibleValueChangeEvent changed(lblVolume, velocity);
    QAccessible::updateAccessibility(&changed);
}

void FrmPiano::lblVolume_MouseUp()
{
    m_slider.mouseUp();
    lblVolume->setProperty("tag", QString::fromStdString(m_slider.tag));
}

} // namespace zembrak
