/*
 * Keeps each image asked for as a Picture owned by the maker, with a recording surface of the
 * asked size, and hands back a target that draws on that picture. The target copies the maker's
 * write result when it is created, so setWriteFailure affects only images created afterwards.
 */
#include "headless/headless_image_maker.h"

namespace astrivo {
namespace {

// The target of one kept picture: draws on its recording surface.
class HeadlessImageTarget : public ImageTarget {
  public:
    HeadlessImageTarget(HeadlessImageMaker::Picture& picture, ReplaceFailure writeFailure,
                        int writeError)
        : picture_(picture), writeFailure_(writeFailure), writeError_(writeError) {}
    DrawingSurface& surface() override { return picture_.surface; }
    ReplaceFailure write() override {
        // The picture counts as written only when the scripted result is success.
        picture_.written = writeFailure_ == ReplaceFailure::None;
        return writeFailure_;
    }
    int writeError() const override {
        // An error number is reported only on failure; success always gives 0.
        return writeFailure_ == ReplaceFailure::None ? 0 : writeError_;
    }

  private:
    HeadlessImageMaker::Picture& picture_;
    ReplaceFailure writeFailure_;
    int writeError_;
};

}  // namespace

std::unique_ptr<ImageTarget> HeadlessImageMaker::createImage(ImageFormat format, int width,
                                                             int height, const std::string& path) {
    auto picture = std::make_unique<Picture>();
    picture->format = format;
    picture->path = path;
    picture->surface = RecordingSurface(width, height);
    // Each Picture lives in its own allocation, so the reference held by the target stays valid as
    // the vector grows.
    pictures_.push_back(std::move(picture));
    return std::make_unique<HeadlessImageTarget>(*pictures_.back(), writeFailure_, writeError_);
}

}  // namespace astrivo
