// The built-in synthesiser's sound output as the main window sees it: told
// when the window is in use, so that the card is awake for the first key, and
// news of its server (gone, back) shown in the window's title.
#include "shell/frmpiano.h"

#include "audio/fluidsynthengine.h"

#include <QTimer>

namespace zembrak {

namespace {
constexpr int kNewsShownMs = 5000;  // "sound is back" stays this long
const QString kTitle = QStringLiteral(" Zembrak");
} // namespace

void FrmPiano::watchSoundOutput()
{
    FluidSynthEngine* synthesiser = m_services.synthesiser;
    if (!synthesiser)
        return;
    m_soundNewsTimer = new QTimer(this);
    m_soundNewsTimer->setSingleShot(true);
    QObject::connect(m_soundNewsTimer, &QTimer::timeout, this, [this] { setWindowTitle(kTitle); });
    synthesiser->windowActive(isActiveWindow());
    // From the engine's thread: only a posted call reaches the window. The
    // listener is taken away before the window goes.
    synthesiser->setNewsListener([this] {
        QMetaObject::invokeMethod(this, [this] { showSoundOutputNews(); }, Qt::QueuedConnection);
    });
    showSoundOutputNews();
}

void FrmPiano::unwatchSoundOutput()
{
    if (m_services.synthesiser)
        m_services.synthesiser->setNewsListener({});
}

void FrmPiano::showSoundOutputNews()
{
    const FluidSynthEngine::OutputNews news = m_services.synthesiser->outputNews();
    if (news.number == m_shownSoundNews)
        return;
    m_shownSoundNews = news.number;
    setWindowTitle(kTitle + QStringLiteral(" \u2014 ") + QString::fromStdString(news.text));
    // The loss stays in the title until sound is back; the return goes.
    if (news.text == FluidSynthEngine::kServerBack)
        m_soundNewsTimer->start(kNewsShownMs);
    else
        m_soundNewsTimer->stop();
}

} // namespace zembrak
