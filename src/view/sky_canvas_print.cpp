/*
 * Connects the canvas to a printer device: its page becomes the printer surface, and a document
 * begins only after the set-up with the fixed file name succeeds.
 */
#include "platform/printer.h"
#include "view/sky_canvas.h"

namespace astrivo {
namespace {

// The output file name every printer set-up is given.
constexpr const char* kPrintFileName = "test.ps";

}  // namespace

void SkyCanvas::setPrinter(Printer* printer) {
    printerDevice_ = printer;
    if (printer == nullptr) return;
    // This is checked before printer_ is replaced, so a canvas already drawing on the printer
    // surface moves on to the new page.
    const bool printerIsCurrent = surface_ == printer_;
    printer_ = &printer->pageSurface();
    if (printerIsCurrent) surface_ = printer_;
}

bool SkyCanvas::beginPrint(const std::string& title) {
    if (printerDevice_ == nullptr || !printerDevice_->setUp(kPrintFileName)) return false;
    return printerDevice_->begin(title);
}

void SkyCanvas::endPrint() {
    if (printerDevice_ != nullptr) printerDevice_->end();
}

}  // namespace astrivo
