#include "catalog/replacement_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog_test_support.h"
#include "controller/run_unprivileged.h"
#include "support/file_size_limit.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using catalog_test::ScratchFolder;

// The user and group "nobody", another user than the tests' root.
constexpr uid_t kNobody = 65534;

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file at the path with the text through a ReplacementFile;
// None when it was written, otherwise why not.
ReplaceFailure replaceWith(const std::string& path, const std::string& text) {
    ReplacementFile file;
    if (file.open(path) && file.write(text.data(), text.size()) && file.commit()) {
        return ReplaceFailure::None;
    }
    return file.failure();
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// A process killed while it writes the new file leaves nothing in the
// folder: the new file has no name until it is complete.
TEST(ReplacementFile, AWriterThatDiesBeforeTheEndLeavesNothingBehind) {
    ScratchFolder folder;
    const std::string target = folder.write("tyc_main_cond.dat", "old\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacementFile file;
        const std::string bytes(1 << 20, 'x');
        const bool written = file.open(target) && file.write(bytes.data(), bytes.size());
        // Dies as a killed process does: no destructor runs.
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child could not write";
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"tyc_main_cond.dat"});
}

TEST(ReplacementFile, ATargetOfTheLongestLegalNameIsReplaced) {
    ScratchFolder folder;
    const std::string target = folder.write(std::string(255, 'c'), "old\n");
    ReplacementFile file;
    ASSERT_TRUE(file.open(target));
    ASSERT_TRUE(file.write("new\n", 4));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(file.failure(), ReplaceFailure::None);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{std::string(255, 'c')});
}

TEST(ReplacementFile, AMissingFolderIsNoFolderProblem) {
    ScratchFolder folder;
    ReplacementFile file;
    EXPECT_FALSE(file.open(folder.file("no/such/folder.dat")));
    EXPECT_EQ(file.failure(), ReplaceFailure::NotReplaceable);
}

