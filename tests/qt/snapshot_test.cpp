/*
 * Tests two snapshot helpers. snapshotRequest scans an argument list, whose first entry is the
 * program name, for a "--snapshot" option and the file path after it. writeSnapshot saves an image
 * as a PNG, returning 0 on success; on failure it returns non-zero and writes a message naming the
 * path to stderr.
 */
#include "qt/snapshot.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt_application.h"

namespace astrivo {
namespace {

// One argument list with its expected result; name becomes the generated test name.
struct RequestCase {
    const char* name;
    QStringList arguments;
    bool requested;
    QString path;
};

class SnapshotRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SnapshotRequestTest, ReadsTheOptionAndTheFileAfterIt) {
    const RequestCase& c = GetParam();
    const SnapshotRequest request = snapshotRequest(c.arguments);
    EXPECT_EQ(request.requested, c.requested);
    EXPECT_EQ(request.path, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SnapshotRequestTest,
    ::testing::Values(
        RequestCase{"none", {"astrivo"}, false, ""},
        RequestCase{"file", {"astrivo", "--snapshot", "sky.png"}, true, "sky.png"},
        RequestCase{"after_another", {"astrivo", "-x", "--snapshot", "a b.png"}, true, "a b.png"},
        RequestCase{"file_missing", {"astrivo", "--snapshot"}, true, ""},
        RequestCase{"program_named_like_the_option", {"--snapshot"}, false, ""}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

class WriteSnapshotTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::ensureQtApplication(); }

    // A small image of two colours.
    static QImage sky() {
        // Uses RGB32 so the PNG read back, once converted to the same format, can be compared
        // whole with a fresh copy.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixel(7, 9, qRgb(255, 255, 0));
        return image;
    }
};

TEST_F(WriteSnapshotTest, WritesAPngThatReadsBackPixelForPixel) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // QTemporaryDir deletes the folder and the written file when it goes out of scope.
    const QString path = folder.filePath(QStringLiteral("sky.png"));
    EXPECT_EQ(writeSnapshot(sky(), path), 0);
    QImage back(path, "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), sky());
}

TEST_F(WriteSnapshotTest, ReportsAFileThatCannotBeWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The "missing" subfolder is never created, so the write has to fail.
    const QString path = folder.filePath(QStringLiteral("missing/sky.png"));
    ::testing::internal::CaptureStderr();
    const int status = writeSnapshot(sky(), path);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
    // A failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace astrivo
