#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/replace_failure.h"
#include "core/sky_state.h"

namespace astrivo {

// Number of data-file names a settings file lists after the view values.
inline constexpr int SettingsFileNameCount = 10;

// Why a settings file could not be written: the writer's code, and the
// folder of the file (links followed; for UntrustedLink, of the link).
struct SettingsWriteFailure {
    ReplaceFailure code = ReplaceFailure::None;
    std::string folder;
};

// The largest settings file read: the header, the 25 values and ten paths
// of the longest a system takes (4096 bytes each) fit several times over.
inline constexpr std::uint64_t kSettingsMaxBytes = 64 * 1024;

// Why a settings file was not taken.
enum class SettingsProblem {
    None,         // its values were taken
    CannotOpen,   // missing, unreadable, or no regular file (a folder, a device, a pipe)
    ReadError,    // the file system reported an error part-way
    TooLarge,     // larger than kSettingsMaxBytes
    NotSettings,  // no header "ZaraDevoSettings", or not even its first value
    OutOfRange,   // a value outside what it may hold, or a date the calendar lacks
};

struct SettingsRefusal {
    SettingsProblem problem = SettingsProblem::None;
    // For OutOfRange: the value as the file gives it and what it must be,
    // as "latitude 1e20 is not within -90 to 90".
    std::string detail;
};

// Writes a view to a settings file: the header "ZaraDevoSettings", 25 values
// one per line, then the ten data-file names. The file is written beside its
// final place and renamed over it, so a failed save never leaves a truncated
// file where a good one stood. Returns false when the file cannot be written;
// `failure`, when given, then says why.
bool writeSettingsFile(const std::string& path, const SkyState& state,
                       const std::array<std::string, SettingsFileNameCount>& fileNames,
                       SettingsWriteFailure* failure = nullptr);

// Reads the 25 view values of a settings file into the state, in order; the
// first value that cannot be read (the file ends, or holds text that is no
// number) and every value after it keep their current values. The header
// line and the file names are not taken.
//
// The file is refused, and the state left as it was, when it cannot be
// opened or read, is larger than kSettingsMaxBytes (told without reading it
// whole, whatever its kind), does not begin with the header or gives no
// value at all, or when any value read lies outside its range (a number too
// large for its field included) or the date read is none of the calendar.
// Returns false then, with `refusal` (when given) saying why.
bool readSettingsFile(const std::string& path, SkyState& state, SettingsRefusal* refusal = nullptr);

// The window's notice for a settings file that was refused, naming it.
std::string settingsRefusalNotice(const SettingsRefusal& refusal, const std::string& path);
// Why the file was refused, in a few words for a one-line message; empty
// when it could not be opened.
std::string settingsRefusalReason(const SettingsRefusal& refusal);

}  // namespace astrivo
