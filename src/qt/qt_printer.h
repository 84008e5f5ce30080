#pragma once

#include <QPrinter>
#include <QString>

#include "platform/printer.h"
#include "qt/page_surface.h"

class QWidget;

namespace astrivo {

// The printer of the Qt backend: Qt's print dialog as the set-up, where the
// user picks a system printer or prints to a PDF file, and a page measured
// in printer units of one third of a millimetre.
class QtPrinter : public Printer {
  public:
    // A printer at high resolution whose dialog opens over `dialogParent`
    // (may be null).
    explicit QtPrinter(QWidget* dialogParent = nullptr);

    // Shows the print dialog proposing the file name for printing to a PDF
    // file; a printer stays chosen when the last job went to one. True when
    // accepted.
    bool setUp(const std::string& fileName) override;
    // Titles the document (the title a PDF file shows), then begins it.
    bool begin(const std::string& title) override;
    void end() override;
    std::string outputFile() const override;
    int pageWidth() const override { return PageSurface::pageWidthOf(printer_); }
    int pageHeight() const override { return PageSurface::pageHeightOf(printer_); }
    DrawingSurface& pageSurface() override { return page_; }

    // The Qt printer, for page set-up the dialog does not cover.
    QPrinter& device() { return printer_; }
    // For tests without a display: later set-ups skip the dialog and
    // confirm printing to the PDF file at `path`.
    void skipDialogAndPrintTo(const QString& path) { pdfWithoutDialog_ = path; }

  private:
    QPrinter printer_{QPrinter::HighResolution};
    PageSurface page_;
    QWidget* dialogParent_;
    QString pdfWithoutDialog_;
};

}  // namespace astrivo
