/*
 * Checks how a CatalogSet's reference loaders read constellation line segments, constellation
 * names and star names from files whose paths the fixture registers in store.files before any
 * load. Each test writes text into a scratch folder, calls the matching load method and reads
 * entries back through 1-based accessors. A load returns the number of entries read, or -1 when
 * the file is missing. The cases cover comment and header lines, blank or short lines, the
 * 16-character name limit, the caps of 599 segments and 99 names, reloads, and the empty results
 * for indexes outside a table.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "catalog/catalog_set.h"
#include "catalog_test_support.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;

class ReferenceFiles : public ::testing::Test {
  protected:
    // Points all three reference files into the scratch folder; StarNames.dat exists only in tests
    // that write it themselves, so loading it elsewhere finds no file.
    void SetUp() override {
        store.files.setFileName(FileName::ConstellationLines, folder.file("ConLines.dat"));
        store.files.setFileName(FileName::ConstellationNames, folder.file("ConNames.dat"));
        store.files.setFileName(FileName::StarNames, folder.file("StarNames.dat"));
    }
    void writeLines(std::string_view text) { folder.write("ConLines.dat", text); }
    void writeNames(std::string_view text) { folder.write("ConNames.dat", text); }
    std::string name(int32_t index) {
        // The buffer starts with leftover text so that an accessor returning empty text is seen to
        // overwrite it rather than keep the old bytes; 17 bytes hold 16 characters and the
        // terminator.
        char buffer[17] = "garbage";
        return store.references.constellationName(buffer, index);
    }

    ScratchFolder folder;
    CatalogSet store;
};

// Exact float comparison holds because every value used is an integer or a short binary fraction
// such as 1.5 or -2.5, which parses to exactly that float.
void expectSegment(const ConstellationLine& s, float ra1, float dec1, float ra2, float dec2) {
    EXPECT_EQ(s.ra1, ra1);
    EXPECT_EQ(s.dec1, dec1);
    EXPECT_EQ(s.ra2, ra2);
    EXPECT_EQ(s.dec2, dec2);
}

TEST_F(ReferenceFiles, CommentLineIsSkipped) {
    // The '*' line adds no segment, so the single number line becomes segment 1 and the count is
    // 1.
    writeLines("* Orion\n10 20 30 40\n");
    EXPECT_EQ(store.references.loadConstellationLines(store.files), 1);
    EXPECT_EQ(store.references.constellationLineCount(), 1);
    expectSegment(store.references.constellationLine(1), 10, 20, 30, 40);
}

// Each header line starts a figure: its name is the text before the
// abbreviation, and its segments run to the next header; segments before
// the first header belong to none.
TEST_F(ReferenceFiles, HeaderLinesNameTheFiguresTheirSegmentsMake) {
    // Traced: segment 1 comes before any header; Orion gets 2 and 3; Canis Major gets 4, with the
    // extra space and the \r dropped from its name; Empty gets nothing because the next header
    // follows at once; Lynx, with no abbreviation, still names its figure and gets 5.
    writeLines(
        "1 1 2 2\n* Orion (Ori)\n10 20 30 40\n11 21 31 41\n*  Canis Major (CMa)\r\n"
        "5 6 7 8\n* Empty (Emp)\n* Lynx\n9 9 9 9\n");
    ASSERT_EQ(store.references.loadConstellationLines(store.files), 5);
    struct Case {
        const char* name;
        int32_t first;
        int32_t last;
    };
    for (const Case& c : {Case{"Orion", 2, 3}, Case{"Canis Major", 4, 4}, Case{"Lynx", 5, 5}}) {
        const FigureSegments figure = store.references.constellationFigure(c.name);
        EXPECT_EQ(figure.first, c.first) << c.name;
        EXPECT_EQ(figure.last, c.last) << c.name;
    }
    // A missing or segment-less figure comes back with last below first; lookups need the whole
    // name, so the abbreviation, a lower-case spelling, an empty string and a prefix all miss.
    for (const char* none : {"Empty", "Ori", "orion", "", "Canis"}) {
        const FigureSegments figure = store.references.constellationFigure(none);
        EXPECT_LT(figure.last, figure.first) << none;
    }
}

TEST_F(ReferenceFiles, BlankOrShortLineKeepsTheNumbersBeforeIt) {
    // Blank and short lines still count as segments, and any value a line lacks keeps the previous
    // segment's number: the leading blank gives zeros, the second blank copies segment 2, and "7
    // 8" replaces only ra1 and dec1.
    writeLines("\n1.5 -2.5 3 4\n\n7 8\n");
    EXPECT_EQ(store.references.loadConstellationLines(store.files), 4);
    expectSegment(store.references.constellationLine(1), 0, 0, 0, 0);
    expectSegment(store.references.constellationLine(2), 1.5f, -2.5f, 3, 4);
    expectSegment(store.references.constellationLine(3), 1.5f, -2.5f, 3, 4);
    expectSegment(store.references.constellationLine(4), 7, 8, 3, 4);
}

TEST_F(ReferenceFiles, LinesStopAt599Segments) {
    std::string text;
    // Segment i gets ra1 = i, so the last kept segment reads 599 and slot 600 stays zero.
    for (int i = 1; i <= 700; ++i) text.append(std::to_string(i)).append(" 1 2 3\n");
    writeLines(text);
    EXPECT_EQ(store.references.loadConstellationLines(store.files), 599);
    EXPECT_EQ(store.references.constellationLine(599).ra1, 599.0f);
    EXPECT_EQ(store.references.constellationLine(600).ra1, 0.0f);
}

TEST_F(ReferenceFiles, MissingFilesGiveMinusOneAndEmptyTables) {
    writeLines("1 2 3 4\n");
    writeNames("Ori\n80 5\n");
    ASSERT_EQ(store.references.loadConstellationLines(store.files), 1);
    ASSERT_EQ(store.references.loadConstellationNames(store.files), 1);
    // The tables were filled by the loads above, so the zero counts after removing the files show
    // that a failed load empties a table rather than leaving its old contents.
    std::filesystem::remove(folder.file("ConLines.dat"));
    std::filesystem::remove(folder.file("ConNames.dat"));
    EXPECT_EQ(store.references.loadConstellationLines(store.files), -1);
    EXPECT_EQ(store.references.constellationLineCount(), 0);
    EXPECT_EQ(store.references.loadConstellationNames(store.files), -1);
    EXPECT_EQ(store.references.constellationNameCount(), 0);
    EXPECT_EQ(store.references.loadStarNames(store.files), -1);
    EXPECT_EQ(store.references.starNameCount(), 0);
}

TEST_F(ReferenceFiles, NamesAreReadInPairsWithTheirPositions) {
    // Each name line is followed by a right ascension and declination line; "+10" parses with its
    // sign, and the magnitude stays zero.
    writeNames("Orion\n83.5 -5.25\nCas\n+10 60\n");
    EXPECT_EQ(store.references.loadConstellationNames(store.files), 2);
    EXPECT_EQ(name(1), "Orion");
    EXPECT_EQ(store.references.constellationNamePosition(1).ra, 83.5f);
    EXPECT_EQ(store.references.constellationNamePosition(1).dec, -5.25f);
    EXPECT_EQ(store.references.constellationNamePosition(1).mag, 0.0f);
    EXPECT_EQ(name(2), "Cas");
    EXPECT_EQ(store.references.constellationNamePosition(2).ra, 10.0f);
}

struct NameCase {
    const char* label;
    std::string line;
    std::string stored;
};

class NameLineTest : public ReferenceFiles, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameLineTest, StoresUpTo16CharactersOfTheLine) {
    // The declination check shows the position line still pairs with the name even when the name
    // line is longer than what is stored, so the rest of a long line is never read as numbers.
    writeNames(GetParam().line + "1 2\n");
    ASSERT_EQ(store.references.loadConstellationNames(store.files), 1);
    EXPECT_EQ(name(1), GetParam().stored);
    EXPECT_EQ(store.references.constellationNamePosition(1).dec, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameLineTest,
    ::testing::Values(NameCase{"ThreeCharacters", "Ori\n", "Ori"},
                      NameCase{"TwentyCharacters", "ABCDEFGHIJKLMNOPQRST\n", "ABCDEFGHIJKLMNOP"},
                      NameCase{"Exactly16", "ABCDEFGHIJKLMNOP\n", "ABCDEFGHIJKLMNOP"},
                      NameCase{"OnlyTheLineBreak", "\n", ""},
                      NameCase{"CarriageReturnDropped", "Lyra\r\n", "Lyra"},
                      NameCase{"LongerThanTheLineBuffer", std::string(100, 'x') + "\n",
                               std::string(16, 'x')}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReferenceFiles, NameWithoutALineBreakKeepsAllItsCharacters) {
    // "Vega" ends the file with no newline, yet it still counts as the second entry.
    folder.write("StarNames.dat", "Sirius\n101.28 -16.7\nVega");
    EXPECT_EQ(store.references.loadStarNames(store.files), 2);
    char buffer[17];
    EXPECT_STREQ(store.references.starName(buffer, 2), "Vega");
    // Its position line is missing: it keeps the numbers of the name before.
    EXPECT_EQ(store.references.starNamePosition(2).ra, 101.28f);
    EXPECT_EQ(store.references.starNamePosition(2).dec, -16.7f);
}

TEST_F(ReferenceFiles, NamesStopAt99) {
    std::string text;
    // Name Ni gets right ascension i, so entry 99 is N99 with ra 99, and index 100, past the cap,
    // is empty.
    for (int i = 1; i <= 150; ++i)
        text.append("N")
            .append(std::to_string(i))
            .append("\n")
            .append(std::to_string(i))
            .append(" 0\n");
    writeNames(text);
    EXPECT_EQ(store.references.loadConstellationNames(store.files), 99);
    EXPECT_EQ(name(99), "N99");
    EXPECT_EQ(store.references.constellationNamePosition(99).ra, 99.0f);
    EXPECT_EQ(name(100), "");
}

TEST_F(ReferenceFiles, ReloadReplacesTheTable) {
    // Three entries, then a file with one: slot 2 reading empty shows the reload drops the old
    // entries instead of overwriting only the first.
    writeNames("A\n1 1\nB\n2 2\nC\n3 3\n");
    ASSERT_EQ(store.references.loadConstellationNames(store.files), 3);
    writeNames("D\n4 4\n");
    EXPECT_EQ(store.references.loadConstellationNames(store.files), 1);
    EXPECT_EQ(name(1), "D");
    EXPECT_EQ(name(2), "");
}

TEST_F(ReferenceFiles, NameAccessorsOutsideTheTableGiveEmptyText) {
    writeNames("Ori\n1 2\n");
    ASSERT_EQ(store.references.loadConstellationNames(store.files), 1);
    // Index 0, negative indexes and indexes past the count all give empty text, and an
    // out-of-range position reads zero.
    EXPECT_EQ(name(0), "");
    EXPECT_EQ(name(-5), "");
    EXPECT_EQ(name(1000), "");
    EXPECT_EQ(store.references.constellationNamePosition(7).ra, 0.0f);
}

TEST_F(ReferenceFiles, GarbageBytesStayWithinTheTables) {
    // The fixed seed gives the same bytes on every run; whatever they parse into, the counts must
    // stay within the caps and each stored star name within 16 characters.
    std::mt19937 random(5);
    std::string bytes(200000, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 256);
    writeLines(bytes);
    writeNames(bytes);
    folder.write("StarNames.dat", bytes);
    EXPECT_LE(store.references.loadConstellationLines(store.files), 599);
    EXPECT_LE(store.references.loadConstellationNames(store.files), 99);
    EXPECT_LE(store.references.loadStarNames(store.files), 99);
    char buffer[17];
    for (int i = 1; i <= store.references.starNameCount(); ++i) {
        EXPECT_LE(std::string(store.references.starName(buffer, i)).size(), 16u);
    }
}

}  // namespace
}  // namespace astrivo
