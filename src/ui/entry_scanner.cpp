#include "ui/entry_scanner.h"

#include <cmath>

#include "catalog/number_reader.h"

namespace astrivo {

bool EntryScanner::number(float& value, std::size_t maxWidth) {
    if (failed_) return false;
    const char* const end = text_.data() + text_.size();
    // The width counts from the first character after the white space.
    const char* p = skipWhiteSpace(text_.data() + pos_, end);
    const char* limit = end;
    if (maxWidth > 0 && static_cast<std::size_t>(end - p) > maxWidth) limit = p + maxWidth;
    float parsed = 0.0f;
    if (!readFloat(p, limit, parsed)) {
        failed_ = true;
        return false;
    }
    pos_ = static_cast<std::size_t>(p - text_.data());
    value = parsed;
    return true;
}

bool EntryScanner::number(double& value, std::size_t maxWidth) {
    float parsed = 0.0f;
    if (!number(parsed, maxWidth)) return false;
    value = parsed;
    return true;
}

bool EntryScanner::truncatedNumber(int& value, std::size_t maxWidth) {
    float parsed = 0.0f;
    if (!number(parsed, maxWidth)) return false;
    const float truncated = std::trunc(parsed);
    // 2^31 is exact in a float; every whole float in [-2^31, 2^31) fits an int.
    constexpr float bound = 2147483648.0f;
    if (!(truncated >= -bound && truncated < bound)) {
        failed_ = true;
        return false;
    }
    value = static_cast<int>(truncated);
    return true;
}

bool EntryScanner::literal(char c) {
    if (failed_) return false;
    if (pos_ >= text_.size() || text_[pos_] != c) {
        failed_ = true;
        return false;
    }
    ++pos_;
    return true;
}

}  // namespace astrivo
