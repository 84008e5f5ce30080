#include "qt/qt_printer.h"

#include <QPrintDialog>

namespace astrivo {

QtPrinter::QtPrinter(QWidget* dialogParent) : dialogParent_(dialogParent) {}

bool QtPrinter::setUp(const std::string& fileName) {
    printer_.setDocName(QString::fromStdString(fileName));
    if (!pdfWithoutDialog_.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfWithoutDialog_);
        return true;
    }
    QPrintDialog dialog(&printer_, dialogParent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::begin() {
    return page_.beginPage(printer_);
}

void QtPrinter::end() {
    page_.endPage();
}

}  // namespace astrivo
