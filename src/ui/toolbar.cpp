#include "ui/toolbar.h"

#include <cstddef>
#include <string>

#include "core/command_ids.h"
#include "sky/angle_text.h"
#include "ui/entry_values.h"
#include "ui/printf_text.h"

namespace astrivo {

namespace {

// The number of characters of an entry that are read.
constexpr std::size_t kEntryReadLength = 20;

// The azimuth a view centre never goes below, degrees.
constexpr double kMinimumAzimuth = 0.01;

std::string entryText(const CommandWindow& window, int id) {
    std::string text = window.readText(id);
    if (text.size() > kEntryReadLength) text.resize(kEntryReadLength);
    return text;
}

// Shows a text in an entry, which then holds a valid value.
void show(CommandWindow& window, int id, const std::string& text) {
    window.setText(id, text);
    window.setFieldInvalid(id, false);
}

std::string julianText(const SkyState& s) {
    return printText("%10.2f", s.julianDate);
}

void writeSkyViewPane(const SkyState& s, CommandWindow& window) {
    show(window, cmd::RaEntry, formatHours(s.centreRaDegrees()));
    show(window, cmd::DecEntry, formatDegrees(s.centreDec));
    show(window, cmd::RotationEntry, printText("%4.0f", s.rotation));
}

void writeGeoViewPane(const SkyState& s, CommandWindow& window) {
    show(window, cmd::AltitudeEntry, printText("%6.2f", s.centreAlt));
    show(window, cmd::AzimuthEntry, printText("%6.2f", s.centreAz > 0.01 ? s.centreAz : 0.0));
    show(window, cmd::GmtEntry,
         printText("%2d:%02d", truncateToInt(s.hour), truncateToInt(s.minute)));
    show(window, cmd::DateEntry, printText("%02d/%02d/%04d", s.month, s.day, s.year));
    show(window, cmd::JulianEntry, julianText(s));
}

// Reads the entries of one pane: marks each entry it reads and keeps the
// form of the first one refused.
class PaneReader {
  public:
    explicit PaneReader(CommandWindow& window) : window_(window) {}

    std::string text(int id) const { return entryText(window_, id); }

    // Marks the entry as `value` says and returns the value.
    template <typename Value>
    std::optional<Value> take(int id, std::optional<Value> value, const char* form) {
        window_.setFieldInvalid(id, !value);
        if (!value && refusal_.empty()) refusal_ = form;
        return value;
    }

    // Reads an entry only when its text differs from `shown`, the text the
    // state gives it (so that a value shown rounded is not read back);
    // nullopt when it is unchanged or refused.
    template <typename Read>
    std::optional<double> takeChanged(int id, const std::string& shown, Read read,
                                      const char* form) {
        const std::string typed = text(id);
        if (typed == shown) {
            window_.setFieldInvalid(id, false);
            return std::nullopt;
        }
        return take(id, read(typed), form);
    }

    const std::string& refusal() const { return refusal_; }

  private:
    CommandWindow& window_;
    std::string refusal_;
};

ToolbarReading readSkyViewPane(SkyState& s, CommandWindow& window) {
    PaneReader pane(window);
    const auto rotation =
        pane.take(cmd::RotationEntry, readNumberEntry(pane.text(cmd::RotationEntry), -360.0, 360.0),
                  kRotationForm);
    const auto ra = pane.takeChanged(cmd::RaEntry, formatHours(s.centreRaDegrees()),
                                     readRightAscension, kRaForm);
    const auto dec =
        pane.takeChanged(cmd::DecEntry, formatDegrees(s.centreDec), readDeclination, kDecForm);
    if (!pane.refusal().empty()) return {pane.refusal(), std::nullopt};
    s.rotation = static_cast<float>(*rotation);
    if (ra) s.setCentreRa(static_cast<float>(*ra));
    if (dec) s.centreDec = static_cast<float>(*dec);
    return {};
}

ToolbarReading readGeoViewPane(SkyState& s, CommandWindow& window) {
    PaneReader pane(window);
    const auto alt =
        pane.take(cmd::AltitudeEntry, readNumberEntry(pane.text(cmd::AltitudeEntry), -90.0, 90.0),
                  kAltitudeForm);
    const auto az = pane.take(
        cmd::AzimuthEntry, readNumberEntry(pane.text(cmd::AzimuthEntry), 0.0, 360.0), kAzimuthForm);
    const auto time = pane.take(cmd::GmtEntry, readClockTime(pane.text(cmd::GmtEntry)), kGmtForm);
    const auto date =
        pane.take(cmd::DateEntry, readCalendarDate(pane.text(cmd::DateEntry)), kDateForm);
    const auto julian =
        pane.takeChanged(cmd::JulianEntry, julianText(s), readJulianDate, kJulianForm);
    if (!pane.refusal().empty()) return {pane.refusal(), std::nullopt};
    s.centreAlt = *alt;
    s.centreAz = *az < kMinimumAzimuth ? kMinimumAzimuth : *az;
    s.hour = time->hour;
    s.minute = time->minute;
    s.month = date->month;
    s.day = date->day;
    s.year = date->year;
    return {{}, julian};
}

}  // namespace

void writeToolbar(const SkyState& state, CommandWindow& window) {
    if (state.viewMode == ViewMode::Sky) {
        writeSkyViewPane(state, window);
    } else if (state.viewMode == ViewMode::Geo) {
        writeGeoViewPane(state, window);
    }
}

ToolbarReading readToolbar(SkyState& state, CommandWindow& window) {
    if (state.viewMode == ViewMode::Sky) return readSkyViewPane(state, window);
    if (state.viewMode == ViewMode::Geo) return readGeoViewPane(state, window);
    return {};
}

}  // namespace astrivo
