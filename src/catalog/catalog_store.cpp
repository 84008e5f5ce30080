#include "catalog/catalog_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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
    allocateStars(kBrightStarSlots);
    for (int i = 0; i < kFileNameCount; ++i) fileNames_[i] = kDefaultFileNames[i];
    resolvePaths();
}

CatalogStore::~CatalogStore() = default;

bool CatalogStore::allocateStars(int32_t slots) {
    ++allocationGeneration_;
    ++starsVersion_;
    const auto written = static_cast<std::size_t>(writtenSlots_);
    writtenSlots_ = 0;
    if (slots > 0 && positions_.size() == static_cast<std::size_t>(slots) &&
        ids_.size() == positions_.size()) {
        // The same catalogue size again: clear the slots written before
        // rather than trade the arrays for fresh pages of memory.
        std::fill(positions_.data(), positions_.data() + written, SkyPoint{});
        std::fill(ids_.data(), ids_.data() + written, 0);
        slotCount_ = slots;
        capacity_ = slots - kCapacityMargin;
        return true;
    }
    positions_.release();
    ids_.release();
    slotCount_ = 0;
    capacity_ = 0;
    const auto count = static_cast<std::size_t>(slots);
    if (!positions_.allocate(count) || !ids_.allocate(count)) {
        positions_.release();
        ids_.release();
        return false;
    }
    slotCount_ = slots;
    capacity_ = slots - kCapacityMargin;
    return true;
}

void CatalogStore::storeStar(int32_t index, int32_t id, float ra, float dec, float mag) {
    if (index < 0 || index >= slotCount_) return;
    ++starsVersion_;
    writtenSlots_ = std::max(writtenSlots_, index + 1);
    positions_[index] = SkyPoint{ra, dec, mag};
    ids_[index] = id;
}

SkyPoint CatalogStore::starRecord(int32_t index) const {
    if (index < 0 || index >= slotCount_) return kNeverDrawn;
    return positions_[index];
}

int32_t CatalogStore::starId(int32_t index) const {
    if (index < 0 || index >= slotCount_) return 0;
    return ids_[index];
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
