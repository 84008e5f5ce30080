#pragma once

#include "catalog/reference_tables.h"
#include "core/sky_point.h"
#include "pointer/find_index.h"
#include "sky/map_frame.h"

namespace astrivo {

// The view angle, degrees, a found star, body or place is shown with when
// the view angle before does not show it well.
inline constexpr float kFoundObjectViewAngle = 5.0f;
// A view angle from this to kWidestKeptViewAngle (degrees) shows a found
// star, body or place well, and is kept.
inline constexpr float kNarrowestKeptViewAngle = 0.5f;
inline constexpr float kWidestKeptViewAngle = 60.0f;
// A constellation's figure fills at most 1 / this of the view's shorter
// side, so its end stars and their lines stand clear of the edge.
inline constexpr double kFigureMargin = 1.15;

// The view angle Find shows `found` with, centred at `centre` (its place on
// the map) on a canvas of width × height pixels, after `viewAngle`:
// - a constellation with a figure in `tables`: the view angle before when
//   it holds the whole figure and is no wider than kWidestKeptViewAngle or
//   the figure's own view angle, else the figure's own: the figure's
//   farthest end from the centre (carried onto the map by `frame`) at
//   1 / kFigureMargin of the half shorter side;
// - anything else: the view angle before when it lies from
//   kNarrowestKeptViewAngle to kWidestKeptViewAngle, else
//   kFoundObjectViewAngle.
// Always within the window's zoom limits.
float foundViewAngle(const FoundObject& found, const ReferenceTables& tables, const MapFrame& frame,
                     SkyPoint centre, float viewAngle, int width, int height);

}  // namespace astrivo
