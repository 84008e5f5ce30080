/*
 * Moves the remembered choices in and out. restoreChoices applies each present choice through the
 * paths the commands use: placeObserver clamps the latitude, and chooseColourScheme sets the menu
 * mark and the palette. rememberedChoices fills every field from the current state.
 */
#include "controller/sky_window.h"

namespace astrivo {

void SkyWindow::restoreChoices(const RememberedChoices& choices) {
    if (choices.place) placeObserver(*choices.place);
    if (choices.colourScheme) chooseColourScheme(*choices.colourScheme);
    if (choices.timeLapse) timeLapse_->setStep(*choices.timeLapse);
    if (choices.settingsFile) catalog_.files.setFileName(FileName::Settings, *choices.settingsFile);
}

RememberedChoices SkyWindow::rememberedChoices() const {
    return {ObserverPlace{state_.latitude, state_.longitude}, state_.colourScheme,
            timeLapse_->step(), catalog_.files.fileName(FileName::Settings)};
}

}  // namespace astrivo
