#pragma once

#include <memory>
#include <string>

#include "core/replace_failure.h"
#include "platform/drawing_surface.h"

namespace astrivo {

// The kinds of picture file the program writes: a PNG image of pixels, and
// SVG and PDF drawings whose lines, symbols and texts stay vectors.
enum class ImageFormat : int {
    Png = 0,
    Svg = 1,
    Pdf = 2,
};

// One picture being drawn for a file: a drawing surface of the size asked
// for, in pixels from its top-left corner, filled with black at first.
class ImageTarget {
  public:
    virtual ~ImageTarget() = default;
    // The surface the picture is drawn on.
    virtual DrawingSurface& surface() = 0;
    // Ends the drawing and puts the picture in the file's place, written
    // whole before it replaces the file. None when written; otherwise why
    // not (WriteFailed also when the picture could not be encoded), and a
    // file of that name stays as it was.
    virtual ReplaceFailure write() = 0;
    // The system's error number (errno) of the last write's failure; 0 after
    // a success and when the failure had none (a picture not encoded).
    virtual int writeError() const = 0;
};

// Makes pictures for files; the window system's part of image export.
class ImageMaker {
  public:
    virtual ~ImageMaker() = default;
    // A picture of width x height pixels in the format, to be written to
    // `path`; null when the window system cannot draw one of that size.
    virtual std::unique_ptr<ImageTarget> createImage(ImageFormat format, int width, int height,
                                                     const std::string& path) = 0;
};

}  // namespace astrivo
