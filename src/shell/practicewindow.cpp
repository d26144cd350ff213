/*
 * A play-along window: the player picks a part, a way to play, a tempo and an optional bar loop,
 * and each such choice builds a fresh practice::Follower and a FallingNotes view for it. A precise
 * timer running at the display's rate calls tick(), which steps the follower, sends the MIDI
 * messages that fell due through `send` as packed 32-bit words, shows a summary when a pass ends,
 * and redraws the falling notes. The piece's channel 0 is moved to a free channel so it cannot
 * disturb the keys, which play on channel 0. Whenever the follower is stopped (a new setting,
 * Restart, closing or destruction), the messages that stop() returns are sent as well.
 */
#include "shell/practicewindow.h"

#include "shell/fallingnotes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace zembrak {

namespace {

// Parts are shown numbered from 1: track index 2 with 35 notes reads "Track 3 (35 notes)". %n
// picks the plural form through tr().
QString partCaption(const practice::PartSummary& summary)
{
    const QString notes = PracticeWindow::tr("%n notes", nullptr, summary.notes);
    if (summary.part.kind == practice::Part::Kind::Track) {
        return PracticeWindow::tr("Track %1 (%2)").arg(summary.part.index + 1).arg(notes);
    }
    return PracticeWindow::tr("Channel %1 (%2)").arg(summary.part.index + 1).arg(notes);
}

// The control is returned, so it can be created, named and stored in one expression.
template <typename Control>
Control* named(Control* control, const QString& objectName, const QString& accessibleName)
{
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    return control;
}

} // namespace

