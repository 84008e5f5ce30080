/*
 * Reads the parts of an entry in order from an owned copy of its text. Each number read skips
 * white space from pos_, limits the characters the reader may see to the width, and moves pos_
 * past the number only on success. Any failure sets failed_, which makes every later read and
 * atEnd return false.
 */
#include "ui/entry_scanner.h"

#include <algorithm>
#include <cmath>

#include "catalog/number_reader.h"

namespace astrivo {

EntryScanner::EntryScanner(std::string_view text) : text_(text) {
    // The comma is replaced once in the copy, so "1,5" reads as 1.5.
    std::replace(text_.begin(), text_.end(), ',', '.');
}

template <typename Number, typename Read>
bool EntryScanner::scan(Number& value, std::size_t maxWidth, Read read) {
    if (failed_) return false;
    const char* const end = text_.data() + text_.size();
    // The width counts from the first character after the white space.
    const char* p = skipWhiteSpace(text_.data() + pos_, end);
    const char* limit = end;
    // The limit applies only when more than maxWidth characters remain, e.g. "123:45" with width 2
    // lets the reader see only "12".
    if (maxWidth > 0 && static_cast<std::size_t>(end - p) > maxWidth) limit = p + maxWidth;
    Number parsed{};
    // read moves p past what it takes, and the new position is stored only after it succeeds.
    if (!read(p, limit, parsed)) {
        failed_ = true;
        return false;
    }
    pos_ = static_cast<std::size_t>(p - text_.data());
    value = parsed;
    return true;
}

bool EntryScanner::number(float& value, std::size_t maxWidth) {
    return scan(value, maxWidth,
                [](const char*& p, const char* end, float& v) { return readFloat(p, end, v); });
}

bool EntryScanner::number(double& value, std::size_t maxWidth) {
    return scan(value, maxWidth,
                [](const char*& p, const char* end, double& v) { return readDouble(p, end, v); });
}

bool EntryScanner::wholeNumber(int& value, std::size_t maxWidth) {
    double parsed = 0.0;
    if (!number(parsed, maxWidth)) return false;
    // This is 2^31, so -2147483648 is accepted and 2147483648 is not; 3.0 is stored as 3 and 3.5
    // fails.
    constexpr double bound = 2147483648.0;
    if (!(parsed == std::trunc(parsed) && parsed >= -bound && parsed < bound)) {
        failed_ = true;
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool EntryScanner::literal(char c) {
    if (failed_) return false;
    // No white space is skipped before a literal, so "12 :30" fails at the ':'.
    if (pos_ >= text_.size() || text_[pos_] != c) {
        failed_ = true;
        return false;
    }
    ++pos_;
    return true;
}

bool EntryScanner::atEnd() const {
    if (failed_) return false;
    const char* const end = text_.data() + text_.size();
    return skipWhiteSpace(text_.data() + pos_, end) == end;
}

}  // namespace astrivo
