#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

namespace astrivo::testing {

// Deletes the test program's QApplication when the tests are done, before
// the program's static objects go: destroyed at exit instead, after widgets
// were used, it crashes in Qt's clean-up routines.
class QtApplicationEnvironment : public ::testing::Environment {
  public:
    explicit QtApplicationEnvironment(QApplication* application) : application_(application) {}
    void TearDown() override {
        delete application_;
        application_ = nullptr;
    }

  private:
    QApplication* application_;
};

// Makes sure the one QApplication of the test program exists, on the
// offscreen platform unless the environment names another.
inline void ensureQtApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment(new QApplication(argc, argv)));
}

}  // namespace astrivo::testing
