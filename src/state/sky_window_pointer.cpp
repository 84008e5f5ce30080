#include "state/sky_window.h"

namespace astrivo {

void SkyWindow::handlePointerAction() {}

}  // namespace astrivo
