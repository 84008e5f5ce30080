// The floor of any Qt Widgets program's start-up, for the start-up benchmark:
// a main window with one label, shown maximised, drawn once, grabbed to the
// PNG file named by the only argument; exits with 0 when it was written.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bare_qt_window FILE.png\n", stderr);
        return 2;
    }
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Astrivo")));
    window.showMaximized();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
