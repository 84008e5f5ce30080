// Start-up to the first plot, the whole process: the program's start-up in
// the probe process startup_probe, offscreen (the full start-up sequence
// with the shipped data, the first plot, the pane's image written, exit),
// timed from spawn to exit, against the floor of any Qt Widgets program: a main window
// with a label, shown, drawn once and grabbed to a PNG. Both run alternately
// in every iteration; afterwards both images must be written and not blank.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace astrivo {
namespace {

// A program started by the benchmark: its path and arguments, the PNG it is
// asked to write (its one argument) and the file its output goes to.
struct Launch {
    std::string program;
    std::vector<std::string> arguments;  // after the program's name
    std::string png;
    std::string log;
};

// A file in the temporary folder, named for this process.
std::string scratchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("astrivo_startup_bench_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

Launch makeLaunch(const char* program, const std::string& name) {
    const std::string png = scratchFile(name + ".png");
    return Launch{program, {png}, png, scratchFile(name + ".log")};
}

// This process's environment with QT_QPA_PLATFORM set to offscreen.
std::vector<std::string> offscreenEnvironment() {
    constexpr const char* kPlatform = "QT_QPA_PLATFORM=";
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, kPlatform, std::strlen(kPlatform)) != 0) environment.emplace_back(*e);
    }
    environment.emplace_back(std::string(kPlatform) + "offscreen");
    return environment;
}

// Null-terminated pointers to the strings, as posix_spawn takes them.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& s : strings) list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

// Starts the program with the environment, its output to its log, and waits
// for it; returns the seconds from spawn to exit, or -1 when it could not be
// started or did not exit with status 0 (its log is then shown).
double timeRun(const Launch& launch, char* const* environment) {
    std::filesystem::remove(launch.png);
    std::vector<std::string> argv{launch.program};
    argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argvPointers = pointers(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, launch.program.c_str(), &actions, nullptr,
                                    argvPointers.data(), environment);
    int status = 0;
    const bool exited = spawned == 0 && ::waitpid(child, &status, 0) == child;
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);

    if (exited && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return std::chrono::duration<double>(end - start).count();
    }
    std::cerr << launch.program << " failed (spawn " << spawned << ", status " << status
              << "); its output:\n"
              << std::ifstream(launch.log).rdbuf() << '\n';
    return -1.0;
}

// Whether the PNG exists, reads as an image and has more than one colour.
bool writtenAndNotBlank(const std::string& path) {
    const QImage image(QString::fromStdString(path), "PNG");
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) return true;
        }
    }
    return false;
}

void BM_StartupToFirstPlot(benchmark::State& state) {
    const Launch ours = makeLaunch(ASTRIVO_STARTUP_PROBE, "astrivo");
    const Launch bare = makeLaunch(ASTRIVO_BARE_QT_PROGRAM, "bare_qt");
    std::vector<std::string> environment = offscreenEnvironment();
    const std::vector<char*> environmentPointers = pointers(environment);

    double oursTotal = 0.0, bareTotal = 0.0;
    for (auto _ : state) {
        const double t = timeRun(ours, environmentPointers.data());
        const double baseline = timeRun(bare, environmentPointers.data());
        if (t < 0.0 || baseline < 0.0) {
            state.SkipWithError("a program did not start or did not exit with status 0");
            break;
        }
        oursTotal += t;
        bareTotal += baseline;
        state.SetIterationTime(t);
    }
    const bool firstPlotOk = writtenAndNotBlank(ours.png);
    const bool bareOk = writtenAndNotBlank(bare.png);
    for (const Launch* l : {&ours, &bare}) {
        std::filesystem::remove(l->png);
        std::filesystem::remove(l->log);
    }
    if (bareTotal <= 0.0) return;
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000.0 * oursTotal / n;
    state.counters["bare_qt_ms"] = 1000.0 * bareTotal / n;
    state.counters["ratio"] = oursTotal / bareTotal;
    state.counters["first_plot_ok"] = firstPlotOk ? 1 : 0;
    state.counters["bare_qt_ok"] = bareOk ? 1 : 0;
    if (!firstPlotOk) state.SkipWithError("the first plot's image is missing or blank");
}

BENCHMARK(BM_StartupToFirstPlot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace astrivo
