// Condensed catalogues come out the same, with '.', whatever the locale.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "catalog/condensed_lines.h"
#include "catalog_test_support.h"
#include "support/decimal_comma_locale.h"
#include "support/raw_catalog_writer.h"
#include "support/same_lines.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;

// Reads in binary mode so the bytes, line endings included, come back untranslated for comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

using DecimalCommaCondensed = testing::DecimalCommaLocaleTest;

TEST_F(DecimalCommaCondensed, LinesBeyondTheFastWriterStillUseAPoint) {
    // Filled again by each writer call; each call's return value is used as the number of
    // characters it wrote.
    char line[kCondensedLineRoom];
    // Values the fast writer leaves to snprintf, and one it writes itself.
    const double ras[] = {1e12, -1e30, std::numeric_limits<double>::infinity(), 82.5625};
    for (double ra : ras) {
        SCOPED_TRACE(ra);
        // Written under the decimal-comma locale set up by the fixture.
        const std::string comma(line, writeHipparcosLine(line, 1, ra, -0.5, 9.1));
        const std::string brightComma(line, writeBrightStarLine(line, 1, 6.7, ra, 45.25));
        const std::string tychoComma(line, writeTychoLine(line, 1, ra, 1.125, 9.7));
        // Only the Hipparcos line is checked for a comma directly; the other two must match their
        // "C" output below, which has none.
        EXPECT_EQ(comma.find(','), std::string::npos) << comma;
        useC();
        EXPECT_EQ(std::string(line, writeHipparcosLine(line, 1, ra, -0.5, 9.1)), comma);
        EXPECT_EQ(std::string(line, writeBrightStarLine(line, 1, 6.7, ra, 45.25)), brightComma);
        EXPECT_EQ(std::string(line, writeTychoLine(line, 1, ra, 1.125, 9.7)), tychoComma);
        // Restore the decimal comma so the next value is again written under it.
        useDecimalComma();
    }
}

TEST_F(DecimalCommaCondensed, BuildsAndLoadsAreTheSameUnderEitherLocale) {
    ScratchFolder folder;
    const std::string raw = folder.file("hip_main.dat");
    ASSERT_TRUE(rawgen::writeCatalogue(raw, rawgen::Catalogue::Hipparcos, 200, 99));
    // Each build uses a fresh CatalogSet, so the two outputs share only the raw file; each build
    // must report all 200 records.
    const auto buildTo = [&](const std::string& name) {
        CatalogSet store;
        store.files.setFileName(FileName::HipparcosRaw, raw);
        store.files.setFileName(FileName::HipparcosCondensed, folder.file(name));
        ScriptedProgress progress;
        EXPECT_EQ(buildHipparcos(store.files, store.stars, progress), 200);
        return readFile(folder.file(name));
    };
    const std::string comma = buildTo("comma.dat");
    ASSERT_FALSE(comma.empty());
    EXPECT_EQ(comma.find(','), std::string::npos);
    useC();
    // The condensed file built under "C" must match the one built under the comma.
    EXPECT_TRUE(testing::sameLines(buildTo("point.dat"), comma));

    // The file written under the decimal comma loads whole under "C".
    CatalogSet store;
    // Only the condensed name is set: loading reads that file alone, and must find all 200 stars
    // even though it was written under the decimal comma.
    store.files.setFileName(FileName::HipparcosCondensed, folder.file("comma.dat"));
    ScriptedProgress progress;
    EXPECT_EQ(store.stars.load(Catalogue::Hipparcos, store.files, progress), 200);
}

}  // namespace
}  // namespace astrivo
