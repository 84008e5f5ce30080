#include "controller/sky_window.h"
#include "pointer/found_view_angle.h"
#include "pointer/view_navigation.h"
#include "sky/identification_text.h"
#include "sky/sky_scene.h"

namespace astrivo {

// Command Find: asks for a name or number until the user names an object
// or cancels.
void SkyWindow::findFromDialog() {
    const FoundObject found = findDialog_->ask();
    if (found.kind != FoundKind::None) showFound(found);
}

bool SkyWindow::findObject(std::string_view text) {
    const FoundObject found = findIndex_.find(text);
    if (found.kind == FoundKind::None) return false;
    showFound(found);
    return true;
}

// Centres the view on the object (a body at its place now) with a view
// angle that shows it (a constellation's whole figure), plots, and
// identifies it: the star or body marked, the identification text in the
// info box headed by the name it was found by. Its place on the map, the
// centring and the horizon test go through the scene, as the plot draws it.
void SkyWindow::showFound(const FoundObject& found) {
    scene_ = computeFramedScene(state_, bodies_);
    SkyPoint place = found.place;
    if (found.kind == FoundKind::Body) {
        if (const SceneBody* body = findSceneBody(scene_, found.body)) {
            place = {static_cast<float>(body->ra), static_cast<float>(body->dec), 0.0f};
        }
        centreOnBody(state_, scene_, found.body);
    } else {
        // A catalogue place, carried onto the map (of date with precise
        // positions in GeoView).
        place = scene_.map.toMap(place);
        centreStateOn(state_, scene_.horizon, place);
    }
    state_.viewAngle =
        foundViewAngle(found, catalog_.references, scene_.map, place, state_.viewAngle,
                       canvas_.view().width, canvas_.view().height);
    replot();
    const SceneBody* body =
        found.kind == FoundKind::Body ? findSceneBody(scene_, found.body) : nullptr;
    switch (found.kind) {
        case FoundKind::Star:
            identifyStar(found.starIndex, place, found.name + "\n");
            break;
        case FoundKind::Body:
            canvas_.highlightBody(place);
            if (body != nullptr)
                infoBox_->setInfoText(bodyIdentificationText(state_, scene_, *body));
            infoBox_->show();
            break;
        default:
            infoBox_->setInfoText(namedPlaceText(state_, scene_, found.name, place));
            infoBox_->show();
            break;
    }
    if (state_.viewMode != ViewMode::Geo) return;
    if (horizonPlace(scene_.horizon, place).altitude < 0.0)
        showStatus(found.name + " is below the horizon");
}

}  // namespace astrivo
