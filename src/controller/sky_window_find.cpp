#include "controller/sky_window.h"
#include "pointer/found_view_angle.h"
#include "pointer/view_navigation.h"
#include "sky/identification_text.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"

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
// info box headed by the name it was found by.
void SkyWindow::showFound(const FoundObject& found) {
    SkyPoint place = found.place;
    if (found.kind == FoundKind::Body) {
        scene_ = computeScene(state_, bodies_);
        const BodyRecord record = bodies_.bodyRecord(found.body);
        place = {static_cast<float>(record.ra), static_cast<float>(record.dec), 0.0f};
        centreOnBody(state_, scene_, found.body);
    } else {
        // A catalogue place, carried onto the map (of date with precise
        // positions in GeoView).
        place = mapFrameOf(state_).toMap(place);
        centreStateOn(state_, place);
    }
    state_.viewAngle =
        foundViewAngle(found, catalog_.references, mapFrameOf(state_), place, state_.viewAngle,
                       canvas_.view().width, canvas_.view().height);
    replot();
    switch (found.kind) {
        case FoundKind::Star:
            identifyStar(found.starIndex, place, found.name + "\n");
            break;
        case FoundKind::Body:
            canvas_.highlightBody(place);
            infoBox_->setInfoText(
                bodyIdentificationText(state_, found.body, bodies_.bodyRecord(found.body)));
            infoBox_->show();
            break;
        default:
            infoBox_->setInfoText(namedPlaceText(state_, found.name, place));
            infoBox_->show();
            break;
    }
    if (state_.viewMode != ViewMode::Geo) return;
    double altitude = 0.0, azimuth = 0.0;
    equatorialToAltAz(state_.latitude, state_.longitude, state_.julianDate, place.ra, place.dec,
                      altitude, azimuth);
    if (altitude < 0.0) showStatus(found.name + " is below the horizon");
}

}  // namespace astrivo
