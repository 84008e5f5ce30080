#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace astrivo {

// Reads the text of an entry piece by piece the way sscanf reads it with a
// format such as "%2f:%2f": numbers (at most a given number of characters
// after leading white space) and literal characters. Each read that fails
// leaves the target alone, and so does every read after it, as sscanf stops
// at the first mismatch. A decimal comma typed by the user is read as the
// decimal point, whatever the locale; no entry has a comma of its own. Only
// finite numbers are taken.
class EntryScanner {
  public:
    // Keeps a copy of the text, so a temporary may be passed.
    explicit EntryScanner(std::string_view text);

    // Reads a number of at most maxWidth characters ("%Nf"; 0 means no
    // limit) into `value`. Returns false when none starts here.
    bool number(float& value, std::size_t maxWidth = 0);
    // Reads a number as `number` does, correctly rounded to a double.
    bool number(double& value, std::size_t maxWidth = 0);
    // Reads a number as `number` does and stores it when it is whole and
    // within the int range; fails otherwise.
    bool wholeNumber(int& value, std::size_t maxWidth = 0);
    // Reads the literal character `c`. Returns false when it is not next.
    bool literal(char c);
    // True when every read so far succeeded and only white space is left.
    bool atEnd() const;

  private:
    // Reads a number of at most maxWidth characters with `read`.
    template <typename Number, typename Read>
    bool scan(Number& value, std::size_t maxWidth, Read read);

    std::string text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace astrivo
