#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace astrivo::testing {

// A locale whose decimal separator is a comma.
inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

// What snprintf writes for one half in the process's present locale.
inline std::string printedHalf() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return text;
}

// A fixture whose tests run with the whole C library locale set to
// kDecimalCommaLocale, where snprintf writes "0,5" and sscanf reads a comma.
// A machine without that locale skips the tests with a message that says so;
// scripts/setup.sh generates it. The locale the program had comes back after
// each test.
class DecimalCommaLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, kDecimalCommaLocale) == nullptr) {
            GTEST_SKIP() << "*** NOT RUN: the locale " << kDecimalCommaLocale
                         << " is not installed, so nothing was checked under a decimal comma "
                            "(scripts/setup.sh generates it) ***";
        }
        ASSERT_EQ(printedHalf(), "0,5") << kDecimalCommaLocale << " writes no decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    // Switch the locale within a test, to write under one and read under the
    // other.
    static void useDecimalComma() { std::setlocale(LC_ALL, kDecimalCommaLocale); }
    static void useC() { std::setlocale(LC_ALL, "C"); }

  private:
    std::string saved_;
};

}  // namespace astrivo::testing
