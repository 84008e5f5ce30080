#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "chart/page_composition.h"
#include "core/command_ids.h"
#include "ui/image_size_dialog.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::WindowRig;

// The texts drawn on a picture, in order.
std::vector<std::string> textsOf(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const SurfaceCall& call : surface.calls()) {
        if (call.op == SurfaceOp::Text) texts.push_back(call.text);
    }
    return texts;
}

ModalAnswer sizeAnswer(const std::string& width, const std::string& height) {
    return ModalAnswer{cmd::OkButton,
                       {{ImageSizeDialog::kWidthId, width}, {ImageSizeDialog::kHeightId, height}}};
}

// Export Image: the save selection offers the three formats; each chosen
// name, by its ending or by the filter, gives its picture at exactly the
// size of the dialog, with the map plotted as on the screen and the print
// caption's two lines in the band at its foot. The screen keeps its plot;
// the status bar names the file written.
TEST(ExportImageTest, WritesEachFormatAtTheSizeAskedWithTheCaption) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    struct Case {
        const char* name;
        int filter;
        ImageFormat format;
        const char* path;
    };
    const Case cases[] = {
        {"chart.png", 0, ImageFormat::Png, "chart.png"},
        {"chart.SVG", 0, ImageFormat::Svg, "chart.SVG"},
        {"chart", 2, ImageFormat::Pdf, "chart.pdf"},
        {"chart", 1, ImageFormat::Svg, "chart.svg"},
    };
    const int screenPlotsBefore = rig.screenPlots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.window.scriptFileChoice({c.name, c.filter});
        rig.dialogs.scriptModalAnswer(sizeAnswer("320", " 200 "));
        rig.window.issueCommand(cmd::ExportImage);
        ASSERT_FALSE(rig.images.pictures().empty());
        const HeadlessImageMaker::Picture& picture = *rig.images.pictures().back();
        EXPECT_EQ(picture.format, c.format);
        EXPECT_EQ(picture.path, c.path);
        EXPECT_TRUE(picture.written);
        EXPECT_EQ(picture.surface.width(), 320);
        EXPECT_EQ(picture.surface.height(), 200);
        const std::vector<std::string> texts = textsOf(picture.surface);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], pageCaption(sky.state()));
        EXPECT_NE(texts.back().find(" UT  Lat 42.33 N  Long 83.05 W"), std::string::npos)
            << texts.back();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "S"), texts.end());  // the compass
        EXPECT_EQ(rig.window.statusText(), std::string("Wrote ") + c.path);
    }
    const FileRequest& request = rig.window.fileRequests().back();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.selection.filters, (std::vector<std::string>{"*.png", "*.svg", "*.pdf"}));
    EXPECT_EQ(rig.images.pictures().size(), 4u);
    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(rig.screenPlots(), screenPlotsBefore);
    EXPECT_EQ(sky.canvas().view().width, 600);
    EXPECT_EQ(sky.canvas().view().height, 500);
}

// The map of the picture is the screen's plot: the same drawing calls, in
// the same order, as the plot of the buffer at that size (the picture is as
// much taller as its caption band).
TEST(ExportImageTest, TheMapIsDrawnWithTheScreensCalls) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.buffer.forget();
    sky.replot();
    std::vector<SurfaceCall> screenCalls = rig.buffer.calls();
    ASSERT_TRUE(sky.exportImage("a.png", ImageFormat::Png, 600, 500 + kImageCaptionHeight));
    std::vector<SurfaceCall> imageCalls = rig.images.pictures().back()->surface.calls();
    ASSERT_GT(imageCalls.size(), screenCalls.size());
    imageCalls.resize(screenCalls.size());
    ASSERT_EQ(imageCalls.size(), screenCalls.size());
    for (std::size_t i = 0; i < screenCalls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(imageCalls[i].op, screenCalls[i].op);
        EXPECT_EQ(imageCalls[i].a, screenCalls[i].a);
        EXPECT_EQ(imageCalls[i].b, screenCalls[i].b);
        EXPECT_EQ(imageCalls[i].text, screenCalls[i].text);
        if (imageCalls[i].op != screenCalls[i].op) break;
    }
}

