// libFuzzer program: the colours read from a published catalogue while its
// condensed file loads. The input is the published file of the catalogue
// its first byte names ('H' Hipparcos, 'T' Tycho, otherwise Bright Star);
// the condensed file is built from it with the catalogue's builder, so that
// every record bears the number of its star and its B−V field is read.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/published_colours.h"
#include "catalog_fuzz.h"

namespace {

using namespace astrivo;

struct Plan {
    Catalogue catalogue;
    FileName raw;
    FileName condensed;
    int32_t (*build)(const CatalogFileNames&, StarStore&, ProgressReporter&);
};

Plan planOf(std::string_view text) {
    if (!text.empty() && text.front() == 'H') {
        return {Catalogue::Hipparcos, FileName::HipparcosRaw, FileName::HipparcosCondensed,
                buildHipparcos};
    }
    if (!text.empty() && text.front() == 'T') {
        return {Catalogue::Tycho, FileName::TychoRaw, FileName::TychoCondensed, buildTycho};
    }
    return {Catalogue::BrightStar, FileName::BrightStarRaw, FileName::BrightStarCondensed,
            buildBrightStar};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string published = fuzz::scratchFile("load_published_colours");
    static const std::string condensed = published + "_cond";
    static const std::string absent = published + "_absent";
    if (!fuzz::writeFile(published, data, size)) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Plan plan = planOf(text);
    static CatalogSet store;  // made once: every reader resets what it fills
    store.files.setFileName(plan.raw, published);
    store.files.setFileName(plan.condensed, condensed);
    testing::SilentProgress progress;
    if (plan.build(store.files, store.stars, progress) < 0) return 0;

    // The stars without colours, then with them.
    store.files.setFileName(plan.raw, absent);
    const int32_t lines = store.stars.load(plan.catalogue, store.files, progress);
    std::vector<int32_t> ids;
    std::vector<SkyPoint> points;
    for (int32_t i = 1; i <= lines; ++i) {
        ids.push_back(store.stars.starId(i));
        points.push_back(store.stars.starRecord(i));
        fuzz::require(store.stars.colourCode(i) == kUnknownColour,
                      "no colours without the published file");
    }
    store.files.setFileName(plan.raw, published);
    fuzz::require(store.stars.load(plan.catalogue, store.files, progress) == lines,
                  "the published file changes no star count");
    for (int32_t i = 1; i <= lines; ++i) {
        const SkyPoint p = store.stars.starRecord(i);
        const SkyPoint q = points[static_cast<std::size_t>(i - 1)];
        fuzz::require(store.stars.starId(i) == ids[static_cast<std::size_t>(i - 1)] &&
                          p.ra == q.ra && p.dec == q.dec && p.mag == q.mag,
                      "the published file changes no star");
    }
    fuzz::require(store.stars.colourCode(0) == kUnknownColour &&
                      store.stars.colourCode(lines + 1) == kUnknownColour,
                  "no colour outside the stars");
    // A record whose B−V field is blank gives its star no colour.
    std::size_t start = 0;
    for (int32_t i = 1; i <= lines && start < text.size(); ++i) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view record = text.substr(start, end - start);
        if (publishedColourCode(plan.catalogue, record, ids[static_cast<std::size_t>(i - 1)]) ==
            kUnknownColour) {
            fuzz::require(store.stars.colourCode(i) == kUnknownColour,
                          "only a record's B-V field gives a colour");
        }
        start = end + 1;
    }
    return 0;
}
