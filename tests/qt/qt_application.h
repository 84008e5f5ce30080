#pragma once

#include <QApplication>
#include <QByteArray>

namespace astrivo::testing {

// Makes sure the one QApplication of the test program exists, on the
// offscreen platform unless the environment names another.
inline void ensureQtApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

}  // namespace astrivo::testing
