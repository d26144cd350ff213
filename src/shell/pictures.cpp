// Registering the compiled-in pictures, and the icon and the hand cursor
// rendered from them.
#include "shell/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

// The resources live in a static library: register them before first use.
static void initPictureResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace zembrak {

void ensurePictures()
{
    static const bool done = (initPictureResources(), true);
    (void)done;
}

namespace {
QPixmap render(const QString& path, int size, qreal ratio)
{
    QSvgRenderer svg(path);
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    svg.render(&p);
    p.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(pictures::icon, size, 1.0));
    return icon;
}

QCursor handCursor()
{
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    return QCursor(render(pictures::hand, 32, ratio), 0, 0);
}

} // namespace zembrak
