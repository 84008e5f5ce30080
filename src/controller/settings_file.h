#pragma once

#include <array>
#include <string>

#include "catalog/line_reader.h"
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

// Writes a view to a settings file: the header "ZaraDevoSettings", 25 values
// one per line, then the ten data-file names. The file is written beside its
// final place and renamed over it, so a failed save never leaves a truncated
// file where a good one stood. Returns false when the file cannot be written;
// `failure`, when given, then says why.
bool writeSettingsFile(const std::string& path, const SkyState& state,
                       const std::array<std::string, SettingsFileNameCount>& fileNames,
                       SettingsWriteFailure* failure = nullptr);

// Reads the 25 view values of a settings file into the state, in order; the
// first value that cannot be read and every value after it keep their current
// values. The header line and the file names are not taken. Only the first
// 64 KiB are read, whatever the file holds. Returns false when the file
// cannot be opened, and false with `failure` (when given) set to ReadError
// when reading it fails; the state is then left as it was.
bool readSettingsFile(const std::string& path, SkyState& state, ReadFailure* failure = nullptr);

}  // namespace astrivo
