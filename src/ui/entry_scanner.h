#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace astrivo {

// Reads the text of an entry piece by piece the way sscanf reads it with a
// format such as "%2f:%2f": numbers (at most a given number of characters
// after leading white space) and literal characters. Each read that fails
// leaves the target alone, and so does every read after it, as sscanf stops
// at the first mismatch. The decimal point is always ".". Only finite
// numbers are taken.
class EntryScanner {
  public:
    // Keeps a copy of the text, so a temporary may be passed.
    explicit EntryScanner(std::string_view text) : text_(text) {}

    // Reads a number of at most maxWidth characters ("%Nf"; 0 means no
    // limit) into `value`. Returns false when none starts here.
    bool number(float& value, std::size_t maxWidth = 0);
    // Reads a number as `number` does and stores it widened to a double.
    bool number(double& value, std::size_t maxWidth = 0);
    // Reads a number as `number` does and stores it truncated toward zero;
    // fails when the truncated value is beyond the int range.
    bool truncatedNumber(int& value, std::size_t maxWidth = 0);
    // Reads the literal character `c`. Returns false when it is not next.
    bool literal(char c);

  private:
    std::string text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace astrivo
