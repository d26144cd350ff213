// The metronome in the main window: its entries in the background menu, its
// window, where its clicks go, the beat handed to the take, and the
// recorder's count-in.
#include "shell/frmpiano.h"

#include "audio/fluidsynthengine.h"
#include "midi/playedtime.h"
#include "practice/metronome.h"
#include "shell/metronomedialog.h"
#include "shell/metronomeoptions.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include <cmath>

namespace zembrak {

Metronome& FrmPiano::metronome()
{
    if (m_services.metronome)
        return *m_services.metronome;
    if (!m_ownMetronome)
        m_ownMetronome = std::make_unique<Metronome>();
    return *m_ownMetronome;
}

void FrmPiano::setUpMetronome()
{
    Metronome& clicks = metronome();
    // Messages go straight to the output, past the take: the clicks are no
    // part of what was played.
    clicks.setSender([this](std::uint32_t message) {
        m_services.midi.shortMessage(m_port.handleForOtherThreads(), message);
    });
    if (m_services.options)
        clicks.apply(loadMetronome(*m_services.options));
    m_take.setGridSource([&clicks] { return clicks.gridForTake(); });
}

void FrmPiano::tearDownMetronome()
{
    m_take.setGridSource({});
    MetronomeSettings off = metronome().settings();
    off.on = false;
    metronome().apply(off);
    metronome().setSender({});
    if (m_services.synthesiser)
        m_services.synthesiser->keepRenderingForMixIn(false);
}

void FrmPiano::setMetronome(const MetronomeSettings& settings)
{
    m_countInOnly = false;
    metronome().apply(settings);
    routeMetronome();
    if (m_services.options)
        saveMetronome(*m_services.options, metronome().settings());
    if (m_metronomeDialog)
        m_metronomeDialog->show(metronome().settings());
}

void FrmPiano::routeMetronome()
{
    Metronome& clicks = metronome();
    FluidSynthEngine* synthesiser = m_services.synthesiser;
    const bool rendered = m_port.midiDeviceId <= 0 && synthesiser && synthesiser->outputMixesIn();
    clicks.setRoute(rendered ? Metronome::Route::Rendered : Metronome::Route::Messages);
    if (synthesiser)
        synthesiser->keepRenderingForMixIn(rendered && clicks.settings().on);
    if (!rendered || !clicks.settings().on)
        return;
    const FluidSynthEngine::Latency latency = synthesiser->latency();
    if (latency.sampleRate > 0)
        clicks.setOutputLatencyUs(static_cast<std::int64_t>(
            std::llround(1e6 * latency.periodSize * std::max(latency.periods, 1) / latency.sampleRate)));
    // The woodblocks of the SoundFont playing, at the output's rate.
    const std::string font = synthesiser->soundFont();
    if (latency.sampleRate > 0 && (font != m_clickSoundFont || latency.sampleRate != m_clickRate)) {
        m_clickSoundFont = font;
        m_clickRate = latency.sampleRate;
        clicks.prepareSound(font, latency.sampleRate);
    }
}

void FrmPiano::addMetronomeActions(QMenu* menu)
{
    menu->addSeparator();
    QMenu* sub = menu->addMenu(QCoreApplication::translate("Metronome", "Metronome"));
    sub->setObjectName(QStringLiteral("metronomeMenu"));
    sub->setAccessibleName(sub->title());
    const MetronomeSettings now = metronome().settings();
    QAction* on = sub->addAction(
        QCoreApplication::translate("Metronome", "On (%1 BPM, %2 beats in a bar)").arg(now.bpm).arg(now.beatsPerBar),
        this, [this](bool checked) {
            MetronomeSettings changed = metronome().settings();
            changed.on = checked;
            setMetronome(changed);
        });
    on->setObjectName(QStringLiteral("metronomeOnAction"));
    on->setCheckable(true);
    on->setChecked(now.on);
    sub->addAction(QCoreApplication::translate("Metronome", "Tempo, beats, loudness, count-in…"), this,
                   [this] { showMetronomeDialog(); });
}

MetronomeDialog* FrmPiano::metronomeDialog() const
{
    return m_metronomeDialog;
}

void FrmPiano::showMetronomeDialog()
{
    if (!m_metronomeDialog)
        m_metronomeDialog = new MetronomeDialog(this, metronome().settings(),
                                                [this](const MetronomeSettings& s) { setMetronome(s); });
    m_metronomeDialog->show(metronome().settings());
    m_metronomeDialog->QDialog::show();
    m_metronomeDialog->raise();
    m_metronomeDialog->activateWindow();
}

// A bar of clicks from now (the metronome started for it alone, if it is
// off); what is played in it is not recorded, so the first recorded event
// comes with the next bar line. A note struck a little before that line is
// meant for it: the gate opens half a beat early.
void FrmPiano::startCountIn()
{
    Metronome& clicks = metronome();
    const MetronomeSettings settings = clicks.settings();
    if (!settings.countIn)
        return;
    const double beatUs = 60e6 / settings.bpm;
    const double barUs = beatUs * settings.beatsPerBar;
    m_countInUntilUs = monotonicUs() + static_cast<std::int64_t>(barUs - beatUs / 2);
    m_pressedInCountIn.clear();
    if (!settings.on) {
        MetronomeSettings on = settings;
        on.on = true;
        clicks.apply(on);
        routeMetronome();
        m_countInOnly = true;
        // Off after the bar's last click, before the next bar line.
        QTimer::singleShot(static_cast<int>((barUs - beatUs / 2) / 1000), this, [this] {
            if (!m_countInOnly)
                return;
            m_countInOnly = false;
            MetronomeSettings off = metronome().settings();
            off.on = false;
            metronome().apply(off);
            routeMetronome();
        });
    }
    clicks.barNow();
}

bool FrmPiano::countInSkips(int code, bool press)
{
    if (m_countInUntilUs == 0)
        return false;
    if (monotonicUs() < m_countInUntilUs) {
        if (press)
            m_pressedInCountIn.insert(code);
        else
            m_pressedInCountIn.erase(code);
        return true;
    }
    // After it: the release of a key pressed during it is left out too.
    return !press && m_pressedInCountIn.erase(code) > 0;
}

} // namespace zembrak
