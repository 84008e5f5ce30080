#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/dialog_host.h"

namespace astrivo {

// The modal dialog that edits the observer's latitude and longitude
// (degrees, north and east positive). It keeps the values between uses.
class LocationDialog : private DialogHandler {
  public:
    static constexpr int kLatitudeId = 1004;
    static constexpr int kLongitudeId = 1006;

    // Builds the dialog (hidden) with the window's name as caption.
    LocationDialog(DialogHost& host, const std::string& caption);

    // Stores the values, shows them ("%7.4f") and waits for a button. On
    // " OK " reads both entries ("%f"; an entry that does not parse keeps its
    // value) and returns true; on " Cancel " reads nothing and returns false.
    bool edit(float latitude, float longitude);
    // Returns the latitude held, degrees.
    float latitude() const { return latitude_; }
    // Returns the longitude held, degrees.
    float longitude() const { return longitude_; }

    // Returns the control table of the dialog.
    static std::span<const CommandObject> controls();

  private:
    void dialogShown() override;

    float latitude_ = 0.0f;
    float longitude_ = 0.0f;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
