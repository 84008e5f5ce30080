#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "catalog/star_store.h"
#include "chart/sky_canvas.h"
#include "chart/star_projection.h"
#include "chart/star_zones.h"
#include "core/sky_point.h"
#include "sky/geometry_types.h"
#include "sky/map_frame.h"

namespace astrivo {

// The star layer of a plot: every star of a store that the sky index keeps
// for the canvas's view, projected through one prepared frame of the view
// and drawn with the canvas's star symbols. It keeps the stars' unit vectors
// from one plot to the next, so it lives as long as the canvas it draws on.
class StarLayer {
  public:
    // How draw projects: by the prepared frame (the default) or star by star
    // through the canvas's skyToPixel, as SkyCanvas::drawStar does.
    enum class StarPath { Prepared, PerStar };
    // A star drawn by draw.
    struct DrawnStar {
        int32_t index;
        PixelPoint pixel;
        float mag;
    };

    // A layer drawing on `canvas`, which must outlive it. The canvas is not
    // looked at before the first prepare, so it may still be under
    // construction.
    explicit StarLayer(SkyCanvas& canvas) : canvas_(canvas) {}
    StarLayer(const StarLayer&) = delete;
    StarLayer& operator=(const StarLayer&) = delete;

    // Chooses the projection of draw; both give the same drawing.
    void setStarPath(StarPath path) { starPath_ = path; }
    // Prepares draw for the stars of `store` on the canvas's current view
    // and surface: brings the stars' unit vectors up to date, sets up the
    // view's frame and marks the sky index. Call it again whenever the view,
    // the surface, the colours or the store may have changed (after pending
    // events were processed).
    // `map` carries the catalogue's places onto the map (see MapFrame).
    void prepare(const StarStore& store, const MapFrame& map = MapFrame{});
    // Draws, in index order, the stars `from` to `end` - 1 of the prepared
    // store whose values are finite numbers, whose magnitude is below
    // `magLimit` and that land inside the canvas, each as drawStar would
    // (the same pixel, symbol and last star pixel); `drawn` receives them.
    void draw(const StarStore& store, int32_t from, int32_t end, float magLimit, StarStyle style,
              Element colour, std::vector<DrawnStar>& drawn);

    // A star that nearestDrawnStar found, and its distance from the pixel.
    struct NearStar {
        int32_t index;
        float distance;
    };
    // Among all the stars of `store` that draw with `magLimit` would draw
    // on the prepared view (finite values, magnitude below the limit, inside
    // the canvas), the one whose pixel lies nearest pixel (x, y), strictly
    // within `radius` pixels; the lower index wins a tie. The sky index
    // gives the candidates. None when nothing is that near, or when the
    // store changed since prepare.
    std::optional<NearStar> nearestDrawnStar(const StarStore& store, float magLimit, int x, int y,
                                             float radius) const;

  private:
    // The pixel of star `index`, of place `star` as stored, on the map.
    PixelPoint projectStar(SkyPoint star, int32_t index) const;

    SkyCanvas& canvas_;
    MapFrame map_;
    // The stars' vectors, the prepared frame and the element colour last set
    // on the surface by draw (Current for none since the last prepare).
    StarPath starPath_ = StarPath::Prepared;
    StarVectors starVectors_;
    StarZones starZones_;
    std::optional<StarProjector> starProjector_;  // set by prepare
    Element starInk_ = Element::Current;
    // The stars of one draw call that go through the prepared frame, and
    // their pixels: projected all together before any is drawn, so that the
    // processor overlaps the work of many stars.
    struct BatchStar {
        int32_t index;
        SkyPoint star;
        PixelPoint pixel;
    };
    std::vector<BatchStar> starBatch_;
};

}  // namespace astrivo
