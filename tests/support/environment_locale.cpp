// Every test program takes the C library's locale from the environment when
// it starts, as the program's Qt application object does, so that a run
// under LC_ALL=de_DE.UTF-8 checks the code in a decimal-comma locale. A
// locale asked for by LC_ALL that is not installed is reported, since the
// run would then check nothing beyond the "C" locale.

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

bool takeEnvironmentLocale() {
    if (std::setlocale(LC_ALL, "") != nullptr) return true;
    const char* asked = std::getenv("LC_ALL");
    if (asked != nullptr && *asked != '\0') {
        std::fprintf(stderr,
                     "*** WARNING: the locale LC_ALL=%s is not installed; these tests run in the "
                     "\"C\" locale instead (scripts/setup.sh generates de_DE.UTF-8) ***\n",
                     asked);
    }
    return false;
}

[[maybe_unused]] const bool kEnvironmentLocaleTaken = takeEnvironmentLocale();

}  // namespace
