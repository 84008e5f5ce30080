#include "catalog/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog_test_support.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;

std::vector<std::string> readAll(const std::string& path, std::size_t maxChars) {
    LineReader reader(maxChars, 1u << 30);
    std::vector<std::string> lines;
    if (!reader.open(path)) return lines;
    std::string_view line;
    while (reader.next(line)) {
        lines.emplace_back(line);
        // Each line is followed by a NUL and padding that may be read.
        EXPECT_EQ(line.data()[line.size()], '\0');
        EXPECT_GE(LineReader::kLinePadding, 8u);
    }
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, GivesOneLinePerPhysicalLine) {
    ScratchFolder folder;
    const std::string path = folder.write("lines.txt", GetParam().bytes);
    EXPECT_EQ(readAll(path, 8), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    ::testing::Values(
        LineCase{"EmptyFile", "", {}}, LineCase{"OneLine", "abc\n", {"abc"}},
        LineCase{"NoFinalBreak", "abc\ndef", {"abc", "def"}},
        LineCase{"BlankLines", "\n\nx\n\n", {"", "", "x", ""}},
        LineCase{"CarriageReturnKept", "ab\r\n", {"ab\r"}},
        LineCase{"LongLineCutNotSplit", "0123456789abcdef\nxy\n", {"01234567", "xy"}},
        LineCase{"LongLastLineWithoutBreak", "xy\n0123456789abcdef", {"xy", "01234567"}},
        LineCase{"ExactlyTheLimit", "01234567\n", {"01234567"}},
        LineCase{"NulBytesAreCharacters", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, LinesAcrossChunkBoundariesStayWhole) {
    // 70000 lines of 9 characters cross the edges of the read chunks many times.
    std::string bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append("L").append(std::to_string(1000000 + i)).append("\n");
    ScratchFolder folder;
    const auto lines = readAll(folder.write("many.txt", bytes), 48);
    ASSERT_EQ(lines.size(), 70000u);
    for (int i = 0; i < 70000; ++i)
        ASSERT_EQ(lines[i], std::string("L").append(std::to_string(1000000 + i)));
}

TEST(LineReader, LineLongerThanAChunkIsOneLine) {
    const std::string bytes = std::string(1 << 20, 'z') + "\nnext\n" + std::string(300000, 'q');
    ScratchFolder folder;
    const auto lines = readAll(folder.write("long.txt", bytes), 48);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(48, 'z'));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(lines[2], std::string(48, 'q'));
}

TEST(LineReader, MissingFileDoesNotOpen) {
    ScratchFolder folder;
    LineReader reader(48, 1u << 30);
    EXPECT_FALSE(reader.open(folder.file("absent.txt")));
    std::string_view line;
    EXPECT_FALSE(reader.next(line));
}

// A file of the /proc kind: it claims no bytes and gives short lines for
// ever.
ssize_t endlessShortLines(int, void* buffer, std::size_t bytes) {
    char* out = static_cast<char*>(buffer);
    for (std::size_t i = 0; i < bytes; ++i) out[i] = i % 2 == 0 ? 'x' : '\n';
    return static_cast<ssize_t>(bytes);
}

TEST(LineReader, StopsWithAFailureOnceMoreThanItsBytesCameIn) {
    ScratchFolder folder;
    LineReader reader(48, 1 << 20);
    ASSERT_TRUE(reader.open(folder.write("endless.txt", "")));
    setReadCallForTesting(endlessShortLines);
    std::size_t lines = 0;
    std::string_view line;
    while (lines < 10'000'000 && reader.next(line)) ++lines;
    setReadCallForTesting(nullptr);
    EXPECT_EQ(reader.failure(), ReadFailure::TooLarge);
    EXPECT_LE(lines, (1u << 20) / 2);
    EXPECT_FALSE(reader.next(line));
}

// Short lines of `bytes` bytes in all: "x\n" repeated.
std::string shortLines(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) text += i % 2 == 0 ? 'x' : '\n';
    return text;
}

// Reads the whole file through a reader of that byte limit: the lines read
// and why reading stopped; -1 lines when it did not open.
std::pair<long, ReadFailure> readWithLimit(const std::string& path, std::uint64_t limit) {
    LineReader reader(48, limit);
    if (!reader.open(path)) return {-1, reader.failure()};
    long lines = 0;
    std::string_view line;
    while (reader.next(line)) ++lines;
    return {lines, reader.failure()};
}

// A file of exactly the byte limit is read whole; one byte more is refused
// at open, by the size it claims, for every limit across a read chunk.
TEST(LineReader, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsRefused) {
    ScratchFolder folder;
    for (const std::uint64_t limit : {1u, 2u, 4096u, 65536u, 65537u, 200000u}) {
        SCOPED_TRACE(limit);
        const std::string path = folder.write("limit.txt", shortLines(limit));
        EXPECT_EQ(readWithLimit(path, limit),
                  std::make_pair(static_cast<long>((limit + 1) / 2), ReadFailure::None));
        const std::string over = folder.write("over.txt", shortLines(limit + 1));
        EXPECT_EQ(readWithLimit(over, limit), std::make_pair(-1L, ReadFailure::TooLarge));
    }
}

// A file of the /proc kind claims no bytes: the bytes that come in are
// counted, and the limit holds the same way.
int servedBytes = 0;
ssize_t serveShortLines(int, void* buffer, std::size_t bytes) {
    const std::size_t given = std::min<std::size_t>(bytes, static_cast<std::size_t>(servedBytes));
    char* out = static_cast<char*>(buffer);
    for (std::size_t i = 0; i < given; ++i) out[i] = i % 2 == 0 ? 'x' : '\n';
    servedBytes -= static_cast<int>(given);
    return static_cast<ssize_t>(given);
}

TEST(LineReader, BytesThatComeInBeyondTheLimitAreRefusedTheLimitItselfIsNot) {
    ScratchFolder folder;
    const std::string path = folder.write("claims_nothing.txt", "");
    setReadCallForTesting(serveShortLines);
    for (const int limit : {2, 4096, 65536, 200000}) {
        SCOPED_TRACE(limit);
        servedBytes = limit;
        EXPECT_EQ(readWithLimit(path, static_cast<std::uint64_t>(limit)),
                  std::make_pair(static_cast<long>(limit / 2), ReadFailure::None));
        servedBytes = limit + 1;
        EXPECT_EQ(readWithLimit(path, static_cast<std::uint64_t>(limit)).second,
                  ReadFailure::TooLarge);
    }
    setReadCallForTesting(nullptr);
}

TEST(LineReader, ALineLongerThanTheScanBoundIsRefusedAndAShorterOneSkipped) {
    ScratchFolder folder;
    const std::string shorter = std::string(LineReader::kMaxLineBytes - 1, 'a') + "\nnext\n";
    const std::string longer = std::string(LineReader::kMaxLineBytes + 1, 'a') + "\nnext\n";
    EXPECT_EQ(readAll(folder.write("shorter.txt", shorter), 8),
              (std::vector<std::string>{"aaaaaaaa", "next"}));
    LineReader reader(8, 1u << 30);
    ASSERT_TRUE(reader.open(folder.write("longer.txt", longer)));
    std::string_view line;
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(reader.failure(), ReadFailure::TooLarge);
}

}  // namespace
}  // namespace astrivo
