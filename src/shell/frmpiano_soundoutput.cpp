// The built-in synthesiser's sound output as the main window sees it: told
// when the window is in use, so that the card is awake for the first key, and
// news of its server (gone, back) shown in the window's title.
#include "shell/frmpiano.h"

#include "audio/fluidsynthengine.h"

namespace zembrak {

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
    // The loss stays in the title until sound is back; the return passes.
    showTitleNews(TitleNews::Sound, QCoreApplication::translate("Synthesiser", news.text.c_str()),
                  news.text == FluidSynthEngine::kServerBack ? NewsKind::Ends : NewsKind::Lasting);
}

} // namespace zembrak
