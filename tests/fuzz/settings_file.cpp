// libFuzzer program: the settings loader on any file, then a plot of the
// view it gives, as "&Open Settings" does.
#include "controller/settings_file.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    static const std::string path = fuzz::scratchFile("settings_file");
    if (!fuzz::writeFile(path, data, size)) return 0;
    SkyState state;
    fuzz::require(readSettingsFile(path, state), "an existing file opens");
    fuzz::plotState(state);
    return 0;
}
