/*
 * Builds each dialog as a ControlDialog over the host's parent with the caption converted to a
 * QString, and returns it wrapped in a caller-owned QtDialog.
 */
#include "qt/qt_dialog_host.h"

#include "qt/qt_controls.h"
#include "qt/qt_dialog.h"

namespace astrivo {

std::unique_ptr<Dialog> QtDialogHost::createDialog(const std::string& caption,
                                                   std::span<const CommandObject> controls,
                                                   DialogHandler& handler) {
    return std::make_unique<QtDialog>(
        new ControlDialog(parent_, toQString(caption), controls, handler));
}

}  // namespace astrivo