PracticeWindow::PracticeWindow(practice::Piece piece, const QString& title, QStringList labels,
                               const MonotonicClock& clock, std::function<void(std::uint32_t)> send, QWidget* parent)
    : QWidget(parent, Qt::Window), m_piece(std::move(piece)), m_labels(std::move(labels)), m_clock(clock),
      m_send(std::move(send)), m_parts(practice::partsOf(m_piece))
{
    // The keys play on channel 0: the piece's channel 0 moves to a channel
    // it leaves free, so that its programs do not change the keys' sound and
    // its note-offs do not end the player's notes.
    std::array<bool, 16> used{};
    for (const practice::PieceMessage& m : m_piece.messages)
        used[static_cast<std::size_t>(m.channel())] = true;
    // The search runs only when the piece uses channel 0. The first unused channel above 0 that is
    // not the drum channel wins: a piece using channels 0, 1 and 2 moves to 3. If none is free,
    // m_pieceChannelZero keeps its initial value.
    for (int channel = 1; channel < 16 && used[0]; ++channel) {
        if (channel != practice::drumChannel && !used[static_cast<std::size_t>(channel)]) {
            m_pieceChannelZero = channel;
            break;
        }
    }
    setObjectName(QStringLiteral("practiceWindow"));
    setWindowTitle(tr("Play along: %1").arg(title));
    setAccessibleName(windowTitle());
    // Closing the window deletes it, so the destructor runs after closeEvent().
    setAttribute(Qt::WA_DeleteOnClose);

    m_partBox = named(new QComboBox(this), QStringLiteral("practicePart"), tr("Your part"));
    const practice::Part chosen = practice::defaultPart(m_piece);
    // No signals are connected yet, so filling and selecting here triggers no restart. If no part
    // matches the default, the box stays on its first item.
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        m_partBox->addItem(partCaption(m_parts[i]));
        if (m_parts[i].part == chosen) {
            m_partBox->setCurrentIndex(static_cast<int>(i));
        }
    }
    m_modeBox = named(new QComboBox(this), QStringLiteral("practiceMode"), tr("How to play"));
    // Item order must match practice::PlayMode, because chooseSetting() casts the index to it.
    // Index 1, "Wait for me", is the starting mode.
    m_modeBox->addItems({tr("Listen"), tr("Wait for me"), tr("Play")});
    m_modeBox->setCurrentIndex(1);
    m_tempo = named(new QSpinBox(this), QStringLiteral("practiceTempo"), tr("Tempo"));
    m_tempo->setRange(practice::Follower::minTempoPercent, practice::Follower::maxTempoPercent);
    m_tempo->setSingleStep(5);
    m_tempo->setValue(100);
    m_tempo->setSuffix(tr(" %"));
    const int bars = static_cast<int>(m_piece.barStarts.size());
    m_loop = named(new QCheckBox(tr("Loop bars"), this), QStringLiteral("practiceLoop"), tr("Loop bars"));
    m_loopFrom = named(new QSpinBox(this), QStringLiteral("practiceLoopFrom"), tr("Loop from bar"));
    m_loopTo = named(new QSpinBox(this), QStringLiteral("practiceLoopTo"), tr("Loop to bar"));
    for (QSpinBox* bar : {m_loopFrom, m_loopTo}) {
        // The upper bound is at least 1, so a piece without bars still gives valid spin boxes.
        bar->setRange(1, std::max(1, bars));
    }
    // This is at most bar 4; with zero bars, min gives 0 and the spin box clamps it to 1.
    m_loopTo->setValue(std::min(bars, 4));
    m_restart = named(new QPushButton(tr("Restart"), this), QStringLiteral("practiceRestart"), tr("Restart"));
    m_summary = named(new QLabel(this), QStringLiteral("practiceSummary"), tr("Summary"));
    m_summary->setWordWrap(true);
    m_notesHolder = new QWidget(this);
    m_notesHolder->setLayout(new QVBoxLayout);
    m_notesHolder->layout()->setContentsMargins(0, 0, 0, 0);

    auto* controls = new QHBoxLayout;
    auto* partLabel = new QLabel(tr("Your part:"), this);
    partLabel->setBuddy(m_partBox);
    controls->addWidget(partLabel);
    controls->addWidget(m_partBox);
    controls->addWidget(m_modeBox);
    auto* tempoLabel = new QLabel(tr("Tempo:"), this);
    tempoLabel->setBuddy(m_tempo);
    controls->addWidget(tempoLabel);
    controls->addWidget(m_tempo);
    controls->addWidget(m_loop);
    controls->addWidget(m_loopFrom);
    controls->addWidget(new QLabel(tr("to"), this));
    controls->addWidget(m_loopTo);
    controls->addWidget(m_restart);
    controls->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_notesHolder, 1);
    layout->addWidget(m_summary);

    for (QComboBox* box : {m_partBox, m_modeBox}) {
        connect(box, &QComboBox::currentIndexChanged, this, &PracticeWindow::chooseSetting);
    }
    for (QSpinBox* bar : {m_loopFrom, m_loopTo}) {
        // Changing the loop bars restarts the piece only while looping is on.
        connect(bar, &QSpinBox::valueChanged, this, [this] {
            if (m_loop->isChecked())
                chooseSetting();
        });
    }
    connect(m_loop, &QCheckBox::toggled, this, &PracticeWindow::chooseSetting);
    // A tempo change goes to the running follower without restarting the piece.
    connect(m_tempo, &QSpinBox::valueChanged, this, [this](int percent) { m_follower->setTempoPercent(percent); });
    connect(m_restart, &QPushButton::clicked, this, &PracticeWindow::restart);

    // Stepped at the display's rate: each frame draws and sends what fell due.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    // The rate is clamped to 30–240 Hz: 60 Hz gives lround(16.67) = 17 ms, 144 Hz gives 7 ms, and
    // 20 Hz is raised to 30, giving 33 ms.
    const double rate = screen() != nullptr ? screen()->refreshRate() : 60.0;
    m_timer->setInterval(static_cast<int>(std::lround(1000.0 / std::clamp(rate, 30.0, 240.0))));
    connect(m_timer, &QTimer::timeout, this, &PracticeWindow::tick);
    // This runs before the timer starts, so m_follower and m_notes exist for the first tick.
    chooseSetting();
    m_timer->start();
}

PracticeWindow::~PracticeWindow()
{
    if (m_follower) {
        sendAll(m_follower->stop());
    }
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    // The timer stops first, so no tick steps the follower after it has been stopped.
    m_timer->stop();
    sendAll(m_follower->stop());
    event->accept();
}

