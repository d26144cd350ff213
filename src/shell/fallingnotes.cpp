/*
 * Draws a piano roll in which notes fall toward a strip of keys. The constructor records the
 * longest note's length, and show() stores the current position and the awaited keys, then asks
 * for a repaint. paintEvent draws the notes due within the next secondsShown seconds as bars, then
 * the keyboard strip with the awaited keys lit and each key's label. m_notes is only a reference,
 * so the caller's vector must outlive the widget and stay sorted by start, because paintEvent
 * binary-searches it.
 */
#include "shell/fallingnotes.h"

#include <QPainter>

#include <algorithm>

namespace zembrak {

namespace {

// Gives the key's place in its octave, counting C as 0; classes 1, 3, 6, 8 and 10 are the sharps,
// so key 61 gives 1 and is black.
bool isBlack(int key)
{
    const int inOctave = key % 12;
    return inOctave == 1 || inOctave == 3 || inOctave == 6 || inOctave == 8 || inOctave == 10;
}

// An inclusive range, hence the +1; the width is split into this many equal lanes.
constexpr int keyCount = practice::highestKey - practice::lowestKey + 1;

} // namespace

FallingNotes::FallingNotes(const std::vector<practice::PlayerNote>& notes, QStringList labels, QWidget* parent)
    : QWidget(parent), m_notes(notes), m_labels(std::move(labels))
{
    for (const practice::PlayerNote& note : m_notes) {
        // Lets paintEvent search by start time alone: no note starting earlier than position minus
        // the longest length can still be falling.
        m_longest = std::max(m_longest, note.end - note.start);
    }
    setObjectName(QStringLiteral("fallingNotes"));
    setAccessibleName(tr("Notes to play"));
    // paintEvent fills the whole rectangle first, so Qt need not erase the background beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Holds the focus while the player plays: its keys go to the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

void FallingNotes::show(double position, std::vector<int> awaited)
{
    m_position = position;
    m_awaited = std::move(awaited);
    // update() only queues a repaint, so several calls between frames produce one paint.
    update();
}

void FallingNotes::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x20, 0x20, 0x28));
    const double laneWidth = width() / static_cast<double>(keyCount);
    // The keys take a sixth of the height, but at least 40 px. At 360 px high that is 60 px of
    // keys and 300 px of fall, which gives 75 px per second over 4 seconds.
    const int keysHeight = std::max(40, height() / 6);
    const int fallHeight = height() - keysHeight;
    const double pixelsPerSecond = fallHeight / secondsShown;
    const auto laneX = [&](int key) { return (key - practice::lowestKey) * laneWidth; };

    // Only the notes that can be on screen: those starting before its top,
    // from the first that may still reach below the keyboard line.
    const auto first = std::lower_bound(m_notes.begin(), m_notes.end(), m_position - m_longest,
                                        [](const practice::PlayerNote& n, double at) { return n.start < at; });
    // Notes are in start order, so the first one starting at or after the top edge's time ends the
    // loop.
    for (auto it = first; it != m_notes.end() && it->start < m_position + secondsShown; ++it) {
        // The search is conservative: a short note that starts after position minus m_longest may
        // already be over.
        if (it->end < m_position) {
            continue;
        }
        // The current position maps to the keyboard line, and later times map higher. At 75 px/s
        // with a fall of 300 px, a note from 1 s to 2 s ahead spans y 150 to 225.
        const double top = fallHeight - (it->end - m_position) * pixelsPerSecond;
        const double bottom = fallHeight - (it->start - m_position) * pixelsPerSecond;
        // The box is clipped to the top edge and to the keyboard line, but kept at least 3 px high
        // so that very short notes still show.
        const QRectF box(laneX(it->key) + 1, std::max(0.0, top), laneWidth - 2,
                         std::max(3.0, std::min<double>(bottom, fallHeight) - std::max(0.0, top)));
        const QColor colour = isBlack(it->key) ? QColor(0x3c, 0x8c, 0xdc) : QColor(0x5c, 0xc8, 0x78);
        painter.fillRect(box, colour);
        // The hatch is drawn over the lane colour, so a moved note keeps its black or white key
        // colour underneath.
        if (it->moved) {
            painter.fillRect(box, QBrush(QColor(0xff, 0xff, 0xff, 0x90), Qt::BDiagPattern));
        }
    }

    // The keyboard, the awaited keys lit, and each key's computer key.
    painter.setPen(QColor(0x40, 0x40, 0x40));
    QFont font = painter.font();
    font.setPixelSize(std::max(9, static_cast<int>(laneWidth * 0.55)));
    painter.setFont(font);
    for (int key = practice::lowestKey; key <= practice::highestKey; ++key) {
        const QRectF box(laneX(key), fallHeight, laneWidth, keysHeight);
        const bool lit = std::find(m_awaited.begin(), m_awaited.end(), key) != m_awaited.end();
        QColor face = isBlack(key) ? QColor(0x18, 0x18, 0x18) : QColor(0xf4, 0xf4, 0xf0);
        if (lit) {
            face = QColor(0xf0, 0xb4, 0x28);
        }
        painter.fillRect(box, face);
        painter.drawRect(box);
        const int index = key - practice::lowestKey;
        if (index < m_labels.size()) {
            painter.setPen(isBlack(key) && !lit ? Qt::white : Qt::black);
            painter.drawText(box.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, m_labels[index]);
            painter.setPen(QColor(0x40, 0x40, 0x40));
        }
    }
}

} // namespace zembrak
