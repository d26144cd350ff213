// The player's part falling onto a row of the 36 keys, each key labelled
// with the computer key that plays it; a note moved by octaves onto the keys
// is drawn hatched.
#pragma once

#include "practice/part.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace zembrak {

class FallingNotes : public QWidget {
    Q_OBJECT
public:
    // `notes` in time order; `labels` one per key, C3 first.
    FallingNotes(const std::vector<practice::PlayerNote>& notes, QStringList labels, QWidget* parent = nullptr);

    // Where the piece is (seconds), and the keys it waits for.
    void show(double position, std::vector<int> awaited);
    static constexpr double secondsShown = 4.0;

    QSize sizeHint() const override { return {720, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<practice::PlayerNote>& m_notes;
    QStringList m_labels;
    double m_longest = 0.0; // the longest note, so that a search by start finds every note still falling
    double m_position = 0.0;
    std::vector<int> m_awaited;
};

} // namespace zembrak
