#include "qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "controller/window_rig.h"
#include "core/command_ids.h"
#include "qt_application.h"
#include "qt_test_helpers.h"

namespace astrivo {
namespace {

class QtPrinterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    // An A4 page with the given margin on every side, in millimetres.
    static void setA4(QtPrinter& printer, double marginMm) {
        printer.device().setPageSize(QPageSize(QPageSize::A4));
        printer.device().setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                        QPageLayout::Millimeter);
    }

    static QByteArray readAll(const std::filesystem::path& path) {
        QFile file(QString::fromStdString(path.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

struct PageCase {
    double marginMm;
    int width, height;  // printer units
};

TEST_F(QtPrinterTest, PageUnitsAreThirdsOfAMillimetreOfThePrintableArea) {
    const PageCase cases[] = {{0.0, 630, 891}, {10.0, 570, 831}, {15.0, 540, 801}};
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.marginMm);
        QtPrinter printer;
        setA4(printer, c.marginMm);
        EXPECT_EQ(printer.pageWidth(), c.width);
        EXPECT_EQ(printer.pageHeight(), c.height);
    }
}

TEST_F(QtPrinterTest, ThePageMapsPrinterUnitsWithOneScaleAndKeepsFontsInPoints) {
    QtPrinter printer;
    setA4(printer, 0.0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("page.pdf");
    printer.skipDialogAndPrintTo(pdf);
    ASSERT_TRUE(printer.setUp("test.ps"));
    ASSERT_TRUE(printer.begin("Page"));
    auto& page = static_cast<PageSurface&>(printer.pageSurface());
    EXPECT_EQ(page.width(), 630);
    EXPECT_EQ(page.height(), 891);

    // Device pixels per printer unit: the resolution over 3 units per millimetre.
    const double scale = printer.device().resolution() / 76.2;
    page.setTranslation(115, 100);
    const QTransform t = page.painter().worldTransform();
    EXPECT_DOUBLE_EQ(t.m11(), scale);
    EXPECT_DOUBLE_EQ(t.m22(), scale);
    EXPECT_DOUBLE_EQ(t.m12(), 0.0);
    EXPECT_DOUBLE_EQ(t.dx(), 115 * scale);
    EXPECT_DOUBLE_EQ(t.dy(), 100 * scale);
    page.setFont("Arial", 10);
    EXPECT_NEAR(page.painter().font().pointSizeF() * scale, 10.0, 1e-3);

    printer.end();
    EXPECT_EQ(page.width(), 0);
    EXPECT_FALSE(page.painter().isActive());
    EXPECT_TRUE(QFile::exists(pdf));
}

// The dialog proposes the file name given for printing to a PDF file.
TEST_F(QtPrinterTest, TheDialogCancelledIsASetUpNotConfirmed) {
    QtPrinter printer;
    QString shown;
    testing::answerNextModal([&shown](QWidget* modal) {
        for (const QLineEdit* entry : modal->findChildren<QLineEdit*>()) {
            if (entry->text().endsWith(QStringLiteral(".pdf"))) shown = entry->text();
        }
        static_cast<QDialog*>(modal)->reject();
    });
    EXPECT_FALSE(printer.setUp("/work/folder/sky-2026-12-17.pdf"));
    EXPECT_EQ(printer.device().outputFileName(), "/work/folder/sky-2026-12-17.pdf");
    EXPECT_EQ(shown, "/work/folder/sky-2026-12-17.pdf");
}

TEST_F(QtPrinterTest, PrintingTheViewWritesAOnePagePdf) {
    testing::WindowRig rig;
    QtPrinter printer;
    setA4(printer, 0.0);
    const std::filesystem::path pdf = rig.folder() / "sky.pdf";
    printer.skipDialogAndPrintTo(QString::fromStdString(pdf.string()));
    SkyWindow& sky = rig.start(&printer);
    sky.canvas().onResize(600, 400);

    rig.window.issueCommand(cmd::Print);

    const QByteArray bytes = readAll(pdf);
    ASSERT_GT(bytes.size(), 1000);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/Type /Page\n"), 1);
    EXPECT_EQ(printer.pageSurface().width(), 0);  // the job has ended
    EXPECT_EQ(sky.state().colourScheme,
              ColourScheme::Normal);  // The status bar names the file written.
    EXPECT_EQ(rig.window.statusText(), "Wrote " + pdf.string());
}

// Runs a command and returns what it wrote on its standard output.
std::string outputOf(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
        ::pclose(pipe);
    }
    return out;
}

// The page as a person sees it: the PDF rasterised by poppler's pdftoppm at
// 72 dots per inch, so that a millimetre is 72 / 25.4 pixels. On an A4 page
// with 10 mm margins (570 x 831 printer units) and a 600 x 400 canvas the
// map fills the width less 5 mm either side: the frame's corners lie at
// units (15, 15) and (554, 374) of the printable area, and the caption's
// two lines end at 389 and 404 (their descenders 5 units lower).
TEST_F(QtPrinterTest, ThePrintedPageShowsNothingOutsideTheFrameButTheCaptionUnderIt) {
    testing::WindowRig rig;
    QtPrinter printer;
    setA4(printer, 10.0);
    const std::filesystem::path pdf = rig.folder() / "sky.pdf";
    printer.skipDialogAndPrintTo(QString::fromStdString(pdf.string()));
    SkyWindow& sky = rig.start(&printer);
    sky.canvas().onResize(600, 400);
    rig.window.issueCommand(cmd::Print);

    const std::filesystem::path picture = rig.folder() / "page";
    ASSERT_EQ(std::system(("pdftoppm -r 72 -gray -singlefile '" + pdf.string() + "' '" +
                           picture.string() + "'")
                              .c_str()),
              0);
    const QImage page(QString::fromStdString(picture.string() + ".pgm"));
    ASSERT_EQ(page.size(), QSize(595, 842));

    const auto pixels = [](double units) { return (10.0 + units / 3.0) * 72.0 / 25.4; };
    const double slack = 2.0;  // a line's antialiased edge
    const double left = pixels(15) - slack, right = pixels(554) + slack;
    const double top = pixels(15) - slack, bottom = pixels(374) + slack;
    const double captionBottom = pixels(409) + slack;
    int stray = 0, map = 0, caption = 0, captionRight = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) >= 250) continue;
            const bool across = x >= left && x <= right;
            if (across && y >= top && y <= bottom) {
                ++map;
            } else if (across && y > bottom && y <= captionBottom) {
                ++caption;
                captionRight = std::max(captionRight, x);
            } else {
                ++stray;
            }
        }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(map, 8000);
    EXPECT_GT(caption, 200);
    EXPECT_GT(captionRight, (left + right) / 2);  // the caption is there in full width

    // The document's title names the program, the view and its instant.
    char title[96];
    const SkyState& s = sky.state();
    std::snprintf(title, sizeof title,
                  "Title:           Astrivo \u2014 GeoView %04d-%02d-%02d %02d:%02d UT\n", s.year,
                  s.month, s.day, static_cast<int>(s.hour), static_cast<int>(s.minute));
    EXPECT_NE(outputOf("pdfinfo '" + pdf.string() + "'").find(title), std::string::npos)
        << outputOf("pdfinfo '" + pdf.string() + "'");
}

TEST_F(QtPrinterTest, AnOutputFileThatCannotBeWrittenPrintsNothing) {
    testing::WindowRig rig;
    QtPrinter printer;
    const std::filesystem::path pdf = rig.folder() / "no" / "such" / "folder.pdf";
    printer.skipDialogAndPrintTo(QString::fromStdString(pdf.string()));
    SkyWindow& sky = rig.start(&printer);
    const std::string status = rig.window.statusText();

    rig.window.issueCommand(cmd::Print);

    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(rig.window.statusText(), status);
    EXPECT_EQ(sky.canvas().view().width, 600);
}

}  // namespace
}  // namespace astrivo
