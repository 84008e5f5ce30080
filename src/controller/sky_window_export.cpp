#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "chart/page_composition.h"
#include "controller/chart_caption.h"
#include "controller/sky_window.h"
#include "ui/untrusted_link_notice.h"

namespace astrivo {
namespace {

// The formats of the export's file selection, in the order of its filters,
// with the extension each writes.
struct ExportFormat {
    const char* filter;
    const char* extension;
    ImageFormat format;
};
constexpr std::array<ExportFormat, 3> kExportFormats{{
    {"*.png", ".png", ImageFormat::Png},
    {"*.svg", ".svg", ImageFormat::Svg},
    {"*.pdf", ".pdf", ImageFormat::Pdf},
}};

// Whether the name ends in the extension, in any case of letters.
bool endsWith(const std::string& name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    const std::size_t start = name.size() - extension.size();
    for (std::size_t i = 0; i < extension.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[start + i])) != extension[i]) return false;
    }
    return true;
}

// The format a chosen name asks for: its extension's, else the chosen
// filter's, whose extension the name then takes.
ImageFormat formatOfChoice(std::string& name, int filterIndex) {
    for (const ExportFormat& f : kExportFormats) {
        if (endsWith(name, f.extension)) return f.format;
    }
    const bool known = filterIndex >= 0 && filterIndex < static_cast<int>(kExportFormats.size());
    const ExportFormat& chosen = kExportFormats[known ? static_cast<std::size_t>(filterIndex) : 0];
    name += chosen.extension;
    return chosen.format;
}

// A side of `pixels` canvas pixels in device pixels at the ratio, rounded,
// within the sizes an image may have.
int devicePixels(int pixels, double ratio) {
    return std::clamp(static_cast<int>(std::lround(pixels * ratio)), kSmallestImageSide,
                      kLargestImageSide);
}

}  // namespace

void SkyWindow::exportImageFromMenu() {
    if (images_ == nullptr) return;
    FileSelection selection{"Export Image", {}, exportFilter_, "sky.png", {}};
    for (const ExportFormat& f : kExportFormats) selection.filters.emplace_back(f.filter);
    const bool chosen = window_.chooseFileToSave(selection);
    exportFilter_ = selection.filterIndex;
    if (!chosen || selection.name.empty()) return;
    const ImageFormat format = formatOfChoice(selection.name, selection.filterIndex);

    // The size proposed is the pane's in the screen's own pixels.
    const double ratio = canvas_.screenPixelRatio();
    switch (imageSizeDialog_->edit(devicePixels(canvas_.view().width, ratio),
                                   devicePixels(canvas_.view().height, ratio))) {
        case ImageSizeDialog::Answer::Cancelled:
            return;
        case ImageSizeDialog::Answer::BadSize:
            window_.notice("The image's width and height must be whole numbers from 100 to 8000.");
            return;
        case ImageSizeDialog::Answer::Size:
            break;
    }
    exportImage(selection.name, format, imageSizeDialog_->width(), imageSizeDialog_->height());
}

bool SkyWindow::exportImage(const std::string& path, ImageFormat format, int width, int height,
                            ImageCaption caption) {
    const PictureOutcome outcome = writePicture(path, format, width, height, caption);
    switch (outcome.result) {
        case PictureResult::Written:
            return true;
        case PictureResult::NoImage:
            window_.notice("Cannot make an image of that size\n" + path);
            return false;
        case PictureResult::NotWritten:
            window_.notice(outcome.failure == ReplaceFailure::UntrustedLink
                               ? untrustedLinkNotice(path)
                               : "Cannot write the image file\n" + path);
            return false;
    }
    return false;
}

PictureOutcome SkyWindow::writePicture(const std::string& path, ImageFormat format, int width,
                                       int height, ImageCaption caption) {
    std::unique_ptr<ImageTarget> target =
        images_ != nullptr ? images_->createImage(format, width, height, path) : nullptr;
    if (target == nullptr) return {PictureResult::NoImage, ReplaceFailure::None, 0};
    // The image is plotted as the screen's plot is, on its own surface; the
    // screen's plot keeps what the pointer identifies.
    const int paneWidth = canvas_.view().width;
    const int paneHeight = canvas_.view().height;
    PlotResult screenPlot = std::move(lastPlot_);
    const int mapHeight = caption == ImageCaption::InBand ? height - kImageCaptionHeight : height;
    canvas_.setImageSurface(&target->surface());
    canvas_.setSize(width, mapHeight);
    plot(PlotTarget::Image);
    if (caption == ImageCaption::InBand) {
        finishImage(target->surface(), width, mapHeight, state_.colourScheme,
                    chartCaption(state_, novas_));
    }
    canvas_.setImageSurface(nullptr);
    canvas_.selectSurface(SkyCanvas::Surface::Buffer);
    canvas_.setSize(paneWidth, paneHeight);
    lastPlot_ = std::move(screenPlot);

    if (const ReplaceFailure failure = target->write(); failure != ReplaceFailure::None) {
        return {PictureResult::NotWritten, failure, target->writeError()};
    }
    showStatus("Wrote " + path);
    return {PictureResult::Written, ReplaceFailure::None, 0};
}

}  // namespace astrivo
