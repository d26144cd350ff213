// The windows' pictures: resource paths, the program icon and the hand
// cursor.
#pragma once

#include <QCursor>
#include <QIcon>

namespace zembrak {

// The drawn pictures of the windows, from the compiled-in resources.
namespace pictures {
inline const QString icon = QStringLiteral(":/pictures/icon.svg");
inline const QString showPlayer = QStringLiteral(":/pictures/showplayer.svg");
inline const QString stop = QStringLiteral(":/pictures/stop.svg");
inline const QString play = QStringLiteral(":/pictures/play.svg");
inline const QString redBall = QStringLiteral(":/pictures/redball.svg");
inline const QString blueBall = QStringLiteral(":/pictures/blueball.svg");
inline const QString note = QStringLiteral(":/pictures/note.svg");
inline const QString hand = QStringLiteral(":/pictures/hand.svg");
} // namespace pictures

// Registers the compiled-in pictures; call before the first window is built.
void ensurePictures();

QIcon programIcon();
// The white pointing hand, hot spot at its fingertip (top-left corner).
QCursor handCursor();

// Faces that Debian installs, standing in for the symbol font's glyphs.
namespace glyphs {
inline const QString symbolFamily = QStringLiteral("DejaVu Sans");
inline const QString textFamily = QStringLiteral("Liberation Sans");  // metric-compatible with Arial
inline const QString checkMark = QString(QChar(0x2713));
inline const QString crossedBox = QString(QChar(0x2327));
inline const QString arrowhead = QString(QChar(0x27A4));
inline const QString device = QString(QChar(0x2328));
} // namespace glyphs

} // namespace zembrak