// A failure keeps the system's error number for the message that says why:
// each way a target cannot be had gives its own; a success gives none.
TEST(ReplacementFile, AFailureKeepsTheSystemsErrorNumber) {
    ScratchFolder folder;
    const std::string plain = folder.write("plain.txt", "a file\n");
    fs::create_directory(folder.file("sub"));
    struct Case {
        std::string path;
        ReplaceFailure failure;
        int error;
    };
    const Case cases[] = {
        {folder.file("no/such/folder.dat"), ReplaceFailure::NotReplaceable, ENOENT},
        {plain + "/x.dat", ReplaceFailure::NotReplaceable, ENOTDIR},
        {folder.file("sub/"), ReplaceFailure::NotReplaceable, EISDIR},
        {folder.file("sub/.."), ReplaceFailure::NotReplaceable, EISDIR},
        // A device is no regular file: it is never written.
        {"/dev/full", ReplaceFailure::NotReplaceable, EINVAL},
        {folder.file("sub"), ReplaceFailure::NotReplaceable, EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ReplacementFile file;
        EXPECT_FALSE(file.open(c.path));
        EXPECT_EQ(file.failure(), c.failure);
        EXPECT_EQ(file.error(), c.error);
    }
    // A write beyond the file size limit: the system's "File too large".
    const int result = testing::runWithFileSizeLimit(100, [&] {
        ReplacementFile file;
        const std::string text(1000, 'n');
        return file.open(plain) && !file.write(text.data(), text.size()) && !file.commit() &&
               file.failure() == ReplaceFailure::WriteFailed && file.error() == EFBIG;
    });
    ASSERT_NE(result, 2) << "could not limit the file size";
    EXPECT_EQ(result, 0) << "the failed write did not keep EFBIG";
    // A success clears it.
    ReplacementFile file;
    EXPECT_FALSE(file.open(folder.file("no/such/folder.dat")));
    ASSERT_TRUE(file.open(plain));
    EXPECT_EQ(file.error(), 0);
    ASSERT_TRUE(file.write("new\n", 4));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(file.error(), 0);
}

// Links in a shared folder (sticky and writable by all, as /tmp) are
// followed only when they belong to the caller or to the folder's owner;
// elsewhere every link is followed. The target lies in a private folder.
struct LinkCase {
    const char* name;
    mode_t sharedMode;    // of the folder the link lies in
    bool linkOfNobody;    // the link belongs to nobody, not to the caller
    bool folderOfNobody;  // the link's folder belongs to nobody
    bool targetExists;    // false: the link dangles
    bool followed;
};

// A case shows as its name in the test's messages.
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class ReplacementFileLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReplacementFileLinks, FollowOnlyTheLinksTheKernelWouldFollow) {
    const LinkCase& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "SKIPPED LOUDLY: links of another user need root";
    ScratchFolder shared;
    ScratchFolder private_;
    const std::string target = private_.file("target.txt");
    if (c.targetExists) private_.write("target.txt", "old\n");
    const std::string link = shared.file("chart.png");
    fs::create_symlink(target, link);
    if (c.linkOfNobody) {
        ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);
    }
    const std::string folder = fs::path(link).parent_path().string();
    if (c.folderOfNobody) {
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), c.sharedMode), 0);

    ReplacementFile file;
    const bool opened = file.open(link);
    EXPECT_EQ(opened, c.followed);
    if (opened) {
        ASSERT_TRUE(file.write("new\n", 4));
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(readText(target), "new\n");
    } else {
        EXPECT_EQ(file.failure(), ReplaceFailure::UntrustedLink);
        EXPECT_EQ(file.folder(), folder);
        EXPECT_EQ(fs::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(readText(target), "old\n");
        }
        EXPECT_EQ(private_.entries().size(), c.targetExists ? 1u : 0u);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(shared.entries(), std::vector<std::string>{"chart.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacementFileLinks,
    ::testing::Values(
        LinkCase{"PlantedInAStickyFolder", 01777, true, false, true, false},
        LinkCase{"PlantedDanglingInAStickyFolder", 01777, true, false, false, false},
        LinkCase{"TheCallersOwnInAStickyFolder", 01777, false, false, true, true},
        LinkCase{"TheCallersOwnDanglingInAStickyFolder", 01777, false, false, false, true},
        LinkCase{"OfTheFoldersOwnerInAStickyFolder", 01777, true, true, true, true},
        LinkCase{"OfAnotherUserInAFolderNotSticky", 0777, true, false, true, true},
        LinkCase{"OfAnotherUserInAStickyFolderNotWritableByAll", 01775, true, false, true, true}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Every link on the way is checked, in a chain of links and in the folders
// of the path: a planted link anywhere stops the write.
TEST(ReplacementFile, APlantedLinkAnywhereOnTheWayIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "SKIPPED LOUDLY: links of another user need root";
    ScratchFolder shared;
    ScratchFolder mine;
    ScratchFolder private_;
    const std::string target = private_.write("target.txt", "old\n");
    // mine/first -> shared/second (planted) -> target
    fs::create_symlink(target, shared.file("second"));
    ASSERT_EQ(::lchown(shared.file("second").c_str(), kNobody, kNobody), 0);
    fs::create_symlink(shared.file("second"), mine.file("first"));
    // shared/folder (planted) -> the private folder
    fs::create_symlink(fs::path(target).parent_path(), shared.file("folder"));
    ASSERT_EQ(::lchown(shared.file("folder").c_str(), kNobody, kNobody), 0);
    const std::string sharedPath = fs::path(shared.file("x")).parent_path().string();
    ASSERT_EQ(::chmod(sharedPath.c_str(), 01777), 0);

    for (const std::string& path : {mine.file("first"), shared.file("folder") + "/target.txt",
                                    shared.file("folder") + "/new.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(replaceWith(path, "new\n"), ReplaceFailure::UntrustedLink);
    }
    EXPECT_EQ(readText(target), "old\n");
    EXPECT_EQ(private_.entries(), std::vector<std::string>{"target.txt"});
    // The same chain with the caller's own links is followed.
    ASSERT_EQ(::lchown(shared.file("second").c_str(), 0, 0), 0);
    EXPECT_EQ(replaceWith(mine.file("first"), "new\n"), ReplaceFailure::None);
    EXPECT_EQ(readText(target), "new\n");
}

// Root's save of another user's file leaves it that user's, with its group
// and its mode.
TEST(ReplacementFile, TheOldFilesOwnerGroupAndModeAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "SKIPPED LOUDLY: another user's file needs root";
    ScratchFolder folder;
    const std::string path = folder.write("view.sky", "old\n");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(replaceWith(path, "new\n"), ReplaceFailure::None);
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readText(path), "new\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"view.sky"});
}

// A file of two names is written in place: it stays one file, and both
// names see the new content.
TEST(ReplacementFile, AHardLinkedFileKeepsItsLinks) {
    ScratchFolder folder;
    const std::string first = folder.write("first.sky", std::string(5000, 'o'));
    const std::string second = folder.file("second.sky");
    fs::create_hard_link(first, second);
    const ino_t inode = statOf(first).st_ino;
    ASSERT_EQ(replaceWith(second, "new\n"), ReplaceFailure::None);
    EXPECT_EQ(statOf(first).st_nlink, 2u);
    EXPECT_EQ(statOf(first).st_ino, inode);
    EXPECT_EQ(statOf(second).st_ino, inode);
    EXPECT_EQ(readText(first), "new\n");
    EXPECT_EQ(readText(second), "new\n");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"first.sky", "second.sky"}));
}

// A writable file in a folder that takes no new file is written in place.
TEST(ReplacementFile, AWritableFileInAReadOnlyFolderIsWritten) {
    const testing::FolderOpenToAll open("astrivo_replacement_read_only");
    const std::string path = (open.path() / "open.sky").string();
    std::ofstream(path) << std::string(3000, 'o');
    fs::permissions(path, fs::perms(0666));
    fs::permissions(open.path(), fs::perms(0555));
    const int result = testing::runUnprivileged([&] {
        ReplacementFile file;
        return file.open(path) && file.write("new\n", 4) && file.commit();
    });
    fs::permissions(open.path(), fs::perms(0755));
    ASSERT_NE(result, 2) << "could not run as an unprivileged user";
    EXPECT_EQ(result, 0) << "the write failed";
    EXPECT_EQ(readText(path), "new\n");
    EXPECT_EQ(statOf(path).st_uid, ::geteuid());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(open.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"open.sky"});
}

// A write that fails (every file is limited to 100 bytes, as on a full
// disk) leaves the old content whole, whether the new file was to be
// renamed over the old one or copied over it in place.
TEST(ReplacementFile, AFailedWriteLeavesTheOldContentWhole) {
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked);
        ScratchFolder folder;
        const std::string path = folder.write("view.sky", "old\n");
        if (hardLinked) fs::create_hard_link(path, folder.file("other.sky"));
        const int result = testing::runWithFileSizeLimit(100, [&] {
            return replaceWith(path, std::string(1000, 'n')) == ReplaceFailure::WriteFailed;
        });
        ASSERT_NE(result, 2) << "could not limit the file size";
        EXPECT_EQ(result, 0) << "the failed write was not reported";
        EXPECT_EQ(readText(path), "old\n");
        EXPECT_EQ(folder.entries().size(), hardLinked ? 2u : 1u);
    }
}

