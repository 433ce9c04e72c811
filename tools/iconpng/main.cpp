// kelvano_iconpng SVG OUTPUT_FOLDER SIZE...: renders the program icon at the given sizes as
// icon-<size>.png, so the window icon needs no SVG rendering at start.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: kelvano_iconpng SVG OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "kelvano_iconpng: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        const QString path = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/icon-%1.png").arg(size);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "kelvano_iconpng: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
