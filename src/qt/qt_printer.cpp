#include "qt/qt_printer.h"

#include <QPrintDialog>

#include "qt/qt_text.h"

namespace astrivo {

QtPrinter::QtPrinter(QWidget* dialogParent) : dialogParent_(dialogParent) {}

bool QtPrinter::setUp(const std::string& fileName) {
    printer_.setDocName(toQString(fileName));
    if (!pdfWithoutDialog_.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfWithoutDialog_);
        return true;
    }
    QPrintDialog dialog(&printer_, dialogParent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::begin(const std::string& title) {
    // The document name was the proposed file name while the dialog ran; a
    // PDF takes it as its title.
    printer_.setDocName(toQString(title));
    printer_.setCreator(QStringLiteral("Astrivo"));
    return page_.beginPage(printer_);
}

void QtPrinter::end() {
    page_.endPage();
}

}  // namespace astrivo
