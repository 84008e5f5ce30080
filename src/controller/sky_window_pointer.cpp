#include "controller/sky_window.h"
#include "pointer/nearest_plotted.h"
#include "pointer/view_navigation.h"
#include "sky/identification_text.h"
#include "sky/sky_geometry.h"

namespace astrivo {

// Command 101: carries out the gesture the canvas resolved. A running time
// lapse is stopped by the command handler before this is reached.
void SkyWindow::handlePointerAction() {
    const PointerGesture& gesture = pointer_.pointer();
    switch (gesture.action) {
        case PointerAction::Recentre:
            centreStateOn(state_, scene_.horizon, gesture.releaseSky);
            writeToolbar();
            replot();
            break;
        case PointerAction::ZoomToCircle:
            centreStateOn(state_, scene_.horizon, gesture.pressSky);
            state_.viewAngle = viewAngleWithinLimits(static_cast<float>(
                2.0 * separationAndAngle(gesture.pressSky, gesture.releaseSky).distance));
            writeToolbar();
            replot();
            break;
        case PointerAction::Identify:
            identify(gesture);
            break;
        default:
            break;
    }
}

// Names the star or body of the last plot nearest the press pixel, or the
// sky position under the pointer when nothing is near.
void SkyWindow::identify(const PointerGesture& gesture) {
    // Any star the plot drew may be named: when it drew more than the list
    // holds, the star layer finds those past the list's 3000 as well.
    StarLayer::NearStar drawn{0, kIdentifyRadiusPixels};
    if (lastPlot_.starsDrawn > kMaxPlottedStars) {
        drawn = stars_
                    .nearestDrawnStar(catalog_.stars, lastPlot_.starMagLimit, gesture.pressX,
                                      gesture.pressY, kIdentifyRadiusPixels)
                    .value_or(drawn);
    }
    const int nearest = nearestPlotted(lastPlot_.plotted, gesture.pressX, gesture.pressY,
                                       drawn.index, drawn.distance);
    if (nearest > 0) {
        identifyStar(nearest, gesture.releaseSky, {});
        return;
    }
    const SceneBody* body =
        isPlottedBody(nearest) ? findSceneBody(scene_, plottedBodyIndex(nearest)) : nullptr;
    if (body != nullptr) {
        infoBox_->setInfoText(bodyIdentificationText(state_, scene_, *body));
    } else {
        infoBox_->setInfoText(pointerPositionText(state_, scene_, gesture.releaseSky));
    }
    infoBox_->show();
}

// Highlights star `index` and shows its catalogue record or, after the
// heading, its identification text with the pointer's place.
void SkyWindow::identifyStar(int index, SkyPoint pointer, std::string_view heading) {
    const SkyPoint star = catalog_.stars.starRecord(index);
    canvas_.highlightStar(scene_.map.toMap(star), state_.starStyle);
    if (state_.recordMode == RecordMode::FormattedRecord ||
        state_.recordMode == RecordMode::RawRecord) {
        showStarRecord(index);
        return;
    }
    infoBox_->setInfoText(
        std::string(heading) +
        starIdentificationText(state_, scene_, catalog_.stars.starId(index), star, pointer));
    infoBox_->show();
}

// The catalogue record of star `index`, formatted or raw as the record
// mode says, read from the raw catalogue file.
void SkyWindow::showStarRecord(int index) {
    const int32_t result =
        catalog_.records.showRecord(catalog_.files, catalog_.stars.catalogueMode(), index);
    if (result == -1) {
        infoBox_->setInfoText("Catalog File Not Found");
    } else {
        infoBox_->setInfoText(state_.recordMode == RecordMode::FormattedRecord
                                  ? catalog_.records.formattedRecord()
                                  : catalog_.records.rawRecord());
    }
    infoBox_->show();
}

}  // namespace astrivo
