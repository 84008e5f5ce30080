/*
 * Turns UTF-8 text views into QStrings, passing the length so no terminator is needed.
 */
#include "qt/qt_text.h"

namespace astrivo {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace astrivo
