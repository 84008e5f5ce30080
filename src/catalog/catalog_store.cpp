#include "catalog/catalog_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace astrivo {

namespace {

// Default names of the file-name table, in table order.
constexpr std::array<const char*, kFileNameCount> kDefaultFileNames = {
    "BS_catalog_cond.dat", "BS_catalog.dat", "hip_main_cond.dat", "hip_main.dat",
    "tyc_main_cond.dat",   "tyc_main.dat",   "ConLines.dat",      "ConNames.dat",
    "StarNames.dat",       "Sky1.sky",
};

// A slot that holds no star: a magnitude no limit reaches, at (0°, 0°).
constexpr SkyPoint kNeverDrawn{0.0f, 0.0f, kNeverDrawnMagnitude};

}  // namespace

CatalogStore::CatalogStore() {
    if (stars_.prepare(kBrightStarSlots)) {
        slotCount_ = kBrightStarSlots;
        capacity_ = kBrightStarSlots - kCapacityMargin;
    }
    for (int i = 0; i < kFileNameCount; ++i) fileNames_[i] = kDefaultFileNames[i];
    resolvePaths();
}

CatalogStore::~CatalogStore() = default;

bool CatalogStore::StarArrays::prepare(int32_t slots) {
    const auto written = static_cast<std::size_t>(writtenSlots);
    writtenSlots = 0;
    const auto count = static_cast<std::size_t>(slots);
    if (slots > 0 && positions.size() == count && ids.size() == count) {
        // The same catalogue size again: clear the slots written before
        // rather than trade the arrays for fresh pages of memory.
        std::fill(positions.data(), positions.data() + written, SkyPoint{});
        std::fill(ids.data(), ids.data() + written, 0);
        return true;
    }
    if (positions.allocate(count) && ids.allocate(count)) return true;
    release();
    return false;
}

void CatalogStore::StarArrays::release() {
    positions.release();
    ids.release();
    writtenSlots = 0;
}

void CatalogStore::StarArrays::swap(StarArrays& other) noexcept {
    positions.swap(other.positions);
    ids.swap(other.ids);
    std::swap(writtenSlots, other.writtenSlots);
}

void CatalogStore::storeStar(int32_t index, int32_t id, float ra, float dec, float mag) {
    if (index < 0 || index >= slotCount_) return;
    ++starsVersion_;
    stars_.writtenSlots = std::max(stars_.writtenSlots, index + 1);
    stars_.positions[index] = SkyPoint{ra, dec, mag};
    stars_.ids[index] = id;
}

SkyPoint CatalogStore::starRecord(int32_t index) const {
    if (index < 0 || index >= slotCount_) return kNeverDrawn;
    return stars_.positions[index];
}

int32_t CatalogStore::starId(int32_t index) const {
    if (index < 0 || index >= slotCount_) return 0;
    return stars_.ids[index];
}

const std::string& CatalogStore::fileName(FileName which) const {
    return fileNames_[static_cast<std::size_t>(which)];
}

void CatalogStore::setFileName(FileName which, std::string_view text) {
    fileNames_[static_cast<std::size_t>(which)] = std::string(text);
}

void CatalogStore::resolvePaths() {
    for (std::string& name : fileNames_) {
        if (name.empty()) continue;
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(name, error);
        if (!error) name = absolute.lexically_normal().string();
    }
}

}  // namespace astrivo
