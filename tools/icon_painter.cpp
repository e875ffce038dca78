#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "window/drawings.h"

using ardvane::DrawProgramEmblem;

// Paints the program's emblem into a square PNG of the given size, for the desktop's icon
// theme: each size is painted anew rather than scaled from another, so small ones stay sharp.
// Usage: ardvane_icon_painter SIZE FILE, run with QT_QPA_PLATFORM=offscreen.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const int size = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (size <= 0) {
        std::fputs("usage: ardvane_icon_painter SIZE FILE\n", stderr);
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    DrawProgramEmblem(painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "ardvane_icon_painter: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