// What a writer killed between naming its new file and the rename left
// (a hidden name of exactly the writer's form, a regular file of the
// caller's, a minute old) goes at the next write to the folder; nothing
// else does.
TEST(ReplacementFile, LeftoversOfAKilledWriterAreRemovedAtTheNextWrite) {
    ScratchFolder folder;
    struct Entry {
        const char* name;
        bool removed;
    };
    const Entry entries[] = {
        {".0123456789ab", true},    // left by a killed writer
        {".abcdefabcdef", false},   // another writer's, in progress
        {".0123456789AB", false},   // not of the writer's form
        {".0123456789abc", false},  // one digit too many
        {"0123456789abc", false},   // not hidden
        {".00000000000a", false},   // a folder
        {".00000000000b", false},   // a link
        {".00000000000c", false},   // a file of two names
    };
    const timespec old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    for (const Entry& e : entries) {
        const std::string path = folder.file(e.name);
        if (std::string(e.name) == ".00000000000a") {
            fs::create_directory(path);
        } else if (std::string(e.name) == ".00000000000b") {
            fs::create_symlink("target.txt", path);
        } else {
            folder.write(e.name, "left\n");
        }
        if (std::string(e.name) == ".00000000000c") {
            fs::create_hard_link(path, folder.file("c-link"));
        }
        if (std::string(e.name) != ".abcdefabcdef") {
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
        }
    }
    std::vector<std::string> kept{"c-link", "target.txt"};
    if (::geteuid() == 0) {
        // Another user's file of the writer's form is not the caller's to remove.
        const std::string others = folder.write(".00000000000d", "left\n");
        ASSERT_EQ(::chown(others.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, others.c_str(), old, 0), 0);
        kept.push_back(".00000000000d");
    }
    for (const Entry& e : entries) {
        if (!e.removed) kept.push_back(e.name);
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(replaceWith(folder.file("target.txt"), "new\n"), ReplaceFailure::None);
    EXPECT_EQ(folder.entries(), kept);
}

}  // namespace
}  // namespace astrivo
