#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "pointer/pointer_readout.h"
#include "pointer/view_navigation.h"

namespace astrivo {

// Command 102: a wheel turn zooms about the pointer, keeping the sky point
// under it where it is; the keys pan by an eighth of the view angle or zoom
// about the centre. Like the zoom commands it takes the command pane's
// entries first (an entry refused leaves the view as it is) and plots
// unless the last plot was slow.
void SkyWindow::handleCanvasNavigation() {
    const CanvasNavigation& navigation = pointer_.navigation();
    const int width = canvas_.view().width;
    const int height = canvas_.view().height;
    if (!readToolbar()) return;
    switch (navigation.key) {
        case CanvasKey::None: {
            const SkyPoint under = canvas_.pixelToSky(navigation.x, navigation.y);
            state_.viewAngle = steppedViewAngle(state_.viewAngle, navigation.wheelNotches);
            // Where no centre keeps the point (far beyond a wide view's
            // edge), the zoom stays about the centre.
            placeSkyPointAt(state_, scene_.horizon, under, navigation.x, navigation.y, width,
                            height);
            break;
        }
        case CanvasKey::Left:
            panView(state_, scene_.horizon, PanDirection::Left, width, height);
            break;
        case CanvasKey::Right:
            panView(state_, scene_.horizon, PanDirection::Right, width, height);
            break;
        case CanvasKey::Up:
            panView(state_, scene_.horizon, PanDirection::Up, width, height);
            break;
        case CanvasKey::Down:
            panView(state_, scene_.horizon, PanDirection::Down, width, height);
            break;
        case CanvasKey::ZoomIn:
            state_.viewAngle = steppedViewAngle(state_.viewAngle, 1);
            break;
        case CanvasKey::ZoomOut:
            state_.viewAngle = steppedViewAngle(state_.viewAngle, -1);
            break;
    }
    writeToolbar();
    autoReplot();
}

// Command 103: the status bar's second field follows the pointer over the
// map shown, and is cleared when the pointer leaves it.
void SkyWindow::showPointerReadout() {
    const PointerHover& hover = pointer_.hover();
    if (!hover.over) {
        window_.setText(cmd::PointerField, "");
        return;
    }
    const ViewGeometry& view = canvas_.view();
    window_.setText(cmd::PointerField,
                    pointerReadoutText(scene_.horizon, canvas_.pixelToSky(hover.x, hover.y),
                                       2.0 * static_cast<double>(view.halfViewAngle)));
}

}  // namespace astrivo
