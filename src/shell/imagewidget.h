// The image control of the windows: a picture, an optional border, a click
// (ImageWidget).
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QSvgRenderer;

namespace zembrak {

// An image control: a picture stretched to the control, an optional single
// border (whose presence also marks an activity as running for the images
// of the recorder, player and song), and a click.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent = nullptr);

    // A vector picture from the resources, drawn crisp at any scale.
    void setSvg(const QString& resourcePath);
    // A bitmap picture, stretched (the drum pads show the background this way).
    void setPicture(const QImage& image);

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // Lit: drawn brighter, as a drum pad flashes when MIDI input hits it.
    bool isLit() const { return m_lit; }
    void setLit(bool lit)
    {
        if (lit != m_lit) {
            m_lit = lit;
            update();
        }
    }

    // Text drawn at the bottom of the picture (the keypad key that plays a
    // drum pad); empty draws none.
    QString label() const { return m_label; }
    void setLabel(const QString& text)
    {
        if (text != m_label) {
            m_label = text;
            update();
        }
    }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* m_svg = nullptr;
    QImage m_picture;
    int m_borderStyle = 0;
    bool m_pressed = false;
    bool m_lit = false;
    QString m_label;
};

} // namespace zembrak
