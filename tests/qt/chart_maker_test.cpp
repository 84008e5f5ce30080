#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chart/page_composition.h"
#include "controller/run_unprivileged.h"
#include "controller/sky_window.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "qt/qimage_surface.h"
#include "qt/qt_image_maker.h"
#include "qt_application.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;

// What a run of the chart maker left: its exit status and its two streams.
struct ChartRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int lineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// A scratch folder below /tmp that every user can enter; the chart maker
// runs in it without a display.
class ChartMakerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    ChartRun chart(const std::string& arguments) const {
        const std::string command = "cd '" + folder_.path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY " ASTRIVO_CHART_PROGRAM
                                    " " +
                                    arguments + " >out.txt 2>err.txt";
        ChartRun run;
        const int status = std::system(command.c_str());
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = readFile(folder_.path() / "out.txt");
        run.err = readFile(folder_.path() / "err.txt");
        return run;
    }
    fs::path file(const std::string& name) const { return folder_.path() / name; }

    testing::FolderOpenToAll folder_{"astrivo_chart_maker"};
};

// The sky window's plot of the chart maker's default view at an instant, at
// that size and in the Classic style, with precise positions as the chart
// maker and the desktop's first start have them, through the window's own
// path.
QImage windowPlot(int width, int height) {
    HeadlessCommandWindow window(skyWindowLayout(), "None");
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QImageSurface screen(width, height);
    QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    SkyWindow sky(window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, width, height},
                  "None", {ASTRIVO_DATADIR},
                  DisplayPreferences{.chartStyle = ChartStyle::Classic, .precisePositions = true});
    SkyState& s = sky.state();
    s.year = 1999;
    s.month = 11;
    s.day = 1;
    s.hour = 0.0;
    s.minute = 1.0 / 60.0;
    sky.replot();
    return screen.image()->copy();
}

// The picture is exactly the size asked for: the map above the caption's
// band of kImageCaptionHeight pixels.
TEST_F(ChartMakerTest, ThePngIsTheWindowsPlotPixelForPixelWithTheCaptionBelow) {
    const ChartRun run =
        chart("--time 1999-11-01T00:00:01Z --style classic --size 480x396 -o geo.png");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QImage picture(QString::fromStdString(file("geo.png").string()));
    ASSERT_EQ(picture.width(), 480);
    ASSERT_EQ(picture.height(), 396);
    ASSERT_EQ(396 - kImageCaptionHeight, 360);
    const QImage plot = windowPlot(480, 360);
    int differing = 0;
    std::string where;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 480; ++x) {
            if (picture.pixel(x, y) == plot.pixel(x, y)) continue;
            if (++differing <= 5) {
                where += " (" + std::to_string(x) + "," + std::to_string(y) + ") " +
                         std::to_string(picture.pixel(x, y)) + "/" +
                         std::to_string(plot.pixel(x, y));
            }
        }
    }
    EXPECT_EQ(differing, 0) << where;
    // Ink in both lines of the band: the view, then the instant and place.
    for (const auto& [top, bottom] : {std::pair{360, 378}, std::pair{378, 396}}) {
        int captionInk = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 480; ++x) captionInk += picture.pixel(x, y) != qRgb(0, 0, 0);
        }
        EXPECT_GT(captionInk, 100) << top;
    }
}

// --size is the whole picture, with the caption or (--no-caption) without;
// the map alone is the window's plot at the whole size.
TEST_F(ChartMakerTest, ThePictureIsExactlyTheSizeAsked) {
    struct Case {
        const char* options;
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"--size 600x500", "a.png", 600, 500},
        {"--size 100x100", "b.png", 100, 100},
        {"--size 1280x675 --no-caption", "c.png", 1280, 675},
        {"--size 333x777", "d.svg", 333, 777},
        {"--size 480x360 --no-caption --style classic", "e.png", 480, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const ChartRun run =
            chart(std::string("--time 1999-11-01T00:00:01Z ") + c.options + " -o " + c.name);
        ASSERT_EQ(run.status, 0) << run.err;
        const QString path = QString::fromStdString(file(c.name).string());
        if (std::string(c.name).ends_with(".svg")) {
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            EXPECT_EQ(svg.viewBox(), QRect(0, 0, c.width, c.height));
            EXPECT_NE(readFile(file(c.name)).find(" UT  Lat 42.33 N  Long 83.05 W"),
                      std::string::npos);
        } else {
            EXPECT_EQ(QImage(path).size(), QSize(c.width, c.height));
        }
    }
    // Without the caption the whole picture is the map, pixel for pixel.
    const QImage alone(QString::fromStdString(file("e.png").string()));
    EXPECT_EQ(alone.convertToFormat(QImage::Format_RGB32),
              windowPlot(480, 360).convertToFormat(QImage::Format_RGB32));
}

