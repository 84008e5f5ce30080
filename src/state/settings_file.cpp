#include "state/settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

#include "catalog/line_reader.h"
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

// Scans numbers out of text the way the C library's "%d" and "%f"
// conversions do: white space first, then the longest number that starts
// there. Only finite decimal numbers are taken.
class ValueScanner {
  public:
    explicit ValueScanner(std::string_view text) : text_(text) {}

    bool readInt(int& out) {
        skipSpace();
        std::size_t start = pos_;
        bool negative = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        std::size_t digits = pos_;
        long long value = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            if (value <= INT_MAX) value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        if (negative) value = -value;
        // No digits, or a number no int can hold: not a value.
        if (pos_ == digits || value < INT_MIN || value > INT_MAX) {
            pos_ = start;
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }

    bool readFloat(float& out) {
        skipSpace();
        std::size_t start = pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        std::size_t mantissa = pos_;
        std::size_t digitCount = skipDigits();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            digitCount += skipDigits();
        }
        if (digitCount == 0) {
            pos_ = start;
            return false;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            std::size_t mark = pos_++;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (skipDigits() == 0) pos_ = mark;
        }
        float value = 0.0f;
        auto result = std::from_chars(text_.data() + mantissa, text_.data() + pos_, value);
        if (result.ec == std::errc::result_out_of_range) {
            // Too large for a float: the C library gives infinity, which no
            // view value can use.
            pos_ = start;
            return false;
        }
        if (result.ec != std::errc() || !std::isfinite(value)) {
            pos_ = start;
            return false;
        }
        out = text_[start] == '-' ? -value : value;
        return true;
    }

  private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }
    std::size_t skipDigits() {
        std::size_t from = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
        return pos_ - from;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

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
                       std::string* unwritableFolder) {
    const std::string text = formatSettings(state, fileNames);
    ReplacementFile file;
    if (file.open(path) && file.write(text.data(), text.size()) && file.commit()) return true;
    if (unwritableFolder != nullptr && file.failure() == ReplaceFailure::FolderNotWritable) {
        *unwritableFolder = file.folder();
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

    ValueScanner scan(afterHeader(text));
    SkyState s = state;
    // Each value is taken only when all before it were; reading stops at
    // the first that cannot be read.
    for (const SettingsField& field : Fields) {
        const bool read = std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<Value, int>) {
                    return scan.readInt(s.*member);
                } else if constexpr (std::is_enum_v<Value>) {
                    int number = 0;
                    if (!scan.readInt(number)) return false;
                    s.*member = static_cast<Value>(number);
                    return true;
                } else if constexpr (std::is_same_v<Value, float>) {
                    return scan.readFloat(s.*member);
                } else {
                    float single = 0.0f;
                    if (!scan.readFloat(single)) return false;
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
