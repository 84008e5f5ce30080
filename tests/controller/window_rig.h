#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controller/sky_window.h"
#include "core/display_preferences.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_image_maker.h"
#include "headless/headless_printer.h"
#include "headless/recording_surface.h"
#include "ui/window_tables.h"

namespace astrivo::testing {

// A sky window on the headless window system, started in a scratch working
// folder that holds the chosen shipped data files. Scripts (file choices,
// dialog answers) can be set before start().
class WindowRig {
  public:
    explicit WindowRig(const std::vector<std::string>& dataFiles = {"BS_catalog_cond.dat",
                                                                    "ConLines.dat", "ConNames.dat",
                                                                    "StarNames.dat"}) {
        namespace fs = std::filesystem;
        folder_ =
            fs::temp_directory_path() / ("astrivo_window_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const std::string& name : dataFiles) {
            fs::copy_file(fs::path(ASTRIVO_DATADIR) / name, folder_ / name);
        }
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }

    ~WindowRig() {
        sky.reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Runs the start-up sequence, printing on `otherPrinter` when one is
    // given, looking for missing data files in `dataFolders`, with the
    // desktop's display preferences.
    SkyWindow& start(Printer* otherPrinter = nullptr,
                     const std::vector<std::string>& dataFolders = {},
                     const DisplayPreferences& preferences = {}) {
        Printer* device = otherPrinter != nullptr ? otherPrinter : &printer;
        sky = std::make_unique<SkyWindow>(
            window, dialogs, CanvasSurfaces{&screen, &buffer, device, 600, 500, &images}, "None",
            dataFolders, preferences, StartUpPlot::Draw, [this] { return clockReading(); });
        return *sky;
    }

    // From the next plot on (the start-up plot too, before start()), every
    // plot on the screen takes `duration` by the window's clock; at first
    // they take no time at all.
    void reportPlotsTaking(std::chrono::milliseconds duration) { plotDuration_ = duration; }

    // Number of times a plot has been copied to the window so far.
    int screenPlots() const {
        int copies = 0;
        for (const SurfaceCall& call : screen.calls()) copies += call.op == SurfaceOp::CopyFrom;
        return copies;
    }

    const std::filesystem::path& folder() const { return folder_; }

    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost dialogs;
    RecordingSurface screen{600, 500};
    RecordingSurface buffer{1600, 1200};
    HeadlessPrinter printer;  // an A4 page of 630 x 891 printer units
    HeadlessImageMaker images;
    std::unique_ptr<SkyWindow> sky;

  private:
    // The window reads its clock before and after drawing: each reading
    // moves on by the plot's duration.
    std::chrono::steady_clock::time_point clockReading() {
        now_ += plotDuration_;
        return now_;
    }

    std::chrono::milliseconds plotDuration_{0};
    std::chrono::steady_clock::time_point now_{};
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace astrivo::testing
