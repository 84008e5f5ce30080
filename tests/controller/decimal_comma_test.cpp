// Settings files written under any locale read back identically under any
// other, with '.' in every number.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "controller/settings_file.h"
#include "support/decimal_comma_locale.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps newline translation out, so the text compared is the file's exact bytes.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A view with fractions in every real value.
SkyState fractionalState() {
    SkyState s;
    s.latitude = 42.33f;
    s.longitude = -83.0492f;
    s.centreRaHours = 5.5f;
    s.centreRaMinutes = 34.25f;
    s.centreDec = -22.125f;
    s.rotation = 12.5f;
    s.viewAngle = 40.75f;
    s.magLimit = 6.5f;
    s.hour = 23.5;
    s.centreAlt = 12.345678;
    s.centreAz = 271.5;
    s.minute = 59.75;
    return s;
}

const std::array<std::string, SettingsFileNameCount> kNames = {
    "/d/BS_catalog_cond.dat", "/d/BS_catalog.dat", "/d/hip_main_cond.dat", "/d/hip_main.dat",
    "/d/tyc_main_cond.dat",   "/d/tyc_main.dat",   "/d/ConLines.dat",      "/d/ConNames.dat",
    "/d/StarNames.dat",       "/d/Sky1.sky"};

class DecimalCommaSettings : public testing::DecimalCommaLocaleTest {
  protected:
    void SetUp() override {
        DecimalCommaLocaleTest::SetUp();
        // The process id and test name in the folder's name give each process and each test a
        // folder of its own.
        dir_ = fs::temp_directory_path() /
               ("astrivo_decimal_comma_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first drops anything left by an earlier run that had the same process id and
        // test name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        DecimalCommaLocaleTest::TearDown();
    }
    // Writes the state in the present locale and returns the file's text.
    std::string written(const std::string& name, const SkyState& state) {
        // This uses EXPECT rather than ASSERT because gtest allows ASSERT only in functions
        // returning void. If the write fails, the text of whatever file is there is still
        // returned.
        EXPECT_TRUE(writeSettingsFile((dir_ / name).string(), state, kNames));
        return readText(dir_ / name);
    }
    SkyState readBack(const std::string& name) {
        SkyState s;
        EXPECT_TRUE(readSettingsFile((dir_ / name).string(), s));
        return s;
    }
    fs::path dir_;
};

TEST_F(DecimalCommaSettings, FileIsTheSameByteForByteUnderEitherLocale) {
    // This file is written before useC(), under the locale the fixture sets up.
    const std::string comma = written("comma.sky", fractionalState());
    useC();
    const std::string point = written("point.sky", fractionalState());
    EXPECT_EQ(comma, point);
    EXPECT_EQ(comma.find(','), std::string::npos) << comma;
    // 42.33f is stored as about 42.3300018 and -83.0492f as about -83.0492020, so six decimals
    // print 42.330002 and -83.049202. The newlines on both sides show each value sits on a line of
    // its own.
    EXPECT_NE(comma.find("\n42.330002\n-83.049202\n"), std::string::npos) << comma;
}

TEST_F(DecimalCommaSettings, FilesReadBackWholeUnderTheOtherLocale) {
    const SkyState original = fractionalState();
    const std::string first = written("comma.sky", original);
    useC();
    const SkyState underC = readBack("comma.sky");
    // Every value came back: writing it again gives the same file.
    EXPECT_EQ(written("again.sky", underC), first);
    EXPECT_FLOAT_EQ(underC.latitude, 42.33f);
    EXPECT_FLOAT_EQ(underC.longitude, -83.0492f);
    // centreAlt comes back only to float precision, so the expected value is passed through float
    // before the comparison.
    EXPECT_DOUBLE_EQ(underC.centreAlt, static_cast<double>(static_cast<float>(12.345678)));
    EXPECT_DOUBLE_EQ(underC.minute, 59.75);

    useDecimalComma();
    const SkyState underComma = readBack("again.sky");
    // Reading back under the decimal-comma locale must also reproduce the first file, so the round
    // trip is checked in both directions.
    EXPECT_EQ(written("third.sky", underComma), first);
    EXPECT_FLOAT_EQ(underComma.magLimit, 6.5f);
    EXPECT_DOUBLE_EQ(underComma.centreAz, 271.5);
}

}  // namespace
}  // namespace astrivo
