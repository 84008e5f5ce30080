/*
 * ReadError gets its own wording; every other failure gets the size-or-format message.
 */
#include "ui/read_failure_notice.h"

namespace astrivo {

std::string readFailureNotice(ReadFailure failure, const std::string& path) {
    if (failure == ReadFailure::ReadError)
        return "Read Error in\n" + path + "\nNothing Was Replaced";
    return "File Too Large or Not a Catalogue File:\n" + path + "\nNothing Was Replaced";
}

}  // namespace astrivo
