// The check box drawn as a button, as the loop toggle is (ButtonCheckBox).
#pragma once

#include <QCheckBox>

#include <functional>

namespace zembrak {

// A check box drawn as a button: a raised face in its back colour (the
// palette's window colour, see controlcolours.h) with the caption in the
// middle, sunken while it is checked or held down, like the piano keys.
// Every mouse-down of any button is reported, the second press of a double
// click too.
class ButtonCheckBox : public QCheckBox {
    // Its own class name, for the interface screen readers read it through.
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    std::function<void()> onMouseDown;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace zembrak
