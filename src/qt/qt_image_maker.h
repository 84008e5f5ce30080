#pragma once

#include "platform/image_target.h"

namespace astrivo {

// Makes pictures with Qt: a PNG from a 32-bit image, an SVG through Qt's SVG
// generator and a one-page PDF through its PDF writer, both vector, at 96
// pixels to the inch. Each picture is drawn in memory and written through a
// replacement file, so a failed write leaves the old file whole.
class QtImageMaker : public ImageMaker {
  public:
    std::unique_ptr<ImageTarget> createImage(ImageFormat format, int width, int height,
                                             const std::string& path) override;
};

}  // namespace astrivo
