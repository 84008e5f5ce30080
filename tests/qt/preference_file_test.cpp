// The user's preferences file when something other than a regular file
// stands at its name: a named pipe must not hold up the start, and a device
// must never be replaced by a text file at exit.

#include "qt/preference_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "qt/desktop_preferences.h"
#include "qt/window_placement.h"
#include "qt_application.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;

// Watches a named pipe while the code under test runs: a reader that waits
// in open() for a writer is let go at once (the pipe is opened for writing
// and closed, which gives it an empty file) and counted, so a fault fails
// the test instead of hanging it.
class PipeWatchdog {
  public:
    explicit PipeWatchdog(std::string pipe)
        : pipe_(std::move(pipe)), thread_([this] {
              while (!stop_) {
                  const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ++readersLetGo_;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~PipeWatchdog() { stop(); }
    // Stops watching; returns how many readers were found waiting.
    int stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return readersLetGo_;
    }

  private:
    std::string pipe_;
    std::atomic<bool> stop_{false};
    std::atomic<int> readersLetGo_{0};
    std::thread thread_;
};

// What stands at a path, for comparing before and after.
struct PathState {
    bool exists = false;
    mode_t type = 0;
    std::string link;
    bool operator==(const PathState&) const = default;
};

PathState stateOf(const std::string& path) {
    PathState state;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return state;
    state.exists = true;
    state.type = st.st_mode & S_IFMT;
    if (S_ISLNK(st.st_mode)) state.link = fs::read_symlink(path).string();
    return state;
}

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A home and a config folder of the test's own, the application named as
// the program names itself.
class PreferenceFileTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        oldOrganisation_ = QCoreApplication::organizationName();
        oldApplication_ = QCoreApplication::applicationName();
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("astrivo"));
        QCoreApplication::setApplicationName(QStringLiteral("Astrivo"));
        folder_ = fs::path(home_.path().toStdString()) / ".config" / "astrivo";
        fs::create_directories(folder_);
        path_ = (folder_ / "Astrivo.conf").string();
    }

    void TearDown() override {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        }
        QCoreApplication::setOrganizationName(oldOrganisation_);
        QCoreApplication::setApplicationName(oldApplication_);
    }

    // A character device of the test's own where it may make one (as root),
    // else /dev/null, which only root could replace.
    std::string device() const {
        const std::string own = (fs::path(home_.path().toStdString()) / "null").string();
        if (::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return own;
        return "/dev/null";
    }

    QTemporaryDir home_;
    QByteArray oldHome_, oldConfig_;
    QString oldOrganisation_, oldApplication_;
    fs::path folder_;
    std::string path_;
};

TEST_F(PreferenceFileTest, TheUsersFileIsAstrivoConfInTheConfigFolder) {
    EXPECT_EQ(PreferenceFile::userPath().toStdString(), path_);
}

// What the program does from start to exit: the window's place and the
// display preferences read, then both written back.
struct Session {
    bool usable = false;
    std::string notice;
    DisplayPreferences display;
    WindowPlacement placement;
    bool placementKept = false;
};

Session startAndExit() {
    Session run;
    PreferenceFile file;
    run.usable = file.usable();
    run.notice = file.unusableNotice();
    const PreferenceValues atStart = loadPreferenceValues(file);
    run.placement = windowPlacement(atStart.placement);
    run.display = atStart.display;
    PreferenceValues now = atStart;
    now.placement = savedPlacement({QRect(10, 20, 300, 200), false});
    now.display = {ChartStyle::Classic, false, true};
    run.placementKept = savePreferenceChanges(file, atStart, now);
    file.sync();
    return run;
}

enum class Planted { Pipe, LinkToDevice, LinkToPipe, Folder, LinkToNothing, Oversized };

struct UnusableCase {
    const char* name;
    Planted planted;
};

