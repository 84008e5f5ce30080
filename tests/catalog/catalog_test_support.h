#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/progress_reporter.h"

namespace astrivo::catalog_test {

// A fresh, empty folder for one test's files, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("astrivo_catalog_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Absolute path of a file in the folder.
    std::string file(std::string_view name) const { return (path_ / name).string(); }

    // Writes the bytes to a file in the folder and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const {
        const std::string path = file(name);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        return path;
    }

    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

// A progress reporter that records every percentage and reports a cancel
// from the given report on (1 = the first report; 0 = never); `onReport`,
// when set, runs at every report.
class ScriptedProgress : public ProgressReporter {
  public:
    explicit ScriptedProgress(int cancelAtReport = 0) : cancelAtReport_(cancelAtReport) {}
    void setProgress(int percent) override {
        reports.push_back(percent);
        if (onReport) onReport();
    }
    int isRunning() override {
        const bool cancelled =
            cancelAtReport_ > 0 && static_cast<int>(reports.size()) >= cancelAtReport_;
        return cancelled ? 0 : 1;
    }

    std::vector<int> reports;
    std::function<void()> onReport;

  private:
    int cancelAtReport_;
};

}  // namespace astrivo::catalog_test
