/*
 * Turns typed text into a found object and offers completions, matching body, star and
 * constellation names while ignoring ASCII case, and matching the catalogue numbers of the loaded
 * store. namedObjects rebuilds the names on each call. Numbers are cached as one upper-case text
 * with a line per star, which refreshNumbers rebuilds only when the store's catalogue, version or
 * count changes. find tries names before numbers.
 */
#include "pointer/find_index.h"

#include <charconv>
#include <cmath>

#include "catalog/number_reader.h"
#include "chart/canvas_colours.h"
#include "sky/sky_geometry.h"
#include "solar/body_index.h"

namespace astrivo {
namespace {

// The bodies in the order they are offered: the Sun, the Moon, then the
// planets outwards; their names are the map's labels.
constexpr int kOfferedBodies[] = {kSun,     kMoon,   kMercury, kVenus,   kMars,
                                  kJupiter, kSaturn, kUranus,  kNeptune, kPluto};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperAscii(c);
    return out;
}

// Only spaces and tabs are stripped, and an all-blank text comes back empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The prefix of each catalogue's numbers.
std::string_view numberPrefix(Catalogue catalogue) {
    // Any other catalogue gets an empty prefix, which refreshNumbers and find take to mean its
    // stars cannot be looked up by number.
    switch (catalogue) {
        case Catalogue::BrightStar:
            return "HR";
        case Catalogue::Hipparcos:
            return "HIP";
        case Catalogue::Tycho:
            return "TYC";
        default:
            return {};
    }
}

// Reads an unsigned decimal number at the front of `text` and drops it.
bool takeNumber(std::string_view& text, int32_t& value) {
    // The digit test rejects signs and blanks before readInt runs; on success p points past the
    // digits, and that many characters are dropped.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const char* p = text.data();
    if (!readInt(p, text.data() + text.size(), value)) return false;
    text.remove_prefix(static_cast<std::size_t>(p - text.data()));
    return true;
}

// Reads the number of a star of `catalogue` (upper case, prefix already
// dropped): one integer, or TYC1-TYC2-TYC3 for Tycho, packed as the store
// keeps it.
bool readStarNumber(Catalogue catalogue, std::string_view text, int32_t& id) {
    if (!takeNumber(text, id)) return false;
    // A lone integer is accepted for every catalogue, so a Tycho star may also be typed as its
    // packed id.
    if (text.empty()) return true;
    if (catalogue != Catalogue::Tycho) return false;
    int32_t tyc2 = 0, tyc3 = 0;
    if (text.front() != '-') return false;
    text.remove_prefix(1);
    if (!takeNumber(text, tyc2) || text.empty() || text.front() != '-') return false;
    text.remove_prefix(1);
    if (!takeNumber(text, tyc3) || !text.empty()) return false;
    // These bounds keep the packing within int32_t, since the largest result is 20000 × 100000 +
    // 9999 × 10 + 9 = 2000099999; 4-1-1 packs to 400011.
    if (id > 20000 || tyc2 > 9999 || tyc3 > 9) return false;
    id = id * 100000 + tyc2 * 10 + tyc3;
    return true;
}

}  // namespace

std::string FindIndex::catalogueNumber(Catalogue catalogue, int32_t id) {
    std::string text(numberPrefix(catalogue));
    text += ' ';
    char digits[40];
    char* end = digits;
    if (catalogue == Catalogue::Tycho) {
        // Unpacking inverts readStarNumber: for 400011 the parts are 400011 / 100000 = 4, 400011 /
        // 10 % 10000 = 1 and 400011 % 10 = 1, giving "TYC 4-1-1".
        end = std::to_chars(end, digits + sizeof digits, id / 100000).ptr;
        *end++ = '-';
        end = std::to_chars(end, digits + sizeof digits, id / 10 % 10000).ptr;
        *end++ = '-';
        end = std::to_chars(end, digits + sizeof digits, id % 10).ptr;
    } else {
        end = std::to_chars(end, digits + sizeof digits, id).ptr;
    }
    text.append(digits, end);
    return text;
}

std::vector<FoundObject> FindIndex::namedObjects() const {
    std::vector<FoundObject> objects;
    const auto add = [&objects](FoundKind kind, std::string name, int body, SkyPoint place) {
        FoundObject& object = objects.emplace_back();
        object.kind = kind;
        object.name = std::move(name);
        object.body = body;
        object.place = place;
    };
    // Bodies come first, then star names, then constellation names, which sets the order of
    // completions and find; body places stay empty.
    for (int body : kOfferedBodies) add(FoundKind::Body, bodyAppearance(body)->label, body, {});
    const ReferenceTables& tables = catalog_.references;
    char name[kNameChars + 1];
    for (int32_t i = 1; i <= tables.starNameCount(); ++i) {
        if (tables.starName(name, i)[0] != '\0')
            add(FoundKind::Star, name, 0, tables.starNamePosition(i));
    }
    for (int32_t i = 1; i <= tables.constellationNameCount(); ++i) {
        if (tables.constellationName(name, i)[0] != '\0')
            add(FoundKind::Place, name, 0, tables.constellationNamePosition(i));
    }
    return objects;
}

