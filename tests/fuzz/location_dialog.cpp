// libFuzzer program: the location dialog's latitude and longitude entries
// as the user may type them (the input split at its first line break), then
// a GeoView plot from the place they give, as command 169 does; a refused
// place changes nothing.
#include "ui/location_dialog.h"

#include "core/command_ids.h"
#include "fuzz_support.h"
#include "headless/headless_dialog_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(typed.find('\n'), typed.size());
    HeadlessDialogHost host;
    LocationDialog dialog(host, "None");
    host.scriptModalAnswer(
        {cmd::OkButton,
         {{LocationDialog::kLatitudeId, std::string(typed.substr(0, end))},
          {LocationDialog::kLongitudeId, std::string(typed.substr(std::min(end + 1, size)))}}});
    SkyState state;
    if (!dialog.edit(state.latitude, state.longitude)) {
        // Refused (and cancelled at the next showing): the place stays.
        fuzz::require(dialog.latitude() == state.latitude && dialog.longitude() == state.longitude,
                      "a refused place changes nothing");
        return 0;
    }
    fuzz::require(dialog.latitude() >= -90.0f && dialog.latitude() <= 90.0f &&
                      dialog.longitude() >= -180.0f && dialog.longitude() <= 180.0f,
                  "an accepted place is on the Earth");
    state.latitude = dialog.latitude();
    state.longitude = dialog.longitude();
    fuzz::plotState(state);
    return 0;
}