// A picture that cannot be written says why in the system's words, one
// lower-case line, status 1; the window's notices keep their own wording.
TEST_F(ChartMakerTest, APictureNotWrittenSaysWhy) {
    std::ofstream(file("plain.txt")) << "a file, not a folder";
    fs::create_symlink("/dev/full", file("full.png"));
    struct Case {
        const char* output;
        const char* err;
    };
    const Case cases[] = {
        {"no-such-folder/a.png",
         "astrivo-chart: cannot write the picture \"no-such-folder/a.png\": No such file or "
         "directory\n"},
        {"plain.txt/a.png",
         "astrivo-chart: cannot write the picture \"plain.txt/a.png\": Not a directory\n"},
        // A device is never written: the picture replaces regular files only.
        {"full.png", "astrivo-chart: cannot write the picture \"full.png\": not a regular file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const ChartRun run = chart(std::string("--time 1999-11-01T00:00:01Z -o ") + c.output);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
    }
}

// Export Image's three formats from the window on Qt: a PNG of the size,
// an SVG that parses and holds the labels and the caption as text, with
// the lines as vectors, and a PDF of one page.
TEST_F(ChartMakerTest, ExportImageWritesAllThreeFormatsFromTheWindow) {
    HeadlessCommandWindow window(skyWindowLayout(), "None");
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QtImageMaker images;
    QImageSurface screen(600, 500);
    QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    SkyWindow sky(window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, 600, 500, &images},
                  "None", {ASTRIVO_DATADIR});
    sky.state().showConNames = 1;
    sky.replot();
    ASSERT_TRUE(sky.exportImage(file("a.png").string(), ImageFormat::Png, 300, 250));
    ASSERT_TRUE(sky.exportImage(file("a.svg").string(), ImageFormat::Svg, 300, 250));
    ASSERT_TRUE(sky.exportImage(file("a.pdf").string(), ImageFormat::Pdf, 300, 250));
    EXPECT_TRUE(window.notices().empty());

    const QImage png(QString::fromStdString(file("a.png").string()));
    EXPECT_EQ(png.size(), QSize(300, 250));

    QSvgRenderer svg(QString::fromStdString(file("a.svg").string()));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 300, 250));
    const std::string svgText = readFile(file("a.svg"));
    EXPECT_NE(svgText.find(">S<"), std::string::npos);  // the compass's south
    EXPECT_NE(svgText.find("View Center:RA="), std::string::npos);
    EXPECT_NE(svgText.find("<polyline"), std::string::npos);  // lines stay vectors
    EXPECT_EQ(svgText.find("<image"), std::string::npos);

    const std::string pdf = readFile(file("a.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const std::string info =
        "pdfinfo '" + file("a.pdf").string() + "' > '" + file("info.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(info.c_str()), 0);
    const std::string pdfInfo = readFile(file("info.txt"));
    int pages = 0;
    ASSERT_NE(pdfInfo.find("\nPages:"), std::string::npos) << pdfInfo;
    EXPECT_EQ(std::sscanf(pdfInfo.c_str() + pdfInfo.find("\nPages:"), "\nPages: %d", &pages), 1);
    EXPECT_EQ(pages, 1);
}

// A folder that takes no new file and a picture its user may not write: the
// chart maker ends with status 1 and the old picture stays as it was,
// nothing new beside it. The user "nobody"
// may not reach the build tree (a clone in a folder closed to others), so a
// copy of the program runs, and the data files it reads lie in the folder.
TEST_F(ChartMakerTest, AnUnwritableOutputLeavesTheOldFileWhole) {
    testing::FolderOpenToAll programFolder{"astrivo_chart_program"};
    const fs::path program = programFolder.path() / "astrivo-chart";
    fs::copy_file(ASTRIVO_CHART_PROGRAM, program);
    fs::permissions(program, fs::perms(0755));
    for (const char* name : {"BS_catalog_cond.dat", "BS_catalog.dat", "ConLines.dat",
                             "ConNames.dat", "StarNames.dat"}) {
        fs::copy_file(fs::path(ASTRIVO_DATADIR) / name, file(name));
        fs::permissions(file(name), fs::perms(0644));
    }
    const fs::path old = file("old.png");
    std::ofstream(old) << "the old picture";
    fs::permissions(old, fs::perms(0644));
    const auto entries = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = entries();
    fs::permissions(folder_.path(), fs::perms(0555));
    const std::string command = "cd '" + folder_.path().string() +
                                "' && env -u DISPLAY HOME=/tmp '" + program.string() +
                                "' --time 1999-11-01T00:00:01Z -o old.png 2>/dev/null";
    const int result = testing::runUnprivileged([&] {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    });
    fs::permissions(folder_.path(), fs::perms(0755));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(old), "the old picture");
    EXPECT_EQ(entries(), before);
}

// A link another user planted in a shared folder (sticky, writable by all,
// as /tmp) under the output's name is not followed: status 1, one line that
// says so, and the file it names stays as it was; nothing is made where a
// dangling one points.
TEST_F(ChartMakerTest, AnOutputLinkPlantedInASharedFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "SKIPPED LOUDLY: links of another user need root";
    const testing::FolderOpenToAll away{"astrivo_chart_away"};
    const fs::path precious = away.path() / "precious";
    std::ofstream(precious) << "root's file";
    fs::permissions(folder_.path(), fs::perms(01777));
    for (const fs::path& target : {precious, away.path() / "not-yet"}) {
        SCOPED_TRACE(target.string());
        fs::remove(file("chart.png"));
        fs::create_symlink(target, file("chart.png"));
        ASSERT_EQ(::lchown(file("chart.png").c_str(), 65534, 65534), 0);
        const ChartRun run = chart("--time 1999-11-01T00:00:01Z -o chart.png");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "astrivo-chart: a link made by another user in a shared folder was not "
                  "followed: \"chart.png\"; nothing was written\n");
        EXPECT_TRUE(fs::is_symlink(file("chart.png")));
    }
    EXPECT_EQ(readFile(precious), "root's file");
    EXPECT_FALSE(fs::exists(away.path() / "not-yet"));
}

