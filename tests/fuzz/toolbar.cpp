// libFuzzer program: the command panes' entries as the user may type them.
// The first byte picks the view mode; the rest is split at line breaks into
// the texts of the Alt, Az, GMT, Date and Rot entries. Plot reads them and
// plots the view, which writes the pane again.
#include "core/command_ids.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    if (size < 1) return 0;
    SkyState state;
    state.viewMode = data[0] % 2 == 0 ? ViewMode::Geo : ViewMode::Sky;
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);
    for (int id : {cmd::AltitudeEntry, cmd::AzimuthEntry, cmd::GmtEntry, cmd::DateEntry,
                   cmd::RotationEntry}) {
        const std::size_t end = std::min(typed.find('\n'), typed.size());
        window.type(id, std::string(typed.substr(0, end)));
        typed.remove_prefix(std::min(end + 1, typed.size()));
    }
    readToolbar(state, window);
    fuzz::require(state.viewMode != ViewMode::Geo || state.centreAz >= 0.01,
                  "the azimuth never goes below 0.01");
    fuzz::plotState(state);
    return 0;
}
