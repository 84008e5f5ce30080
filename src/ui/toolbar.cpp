#include "ui/toolbar.h"

#include <cstddef>
#include <string>

#include "core/command_ids.h"
#include "ui/entry_scanner.h"
#include "ui/printf_text.h"
#include "view/angle_text.h"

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

void writeSkyViewPane(const SkyState& s, CommandWindow& window) {
    window.setText(cmd::RaEntry, formatHours(s.centreRaDegrees()));
    window.setText(cmd::DecEntry, formatDegrees(s.centreDec));
    window.setText(cmd::RotationEntry, printText("%4.0f", s.rotation));
}

void writeGeoViewPane(const SkyState& s, CommandWindow& window) {
    window.setText(cmd::AltitudeEntry, printText("%6.2f", s.centreAlt));
    window.setText(cmd::AzimuthEntry, printText("%6.2f", s.centreAz > 0.01 ? s.centreAz : 0.0));
    window.setText(cmd::GmtEntry,
                   printText("%2d:%02d", truncateToInt(s.hour), truncateToInt(s.minute)));
    window.setText(cmd::DateEntry, printText("%02d/%02d/%04d", s.month, s.day, s.year));
    window.setText(cmd::JulianEntry, printText("%10.2f", s.julianDate));
}

void readGeoViewPane(SkyState& s, const CommandWindow& window) {
    EntryScanner(entryText(window, cmd::AltitudeEntry)).number(s.centreAlt);
    EntryScanner(entryText(window, cmd::AzimuthEntry)).number(s.centreAz);
    if (s.centreAz < kMinimumAzimuth) s.centreAz = kMinimumAzimuth;

    // "%2f:%2f": hour, then minute.
    EntryScanner time(entryText(window, cmd::GmtEntry));
    (void)(time.number(s.hour, 2) && time.literal(':') && time.number(s.minute, 2));

    // "%2f/%2f/%4f": month, day, year, month first.
    EntryScanner date(entryText(window, cmd::DateEntry));
    (void)(date.truncatedNumber(s.month, 2) && date.literal('/') &&
           date.truncatedNumber(s.day, 2) && date.literal('/') && date.truncatedNumber(s.year, 4));
}

}  // namespace

void writeToolbar(const SkyState& state, CommandWindow& window) {
    if (state.viewMode == ViewMode::Sky) {
        writeSkyViewPane(state, window);
    } else if (state.viewMode == ViewMode::Geo) {
        writeGeoViewPane(state, window);
    }
}

void readToolbar(SkyState& state, const CommandWindow& window) {
    if (state.viewMode == ViewMode::Sky) {
        EntryScanner(entryText(window, cmd::RotationEntry)).number(state.rotation);
    } else if (state.viewMode == ViewMode::Geo) {
        readGeoViewPane(state, window);
    }
}

}  // namespace astrivo
