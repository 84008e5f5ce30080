#pragma once

// Shared pieces of the libFuzzer programs: the scratch file each input is
// written to, a progress reporter that never cancels, and a plot of a sky
// state, so that values a reader lets through are also drawn and shown.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "catalog/catalog_set.h"
#include "chart/plot_pipeline.h"
#include "chart/sky_canvas.h"
#include "core/sky_state.h"
#include "headless/headless_command_window.h"
#include "platform/drawing_surface.h"
#include "platform/progress_reporter.h"
#include "sky/body_table.h"
#include "support/quiet_plot_host.h"
#include "support/silent_progress.h"
#include "ui/toolbar.h"
#include "ui/window_tables.h"

namespace astrivo::fuzz {

// Stops the run as a finding when a reader broke one of its promises.
inline void require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// A file of this process in the temporary folder, named after the reader.
inline std::string scratchFile(const char* reader) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("astrivo_fuzz_" + std::string(reader) + "_" +
                                                  std::to_string(static_cast<long>(::getpid())));
    return path.string();
}

// Replaces the file's contents with the bytes; false when it cannot be written.
inline bool writeFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

// Returns the file's contents (empty when it cannot be read).
inline std::string readFile(const std::string& path) {
    std::string text;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return text;
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
        text.append(chunk, got);
    }
    std::fclose(in);
    return text;
}

using testing::QuietHost;

// A drawing surface that only counts what is drawn on it: the fuzz programs
// plot thousands of times a second and need no record of the calls.
class CountingSurface : public DrawingSurface {
  public:
    CountingSurface(int width, int height) : width_(width), height_(height) {}
    void setBackgroundColour(Colour) override {}
    void clear() override {}
    void setPen(Colour) override {}
    void setBrush(Colour) override {}
    void setFont(std::string_view, int) override {}
    void drawPoint(int, int) override { ++drawn; }
    void drawLine(int, int, int, int) override { ++drawn; }
    void drawEllipse(int, int, int, int) override { ++drawn; }
    void drawRectangle(int, int, int, int) override { ++drawn; }
    void drawText(int, int, std::string_view) override { ++drawn; }
    void drawRubberEllipse(int, int, int, int) override { ++drawn; }
    void copyFrom(const DrawingSurface&) override {}
    void setTranslation(int, int) override {}
    void setClip(int, int, int, int) override {}
    void clearClip() override {}
    void setSmooth(bool) override {}
    void setPenWidth(double) override {}
    void drawPolylines(const std::vector<std::vector<SurfacePoint>>&) override { ++drawn; }
    void fillRegion(const std::vector<std::vector<SurfacePoint>>&) override { ++drawn; }
    void fillDisc(int, int, float, Colour) override { ++drawn; }
    void drawPlainText(int, int, std::string_view) override { ++drawn; }
    int textHeight() const override { return 0; }
    int textWidth(std::string_view) const override { return 0; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    long drawn = 0;  // shapes and texts drawn so far

  private:
    int width_;
    int height_;
};

// A store holding a handful of stars spread over the sky, built once.
inline CatalogSet& fewStars() {
    static CatalogSet* store = [] {
        auto* made = new CatalogSet;
        const std::string path = scratchFile("few_stars");
        std::string lines;
        for (int i = 0; i < 48; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "%4d %5.2f %8.5f %7.4f     \n", i + 1, -1.0 + (i % 8),
                          i * 7.5, -80.0 + (i % 17) * 10.0);
            lines += line;
        }
        writeFile(path, reinterpret_cast<const uint8_t*>(lines.data()), lines.size());
        made->files.setFileName(FileName::BrightStarCondensed, path);
        testing::SilentProgress progress;
        made->stars.load(Catalogue::BrightStar, made->files, progress);
        std::remove(path.c_str());
        return made;
    }();
    return *store;
}

// Plots the sky state with a handful of stars on a 600 x 500 canvas and
// writes the toolbar of a headless window, as the sky window does after a
// settings load, a toolbar Plot or a dialog's OK. The canvas, the body table and
// the window are made once; every plot sets the whole view anew.
inline void plotState(SkyState& state) {
    struct Plotter {
        CountingSurface screen{600, 500};
        CountingSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
        CountingSurface printer{630, 891};
        SkyCanvas canvas{&screen, &buffer, &printer};
        StarLayer stars{canvas};
        BodyTable bodies;
        HeadlessCommandWindow window{skyWindowLayout(), "None"};
    };
    static Plotter* plotter = [] {
        auto* made = new Plotter;
        made->canvas.setSize(600, 500);
        return made;
    }();
    QuietHost host;
    const SkyScene scene = prepareView(state, fewStars().stars, plotter->bodies);
    writeToolbar(state, plotter->window);
    plotSky({state, fewStars(), scene, plotter->canvas, plotter->stars, host}, PlotTarget::Screen);
}

}  // namespace astrivo::fuzz
