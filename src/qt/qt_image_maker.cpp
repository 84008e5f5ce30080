#include "qt/qt_image_maker.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "catalog/replacement_file.h"
#include "chart/sky_canvas.h"
#include "qt/painter_surface.h"
#include "qt/qimage_surface.h"

namespace astrivo {
namespace {

// Resolution of the vector pictures: the screen's pixels to the inch, so
// fonts in points take as many pixels as on a plain screen.
constexpr int kVectorDotsPerInch = 96;

// Qt turns a PNG's quality into zlib's compression level as
// (100 - quality) * 9 / 91: 85 is level 1, the fastest that still packs.
// A sky chart's wide dark areas keep its file about one and a half times
// the default level's size, written in about a third of the time.
constexpr int kPngQuality = 85;

// Puts the bytes in the file's place; why not, the old file whole, when
// not, with the system's error number in `error` (0 after a success).
ReplaceFailure replaceFile(const std::string& path, const QByteArray& bytes, int& error) {
    ReplacementFile file;
    error = 0;
    if (file.open(path) && file.write(bytes.constData(), static_cast<std::size_t>(bytes.size())) &&
        file.commit()) {
        return ReplaceFailure::None;
    }
    error = file.error();
    return file.failure();
}

// A PNG: drawn on an image in memory, encoded when written. The image is
// at least as large as the canvas's off-screen buffer and cut to the size
// when written: Qt clips a line running off an image at the image's edge,
// which moves its last pixels, so only a drawing on an image of the
// buffer's extent has the very pixels of the screen's plot.
class PngTarget : public ImageTarget {
  public:
    PngTarget(int width, int height, std::string path)
        : surface_(std::max(width, SkyCanvas::kBufferWidth),
                   std::max(height, SkyCanvas::kBufferHeight)),
          width_(width),
          height_(height),
          path_(std::move(path)) {}
    DrawingSurface& surface() override { return surface_; }
    // False when the image could not be had (too large for the memory).
    bool allocated() const { return !surface_.image()->isNull(); }
    ReplaceFailure write() override {
        surface_.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return ReplaceFailure::WriteFailed;
        QImageWriter writer(&buffer, "PNG");
        writer.setQuality(kPngQuality);
        if (!writer.write(surface_.image()->copy(0, 0, width_, height_))) {
            return ReplaceFailure::WriteFailed;
        }
        return replaceFile(path_, bytes, error_);
    }
    int writeError() const override { return error_; }

  private:
    QImageSurface surface_;
    int width_;
    int height_;
    std::string path_;
    int error_ = 0;
};

// An SVG or a PDF: a vector drawing recorded into memory by its generator.
class VectorTarget : public ImageTarget {
  public:
    VectorTarget(ImageFormat format, int width, int height, std::string path)
        : path_(std::move(path)) {
        buffer_.setBuffer(&bytes_);
        buffer_.open(QIODevice::WriteOnly);
        if (format == ImageFormat::Svg) {
            auto svg = std::make_unique<QSvgGenerator>();
            svg->setOutputDevice(&buffer_);
            svg->setSize(QSize(width, height));
            svg->setViewBox(QRect(0, 0, width, height));
            svg->setResolution(kVectorDotsPerInch);
            svg->setTitle(QStringLiteral("Astrivo"));
            device_ = std::move(svg);
        } else {
            auto pdf = std::make_unique<QPdfWriter>(&buffer_);
            pdf->setResolution(kVectorDotsPerInch);
            pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf->setPageSize(QPageSize(
                QSizeF(width * 72.0 / kVectorDotsPerInch, height * 72.0 / kVectorDotsPerInch),
                QPageSize::Point, QString(), QPageSize::ExactMatch));
            pdf->setTitle(QStringLiteral("Astrivo"));
            pdf->setCreator(QStringLiteral("Astrivo"));
            device_ = std::move(pdf);
        }
        began_ = surface_.begin(device_.get());
    }
    DrawingSurface& surface() override { return surface_; }
    ReplaceFailure write() override {
        if (!began_) return ReplaceFailure::WriteFailed;
        surface_.end();
        buffer_.close();
        return bytes_.isEmpty() ? ReplaceFailure::WriteFailed : replaceFile(path_, bytes_, error_);
    }
    int writeError() const override { return error_; }
    bool began() const { return began_; }

  private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPaintDevice> device_;
    PainterSurface surface_;
    std::string path_;
    bool began_ = false;
    int error_ = 0;
};

}  // namespace

std::unique_ptr<ImageTarget> QtImageMaker::createImage(ImageFormat format, int width, int height,
                                                       const std::string& path) {
    if (width < 1 || height < 1) return nullptr;
    if (format == ImageFormat::Png) {
        auto png = std::make_unique<PngTarget>(width, height, path);
        if (!png->allocated()) return nullptr;
        return png;
    }
    auto vector = std::make_unique<VectorTarget>(format, width, height, path);
    if (!vector->began()) return nullptr;
    return vector;
}

}  // namespace astrivo
