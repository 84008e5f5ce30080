// The start-up benchmark's probe: the program's own start-up, from the
// window up to the first plot with the shipped data, then the pane's image
// written to the PNG file named by the only argument, and exit without the
// event loop. Exits with 0 when the image was written.

#include <QImage>
#include <QString>
#include <cstdio>

#include "qt/sky_program.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: startup_probe FILE.png\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    int qtArgc = 1;  // the file name is the probe's, not the program's
    return astrivo::runSkyProgram(qtArgc, argv, [&](const QImage& pane) {
        if (pane.save(path, "PNG")) return 0;
        std::fprintf(stderr, "startup_probe: cannot write \"%s\"\n", argv[1]);
        return 1;
    });
}
