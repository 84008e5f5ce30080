#include "state/sky_window.h"
#include "view/identification_text.h"
#include "view/nearest_plotted.h"

namespace astrivo {

// Command 101: carries out the gesture the canvas resolved. A running time
// lapse is stopped by the command handler before this is reached.
void SkyWindow::handlePointerAction() {
    const PointerGesture& gesture = canvas_.pointer();
    switch (gesture.action) {
        case Recentre:
            centreViewOn(gesture.releaseSky);
            writeToolbar();
            replot();
            break;
        case ZoomToCircle:
            centreViewOn(gesture.pressSky);
            state_.viewAngle = static_cast<float>(
                2.0 * engine_.separationAndAngle(gesture.pressSky, gesture.releaseSky).distance);
            writeToolbar();
            replot();
            break;
        case Identify:
            identify(gesture);
            break;
        default:
            break;
    }
}

// GeoView keeps its centre as altitude and azimuth, SkyView as right
// ascension and declination.
void SkyWindow::centreViewOn(SkyPoint p) {
    if (state_.viewMode == GeoView) {
        engine_.equatorialToAltAz(state_.latitude, state_.longitude, state_.julianDate, p.ra, p.dec,
                                  state_.centreAlt, state_.centreAz);
    } else {
        state_.centreDec = p.dec;
        state_.setCentreRa(p.ra);
    }
}

// Names the star or body of the last plot nearest the press pixel, or the
// sky position under the pointer when nothing is near.
void SkyWindow::identify(const PointerGesture& gesture) {
    const int nearest = nearestPlotted(plotted_, engine_, gesture.pressX, gesture.pressY);
    if (nearest > 0) {
        const SkyPoint star = catalog_.stars.starRecord(nearest);
        canvas_.highlightStar(star, state_.starStyle);
        if (state_.recordMode == 1 || state_.recordMode == 2) {
            showStarRecord(nearest);
            return;
        }
        infoBox_->setInfoText(starIdentificationText(
            state_, engine_, catalog_.stars.starId(nearest), star, gesture.releaseSky));
    } else if (isPlottedBody(nearest)) {
        const int body = plottedBodyIndex(nearest);
        infoBox_->setInfoText(
            bodyIdentificationText(state_, engine_, body, engine_.bodyRecord(body)));
    } else {
        infoBox_->setInfoText(pointerPositionText(state_, engine_, gesture.releaseSky));
    }
    infoBox_->show();
}

// The catalogue record of star `index`, formatted (record mode 1) or raw
// (record mode 2), read from the raw catalogue file.
void SkyWindow::showStarRecord(int index) {
    const int32_t result =
        catalog_.records.showRecord(catalog_.files, catalog_.stars.catalogueMode(), index);
    if (result == -1) {
        infoBox_->setInfoText("Catalog File Not Found");
    } else {
        infoBox_->setInfoText(state_.recordMode == 1 ? catalog_.records.formattedRecord()
                                                     : catalog_.records.rawRecord());
    }
    infoBox_->show();
}

}  // namespace astrivo
