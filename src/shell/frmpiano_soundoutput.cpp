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
    // The loss stays in the title until sound is back; the return goes.
    showTitleNews(QString::fromStdString(news.text), news.text == FluidSynthEngine::kServerBack);
}

void FrmPiano::showTitleNews(const QString& text, bool passing)
{
    if (!m_soundNewsTimer) {
        m_soundNewsTimer = new QTimer(this);
        m_soundNewsTimer->setSingleShot(true);
        QObject::connect(m_soundNewsTimer, &QTimer::timeout, this, [this] { setWindowTitle(kTitle); });
    }
    setWindowTitle(kTitle + QStringLiteral(" \u2014 ") + text);
    if (passing)
        m_soundNewsTimer->start(kNewsShownMs);
    else
        m_soundNewsTimer->stop();
}

} // namespace zembrak