void FindIndex::refreshNumbers() {
    const StarStore& stars = catalog_.stars;
    // The cached text is reused while all three keys match; numbersCount_ starts at -1, so the
    // first call always rebuilds.
    if (numbersCatalogue_ == stars.catalogueMode() && numbersVersion_ == stars.starsVersion() &&
        numbersCount_ == stars.starCount()) {
        return;
    }
    numbersCatalogue_ = stars.catalogueMode();
    numbersVersion_ = stars.starsVersion();
    numbersCount_ = stars.starCount();
    numbers_.clear();
    if (numberPrefix(numbersCatalogue_).empty()) return;
    numbers_.reserve(static_cast<std::size_t>(numbersCount_) * 16);
    for (int32_t i = 1; i <= numbersCount_; ++i) {
        const int32_t id = stars.starId(i);
        if (id <= 0) continue;
        numbers_ += catalogueNumber(numbersCatalogue_, id);
        numbers_ += '\n';
    }
}

std::vector<std::string> FindIndex::completions(std::string_view typed, std::size_t limit) {
    std::vector<std::string> offered;
    typed = trimmed(typed);
    if (typed.empty()) return offered;
    const std::string lowered = lowerCase(typed);
    for (const FoundObject& object : namedObjects()) {
        if (offered.size() >= limit) return offered;
        if (lowerCase(object.name).find(lowered) != std::string::npos)
            offered.push_back(object.name);
    }
    // Text holding a newline could match across two lines of numbers_, so it gets name matches
    // only.
    if (typed.find('\n') != std::string_view::npos) return offered;
    refreshNumbers();
    const std::string upper = upperCase(typed);
    for (std::size_t at = numbers_.find(upper); at != std::string::npos && offered.size() < limit;
         at = numbers_.find(upper, at)) {
        // On the first line rfind gives npos, and npos + 1 wraps to 0. Resuming the search at
        // lineEnd offers each number line at most once, even if the text occurs twice in it.
        const std::size_t lineStart = numbers_.rfind('\n', at) + 1;  // 0 on the first line
        const std::size_t lineEnd = numbers_.find('\n', at);
        offered.push_back(numbers_.substr(lineStart, lineEnd - lineStart));
        at = lineEnd;
    }
    return offered;
}

FoundObject FindIndex::find(std::string_view typed) const {
    typed = trimmed(typed);
    if (typed.empty()) return {};
    const std::string lowered = lowerCase(typed);
    for (FoundObject& object : namedObjects()) {
        // A name must match whole, ignoring ASCII case, and the first match in namedObjects order
        // wins, so a body beats a star of the same name.
        if (lowerCase(object.name) != lowered) continue;
        if (object.kind == FoundKind::Star) {
            object.starIndex = starNear(object.place);
            if (object.starIndex > 0) {
                object.place = catalog_.stars.starRecord(object.starIndex);
            } else {
                // A named star with no loaded star within kNamedStarRadius is still returned, as a
                // Place at its table position.
                object.kind = FoundKind::Place;
            }
        }
        return std::move(object);
    }
    const Catalogue loaded = catalog_.stars.catalogueMode();
    const std::string_view prefix = numberPrefix(loaded);
    if (prefix.empty()) return {};
    const std::string upper = upperCase(typed);
    std::string_view number = upper;
    // The prefix is optional and may be followed by blanks, so "HIP32349", "HIP 32349" and "32349"
    // read alike when Hipparcos is loaded.
    if (number.starts_with(prefix)) {
        number = trimmed(number.substr(prefix.size()));
    }
    int32_t id = 0;
    if (!readStarNumber(loaded, number, id) || id <= 0) return {};
    FoundObject star;
    star.starIndex = starWithId(id);
    if (star.starIndex == 0) return {};
    star.kind = FoundKind::Star;
    star.name = catalogueNumber(loaded, id);
    star.place = catalog_.stars.starRecord(star.starIndex);
    return star;
}

int32_t FindIndex::starWithId(int32_t id) const {
    const StarStore& stars = catalog_.stars;
    for (int32_t i = 1; i <= stars.starCount(); ++i) {
        if (stars.starId(i) == id) return i;
    }
    return 0;
}

int32_t FindIndex::starNear(SkyPoint place) const {
    const StarStore& stars = catalog_.stars;
    const Vec3 target = skyToVector(place.ra, place.dec);
    // Starting at the radius's cosine lets only stars strictly inside it win, and a larger cosine
    // means a smaller angle.
    double bestCosine = std::cos(kNamedStarRadius * kD2r);
    int32_t best = 0;
    for (int32_t i = 1; i <= stars.starCount(); ++i) {
        const SkyPoint star = stars.starRecord(i);
        // Two points are never closer than their declination difference, so this skips stars that
        // cannot lie within the radius.
        if (std::fabs(star.dec - place.dec) > kNamedStarRadius) continue;
        const double cosine = dot(target, skyToVector(star.ra, star.dec));
        if (cosine > bestCosine) {
            bestCosine = cosine;
            best = i;
        }
    }
    return best;
}

}  // namespace astrivo
