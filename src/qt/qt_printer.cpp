#include "qt/qt_printer.h"

#include <QPrintDialog>

#include "qt/qt_text.h"

namespace astrivo {

QtPrinter::QtPrinter(QWidget* dialogParent) : dialogParent_(dialogParent) {}

bool QtPrinter::setUp(const std::string& fileName) {
    // Qt's dialog shows the printer's output file as the PDF file to write;
    // a name ending in .pdf also turns the output to PDF, which the dialog
    // then offers first, so a printer chosen before is chosen again.
    const bool toPrinter = printer_.outputFormat() == QPrinter::NativeFormat;
    printer_.setOutputFileName(toQString(fileName));
    if (toPrinter) printer_.setOutputFormat(QPrinter::NativeFormat);
    if (!pdfWithoutDialog_.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfWithoutDialog_);
        return true;
    }
    QPrintDialog dialog(&printer_, dialogParent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::begin(const std::string& title) {
    // A PDF takes the document name as its title.
    printer_.setDocName(toQString(title));
    printer_.setCreator(QStringLiteral("Astrivo"));
    return page_.beginPage(printer_);
}

void QtPrinter::end() {
    page_.endPage();
}

std::string QtPrinter::outputFile() const {
    return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName().toStdString()
                                                          : std::string();
}

}  // namespace astrivo
