#include "state/sky_window.h"

namespace astrivo {

void SkyWindow::printSky() {}

}  // namespace astrivo
