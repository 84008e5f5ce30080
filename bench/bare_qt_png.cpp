// The floor of the chart maker, for the chart benchmark: Qt's offscreen
// platform started and an empty 600 x 500 image written to the PNG file
// named by the only argument; exits with 0 when it was written.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bare_qt_png FILE.png\n", stderr);
        return 2;
    }
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