void PrintTo(const UnusableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnusablePreferenceTest : public PreferenceFileTest,
                               public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePreferenceTest, StartAndExitNeitherWaitNorWrite) {
    const std::string pipe = (folder_ / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    switch (GetParam().planted) {
        case Planted::Pipe:
            fs::remove(pipe);
            ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
            break;
        case Planted::LinkToDevice:
            fs::create_symlink(device(), path_);
            break;
        case Planted::LinkToPipe:
            fs::create_symlink(pipe, path_);
            break;
        case Planted::Folder:
            fs::create_directory(path_);
            break;
        case Planted::LinkToNothing:
            fs::create_symlink(folder_ / "nothing.conf", path_);
            break;
        case Planted::Oversized: {
            // A choice that differs from the defaults, then a sparse tail
            // that takes the file past a megabyte.
            std::ofstream(path_) << "[Display]\nchartStyle=classic\nground=false\n";
            fs::resize_file(path_, (1u << 20) + 1);
            break;
        }
    }
    const std::string watched = GetParam().planted == Planted::Pipe ? path_ : pipe;
    const PathState before = stateOf(path_);
    const std::string target = before.link.empty() ? path_ : before.link;
    const PathState targetBefore = stateOf(target);
    const std::set<std::string> entries = entriesOf(folder_);

    PipeWatchdog watchdog(watched);
    const Session run = startAndExit();
    EXPECT_EQ(watchdog.stop(), 0) << "the preferences waited for a writer";
    // Nothing written: the name, what it leads to and the folder as they were
    // (no file in a device's place, no lock file, no temporary file).
    EXPECT_EQ(stateOf(path_), before);
    EXPECT_EQ(stateOf(target), targetBefore);
    EXPECT_EQ(entriesOf(folder_), entries);

    // The defaults, as at a first start.
    fs::remove_all(folder_);
    const Session first = startAndExit();
    EXPECT_TRUE(first.usable);
    EXPECT_TRUE(first.placementKept);
    EXPECT_FALSE(run.usable);
    EXPECT_FALSE(run.placementKept);
    EXPECT_EQ(run.display.chartStyle, first.display.chartStyle);
    EXPECT_EQ(run.display.ground, first.display.ground);
    EXPECT_EQ(run.display.precisePositions, first.display.precisePositions);
    EXPECT_EQ(run.placement.normalGeometry, first.placement.normalGeometry);
    EXPECT_EQ(run.placement.maximised, first.placement.maximised);
    // Said in a notice that names the file.
    EXPECT_NE(run.notice.find(path_), std::string::npos) << run.notice;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnusablePreferenceTest,
                         ::testing::Values(UnusableCase{"Pipe", Planted::Pipe},
                                           UnusableCase{"LinkToDevice", Planted::LinkToDevice},
                                           UnusableCase{"LinkToPipe", Planted::LinkToPipe},
                                           UnusableCase{"Folder", Planted::Folder},
                                           UnusableCase{"LinkToNothing", Planted::LinkToNothing},
                                           UnusableCase{"Oversized", Planted::Oversized}),
                         [](const ::testing::TestParamInfo<UnusableCase>& info) {
                             return info.param.name;
                         });

// A link to a regular file is followed: the preferences are read from and
// written to the file it leads to, and the link stays.
TEST_F(PreferenceFileTest, ALinkToARegularFileIsReadAndWrittenThrough) {
    const fs::path target = folder_ / "kept.conf";
    std::ofstream(target) << "[MainWindow]\nmaximised=false\n";
    fs::create_symlink(target, path_);
    PreferenceFile file;
    EXPECT_TRUE(file.usable());
    const PreferenceValues atStart = loadPreferenceValues(file);
    EXPECT_FALSE(atStart.placement.maximised);
    PreferenceValues now = atStart;
    now.placement = savedPlacement({QRect(10, 20, 300, 200), true});
    EXPECT_TRUE(savePreferenceChanges(file, atStart, now));
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(entriesOf(folder_), (std::set<std::string>{"Astrivo.conf", "kept.conf"}));
    PreferenceFile kept(QString::fromStdString(target.string()));
    EXPECT_TRUE(loadPreferenceValues(kept).placement.maximised);
}

// A pipe put in the file's place while the program ran is not written at
// exit, nor waited on.
TEST_F(PreferenceFileTest, AFileThatBecameAPipeIsNotWrittenAtExit) {
    PreferenceFile file;
    ASSERT_TRUE(file.usable());
    const PreferenceValues atStart = loadPreferenceValues(file);
    EXPECT_TRUE(atStart.placement.maximised);
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    PipeWatchdog watchdog(path_);
    PreferenceValues now = atStart;
    now.placement = savedPlacement({QRect(10, 20, 300, 200), false});
    now.display = {ChartStyle::Classic, false, true};
    EXPECT_FALSE(savePreferenceChanges(file, atStart, now));
    EXPECT_FALSE(file.sync());
    EXPECT_FALSE(file.usable());
    EXPECT_EQ(watchdog.stop(), 0);
    EXPECT_EQ(stateOf(path_).type, static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"Astrivo.conf"});
}

}  // namespace
}  // namespace astrivo