// A cancelled selection or size writes nothing and says nothing; a size out
// of range and a failed write each say so in a notice.
TEST(ExportImageTest, CancelBadSizeAndFailedWrite) {
    WindowRig rig;
    rig.start();
    rig.window.issueCommand(cmd::ExportImage);  // no file chosen
    rig.window.scriptFileChoice({"a.png", 0});
    rig.dialogs.scriptModalAnswer(ModalAnswer{cmd::CancelButton, {}});
    rig.window.issueCommand(cmd::ExportImage);
    EXPECT_TRUE(rig.images.pictures().empty());
    EXPECT_TRUE(rig.window.notices().empty());

    for (const auto& [width, height] : std::vector<std::pair<std::string, std::string>>{
             {"99", "500"}, {"600", "8001"}, {"6OO", "500"}, {"600.5", "500"}}) {
        rig.window.scriptFileChoice({"a.png", 0});
        rig.dialogs.scriptModalAnswer(sizeAnswer(width, height));
        rig.window.issueCommand(cmd::ExportImage);
    }
    EXPECT_TRUE(rig.images.pictures().empty());
    ASSERT_EQ(rig.window.notices().size(), 4u);
    EXPECT_EQ(rig.window.notices()[0],
              "The image's width and height must be whole numbers from 100 to 8000.");

    rig.images.setWriteFailure(ReplaceFailure::WriteFailed);
    rig.window.scriptFileChoice({"b.pdf", 0});
    rig.dialogs.scriptModalAnswer(sizeAnswer("100", "8000"));
    rig.window.issueCommand(cmd::ExportImage);
    ASSERT_EQ(rig.images.pictures().size(), 1u);
    EXPECT_EQ(rig.images.pictures()[0]->surface.height(), 8000);
    ASSERT_EQ(rig.window.notices().size(), 5u);
    EXPECT_EQ(rig.window.notices()[4], "Cannot write the image file\nb.pdf");
    EXPECT_EQ(rig.window.statusText().find("Wrote"), std::string::npos);

    // A link another user planted in a shared folder is named as such.
    rig.images.setWriteFailure(ReplaceFailure::UntrustedLink);
    rig.window.scriptFileChoice({"/tmp/c.png", 0});
    rig.dialogs.scriptModalAnswer(sizeAnswer("100", "100"));
    rig.window.issueCommand(cmd::ExportImage);
    ASSERT_EQ(rig.window.notices().size(), 6u);
    EXPECT_EQ(rig.window.notices()[5],
              "A Link Made by Another User in a Shared Folder Was Not Followed:\n/tmp/c.png\n"
              "Nothing Was Written");
}

// The size dialog shows the pane's size first, in the screen's own pixels:
// a pane of 853 x 450 at a scale of 1.5 shows 1280 x 675 of them.
TEST(ExportImageTest, TheSizeDialogStartsAtThePanesSizeInDevicePixels) {
    struct Case {
        double ratio;
        int paneWidth, paneHeight;
        int width, height;
    };
    const Case cases[] = {
        {1.0, 600, 500, 600, 500},
        {1.5, 853, 450, 1280, 675},
        {2.0, 640, 480, 1280, 960},
        // Within the sizes a picture may have.
        {2.0, 4500, 40, 8000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        WindowRig rig;
        rig.screen.setPixelRatio(c.ratio);
        SkyWindow& sky = rig.start();
        sky.canvas().onResize(c.paneWidth, c.paneHeight);
        rig.window.scriptFileChoice({"a.png", 0});
        rig.dialogs.scriptModalAnswer(ModalAnswer{cmd::OkButton, {}});
        rig.window.issueCommand(cmd::ExportImage);
        ASSERT_EQ(rig.images.pictures().size(), 1u);
        EXPECT_EQ(rig.images.pictures()[0]->surface.width(), c.width);
        EXPECT_EQ(rig.images.pictures()[0]->surface.height(), c.height);
    }
}

// The picture is exactly the size asked for: with the caption the map takes
// all but the band at the foot, without it the whole picture.
TEST(ExportImageTest, ThePictureIsTheSizeAskedWithOrWithoutTheCaption) {
    struct Case {
        int width, height;
        ImageCaption caption;
        int mapHeight;
    };
    const Case cases[] = {
        {600, 500, ImageCaption::InBand, 500 - kImageCaptionHeight},
        {100, 100, ImageCaption::InBand, 100 - kImageCaptionHeight},
        {1280, 675, ImageCaption::None, 675},
        {300, 8000, ImageCaption::None, 8000},
    };
    WindowRig rig;
    SkyWindow& sky = rig.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_TRUE(sky.exportImage("m.png", ImageFormat::Png, c.width, c.height, c.caption));
        const RecordingSurface& picture = rig.images.pictures().back()->surface;
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        // The band, when there is one, is filled from the map's foot to the
        // picture's.
        const std::vector<SurfaceCall>& calls = picture.calls();
        const bool band = std::any_of(calls.begin(), calls.end(), [&](const SurfaceCall& call) {
            return call.op == SurfaceOp::Rectangle && call.b == c.mapHeight && call.c == c.width &&
                   call.d == kImageCaptionHeight;
        });
        EXPECT_EQ(band, c.caption == ImageCaption::InBand);
        const std::vector<std::string> texts = textsOf(picture);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), pageCaption(sky.state())) != texts.end(),
                  c.caption == ImageCaption::InBand);
        EXPECT_EQ(sky.canvas().view().height, 500);  // the pane's again
    }
}

// A picture not written says why: the failure and the system's error number.
TEST(ExportImageTest, APictureNotWrittenGivesTheSystemsReason) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.images.setWriteFailure(ReplaceFailure::WriteFailed, ENOSPC);
    const PictureOutcome full = sky.writePicture("a.png", ImageFormat::Png, 300, 200);
    EXPECT_EQ(full.result, PictureResult::NotWritten);
    EXPECT_EQ(full.failure, ReplaceFailure::WriteFailed);
    EXPECT_EQ(full.error, ENOSPC);
    rig.images.setWriteFailure(ReplaceFailure::None);
    const PictureOutcome written = sky.writePicture("a.png", ImageFormat::Png, 300, 200);
    EXPECT_EQ(written.result, PictureResult::Written);
    EXPECT_EQ(written.error, 0);
    EXPECT_TRUE(rig.window.notices().empty());  // writePicture leaves the telling to its caller
}

}  // namespace
}  // namespace astrivo
