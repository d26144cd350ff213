// MetronomeDialog: its controls, and the taps.
#include "shell/metronomedialog.h"

#include "practice/beatscheduler.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace zembrak {

// The controls are parented to the dialog, so Qt deletes them with it. `changed` may be empty;
// changedHere() checks for that before calling it.
MetronomeDialog::MetronomeDialog(QWidget* parent, const MetronomeSettings& settings,
                                 std::function<void(const MetronomeSettings&)> changed)
    : QDialog(parent), m_changed(std::move(changed))
{
    setObjectName(QStringLiteral("metronomeDialog"));
    setWindowTitle(tr("Metronome"));
    on = new QCheckBox(tr("Metronome on"), this);
    on->setObjectName(QStringLiteral("metronomeOn"));
    tempo = new QSpinBox(this);
    tempo->setObjectName(QStringLiteral("metronomeTempo"));
    // A tapped tempo goes through setValue as well, so the spin box clamps it to this same range.
    tempo->setRange(BeatScheduler::kMinBpm, BeatScheduler::kMaxBpm);
    tempo->setSuffix(tr(" BPM"));
    tempo->setAccessibleName(tr("Tempo in beats a minute"));
    tapTempo = new QPushButton(tr("Tap tempo"), this);
    tapTempo->setObjectName(QStringLiteral("metronomeTap"));
    // With auto-default off, pressing Enter in the dialog does not count as a tap.
    tapTempo->setAutoDefault(false);
    tapTempo->setToolTip(tr("Click (or press Space) on the beat: the tempo follows your last taps"));
    beats = new QSpinBox(this);
    beats->setObjectName(QStringLiteral("metronomeBeats"));
    beats->setRange(1, BeatScheduler::kMaxBeatsPerBar);
    beats->setAccessibleName(tr("Beats in a bar"));
    loudness = new QSlider(Qt::Horizontal, this);
    loudness->setObjectName(QStringLiteral("metronomeLoudness"));
    loudness->setRange(0, MetronomeSettings::kMaxLoudness);
    loudness->setAccessibleName(tr("Loudness of the clicks"));
    countIn = new QCheckBox(tr("Count-in: the recorder waits one bar before the first recorded event"), this);
    countIn->setObjectName(QStringLiteral("metronomeCountIn"));

    auto* tempoRow = new QHBoxLayout;
    tempoRow->addWidget(tempo);
    tempoRow->addWidget(tapTempo);
    auto* form = new QFormLayout(this);
    form->addRow(on);
    form->addRow(tr("Tempo:"), tempoRow);
    form->addRow(tr("Beats in a bar:"), beats);
    form->addRow(tr("Loudness:"), loudness);
    form->addRow(countIn);

    // The controls are filled before any connect below, so the initial values never reach
    // `changed`.
    show(settings);
    connect(on, &QCheckBox::toggled, this, [this] { changedHere(); });
    connect(tempo, &QSpinBox::valueChanged, this, [this] { changedHere(); });
    connect(beats, &QSpinBox::valueChanged, this, [this] { changedHere(); });
    connect(loudness, &QSlider::valueChanged, this, [this] { changedHere(); });
    connect(countIn, &QCheckBox::toggled, this, [this] { changedHere(); });
    // The clock starts once, so every tap is measured in seconds since the dialog was built, on
    // Qt's monotonic timer.
    m_tapClock.start();
    // Taps are taken on press rather than click, so the beat lands when the button goes down. For
    // example, 1,500,000,000 ns becomes 1.5 s.
    connect(tapTempo, &QPushButton::pressed, this, [this] { tap(static_cast<double>(m_tapClock.nsecsElapsed()) / 1e9); });
}

void MetronomeDialog::show(const MetronomeSettings& settings)
{
    // The setters below emit toggled and valueChanged; while this flag is set, changedHere()
    // ignores them, so settings received here are not handed straight back to `changed`.
    m_showing = true;
    on->setChecked(settings.on);
    tempo->setValue(settings.bpm);
    beats->setValue(settings.beatsPerBar);
    loudness->setValue(settings.loudness);
    countIn->setChecked(settings.countIn);
    m_showing = false;
}

void MetronomeDialog::tap(double seconds)
{
    // The tempo changes only when TapTempo yields a value. setValue then emits valueChanged, so a
    // tapped tempo reaches `changed` the same way a typed one does.
    if (const auto bpm = m_taps.tap(seconds))
        tempo->setValue(*bpm);
}

MetronomeSettings MetronomeDialog::read() const
{
    MetronomeSettings s;
    s.on = on->isChecked();
    s.bpm = tempo->value();
    s.beatsPerBar = beats->value();
    s.loudness = loudness->value();
    s.countIn = countIn->isChecked();
    return s;
}

void MetronomeDialog::changedHere()
{
    // Nothing is reported while show() is filling the controls, or when no callback was given.
    if (!m_showing && m_changed)
        m_changed(read());
}

} // namespace zembrak
