#pragma once

#include <string>

namespace astrivo {

// The short hidden names a new file takes in its target's folder before it
// is renamed over the target: a dot and 12 lowercase hexadecimal digits.
// Their length does not depend on the target's, so a target of any legal
// length can be replaced.

// A new such name, unlikely to be taken.
std::string hiddenTemporaryName();

// Whether the name has exactly that form.
bool isHiddenTemporaryName(const std::string& name);

// Removes what a writer killed between naming its new file and the rename
// left in the folder (`folder` a descriptor of it): entries of exactly the
// hidden form that are regular files of the caller with one link, unchanged
// for a minute, so that no other writer's file in progress is taken. `keep`
// is spared (the caller's own new file). Nothing else is touched.
void removeLeftoverTemporaries(int folder, const std::string& keep);

}  // namespace astrivo
