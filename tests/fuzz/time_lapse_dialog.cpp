// libFuzzer program: the time-lapse dialog's four entries as the user may
// type them (the input split at line breaks), then the timer period and
// three steps of the time lapse with the step they give, each written to
// the GeoView pane, as "Time Lapse..." and its ticks do.
#include "ui/time_lapse_dialog.h"

#include "controller/time_control.h"
#include "core/command_ids.h"
#include "fuzz_support.h"
#include "headless/headless_dialog_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    std::string_view typed(reinterpret_cast<const char*>(data), size);
    ModalAnswer answer{cmd::OkButton, {}};
    for (int id : {TimeLapseDialog::kDaysId, TimeLapseDialog::kHoursId, TimeLapseDialog::kMinutesId,
                   TimeLapseDialog::kSecondsId}) {
        const std::size_t end = std::min(typed.find('\n'), typed.size());
        answer.typed.emplace_back(id, std::string(typed.substr(0, end)));
        typed.remove_prefix(std::min(end + 1, typed.size()));
    }
    HeadlessDialogHost host;
    TimeLapseDialog dialog(host, "None");
    host.scriptModalAnswer(answer);
    // A refused entry shows the dialog again, where no answer is scripted:
    // the step stays as it was (0 days, 0 hours, 1 minute, 0 seconds).
    if (!dialog.edit()) {
        fuzz::require(dialog.stepDays() == 0.0f && dialog.stepHours() == 0.0f &&
                          dialog.stepMinutes() == 1.0f && dialog.intervalSeconds() == 0.0f,
                      "a refused step keeps the one before");
    }

    SkyState state;
    state.timeLapsePeriodMs = timeLapsePeriodMs(dialog.intervalSeconds());
    fuzz::require(state.timeLapsePeriodMs >= 200, "the timer period is at least 200 ms");
    state.timeLapseStepDays =
        timeLapseStepDays(dialog.stepDays(), dialog.stepHours(), dialog.stepMinutes());
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    const Novas novas;
    state.julianDate = 2451545.0;
    for (int tick = 0; tick < 3; ++tick) {
        stepTime(state, novas, state.timeLapseStepDays);
        writeToolbar(state, window);
    }
    fuzz::plotState(state);
    return 0;
}
