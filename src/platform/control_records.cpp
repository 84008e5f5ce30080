#include "platform/control_records.h"

#include "core/command_ids.h"

namespace astrivo {

bool MenuItem::isSeparator() const {
    return id == cmd::Separator;
}

char MenuItem::acceleratorLetter() const {
    // Ctrl with a letter is the letter's code minus 64 (Ctrl-A is 1).
    if (accelerator < 1 || accelerator > 26) return 0;
    return static_cast<char>(accelerator + 64);
}

}  // namespace astrivo
