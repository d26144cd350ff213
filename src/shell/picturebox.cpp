// PictureBox: the shading kept one colour per twip row, read back by point,
// and painted at the screen's resolution.
#include "shell/picturebox.h"

#include "shell/twips.h"

#include <QPainter>

#include <cmath>

namespace zembrak {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColour(std::uint32_t bgrValue)
{
    m_back = bgrValue;
    m_cache = {};
    update();
}

void PictureBox::setShading(std::vector<std::uint8_t> rows)
{
    m_rows = std::move(rows);
    m_cache = {};
    update();
}

std::uint32_t PictureBox::pointColour(double /*xTwips*/, double yTwips) const
{
    const auto row = static_cast<long>(std::floor(yTwips));
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return m_back;
    const std::uint32_t g = m_rows[static_cast<size_t>(row)];
    return g | (g << 8) | (g << 16);
}

QImage PictureBox::persistentImage(qreal devicePixelRatio) const
{
    const QSize logical = size();
    const int w = std::max(1, static_cast<int>(std::ceil(logical.width() * devicePixelRatio)));
    const int h = std::max(1, static_cast<int>(std::ceil(logical.height() * devicePixelRatio)));
    if (!m_cache.isNull() && m_cache.width() == w && m_cache.height() == h)
        return m_cache;

    QImage image(w, h, QImage::Format_RGB32);
    const QColor back = bgr(m_back);
    for (int r = 0; r < h; ++r) {
        // A device row shows the topmost line drawn in the twips it covers.
        const double twip = std::floor(r * twipsPerPixel / devicePixelRatio);
        const QRgb colour = m_rows.empty() ? back.rgb() : bgr(pointColour(0, twip)).rgb();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        std::fill(line, line + w, colour);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    m_cache = image;
    return m_cache;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // The image carries the device-pixel ratio, so it covers the widget at
    // the screen's own resolution: sharp at 2x as well.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), persistentImage(devicePixelRatioF()));
}

} // namespace zembrak
