#include "headless/headless_image_maker.h"

namespace astrivo {
namespace {

// The target of one kept picture: draws on its recording surface.
class HeadlessImageTarget : public ImageTarget {
  public:
    HeadlessImageTarget(HeadlessImageMaker::Picture& picture, bool writable)
        : picture_(picture), writable_(writable) {}
    DrawingSurface& surface() override { return picture_.surface; }
    bool write() override {
        picture_.written = writable_;
        return writable_;
    }

  private:
    HeadlessImageMaker::Picture& picture_;
    bool writable_;
};

}  // namespace

std::unique_ptr<ImageTarget> HeadlessImageMaker::createImage(ImageFormat format, int width,
                                                             int height, const std::string& path) {
    auto picture = std::make_unique<Picture>();
    picture->format = format;
    picture->path = path;
    picture->surface = RecordingSurface(width, height);
    pictures_.push_back(std::move(picture));
    return std::make_unique<HeadlessImageTarget>(*pictures_.back(), writable_);
}

}  // namespace astrivo