// Settings files that hold no settings, a file of endless bytes, a sparse
// file of 100 GB and values out of range end with status 1 and one line
// naming the file, without reading the large ones whole and without a chart.
TEST_F(ChartMakerTest, AnUnusableSettingsFileIsStatusOneNamingIt) {
    std::string random(4096, '\0');
    unsigned seed = 2026;
    for (char& c : random) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    std::ofstream(file("random.sky"), std::ios::binary) << random;
    std::ofstream(file("sparse.sky"), std::ios::binary) << "ZaraDevoSettings\n1\n2\n";
    fs::resize_file(file("sparse.sky"), std::uintmax_t{100} << 30);
    std::ofstream(file("latitude.sky"), std::ios::binary) << "ZaraDevoSettings\n1e20\n-83\n";
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"random.sky", "not a settings file"},
        {"/proc/self/pagemap", "larger than a settings file can be"},
        {"sparse.sky", "larger than a settings file can be"},
        {"latitude.sky", "latitude 1e20 is not within -90 to 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ChartRun run = chart("--settings " + c.path + " -o a.png");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_EQ(
            run.err.rfind(
                "astrivo-chart: cannot read the settings file \"" + c.path + "\": " + c.reason, 0),
            0u)
            << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(file("a.png")));
    }
}

TEST_F(ChartMakerTest, UsageErrorsTakeOneLineAndStatusTwoFailuresStatusOne) {
    struct Case {
        const char* arguments;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"--lat 100 -o a.png", 2, "astrivo-chart: bad value \"100\" for --lat"},
        {"--fov", 2, "astrivo-chart: option --fov needs a value"},
        {"--bogus -o a.png", 2, "astrivo-chart: unknown option \"--bogus\""},
        {"-o a.gif", 2, "astrivo-chart: unknown output type \"a.gif\""},
        {"--catalog tycho -o a.png", 1, "cannot open the data file \"/tmp/astrivo_chart_maker"},
        {"--catalog tycho -o a.png", 1, "/tyc_main_cond.dat\" (build it from the published "},
        {"--catalog hipparcos -o a.png", 1,
         "/hip_main_cond.dat\" (build it from the published hip_main.dat in the window: "
         "Cat \u2192 Util \u2192 Build hip_Cond_cond.dat, into the working folder)\n"},
        {"--list-bodies -o a.png", 2,
         "astrivo-chart: --list-bodies prints the listing and writes no picture: leave out -o\n"},
        {"--settings none.sky -o a.png", 1,
         "astrivo-chart: cannot read the settings file \"none.sky\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ChartRun run = chart(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.err.rfind("astrivo-chart: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(file("a.png")));
    }
    const ChartRun version = chart("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "astrivo-chart " ASTRIVO_VERSION "\n");
    const ChartRun help = chart("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--list-bodies"), std::string::npos);
    const ChartRun bodies = chart("--list-bodies --time 1999-11-01T00:00:01Z");
    EXPECT_EQ(bodies.status, 0);
    EXPECT_EQ(bodies.out.rfind("Topocentric Planet Positions:\n", 0), 0u);
}

// Standard output on a full disk: every printing action ends with status 1
// and one line that gives the system's reason, nothing else.
TEST_F(ChartMakerTest, OutputThatCannotBeWrittenEndsWithStatusOne) {
    for (const char* arguments :
         {"--help", "--version", "--list-bodies --time 1999-11-01T00:00:01Z",
          "--list-bodies --csv --time 2003-08-27T10:00Z"}) {
        SCOPED_TRACE(arguments);
        const std::string command = "cd '" + folder_.path().string() +
                                    "' && env -u DISPLAY " ASTRIVO_CHART_PROGRAM " " + arguments +
                                    " >/dev/full 2>err.txt";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(readFile(file("err.txt")),
                  "astrivo-chart: cannot write to standard output: No space left on device\n");
    }
}

}  // namespace
}  // namespace astrivo
