/*
 * Checks that pathKind sorts a name into Absent, Regular or Other by building a scratch folder
 * with a regular file, a directory, a named pipe and symbolic links of several kinds, then
 * comparing each name with the kind the table expects. A link is judged by what it finally
 * reaches, so only a chain that ends at a regular file comes out Regular. A dangling link, a
 * self-looping link and a name below a regular file come out Other, not Absent.
 */
#include "catalog/path_kind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "catalog_test_support.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using catalog_test::ScratchFolder;

// Each name of the folder below, and what stands there.
TEST(PathKind, OnlyARegularFileOrALinkToOneIsRegularAndOnlyAFreeNameIsAbsent) {
    ScratchFolder folder;
    folder.write("file.conf", "[MainWindow]\n");
    fs::create_directory(folder.file("folder"));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    fs::create_symlink(folder.file("file.conf"), folder.file("link-to-file"));
    // The relative target resolves against the link's own folder, so this chain reaches file.conf
    // through link-to-file.
    fs::create_symlink("link-to-file", folder.file("link-to-link"));
    fs::create_symlink(folder.file("pipe"), folder.file("link-to-pipe"));
    fs::create_symlink("/dev/null", folder.file("link-to-device"));
    fs::create_symlink(folder.file("nothing"), folder.file("link-to-nothing"));
    // A link naming itself never resolves, and the table expects Other for it, not Absent.
    fs::create_symlink("loop", folder.file("loop"));
    const struct {
        std::string path;
        PathKind kind;
    } cases[] = {
        {folder.file("nothing"), PathKind::Absent},
        {folder.file("no-folder/nothing"), PathKind::Absent},
        {folder.file("file.conf"), PathKind::Regular},
        {folder.file("link-to-file"), PathKind::Regular},
        {folder.file("link-to-link"), PathKind::Regular},
        {folder.file("folder"), PathKind::Other},
        {folder.file("pipe"), PathKind::Other},
        {"/dev/null", PathKind::Other},
        {folder.file("link-to-pipe"), PathKind::Other},
        {folder.file("link-to-device"), PathKind::Other},
        {folder.file("link-to-nothing"), PathKind::Other},
        {folder.file("loop"), PathKind::Other},
        {folder.file("file.conf/below"), PathKind::Other},
    };
    for (const auto& c : cases) {
        // Streaming the path makes a failure name the row that broke.
        EXPECT_EQ(pathKind(c.path), c.kind) << c.path;
    }
}

}  // namespace
}  // namespace astrivo
