// The stars' B−V colours, read from the published catalogue beside the
// condensed file while the condensed file loads: record k for the star of
// line k, known only when the record bears that star's number and gives one
// number in its B−V field.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "catalog/published_colours.h"
#include "catalog_test_support.h"
#include "support/failing_read.h"
#include "support/raw_catalog_writer.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;

std::string shipped(const char* name) {
    return std::string(ASTRIVO_DATADIR) + "/" + name;
}

int32_t loadBrightStar(CatalogSet& store, ProgressReporter& progress) {
    return store.stars.load(Catalogue::BrightStar, store.files, progress);
}

int32_t loadBrightStar(CatalogSet& store) {
    ScriptedProgress progress;
    return loadBrightStar(store, progress);
}

// Every star's colour code, index 0 (never a star) included.
std::vector<ColourCode> coloursOf(const CatalogSet& store) {
    std::vector<ColourCode> codes;
    for (int32_t i = 0; i <= store.stars.starCount() + 1; ++i) {
        codes.push_back(store.stars.colourCode(i));
    }
    return codes;
}

// Every star's number, position and magnitude.
std::vector<float> starsOf(const CatalogSet& store) {
    std::vector<float> values;
    for (int32_t i = 1; i <= store.stars.starCount(); ++i) {
        const SkyPoint p = store.stars.starRecord(i);
        values.insert(values.end(),
                      {static_cast<float>(store.stars.starId(i)), p.ra, p.dec, p.mag});
    }
    return values;
}

