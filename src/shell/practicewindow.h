// The play-along window: a piece's part falling onto the keys, the way to
// play it (listen, wait for me, play), tempo, a loop between two bars,
// restart, and what the last pass came to. The rest of the piece goes out
// through `send`; the keys the player plays come in through keyPressed.
#pragma once

#include "practice/follower.h"
#include "practice/piece.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace zembrak {

class FallingNotes;
class KeyCaps;
class MonotonicClock;

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // `labels`: one per key, C3 first; `send` takes a packed short message
    // (status in the low byte).
    PracticeWindow(practice::Piece piece, const QString& title, QStringList labels, const MonotonicClock& clock,
                   std::function<void(std::uint32_t)> send, QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // A note played by the player (C3 is 48), on any of the program's ways in.
    void keyPressed(int key);

    // Whether keys pressed in this widget play (the notes and the window
    // itself do; a control with the focus keeps its keys).
    bool playsKeys(const QWidget* widget) const;

    const practice::Follower& follower() const { return *m_follower; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseSetting();
    void restart();
    void tick();
    void sendAll(const std::vector<practice::PieceMessage>& messages);
    void showPass(const practice::PassSummary& pass);

    practice::Piece m_piece;
    QStringList m_labels;
    const MonotonicClock& m_clock;
    std::function<void(std::uint32_t)> m_send;
    std::vector<practice::PartSummary> m_parts;
    int m_pieceChannelZero = 0; // where the piece's channel 0 is played
    std::unique_ptr<practice::Follower> m_follower;
    std::optional<practice::PassSummary> m_best; // whatever part, way or loop was chosen

    QComboBox* m_partBox = nullptr;
    QComboBox* m_modeBox = nullptr;
    QSpinBox* m_tempo = nullptr;
    QCheckBox* m_loop = nullptr;
    QSpinBox* m_loopFrom = nullptr;
    QSpinBox* m_loopTo = nullptr;
    QPushButton* m_restart = nullptr;
    QLabel* m_summary = nullptr;
    QWidget* m_notesHolder = nullptr;
    FallingNotes* m_notes = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace zembrak
