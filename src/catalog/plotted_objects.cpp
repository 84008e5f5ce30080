/*
 * Records and looks up where the last plot drew stars and bodies. Entries start at index 1,
 * leaving slot 0 unused, and clearing resets only the counts.
 */
#include "catalog/catalog_store.h"

namespace astrivo {

void CatalogStore::clearPlotted() {
    plotted_.starCount = 0;
    plotted_.bodyCount = 0;
}

void CatalogStore::addPlottedStar(int32_t x, int32_t y, int32_t starIndex) {
    if (plotted_.starCount >= kMaxPlottedStars) return;
    // Once the list is full, further stars are dropped. The pre-increment puts the first star at
    // index 1.
    plotted_.stars[++plotted_.starCount] = PlottedStar{starIndex, x, y};
}

void CatalogStore::addPlottedBody(int32_t body, int32_t x, int32_t y, float ra, float dec) {
    if (plotted_.bodyCount >= kMaxPlottedBodies) return;
    plotted_.bodies[++plotted_.bodyCount] = PlottedBody{body, x, y, ra, dec};
}

PlottedStar CatalogStore::plottedStar(int32_t entry) const {
    // An entry out of range, 0 included, gives an all-zero entry.
    if (entry < 1 || entry > plotted_.starCount) return PlottedStar{};
    return plotted_.stars[entry];
}

PlottedBody CatalogStore::plottedBody(int32_t entry) const {
    if (entry < 1 || entry > plotted_.bodyCount) return PlottedBody{};
    return plotted_.bodies[entry];
}

}  // namespace astrivo
