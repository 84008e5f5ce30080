/*
 * Tests the record display of CatalogSet. After a raw catalogue is built into a condensed file and
 * loaded, showRecord takes the current catalogue mode and a 1-based index, reads that record from
 * the raw file, and fills rawRecord with its text and formattedRecord with labelled fields. The
 * fixture writes the raw records to a scratch folder, registers both file names in store.files,
 * then builds and loads in that order. showRecord returns 1 for a found record. It returns 0 for
 * an absent index or when no catalogue is loaded, −1 for a missing raw file, and kReadFailed when
 * a read call fails. Each failure sets a matching message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "catalog_test_support.h"
#include "raw_catalog_fixtures.h"
#include "support/failing_read.h"
#include "support/raw_catalog_writer.h"

namespace astrivo {
namespace {

using catalog_test::hr1LikeRecord;
using catalog_test::joined;
using catalog_test::overwritten;
using catalog_test::recordOf;
using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;
using rawgen::Catalogue;
using testing::readCalls;
using testing::ReadSeam;

// A store with a catalogue built from the given raw records and loaded, so
// that its record display reads them.
class RecordDisplay : public ::testing::Test {
  protected:
    // Picks the builder, the file-name slots and the loaded catalogue for the given catalogue. It
    // asserts that build and load both report records.size(), so every test starts with all of its
    // records loaded.
    void loadRaw(Catalogue catalogue, const std::vector<std::string>& records,
                 std::string_view lineEnd = "\n") {
        const std::string raw = folder.write("raw.dat", joined(records, lineEnd));
        const std::string condensed = folder.file("cond.dat");
        ScriptedProgress progress;
        struct Pieces {
            FileName raw;
            FileName condensed;
            // Same signature as buildBrightStar, buildHipparcos and buildTycho, so one call serves
            // all three.
            int32_t (*build)(const CatalogFileNames&, StarStore&, ProgressReporter&);
            // astrivo::Catalogue, distinct from the rawgen::Catalogue that tests pass in, hence
            // the qualified name.
            astrivo::Catalogue loaded;
        };
        const Pieces pieces = catalogue == Catalogue::BrightStar
                                  ? Pieces{FileName::BrightStarRaw, FileName::BrightStarCondensed,
                                           buildBrightStar, astrivo::Catalogue::BrightStar}
                              : catalogue == Catalogue::Hipparcos
                                  ? Pieces{FileName::HipparcosRaw, FileName::HipparcosCondensed,
                                           buildHipparcos, astrivo::Catalogue::Hipparcos}
                                  : Pieces{FileName::TychoRaw, FileName::TychoCondensed, buildTycho,
                                           astrivo::Catalogue::Tycho};
        // Both names must be set before building, which reads the raw file and writes the
        // condensed one.
        store.files.setFileName(pieces.raw, raw);
        store.files.setFileName(pieces.condensed, condensed);
        ASSERT_EQ(pieces.build(store.files, store.stars, progress),
                  static_cast<int32_t>(records.size()));
        // Loading sets the catalogue mode that showRecord is later given.
        ASSERT_EQ(store.stars.load(pieces.loaded, store.files, progress),
                  static_cast<int32_t>(records.size()));
    }

    ScratchFolder folder;
    CatalogSet store;
};

TEST_F(RecordDisplay, BrightStarRecordOfHr1) {
    loadRaw(Catalogue::BrightStar, {hr1LikeRecord()});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 1);
    // rawRecord is the record with one "\n" appended.
    EXPECT_EQ(std::string(store.records.rawRecord()), hr1LikeRecord() + "\n");
    // Fields keep their column widths, so Name, SpType and Parallax carry padding, and Mult and
    // Parallax are blank because the fixture leaves those columns empty.
    EXPECT_EQ(std::string(store.records.formattedRecord()),
              "Name=          \n"
              "RA=00:05:09.9\n"
              " Dec=+45:13:45\n"
              "VMag= 6.70\n"
              "HD=     3\n"
              "SOA= 36042\n"
              "Mult= \n"
              "Sep=  21.6\n"
              "DMag= 4.2\n"
              "MultCnt= 3\n"
              "SpType=A1Vn           \n"
              "pmRA=-0.012\n"
              "pmDE=-0.018\n"
              "Parallax=     \n"
              "NoteFlag= ");
}

TEST_F(RecordDisplay, BrightStarDeclinationLineStartsWithABlank) {
    loadRaw(Catalogue::BrightStar,
            {hr1LikeRecord(), overwritten(overwritten(hr1LikeRecord(), 1, "   2"), 84, "-053015")});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 2), 1);
    EXPECT_NE(std::string(store.records.formattedRecord()).find("\n Dec=-05:30:15\n"),
              std::string::npos);
}

// A six-digit HD number fills columns 26–31, and the note flag goes in column 197, the last one.
TEST_F(RecordDisplay, BrightStarSixDigitHdNumberAndNoteFlagShowWhole) {
    std::string record = overwritten(hr1LikeRecord(), 26, "225289");
    record = overwritten(record, 197, "*");
    loadRaw(Catalogue::BrightStar, {record});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 1);
    const std::string text = store.records.formattedRecord();
    EXPECT_NE(text.find("\nHD=225289\n"), std::string::npos);
    // The note flag ends the text, with no line end after it.
    EXPECT_EQ(text.substr(text.size() - 10), "NoteFlag=*");
}

TEST_F(RecordDisplay, BrightStarRecordAfterAnOverlongLineIsStillItsOwnLine) {
    const std::string third = overwritten(hr1LikeRecord(), 1, "   3");
    loadRaw(Catalogue::BrightStar,
            {hr1LikeRecord(), hr1LikeRecord() + std::string(1000, '#'), third});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 3), 1);
    EXPECT_EQ(std::string(store.records.rawRecord()), third + "\n");
}

std::vector<std::string> threeHipparcosRecords() {
    return {recordOf(Catalogue::Hipparcos, 1, 0.0018, 29.8875, 11.86),
            recordOf(Catalogue::Hipparcos, 2, 82.5625, -0.5, 9.10),
            recordOf(Catalogue::Hipparcos, 3, 101.2875, -16.7161, -1.44)};
}

// Each Hipparcos record is 450 characters plus "\n", so record n starts at byte 451 × (n − 1):
// index 1 at 0, index 2 at 451.
TEST_F(RecordDisplay, HipparcosIndexOneReadsFromByteZeroAndIndexTwoFromByte451) {
    const std::vector<std::string> records = threeHipparcosRecords();
    loadRaw(Catalogue::Hipparcos, records);
    const std::string file = joined(records);
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 1);
    EXPECT_EQ(std::string(store.records.rawRecord()), file.substr(0, 451));
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 2), 1);
    EXPECT_EQ(std::string(store.records.rawRecord()), file.substr(451, 451));
    // Generated 82.5625°, −0.5° shows as 05:30:15.00 and −00:30:00.
    const std::string head = "HIP=     2\nRAhms=05:30:15.00\nDEhms=-00:30:00\nVmag= 9.10\n";
    EXPECT_EQ(std::string(store.records.formattedRecord()).substr(0, head.size()), head);
}

TEST_F(RecordDisplay, HipparcosFormattedRecordListsEveryLabel) {
    rawgen::StarSpec spec;
    spec.number = 32349;
    spec.ra = 101.28715533;
    spec.dec = -16.71611586;
    spec.vmag = -1.44;
    spec.hd = 48915;
    spec.spType = "A0m...";
    spec.parallaxMas = 379.21;
    spec.pmRaMas = -546.01;
    spec.pmDeMas = -1223.08;
    spec.multiple = true;
    spec.noteFlag = 'D';
    loadRaw(Catalogue::Hipparcos, {rawgen::hipparcosRecord(spec)});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 1);
    // Fields not set in spec, such as rho, dHp and theta, show the values the generator writes for
    // a multiple star.
    EXPECT_EQ(std::string(store.records.formattedRecord()),
              "HIP= 32349\n"
              "RAhms=06:45:08.92\n"
              "DEhms=-16:42:58\n"
              "Vmag=-1.44\n"
              "VarFlag= \n"
              "Period=       \n"
              "RAdeg=101.28715533\n"
              "DEdeg=-16.71611586\n"
              "HD= 48915\n"
              "MultFlag=C\n"
              "nComp?= 2\n"
              "rho=  1.234\n"
              "dHp= 1.52\n"
              "theta=309\n"
              "SpType=A0m...      \n"
              "Plx= 379.21\n"
              "pmRA= -546.01\n"
              "pmDE=-1223.08\n"
              "Notes=D");
}

TEST_F(RecordDisplay, TychoFormattedRecord) {
    rawgen::StarSpec spec;
    spec.number = 1;
    spec.tyc2 = 8;
    spec.tyc3 = 1;
    spec.ra = 0.00013474;
    spec.dec = 1.13304622;
    spec.vmag = 9.70;
    spec.hd = 224700;
    spec.parallaxMas = 5.61;
    spec.pmRaMas = -14.20;
    spec.pmDeMas = -5.50;
    spec.multiple = true;
    spec.noteFlag = 'G';
    loadRaw(Catalogue::Tycho, {rawgen::tychoRecord(spec)});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 1);
    // 0.00013474° / 15 × 3600 = 0.032 s, shown as 00.03. 1.13304622° is 1° 7.9828′, or
    // 1°07′58.97″, shown as 59.0.
    EXPECT_EQ(std::string(store.records.formattedRecord()),
              "TYC=   1     8 1\n"
              "RAhms=00:00:00.03\n"
              "DEhms=+01:07:59.0\n"
              "Vmag= 9.70\n"
              "MultFlag=D\n"
              "m_Hip=AB\n"
              "RAdeg=000.00013474\n"
              "DEdeg=+01.13304622\n"
              "HD=224700\n"
              "Plx=   5.61\n"
              "pmRA=  -14.20\n"
              "pmDE=   -5.50\n"
              "Remark=G");
}

// Reuses the RecordDisplay fixture while taking a catalogue as its parameter.
class CrlfFile : public RecordDisplay, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(CrlfFile, RecordLengthComesFromTheFirstRecord) {
    std::vector<std::string> records;
    for (int32_t n = 1; n <= 3; ++n) {
        records.push_back(recordOf(GetParam(), n, 10.0 * n, -5.0 * n, 5.0 + n));
    }
    // With "\r\n" each record takes one byte more, so the length taken from the first record sets
    // the stride.
    loadRaw(GetParam(), records, "\r\n");
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 3), 1);
    // The third record comes back followed by a single "\n", the same as with plain line ends.
    EXPECT_EQ(std::string(store.records.rawRecord()), records[2] + "\n");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CrlfFile,
                         ::testing::Values(Catalogue::BrightStar, Catalogue::Hipparcos,
                                           Catalogue::Tycho));

class PastTheLastRecord : public RecordDisplay, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(PastTheLastRecord, SaysSoInBothTexts) {
    loadRaw(GetParam(), {recordOf(GetParam(), 1, 10.0, 10.0, 5.0)});
    // Index 2 lies past the one record, while 0 and −3 lie before the first. Each is echoed in the
    // message.
    for (int32_t index : {2, 0, -3}) {
        EXPECT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), index), 0);
        const std::string expected = "No Record " + std::to_string(index) + " in Catalog File";
        EXPECT_EQ(std::string(store.records.rawRecord()), expected);
        EXPECT_EQ(std::string(store.records.formattedRecord()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PastTheLastRecord,
                         ::testing::Values(Catalogue::BrightStar, Catalogue::Hipparcos,
                                           Catalogue::Tycho));

class FailingRawFile : public RecordDisplay, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(FailingRawFile, AReadErrorIsReportedNeverTakenForTheEndOfTheFile) {
    loadRaw(GetParam(), {recordOf(GetParam(), 1, 10.0, 10.0, 5.0)});
    struct Case {
        // Read calls are counted from 1.
        int failFrom;   // the first read call that fails
        int32_t index;  // the record asked for
    };
    // The first read fails, or the read that would find the end of the file
    // behind the only record.
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{2, 2}}) {
        ReadSeam seam(c.failFrom);
        EXPECT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), c.index),
                  kReadFailed)
            << c.failFrom << " " << c.index;
        // At least failFrom calls prove that the failing read was reached.
        EXPECT_GE(readCalls, c.failFrom);
        EXPECT_EQ(std::string(store.records.rawRecord()), "Read Error in Catalog File");
        EXPECT_EQ(std::string(store.records.formattedRecord()), "Read Error in Catalog File");
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, FailingRawFile,
                         ::testing::Values(Catalogue::BrightStar, Catalogue::Hipparcos,
                                           Catalogue::Tycho));

TEST_F(RecordDisplay, NoCatalogueLoadedIsACatalogModeError) {
    // No load has run, so the mode is still None.
    ASSERT_EQ(store.stars.catalogueMode(), astrivo::Catalogue::None);
    EXPECT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 0);
    EXPECT_EQ(std::string(store.records.rawRecord()), "CatalogMode Error");
    // The formatted text is just "." here, unlike the other errors, which repeat the raw message.
    EXPECT_EQ(std::string(store.records.formattedRecord()), ".");
}

struct MissingCase {
    Catalogue catalogue;
    FileName raw;
    const char* text;
};

class MissingRawFile : public RecordDisplay, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingRawFile, NamesTheCatalogueFile) {
    loadRaw(GetParam().catalogue, {recordOf(GetParam().catalogue, 1, 10.0, 10.0, 5.0)});
    // The condensed file stays loaded, so the mode remains set while the raw name points at a file
    // that was never written.
    store.files.setFileName(GetParam().raw, folder.file("gone.dat"));
    EXPECT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), -1);
    EXPECT_EQ(std::string(store.records.rawRecord()), GetParam().text);
    EXPECT_EQ(std::string(store.records.formattedRecord()), "File Not Found");
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, MissingRawFile,
    ::testing::Values(
        MissingCase{Catalogue::BrightStar, FileName::BrightStarRaw, "BSCat File Not Found"},
        MissingCase{Catalogue::Hipparcos, FileName::HipparcosRaw, "HipCat File Not Found"},
        MissingCase{Catalogue::Tycho, FileName::TychoRaw, "TycCat File Not Found"}));

TEST_F(RecordDisplay, ShortRecordCutsItsFieldsAtItsEnd) {
    // The record is cut to 20 characters, ending inside the right ascension field.
    loadRaw(Catalogue::Hipparcos,
            {recordOf(Catalogue::Hipparcos, 7, 10.0, 10.0, 5.0).substr(0, 20)});
    ASSERT_EQ(store.records.showRecord(store.files, store.stars.catalogueMode(), 1), 1);
    const std::string text = store.records.formattedRecord();
    // Fields past the cut come out empty, but their labels and colons are still written.
    const std::string head = "HIP=     7\nRAhms=00::\nDEhms=::\nVmag=\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // The last label still appears, with nothing after it.
    EXPECT_EQ(text.substr(text.size() - 7), "\nNotes=");
}

}  // namespace
}  // namespace astrivo
