#include "catalog/data_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalog/catalog_set.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;

TEST(DataFolders, MissingFilesComeFromTheFirstFolderThatHasThem) {
    fs::path root = fs::temp_directory_path() / "astrivo_data_folders";
    fs::remove_all(root);
    fs::create_directories(root / "work");
    fs::create_directories(root / "first");
    fs::create_directories(root / "second");
    std::ofstream(root / "work" / "ConNames.dat") << "local\n";
    std::ofstream(root / "first" / "ConLines.dat") << "x\n";
    std::ofstream(root / "second" / "ConLines.dat") << "y\n";
    std::ofstream(root / "second" / "ConNames.dat") << "y\n";
    std::ofstream(root / "second" / "StarNames.dat") << "y\n";

    fs::path previous = fs::current_path();
    fs::current_path(root / "work");
    {
        CatalogSet store;
        const std::vector<FileName> replaced =
            preferDataFolders(store.files, {(root / "first").string(), (root / "second").string()});
        // The working folder's ConNames.dat takes the place of the second folder's.
        EXPECT_EQ(replaced, std::vector<FileName>{FileName::ConstellationNames});
        EXPECT_EQ(store.files.fileName(FileName::ConstellationLines),
                  (root / "first" / "ConLines.dat").string());
        EXPECT_EQ(store.files.fileName(FileName::StarNames),
                  (root / "second" / "StarNames.dat").string());
        // A file present in the working folder is the user's: it stays.
        EXPECT_EQ(fs::path(store.files.fileName(FileName::ConstellationNames)).parent_path(),
                  fs::canonical(root / "work"));
        // Files that exist nowhere stay in the working folder.
        EXPECT_EQ(fs::path(store.files.fileName(FileName::Settings)).parent_path(),
                  fs::canonical(root / "work"));
    }
    fs::current_path(previous);
    fs::remove_all(root);
}

// Started in a data folder, the program reads the shipped files themselves:
// none takes the place of another.
TEST(DataFolders, TheShippedFilesThemselvesReplaceNothing) {
    const fs::path root = fs::temp_directory_path() / "astrivo_data_folders_same";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "ConLines.dat") << "x\n";
    std::ofstream(root / "BS_catalog_cond.dat") << "x\n";

    const fs::path previous = fs::current_path();
    fs::current_path(root);
    {
        CatalogSet store;
        EXPECT_TRUE(preferDataFolders(store.files, {root.string()}).empty());
        EXPECT_EQ(store.files.fileName(FileName::ConstellationLines),
                  (fs::canonical(root) / "ConLines.dat").string());
    }
    fs::current_path(previous);
    fs::remove_all(root);
}

}  // namespace
}  // namespace astrivo
