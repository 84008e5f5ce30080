#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/dialog_host.h"

namespace astrivo {

// Sides of an exported image, in pixels.
inline constexpr int kSmallestImageSide = 100;
inline constexpr int kLargestImageSide = 8000;

// True when both sides lie within kSmallestImageSide..kLargestImageSide.
constexpr bool isImageSize(int width, int height) {
    return width >= kSmallestImageSide && width <= kLargestImageSide &&
           height >= kSmallestImageSide && height <= kLargestImageSide;
}

// The modal dialog that asks for the size of an exported image: width and
// height in pixels.
class ImageSizeDialog : private DialogHandler {
  public:
    static constexpr int kWidthId = 1101;
    static constexpr int kHeightId = 1103;

    // What the user answered.
    enum class Answer {
        Size,       // " OK " with both sides whole numbers within the limits
        BadSize,    // " OK " with a side that is no whole number or beyond the limits
        Cancelled,  // " Cancel "
    };

    // Builds the dialog (hidden) with the window's name as caption.
    ImageSizeDialog(DialogHost& host, const std::string& caption);

    // Shows width and height and waits for a button; on a good size they
    // become the size held.
    Answer edit(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void dialogShown() override;

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