// A new part, way to play or loop starts the piece again with it.
void PracticeWindow::chooseSetting()
{
    if (m_follower) {
        sendAll(m_follower->stop());
    }
    // currentIndex() is -1 on an empty box and is raised to 0; with no parts at all, a default
    // Part is used.
    const int row = std::max(0, m_partBox->currentIndex());
    const practice::Part part = m_parts.empty() ? practice::Part{} : m_parts[static_cast<std::size_t>(row)].part;
    delete m_notes; // it draws the notes of the follower replaced here
    m_notes = nullptr;
    // The new follower starts from scratch; only m_best survives across settings.
    m_follower = std::make_unique<practice::Follower>(m_piece, part, m_clock);
    m_follower->setMode(static_cast<practice::PlayMode>(m_modeBox->currentIndex()));
    m_follower->setTempoPercent(m_tempo->value());
    if (m_loop->isChecked()) {
        // Bars are shown from 1 and passed from 0, and the end is never before the start: from 5
        // to 3 gives setLoop(4, 4).
        m_follower->setLoop(m_loopFrom->value() - 1, std::max(m_loopFrom->value(), m_loopTo->value()) - 1);
    }
    m_notes = new FallingNotes(m_follower->playerNotes(), m_labels, m_notesHolder);
    m_notesHolder->layout()->addWidget(m_notes);
    // Focus goes to the new view, so the keyboard reaches it rather than the combo boxes.
    m_notes->setFocus(Qt::OtherFocusReason);
    m_summary->clear();
    m_follower->start();
}

void PracticeWindow::restart()
{
    sendAll(m_follower->stop());
    m_summary->clear();
    m_follower->start();
}

bool PracticeWindow::playsKeys(const QWidget* widget) const
{
    // Only the window, the falling-notes view and its holder count; the controls along the top do
    // not.
    return widget == this || widget == m_notes || widget == m_notesHolder;
}

void PracticeWindow::keyPressed(int key)
{
    m_follower->keyPressed(key);
}

void PracticeWindow::tick()
{
    // The order is step, send, summarise, then draw at the position after the step, so what is
    // drawn matches what was just sent.
    const practice::FollowerStep step = m_follower->step();
    sendAll(step.messages);
    if (step.passEnded) {
        showPass(*step.passEnded);
    }
    m_notes->show(m_follower->position(), m_follower->awaitedKeys());
}

void PracticeWindow::sendAll(const std::vector<practice::PieceMessage>& messages)
{
    for (const practice::PieceMessage& m : messages) {
        // A channel 0 message has a low nibble of 0, so OR-ing sets the remapped channel. A
        // note-on at key 60, velocity 100, moved to channel 3 becomes 0x93 | 0x3C<<8 | 0x64<<16 =
        // 0x643C93.
        std::uint32_t status = m.bytes[0];
        if (m.channel() == 0)
            status |= static_cast<std::uint32_t>(m_pieceChannelZero);
        std::uint32_t packed = status | (static_cast<std::uint32_t>(m.bytes[1]) << 8);
        // Two-byte messages leave the top data byte at zero.
        if (m.size > 2) {
            packed |= static_cast<std::uint32_t>(m.bytes[2]) << 16;
        }
        m_send(packed);
    }
}

void PracticeWindow::showPass(const practice::PassSummary& pass)
{
    QString text = tr("Hit %1 of %2, missed %3, wrong %4.").arg(pass.hits).arg(pass.notes).arg(pass.missed).arg(pass.wrong);
    // Timing is shown only when both figures exist, rounded to whole milliseconds.
    if (pass.medianMs && pass.spreadMs) {
        text += QLatin1Char(' ') + tr("Timing: %1 ms (median), spread %2 ms.")
                                       .arg(std::lround(*pass.medianMs))
                                       .arg(std::lround(*pass.spreadMs));
    }
    // A pass with no notes never becomes the best. The best is kept through restarts and new
    // settings until the window closes.
    if (pass.notes > 0 && (!m_best || practice::betterPass(pass, *m_best))) {
        m_best = pass;
    }
    if (m_best) {
        text += QLatin1Char(' ') + tr("Best since opened: %1 of %2 hit, %3 wrong.")
                                       .arg(m_best->hits)
                                       .arg(m_best->notes)
                                       .arg(m_best->wrong);
    }
    m_summary->setText(text);
}

} // namespace zembrak
