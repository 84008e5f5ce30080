#pragma once

#include <QString>
#include <string_view>

namespace astrivo {

// Returns the QString of the program's text. All of the program's text is
// UTF-8, whatever its source (the data files, the user's entries, the
// program's own messages), so a name reads the same on the map, in the
// dialogs and in the status bar; a byte that is no part of valid UTF-8
// becomes U+FFFD, the replacement character, rather than vanish.
QString toQString(std::string_view text);

}  // namespace astrivo
