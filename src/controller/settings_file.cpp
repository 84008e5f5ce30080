#include "controller/settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <variant>

#include "catalog/line_reader.h"
#include "catalog/number_reader.h"
#include "catalog/replacement_file.h"
#include "core/point_print.h"

namespace astrivo {
namespace {

constexpr std::string_view Header = "ZaraDevoSettings\n";
// The header is read as one line of at most 19 characters, its end included.
constexpr std::size_t HeaderReadLimit = 19;
// The 25 values stand in the first lines; nothing past this is looked at, so
// a huge file costs no more than a normal one.
constexpr std::size_t ReadLimit = 64 * 1024;

void appendFormatted(std::string& out, const char* format, double value) {
    char buffer[64];
    pointSnprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

void appendInt(std::string& out, int value) {
    char buffer[16];
    pointSnprintf(buffer, sizeof buffer, "%d\n", value);
    out += buffer;
}

// The values of a settings file in the order they stand there, one a line:
// ints and the numbers of codes as "%d", floats and doubles as "%f". A code
// takes any int the file holds, so every value read is written back as it
// was. A double is read back with float precision, as the file has always
// been read.
using SettingsField = std::variant<int SkyState::*, ViewMode SkyState::*, ColourScheme SkyState::*,
                                   float SkyState::*, double SkyState::*>;

constexpr std::array<SettingsField, 25> Fields = {
    &SkyState::latitude,      &SkyState::longitude,       &SkyState::viewMode,
    &SkyState::colourScheme,  &SkyState::showConLines,    &SkyState::showLegend,
    &SkyState::showRaDecGrid, &SkyState::showAltAzGrid,   &SkyState::reservedFlag,
    &SkyState::showTarget,    &SkyState::showConNames,    &SkyState::showStarNames,
    &SkyState::centreRaHours, &SkyState::centreRaMinutes, &SkyState::centreDec,
    &SkyState::rotation,      &SkyState::viewAngle,       &SkyState::magLimit,
    &SkyState::day,           &SkyState::month,           &SkyState::year,
    &SkyState::hour,          &SkyState::centreAlt,       &SkyState::centreAz,
    &SkyState::minute,
};

std::string formatSettings(const SkyState& s,
                           const std::array<std::string, SettingsFileNameCount>& fileNames) {
    std::string out(Header);
    for (const SettingsField& field : Fields) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<Value, int> || std::is_enum_v<Value>) {
                    appendInt(out, static_cast<int>(s.*member));
                } else {
                    appendFormatted(out, "%f\n", s.*member);
                }
            },
            field);
    }
    for (const std::string& name : fileNames) {
        out += name;
        out += '\n';
    }
    return out;
}

// Skips the header: one line of at most HeaderReadLimit characters, its line
// end included; a longer first line leaves its rest to the values.
std::string_view afterHeader(std::string_view text) {
    std::size_t limit = std::min(text.size(), HeaderReadLimit);
    std::size_t end = text.substr(0, limit).find('\n');
    return text.substr(end == std::string_view::npos ? limit : end + 1);
}

}  // namespace

bool writeSettingsFile(const std::string& path, const SkyState& state,
                       const std::array<std::string, SettingsFileNameCount>& fileNames,
                       SettingsWriteFailure* failure) {
    const std::string text = formatSettings(state, fileNames);
    ReplacementFile file;
    if (file.open(path) && file.write(text.data(), text.size()) && file.commit()) return true;
    if (failure != nullptr) {
        failure->code = file.failure();
        failure->folder = file.folder();
    }
    return false;
}

bool readSettingsFile(const std::string& path, SkyState& state, ReadFailure* failure) {
    if (failure != nullptr) *failure = ReadFailure::None;
    // A named pipe must not leave the program waiting for a writer, nor a
    // folder or device pass for a file: only a regular file opens.
    const int fd = openRegularDescriptor(path);
    if (fd < 0) return false;
    std::string text(ReadLimit, '\0');
    const ssize_t got = readFully(fd, text.data(), text.size());
    ::close(fd);
    if (got < 0) {
        // What was read may stop anywhere in a value: nothing is taken.
        if (failure != nullptr) *failure = ReadFailure::ReadError;
        return false;
    }
    text.resize(static_cast<std::size_t>(got));

    // The values are read as the C library's "%d" and "%f" conversions read
    // them: white space first, then the longest number that starts there.
    const std::string_view values = afterHeader(text);
    const char* p = values.data();
    const char* const end = p + values.size();
    SkyState s = state;
    // Each value is taken only when all before it were; reading stops at
    // the first that cannot be read.
    for (const SettingsField& field : Fields) {
        const bool read = std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<Value, int>) {
                    return readInt(p, end, s.*member);
                } else if constexpr (std::is_enum_v<Value>) {
                    int number = 0;
                    if (!readInt(p, end, number)) return false;
                    s.*member = static_cast<Value>(number);
                    return true;
                } else if constexpr (std::is_same_v<Value, float>) {
                    return readFloat(p, end, s.*member);
                } else {
                    float single = 0.0f;
                    if (!readFloat(p, end, single)) return false;
                    s.*member = single;
                    return true;
                }
            },
            field);
        if (!read) break;
    }
    state = s;
    return true;
}

}  // namespace astrivo
