#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "controller/sky_window.h"
#include "ui/untrusted_link_notice.h"
#include "view/page_composition.h"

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

}  // namespace

void SkyWindow::exportImageFromMenu() {
    if (images_ == nullptr) return;
    FileSelection selection{"Export Image", {}, exportFilter_, "sky.png", {}};
    for (const ExportFormat& f : kExportFormats) selection.filters.emplace_back(f.filter);
    const bool chosen = window_.chooseFileToSave(selection);
    exportFilter_ = selection.filterIndex;
    if (!chosen || selection.name.empty()) return;
    const ImageFormat format = formatOfChoice(selection.name, selection.filterIndex);

    switch (imageSizeDialog_->edit(canvas_.view().width, canvas_.view().height)) {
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

bool SkyWindow::exportImage(const std::string& path, ImageFormat format, int width, int height) {
    std::unique_ptr<ImageTarget> target =
        images_ != nullptr ? images_->createImage(format, width, height + kImageCaptionHeight, path)
                           : nullptr;
    if (target == nullptr) {
        window_.notice("Cannot make an image of that size\n" + path);
        return false;
    }
    // The image is plotted as the screen's plot is, on its own surface; the
    // screen's plot keeps what the pointer identifies.
    const int paneWidth = canvas_.view().width;
    const int paneHeight = canvas_.view().height;
    PlotResult screenPlot = std::move(lastPlot_);
    canvas_.setImageSurface(&target->surface());
    canvas_.setSize(width, height);
    plot(PlotTarget::Image);
    finishImage(target->surface(), width, height, state_.colourScheme, pageCaption(state_));
    canvas_.setImageSurface(nullptr);
    canvas_.selectSurface(SkyCanvas::Surface::Buffer);
    canvas_.setSize(paneWidth, paneHeight);
    lastPlot_ = std::move(screenPlot);

    if (const ReplaceFailure failure = target->write(); failure != ReplaceFailure::None) {
        window_.notice(failure == ReplaceFailure::UntrustedLink
                           ? untrustedLinkNotice(path)
                           : "Cannot write the image file\n" + path);
        return false;
    }
    return true;
}

}  // namespace astrivo
