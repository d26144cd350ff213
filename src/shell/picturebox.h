// The picture box the windows' backgrounds are drawn on, shading and all
// (PictureBox).
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace zembrak {

// A picture box that keeps what was drawn on it (its persistent image) and
// repaints from it. Only full-width horizontal lines are ever drawn on it,
// so the drawing is kept as one colour per twip row, which also answers
// "what colour was drawn at this point" exactly.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setBackColour(std::uint32_t bgr);
    // Lines of grey, one per twip row from 0 down to rows.size() - 1.
    void setShading(std::vector<std::uint8_t> rows);
    bool hasDrawing() const { return !m_rows.empty(); }

    // 0xBBGGRR of the point at (x, y) twips: the line drawn in that row, or
    // the back colour where nothing was drawn.
    std::uint32_t pointColour(double xTwips, double yTwips) const;

    // The persistent image at a device-pixel ratio (drum pads stretch it).
    QImage persistentImage(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t m_back = 0;
    std::vector<std::uint8_t> m_rows;
    mutable QImage m_cache;
};

} // namespace zembrak