// The number in a fixed-width field ("+1.85", "-0.03", " 0.00"), read with
// a decimal point whatever the locale.
float numberIn(std::string field) {
    field.erase(0, field.find_first_not_of(" +"));
    float value = std::nanf("");
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// ---- The shipped catalogue ----

class StarColoursShipped : public ::testing::Test {
  protected:
    void SetUp() override {
        store.files.setFileName(FileName::BrightStarCondensed, shipped("BS_catalog_cond.dat"));
        store.files.setFileName(FileName::BrightStarRaw, shipped("BS_catalog.dat"));
    }
    CatalogSet store;
};

TEST_F(StarColoursShipped, RedAndBlueStarsHaveThePublishedColourIndex) {
    ASSERT_EQ(loadBrightStar(store), 9110);
    struct Case {
        int32_t hr;
        float bMinusV;
    };
    for (const Case c : {Case{2061, 1.85f}, Case{1713, -0.03f}, Case{2491, 0.00f}}) {
        const ColourCode code = store.stars.colourCode(c.hr);
        EXPECT_EQ(code, encodeColourIndex(c.bMinusV)) << "HR " << c.hr;
        EXPECT_NEAR(decodeColourIndex(code), c.bMinusV, kColourIndexStep / 2) << "HR " << c.hr;
    }
    // Betelgeuse is redder than Sirius, Sirius than Rigel.
    EXPECT_GT(store.stars.colourCode(2061), store.stars.colourCode(2491));
    EXPECT_GT(store.stars.colourCode(2491), store.stars.colourCode(1713));
}

TEST_F(StarColoursShipped, EveryRecordWithABMinusVGivesItsStarAColourAndNoOtherStarHasOne) {
    ASSERT_EQ(loadBrightStar(store), 9110);
    std::ifstream published(shipped("BS_catalog.dat"));
    int32_t hr = 0;
    int known = 0;
    for (std::string record; std::getline(published, record);) {
        ++hr;
        const std::string field = record.size() >= 114 ? record.substr(109, 5) : "";
        const bool given = field.find_first_not_of(' ') != std::string::npos;
        known += given;
        if (given) {
            EXPECT_EQ(store.stars.colourCode(hr), encodeColourIndex(numberIn(field))) << hr;
        } else {
            EXPECT_EQ(store.stars.colourCode(hr), kUnknownColour) << hr;
        }
    }
    EXPECT_EQ(hr, 9110);
    EXPECT_GT(known, 9110 * 9 / 10);  // most records give one
}

TEST_F(StarColoursShipped, WithoutThePublishedFileEveryStarIsUnknownAndTheStarsAreTheSame) {
    ASSERT_EQ(loadBrightStar(store), 9110);
    const std::vector<float> withColours = starsOf(store);
    ScratchFolder folder;
    store.files.setFileName(FileName::BrightStarRaw, folder.file("BS_catalog.dat"));
    ASSERT_EQ(loadBrightStar(store), 9110);
    EXPECT_EQ(coloursOf(store), std::vector<ColourCode>(9112, kUnknownColour));
    EXPECT_EQ(starsOf(store), withColours);
}

TEST_F(StarColoursShipped, AFailedLoadKeepsTheColoursOfTheStarsItKeeps) {
    ASSERT_EQ(loadBrightStar(store), 9110);
    const std::vector<ColourCode> before = coloursOf(store);
    {
        testing::ReadSeam seam(1);  // the condensed file fails at its first read
        EXPECT_EQ(loadBrightStar(store), kReadFailed);
    }
    EXPECT_EQ(coloursOf(store), before);
    EXPECT_EQ(store.stars.colourCode(2061), encodeColourIndex(1.85f));
}

TEST_F(StarColoursShipped, ColoursBelongToTheCatalogueTheyWereReadWith) {
    ASSERT_EQ(loadBrightStar(store), 9110);
    ScratchFolder folder;
    store.files.setFileName(FileName::HipparcosCondensed,
                            folder.write("hip_main_cond.dat", "     1  1.0  2.0  3.0\n"));
    store.files.setFileName(FileName::HipparcosRaw, folder.file("hip_main.dat"));
    ScriptedProgress progress;
    ASSERT_EQ(store.stars.load(Catalogue::Hipparcos, store.files, progress), 1);
    EXPECT_EQ(store.stars.colourCode(1), kUnknownColour);
    EXPECT_EQ(store.stars.colourCode(2061), kUnknownColour);
    ASSERT_EQ(loadBrightStar(store), 9110);
    EXPECT_EQ(store.stars.colourCode(2061), encodeColourIndex(1.85f));
}

// ---- Hipparcos and Tycho ----

struct PublishedStar {
    int32_t number;
    std::optional<double> vmag;  // no V: the B−V field is blank as well
    double bMinusV;
};

// A few stars with the colours of Betelgeuse, Rigel and Sirius as the
// Hipparcos catalogue gives them, and one without photometry; numbers that
// fit the Hipparcos and the Tycho fields.
const PublishedStar kStars[] = {
    {2798, 0.45, 1.500}, {2443, 0.18, -0.030}, {3234, -1.44, 0.009}, {4000, {}, 0.0}};

rawgen::StarSpec specOf(const PublishedStar& star, int32_t k) {
    rawgen::StarSpec spec;
    spec.number = star.number;
    spec.tyc2 = 100 + k;
    spec.tyc3 = 1;
    spec.ra = 10.0 * k;
    spec.dec = 5.0 * k;
    spec.vmag = star.vmag;
    spec.bv = star.bMinusV;
    return spec;
}

struct BuiltCatalogue {
    const char* name;
    Catalogue catalogue;
    FileName raw;
    FileName condensed;
    std::string (*record)(const rawgen::StarSpec&);
    int32_t (*build)(const CatalogFileNames&, StarStore&, ProgressReporter&);
};

class StarColoursPublished : public ::testing::TestWithParam<BuiltCatalogue> {
  protected:
    // Writes the published file of `stars` in their order.
    std::string publishedText(const std::vector<int>& order) const {
        std::string text;
        for (int k : order) text += GetParam().record(specOf(kStars[k], k)) + "\n";
        return text;
    }
    // Builds the condensed file from the four stars and loads it with the
    // published file holding `published`.
    void buildAndLoad(const std::string& published) {
        const BuiltCatalogue& c = GetParam();
        store.files.setFileName(c.raw, folder.write("published.dat", publishedText({0, 1, 2, 3})));
        store.files.setFileName(c.condensed, folder.file("condensed.dat"));
        ScriptedProgress progress;
        ASSERT_EQ(c.build(store.files, store.stars, progress), 4);
        folder.write("published.dat", published);
        ASSERT_EQ(store.stars.load(c.catalogue, store.files, progress), 4);
    }

    ScratchFolder folder;
    CatalogSet store;
};

TEST_P(StarColoursPublished, EachStarTakesTheBMinusVOfItsRecord) {
    buildAndLoad(publishedText({0, 1, 2, 3}));
    EXPECT_EQ(store.stars.colourCode(1), encodeColourIndex(1.500f));
    EXPECT_EQ(store.stars.colourCode(2), encodeColourIndex(-0.030f));
    EXPECT_EQ(store.stars.colourCode(3), encodeColourIndex(0.009f));
    EXPECT_EQ(store.stars.colourCode(4), kUnknownColour);  // no photometry
    EXPECT_NEAR(decodeColourIndex(store.stars.colourCode(1)), 1.5f, kColourIndexStep / 2);
}

TEST_P(StarColoursPublished, ARecordOfAnotherStarGivesNoColour) {
    // Records 2 and 3 swapped since the condensed file was built.
    buildAndLoad(publishedText({0, 2, 1, 3}));
    EXPECT_EQ(store.stars.colourCode(1), encodeColourIndex(1.500f));
    EXPECT_EQ(store.stars.colourCode(2), kUnknownColour);
    EXPECT_EQ(store.stars.colourCode(3), kUnknownColour);
}

TEST_P(StarColoursPublished, AShorterPublishedFileColoursTheStarsItHas) {
    buildAndLoad(publishedText({0, 1}));
    EXPECT_EQ(store.stars.colourCode(1), encodeColourIndex(1.500f));
    EXPECT_EQ(store.stars.colourCode(2), encodeColourIndex(-0.030f));
    EXPECT_EQ(store.stars.colourCode(3), kUnknownColour);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, StarColoursPublished,
    ::testing::Values(BuiltCatalogue{"Hipparcos", Catalogue::Hipparcos, FileName::HipparcosRaw,
                                     FileName::HipparcosCondensed, rawgen::hipparcosRecord,
                                     buildHipparcos},
                      BuiltCatalogue{"Tycho", Catalogue::Tycho, FileName::TychoRaw,
                                     FileName::TychoCondensed, rawgen::tychoRecord, buildTycho}),
    [](const ::testing::TestParamInfo<BuiltCatalogue>& info) { return info.param.name; });

// ---- Hostile published files ----

// A Bright Star record of HR `hr` whose B−V field holds `field`.
std::string brightStarRecord(int32_t hr, const std::string& field) {
    rawgen::StarSpec spec;
    spec.number = hr;
    spec.ra = 15.0 * hr;
    spec.dec = 2.0 * hr;
    spec.vmag = 4.0;
    std::string record = rawgen::brightStarRecord(spec);
    return record.replace(109, 5, field);
}

struct HostileCase {
    const char* name;
    std::string published;
    std::vector<ColourCode> colours;  // of stars 1 to 3
};

const ColourCode kUnknown = kUnknownColour;

const HostileCase kHostileCases[] = {
    {"Empty", "", {kUnknown, kUnknown, kUnknown}},
    {"NulBytes", std::string(5000, '\0'), {kUnknown, kUnknown, kUnknown}},
    {"TenMegabyteLine", std::string(10 * 1024 * 1024, '7') + "\n", {kUnknown, kUnknown, kUnknown}},
    {"GarbledFields",
     brightStarRecord(1, "1.8x5") + "\n" + brightStarRecord(2, "--1.0") + "\n" +
         brightStarRecord(3, " nan ") + "\n",
     {kUnknown, kUnknown, kUnknown}},
    {"OutOfRangeAndExponent",
     brightStarRecord(1, " 1e99") + "\n" + brightStarRecord(2, "+9.99") + "\n" +
         brightStarRecord(3, "-1e-1") + "\n",
     {kUnknown, encodeColourIndex(9.99f), encodeColourIndex(-0.1f)}},
    {"ShortRecordsAndCrLf",
     brightStarRecord(1, " 0.50") + "\r\n" + std::string("   2 cut short") + "\n" +
         brightStarRecord(3, "+1.00").substr(0, 114) + "\n",
     {encodeColourIndex(0.5f), kUnknown, encodeColourIndex(1.0f)}},
};

class StarColoursHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(StarColoursHostile, NoCrashTheStarsLoadAndOnlyWholeFieldsGiveColours) {
    ScratchFolder folder;
    CatalogSet store;
    store.files.setFileName(FileName::BrightStarCondensed,
                            folder.write("BS_catalog_cond.dat",
                                         "   1  4.00  15.00000  2.0000\n"
                                         "   2  4.00  30.00000  4.0000\n"
                                         "   3  4.00  45.00000  6.0000\n"));
    store.files.setFileName(FileName::BrightStarRaw, folder.file("none.dat"));
    ASSERT_EQ(loadBrightStar(store), 3);
    const std::vector<float> stars = starsOf(store);

    store.files.setFileName(FileName::BrightStarRaw,
                            folder.write("BS_catalog.dat", GetParam().published));
    ASSERT_EQ(loadBrightStar(store), 3);
    EXPECT_EQ(starsOf(store), stars);
    const std::vector<ColourCode> codes = coloursOf(store);
    EXPECT_EQ(std::vector<ColourCode>(codes.begin() + 1, codes.end() - 1), GetParam().colours);
    EXPECT_EQ(store.stars.colourCode(0), kUnknownColour);
    EXPECT_EQ(store.stars.colourCode(-1), kUnknownColour);
    EXPECT_EQ(store.stars.colourCode(kBrightStarSlots), kUnknownColour);
}

INSTANTIATE_TEST_SUITE_P(Files, StarColoursHostile, ::testing::ValuesIn(kHostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return info.param.name;
                         });

TEST(StarColoursHostileFile, APublishedFolderGivesNoColours) {
    ScratchFolder folder;
    CatalogSet store;
    store.files.setFileName(FileName::BrightStarCondensed, shipped("BS_catalog_cond.dat"));
    store.files.setFileName(FileName::BrightStarRaw, folder.file(""));
    ASSERT_EQ(loadBrightStar(store), 9110);
    EXPECT_EQ(coloursOf(store), std::vector<ColourCode>(9112, kUnknownColour));
}

// A published file that fails part-way is not trusted for any star, even
// those whose records came in before the failure.
TEST(StarColoursHostileFile, APublishedFileThatFailsPartWayGivesNoColours) {
    ScratchFolder folder;
    CatalogSet store;
    std::string condensed;
    for (int hr = 1; hr <= 1000; ++hr) condensed += "   1  4.00  15.00000  2.0000\n";
    store.files.setFileName(FileName::BrightStarCondensed,
                            folder.write("BS_catalog_cond.dat", condensed));
    // The first record, then a line longer than a read brings in.
    store.files.setFileName(FileName::BrightStarRaw,
                            folder.write("BS_catalog.dat", brightStarRecord(1, "+1.00") + "\n" +
                                                               std::string(200000, 'x') + "\n"));
    // Cancelled at the report after line 1000, so that the condensed file
    // needs no read after its first.
    ScriptedProgress cancelled(1);
    ASSERT_EQ(loadBrightStar(store, cancelled), 1000);
    EXPECT_EQ(store.stars.colourCode(1), encodeColourIndex(1.0f));
    {
        // Read 1: the condensed file whole; read 2: the first part of the
        // published file; read 3, for the rest of the long line, fails.
        testing::ReadSeam seam(3);
        ScriptedProgress cancelledAgain(1);
        ASSERT_EQ(loadBrightStar(store, cancelledAgain), 1000);
    }
    EXPECT_EQ(store.stars.colourCode(1), kUnknownColour);
}

// ---- One record ----

TEST(StarColoursRecord, TheNumberOfTheRecordMustBeTheStars) {
    const std::string record = brightStarRecord(7, "-0.25");
    EXPECT_EQ(publishedColourCode(Catalogue::BrightStar, record, 7), encodeColourIndex(-0.25f));
    EXPECT_EQ(publishedColourCode(Catalogue::BrightStar, record, 8), kUnknownColour);
    EXPECT_EQ(publishedColourCode(Catalogue::None, record, 7), kUnknownColour);
    EXPECT_EQ(publishedColourCode(Catalogue::Hipparcos, "", 0), kUnknownColour);
    EXPECT_EQ(publishedColourCode(Catalogue::Tycho, "", 0), kUnknownColour);
}

}  // namespace
}  // namespace astrivo
