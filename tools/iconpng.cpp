// Renders an SVG picture to square PNG files, one per size, for the icon
// theme of the desktop. The build runs it, so no rendered picture is kept in
// the repository.
//
//   iconpng <picture.svg> <size> <output.png> [<size> <output.png>]...

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: iconpng <picture.svg> <size> <output.png> [<size> <output.png>]...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "iconpng: %s is not a readable SVG picture\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; i += 2) {
        char* end = nullptr;
        const long parsed = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || parsed < 1 || parsed > 4096) {
            std::fprintf(stderr, "iconpng: %s is not a size in pixels\n", argv[i]);
            return 2;
        }
        const int size = static_cast<int>(parsed);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter);
        painter.end();

        const QString output = QString::fromLocal8Bit(argv[i + 1]);
        QDir().mkpath(QFileInfo(output).absolutePath());
        if (!image.save(output, "PNG")) {
            std::fprintf(stderr, "iconpng: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
