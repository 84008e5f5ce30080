#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "ui/image_size_dialog.h"
#include "view/page_composition.h"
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
// name, by its ending or by the filter, gives its picture at the size of
// the dialog, with the map plotted as on the screen and the print caption
// in the band below it. The screen keeps its plot.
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
        EXPECT_EQ(picture.surface.height(), 200 + kImageCaptionHeight);
        const std::vector<std::string> texts = textsOf(picture.surface);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), pageCaption(sky.state()));
        EXPECT_NE(std::find(texts.begin(), texts.end(), "S"), texts.end());  // the compass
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
// the same order, as the plot of the buffer at that size.
TEST(ExportImageTest, TheMapIsDrawnWithTheScreensCalls) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.buffer.forget();
    sky.replot();
    std::vector<SurfaceCall> screenCalls = rig.buffer.calls();
    ASSERT_TRUE(sky.exportImage("a.png", ImageFormat::Png, 600, 500));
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
    EXPECT_EQ(rig.images.pictures()[0]->surface.height(), 8000 + kImageCaptionHeight);
    ASSERT_EQ(rig.window.notices().size(), 5u);
    EXPECT_EQ(rig.window.notices()[4], "Cannot write the image file\nb.pdf");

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

// The size dialog shows the pane's size first.
TEST(ExportImageTest, TheSizeDialogStartsAtThePanesSize) {
    WindowRig rig;
    rig.start();
    rig.window.scriptFileChoice({"a.png", 0});
    rig.dialogs.scriptModalAnswer(ModalAnswer{cmd::OkButton, {}});
    rig.window.issueCommand(cmd::ExportImage);
    ASSERT_EQ(rig.images.pictures().size(), 1u);
    EXPECT_EQ(rig.images.pictures()[0]->surface.width(), 600);
    EXPECT_EQ(rig.images.pictures()[0]->surface.height(), 500 + kImageCaptionHeight);
}

}  // namespace
}  // namespace astrivo
