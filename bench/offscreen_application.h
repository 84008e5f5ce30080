#pragma once

#include <QGuiApplication>

namespace astrivo::bench {

// Makes sure the benchmark program's one Qt application exists, on the
// offscreen platform unless the environment names another; benchmarks that
// draw with Qt call it first, in whatever order they run.
inline void ensureOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "astrivo_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

}  // namespace astrivo::bench
