#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headless/recording_surface.h"
#include "platform/image_target.h"

namespace astrivo {

// An image maker for tests: every picture asked for is kept with its format,
// size and path, drawn on a RecordingSurface, and "written" with the result
// the test scripts (success at first).
class HeadlessImageMaker : public ImageMaker {
  public:
    // A picture as it was asked for and drawn.
    struct Picture {
        ImageFormat format = ImageFormat::Png;
        std::string path;
        RecordingSurface surface{1, 1};
        bool written = false;  // write() was called and succeeded
    };

    std::unique_ptr<ImageTarget> createImage(ImageFormat format, int width, int height,
                                             const std::string& path) override;

    // Sets what later writes give (None: they succeed) and the system's
    // error number of their failure.
    void setWriteFailure(ReplaceFailure failure, int error = 0) {
        writeFailure_ = failure;
        writeError_ = error;
    }
    // Every picture asked for so far, in order.
    const std::vector<std::unique_ptr<Picture>>& pictures() const { return pictures_; }

  private:
    std::vector<std::unique_ptr<Picture>> pictures_;
    ReplaceFailure writeFailure_ = ReplaceFailure::None;
    int writeError_ = 0;
};

}  // namespace astrivo
