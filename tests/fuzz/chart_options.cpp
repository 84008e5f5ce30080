// libFuzzer program: the chart maker's command line as a user may type it.
// The input up to the first two zero bytes in a row is the arguments, split
// at each zero byte; what follows is the settings file that every
// --settings reads (the program's own scratch file, whatever name the input
// gives, so no other file is read). A request that parses is plotted as the
// chart maker draws it, or its body listing is made.
#include "controller/chart_options.h"

#include <string>
#include <string_view>
#include <vector>

#include "controller/chart_maker.h"
#include "fuzz_support.h"

namespace {

// The chart maker's start at a fixed instant, so that a finding replays.
const astrivo::SkyState& fixedStart() {
    static const astrivo::SkyState start = [] {
        const std::string_view fixed[] = {"--time", "2000-01-01T12:00:00Z", "--list-bodies"};
        return astrivo::parseChartOptions(fixed, astrivo::chartStartState()).request.state;
    }();
    return start;
}

std::vector<std::string> splitAtZeros(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    static const std::string settings = fuzz::scratchFile("chart_options");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(std::string_view("\0\0", 2));
    const std::string_view file =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 2);
    if (!fuzz::writeFile(settings, reinterpret_cast<const uint8_t*>(file.data()), file.size())) {
        return 0;
    }
    std::vector<std::string> arguments = splitAtZeros(input.substr(0, split));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--settings" && i + 1 < arguments.size()) {
            arguments[++i] = settings;
        } else if (arguments[i].starts_with("--settings=")) {
            arguments[i] = "--settings=" + settings;
        }
    }
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const ChartParse parse = parseChartOptions(views, fixedStart());
    fuzz::require(parse.error.empty() == (parse.status == kChartExitDone),
                  "a message comes with a failing status, and only with one");
    fuzz::require(parse.status == kChartExitDone || parse.status == kChartExitFailed ||
                      parse.status == kChartExitUsage,
                  "the status is one of the three");
    if (!parse.error.empty()) return 0;
    const ChartRequest& request = parse.request;
    if (request.action == ChartRequest::Action::Chart) {
        fuzz::require(!request.output.empty(), "a chart has a file to go to");
        SkyState state = request.state;
        fuzz::plotState(state);
    } else if (request.action == ChartRequest::Action::ListBodies) {
        fuzz::require(!chartBodyListing(request).empty(), "a listing is never empty");
    }
    return 0;
}
