// libFuzzer program: the desktop's preferences as the preferences file
// gives them, key by key as text (the input's lines, "Group/name=text"),
// decoded as the window decodes them at start; the choices are then taken
// up by a sky window, whose view is plotted after a time-lapse step made
// from them.
// Every value taken lies within its range, what a run would write back reads
// back as itself, and an unchanged run writes nothing.
#include "ui/preference_values.h"

#include "controller/sky_window.h"
#include "controller/time_control.h"
#include "fuzz_support.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "ui/entry_values.h"

namespace {

using namespace astrivo;

// A sky window on the headless window system, built once.
SkyWindow& skyWindow() {
    // Keeps the window, dialog host, surfaces and printer together, so the references SkyWindow
    // holds to them stay valid; members are built in declaration order, so they all exist before
    // sky is built.
    struct Rig {
        HeadlessCommandWindow window{skyWindowLayout(), "None"};
        HeadlessDialogHost dialogs;
        fuzz::CountingSurface screen{600, 500};
        fuzz::CountingSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
        HeadlessPrinter printer;
        SkyWindow sky{window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, 600, 500}};
    };
    // Made with new and never deleted, so one window lasts across every run and each run starts
    // from the choices the previous run left in it.
    static Rig* rig = new Rig;
    return rig->sky;
}

// Widens the float to double before asking the range whether it holds the value.
bool inRange(float value, ValueRange range) {
    return range.holds(static_cast<double>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    PreferenceTexts texts;
    // Each line splits at its first '=', so the text may contain more of them; a line with no '='
    // is skipped, and a repeated key keeps its last text: "A/b=1\nA/b=2" leaves A/b as "2".
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        // The min keeps a last line that has no break from removing more than the input holds.
        input.remove_prefix(std::min(line.size() + 1, input.size()));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        texts.insert_or_assign(std::string(line.substr(0, equals)),
                               std::string(line.substr(equals + 1)));
    }

    const PreferenceValues read = readPreferenceValues(texts);
    const RememberedChoices& choices = read.choices;
    if (choices.place) {
        fuzz::require(inRange(choices.place->latitude, kLatitudeEntryRange) &&
                          inRange(choices.place->longitude, kLongitudeEntryRange),
                      "a place read lies within the Set Location dialog's ranges");
    }
    if (const auto& step = choices.timeLapse) {
        fuzz::require(inRange(step->days, kTimeLapseStepRange) &&
                          inRange(step->hours, kTimeLapseStepRange) &&
                          inRange(step->minutes, kTimeLapseStepRange) &&
                          inRange(step->intervalSeconds, kTimeLapseIntervalRange),
                      "a time-lapse step read lies within the dialog's ranges");
    }
    if (const auto& file = choices.settingsFile) {
        fuzz::require(
            !file->empty() && file->front() == '/' && file->size() <= kSettingsFileNameMaxBytes,
            "a settings file read is an absolute name within its limit");
    }
    if (const auto& frame = read.placement.frame) {
        fuzz::require(kWindowEdgeRange.holds(frame->left) && kWindowEdgeRange.holds(frame->top) &&
                          kWindowSizeRange.holds(frame->width) &&
                          kWindowSizeRange.holds(frame->height),
                      "a window geometry read lies within its ranges");
    }
    // Comparing the values with themselves must give no texts; then the texts written against the
    // default values must read back as the same values.
    fuzz::require(changedPreferenceTexts(read, read).empty(), "an unchanged run writes nothing");
    fuzz::require(readPreferenceValues(changedPreferenceTexts(PreferenceValues{}, read)) == read,
                  "what a run writes reads back as itself");

    SkyWindow& sky = skyWindow();
    // Read before restoring, so that a choice the input does not give can be checked against what
    // the window already held, through value_or.
    const RememberedChoices before = sky.rememberedChoices();
    sky.restoreChoices(choices);
    const RememberedChoices taken = sky.rememberedChoices();
    // Whatever place was read, the latitude the window takes must lie within ±89.99.
    fuzz::require(inRange(taken.place->latitude, {-89.99, 89.99}),
                  "the window's latitude stays off the poles");
    fuzz::require(taken.colourScheme == choices.colourScheme.value_or(*before.colourScheme) &&
                      taken.timeLapse == choices.timeLapse.value_or(*before.timeLapse) &&
                      taken.settingsFile == choices.settingsFile.value_or(*before.settingsFile),
                  "the window takes up every choice read");
    // The step is the window's own, so the timer period and the day step come from the values it
    // took, not from those read.
    const TimeLapseStep& step = *taken.timeLapse;
    fuzz::require(timeLapsePeriodMs(step.intervalSeconds) >= 200,
                  "the timer period is at least 200 ms");
    SkyState state = sky.state();
    state.timeLapseStepDays = timeLapseStepDays(step.days, step.hours, step.minutes);
    const Novas novas;
    // Moves the window's time by one time-lapse step before the plot, so the stepped state is also
    // drawn.
    stepTime(state, novas, state.timeLapseStepDays);
    fuzz::plotState(state);
    return 0;
}
