#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_set.h"
#include "catalog/catalogue.h"
#include "core/sky_point.h"

namespace astrivo {

// Completions offered for one typed text at most.
inline constexpr std::size_t kMaxCompletions = 100;

// A named star is the catalogue star nearest its name's position within
// this angle, degrees.
inline constexpr double kNamedStarRadius = 0.5;

// What a typed name or number stands for.
enum class FoundKind : int {
    None,   // nothing of that name or number
    Star,   // a star of the loaded catalogue
    Body,   // the Sun, the Moon or a planet
    Place,  // a constellation, or a named star the loaded catalogue lacks
};

// An object found by name or number: its kind, the name it goes by, the star
// index in the store (Star), the body index (Body) and its place in degrees
// (Star and Place; a body's place depends on the instant).
struct FoundObject {
    FoundKind kind = FoundKind::None;
    std::string name;
    int32_t starIndex = 0;
    int body = 0;
    SkyPoint place;
};

// The names and numbers a user can look for: the Sun, the Moon and the
// planets, the star and constellation names of the reference tables and the
// catalogue numbers of the loaded catalogue ("HR 2491", "HIP 32349",
// "TYC 4-1-1"). It reads the catalogue set it is given, which must outlive it.
class FindIndex {
  public:
    explicit FindIndex(const CatalogSet& catalog) : catalog_(catalog) {}

    // The names and numbers that contain `typed`, ignoring case, names
    // first, at most `limit`; none for an empty text.
    std::vector<std::string> completions(std::string_view typed,
                                         std::size_t limit = kMaxCompletions);
    // The object a name (any case) or a number of the loaded catalogue
    // stands for; a bare number is one of the loaded catalogue, and a Tycho
    // number may also be given packed, as the identification shows it.
    FoundObject find(std::string_view typed) const;

    // The number of a star as the user types it: "HR 2491", "HIP 32349" or
    // "TYC 4-1-1" (from the packed id TYC1 × 100000 + TYC2 × 10 + TYC3).
    static std::string catalogueNumber(Catalogue catalogue, int32_t id);

  private:
    // The names in the order they are offered, with the kind and place of
    // each; a star name comes as a Star at its name's place, its store index
    // not yet looked up.
    std::vector<FoundObject> namedObjects() const;
    // Brings the text of all catalogue numbers up to date with the store.
    void refreshNumbers();
    // The star of the loaded catalogue with that id (0 if none).
    int32_t starWithId(int32_t id) const;
    // The catalogue star nearest `place` within kNamedStarRadius (0 if none).
    int32_t starNear(SkyPoint place) const;

    const CatalogSet& catalog_;
    // Every catalogue number of the store, upper case, one per line, and
    // what the store was when it was written.
    std::string numbers_;
    Catalogue numbersCatalogue_ = Catalogue::None;
    uint32_t numbersVersion_ = 0;
    int32_t numbersCount_ = -1;
};

}  // namespace astrivo
