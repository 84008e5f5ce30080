/*
 * Writes the constellation names, then the star names, each group switched on by its own flag in
 * the sky state. A name whose map point lies under a drawn ground is skipped. Both loops pass one
 * 32-character buffer to the reference tables for each name.
 */
#include "chart/layers/layers.h"

namespace astrivo::layers {
namespace {

constexpr LabelFont kLabelFont = LabelFont::Medium;

}  // namespace

void names(const LayerContext& layer) {
    const PlotContext& plot = layer.plot;
    const ReferenceTables& references = plot.catalog.references;
    const MapFrame& map = plot.scene.map;
    char name[32];
    if (plot.state.showConNames == 1) {
        plot.canvas.setElementColour(Element::Constellation);
        // Names are numbered from 1 up to the count inclusive; a count of zero draws none.
        for (int i = 1; i <= references.constellationNameCount(); ++i) {
            const SkyPoint place = map.toMap(references.constellationNamePosition(i));
            if (underGround(layer, place)) continue;
            plot.canvas.drawSkyLabel(references.constellationName(name, i), place, 0, 0, kLabelFont,
                                     Element::Constellation);
        }
    }
    if (plot.state.showStarNames == 1) {
        for (int i = 1; i <= references.starNameCount(); ++i) {
            const SkyPoint place = map.toMap(references.starNamePosition(i));
            if (underGround(layer, place)) continue;
            // Star names get a second offset of -6 where constellation names sit at 0, 0, and take
            // the Highlight element instead of Constellation.
            plot.canvas.drawSkyLabel(references.starName(name, i), place, 0, -6, kLabelFont,
                                     Element::Highlight);
        }
    }
}

}  // namespace astrivo::layers
