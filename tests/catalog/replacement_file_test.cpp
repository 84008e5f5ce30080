#include "catalog/replacement_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "catalog_test_support.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;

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

}  // namespace
}  // namespace astrivo
