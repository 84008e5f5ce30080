#pragma once

#include "qt/painter_surface.h"

class QPrinter;

namespace astrivo {

// The drawing surface of a printed page: coordinates are printer units of
// one third of a millimetre from the top-left corner of the printable area,
// scaled to the printer's resolution with the same scale in x and y. Pens
// are one unit wide and fonts keep their size in points.
class PageSurface : public PainterSurface {
  public:
    // Printer units per millimetre of the page.
    static constexpr double kUnitsPerMillimetre = 3.0;

    // Printable width of the printer's page in printer units, truncated.
    static int pageWidthOf(const QPrinter& printer);
    // Printable height of the printer's page in printer units, truncated.
    static int pageHeightOf(const QPrinter& printer);

    // Starts the document and its first page on the printer (not owned) and
    // maps printer units to it; true when painting could begin.
    bool beginPage(QPrinter& printer);
    // Ends the page and the document.
    void endPage();

    void setBackgroundColour(Colour colour) override;
    // Fills the whole printable area with the background colour.
    void clear() override;
    // Sets the font of `points` points on paper, whatever the scale.
    void setFont(std::string_view family, int points) override;
    void setTranslation(int dx, int dy) override;
    // Printable width in printer units while painting, else 0.
    int width() const override;
    // Printable height in printer units while painting, else 0.
    int height() const override;

  private:
    double scale_ = 1.0;  // device pixels per printer unit
    int width_ = 0;
    int height_ = 0;
    QColor background_{Qt::black};
};

}  // namespace astrivo
