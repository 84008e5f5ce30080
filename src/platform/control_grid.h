#pragma once

#include <span>
#include <vector>

#include "platform/control_records.h"

namespace astrivo {

// Row and column of a control in a dialog's grid.
struct GridCell {
    int row = 0;
    int column = 0;
};

// Places each control of a dialog table by its right-of and below ids: one
// row below the control named by belowId (row 0 when 0) and one column right
// of the control named by rightOfId (column 0 when 0). Only controls earlier
// in the table are looked up; an id not found there counts as 0. Returns one
// cell per control, in table order.
std::vector<GridCell> placeControls(std::span<const CommandObject> controls);

}  // namespace astrivo
