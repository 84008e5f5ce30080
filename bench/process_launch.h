#pragma once

// Whole-process measures: a program started as a user starts it, timed from
// spawn to exit, with its output kept in a log.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace astrivo::bench {

// A program started by a benchmark: its path and arguments, the PNG it is
// asked to write, the file its output goes to and the folder it runs in
// (empty: the benchmark's own).
struct Launch {
    std::string program;
    std::vector<std::string> arguments;  // after the program's name
    std::string png;
    std::string log;
    std::string folder;
};

// A file in the temporary folder, named for this process.
inline std::string scratchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("astrivo_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// This process's environment with QT_QPA_PLATFORM set to offscreen.
inline std::vector<std::string> offscreenEnvironment() {
    constexpr const char* kPlatform = "QT_QPA_PLATFORM=";
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, kPlatform, std::strlen(kPlatform)) != 0) environment.emplace_back(*e);
    }
    environment.emplace_back(std::string(kPlatform) + "offscreen");
    return environment;
}

// Null-terminated pointers to the strings, as posix_spawn takes them.
inline std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& s : strings) list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

// Starts the program with the environment, its output to its log, and waits
// for it; returns the seconds from spawn to exit, or -1 when it could not be
// started or did not exit with status 0 (its log is then shown).
inline double timeRun(const Launch& launch, char* const* environment) {
    std::filesystem::remove(launch.png);
    std::vector<std::string> argv{launch.program};
    argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argvPointers = pointers(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!launch.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());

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
inline bool writtenAndNotBlank(const std::string& path) {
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

}  // namespace astrivo::bench
