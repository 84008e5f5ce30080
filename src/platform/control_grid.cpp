/*
 * Gives each control of a dialog table its grid cell, one row below the earlier control named by
 * belowId and one column right of the one named by rightOfId. Only earlier controls are read, so a
 * neighbour's cell is already final when looked up.
 */
#include "platform/control_grid.h"

namespace astrivo {

namespace {

// Index of the last control before `end` with that id, or -1.
int findEarlier(std::span<const CommandObject> controls, std::size_t end, int id) {
    // Id 0 means no neighbour, so it never matches a control whose own id is 0.
    if (id == 0) return -1;
    // Scans backward so the nearest earlier control wins among duplicate ids; testing i-- > 0
    // stops before the unsigned index wraps.
    for (std::size_t i = end; i-- > 0;) {
        if (controls[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::vector<GridCell> placeControls(std::span<const CommandObject> controls) {
    std::vector<GridCell> cells(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int below = findEarlier(controls, i, controls[i].belowId);
        const int rightOf = findEarlier(controls, i, controls[i].rightOfId);
        // Example: a control below one at row 2 lands in row 3.
        if (below >= 0) cells[i].row = cells[static_cast<std::size_t>(below)].row + 1;
        if (rightOf >= 0) cells[i].column = cells[static_cast<std::size_t>(rightOf)].column + 1;
    }
    return cells;
}

}  // namespace astrivo
