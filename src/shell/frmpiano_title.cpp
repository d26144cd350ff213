// The main window's title: its name, the transpose chosen, and news of the
// sound server, the MIDI input and the disk of the takes.
#include "shell/frmpiano.h"

#include <QTimer>

namespace zembrak {

namespace {
constexpr int kPassingNewsMs = 5000;  // "sound is back" and the like stay this long
} // namespace

void FrmPiano::showTitleNews(TitleNews from, const QString& text, NewsKind kind)
{
    QString& lasting = m_lastingNews[static_cast<int>(from)];
    if (kind == NewsKind::Lasting) {
        lasting = text;
    } else {
        if (kind == NewsKind::Ends)
            lasting.clear();
        if (!m_passingNewsTimer) {
            m_passingNewsTimer = new QTimer(this);
            m_passingNewsTimer->setSingleShot(true);
            QObject::connect(m_passingNewsTimer, &QTimer::timeout, this, [this] {
                m_passingNews.clear();
                updateTitle();
            });
        }
        m_passingNews = text;
        m_passingNewsTimer->start(kPassingNewsMs);
    }
    updateTitle();
}

void FrmPiano::showTakesDiskNews(bool keptOnDisk)
{
    if (keptOnDisk)
        showTitleNews(TitleNews::Takes, tr("What you play is safe on disk again"), NewsKind::Ends);
    else
        showTitleNews(TitleNews::Takes, tr("What you play is kept in memory only until there is room on disk"),
                      NewsKind::Lasting);
}

void FrmPiano::updateTitle()
{
    QString title = QStringLiteral(" Zembrak");
    if (m_options.transpose != 0)
        //: In the title: %1%2 is the transposition with its sign ("+2", "-12").
        title += tr(" (transposed %1%2)")
                     .arg(m_options.transpose > 0 ? QStringLiteral("+") : QString())
                     .arg(m_options.transpose);
    QStringList news;
    if (!m_passingNews.isEmpty())
        news << m_passingNews;
    for (const QString& line : m_lastingNews)
        if (!line.isEmpty())
            news << line;
    if (!news.isEmpty())
        title += QStringLiteral(" \u2014 ") + news.join(QStringLiteral(" \u2014 "));
    setWindowTitle(title);
}

} // namespace zembrak
