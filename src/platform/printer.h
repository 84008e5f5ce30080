#pragma once

#include <string>

#include "platform/drawing_surface.h"

namespace astrivo {

// A printer for one-page print jobs. The page is measured in printer units
// of one third of a millimetre of the printable area, with equal scales in x
// and y; its drawing surface takes a translation. A job runs set-up, begin,
// drawing on the page surface, end.
class Printer {
  public:
    virtual ~Printer() = default;

    // Runs the printer set-up (the user chooses a printer or an output file),
    // proposing the path `fileName` for output to a file; returns true when
    // the user confirms, false when the set-up is cancelled.
    virtual bool setUp(const std::string& fileName) = 0;
    // Starts the document, titled `title`, and its first page on the printer
    // chosen in the last set-up; returns false when printing cannot begin.
    virtual bool begin(const std::string& title) = 0;
    // Ends the page and the document; does nothing when no job has begun.
    virtual void end() = 0;
    // The path of the file the job of the last set-up prints to; empty when
    // it goes to a printer.
    virtual std::string outputFile() const = 0;

    // Returns the printable width of the page in printer units (three per millimetre).
    virtual int pageWidth() const = 0;
    // Returns the printable height of the page in printer units (three per millimetre).
    virtual int pageHeight() const = 0;
    // Returns the page's drawing surface, in printer units from the top-left
    // corner of the printable area; it draws only between begin() and end().
    virtual DrawingSurface& pageSurface() = 0;
};

}  // namespace astrivo
