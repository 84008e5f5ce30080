/*
 * Builds the untrusted-link notice with the path on its own line between two fixed lines.
 */
#include "ui/untrusted_link_notice.h"

namespace astrivo {

std::string untrustedLinkNotice(const std::string& path) {
    return "A Link Made by Another User in a Shared Folder Was Not Followed:\n" + path +
           "\nNothing Was Written";
}

}  // namespace astrivo
