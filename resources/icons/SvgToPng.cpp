// Renders the application icon's SVG into the PNG sizes that icon themes
// look up, at build time, with the Qt Svg the programs use anyway.
//
//   svg-to-png IN.svg SIZE OUT.png

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <charconv>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: svg-to-png IN.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    int size = 0;
    const char* sizeEnd = argv[2] + std::strlen(argv[2]);
    const auto [stop, failure] = std::from_chars(argv[2], sizeEnd, size);
    if (failure != std::errc{} || stop != sizeEnd || size < 1 || size > 4096) {
        std::fprintf(stderr, "svg-to-png: bad size '%s'\n", argv[2]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg-to-png: cannot read '%s'\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // A partly written icon must not pass for a built one.
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "svg-to-png: cannot write '%s'\n", argv[3]);
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
