#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog_host.h"

namespace astrivo {

// The modal dialog that edits the observer's latitude and longitude
// (degrees, north and east positive). It keeps the values between uses.
class LocationDialog : private DialogHandler {
  public:
    static constexpr int kLatitudeId = 1004;
    static constexpr int kLongitudeId = 1006;

    // Hears the accepted form of an entry whose text was refused.
    using RefusalReport = std::function<void(std::string_view form)>;

    // Builds the dialog (hidden) with the window's name as caption.
    LocationDialog(DialogHost& host, const std::string& caption, RefusalReport report = {});

    // Stores the values, shows them ("%7.4f") and waits for a button. On
    // " OK " reads both entries: a latitude from -90 to 90 and a longitude
    // from -180 to 180 (a decimal comma reads as the point) are taken and
    // true is returned. An entry that reads as neither is refused: it is
    // marked, the heading and the report give its form, and the dialog
    // shows again with the texts as typed. " Cancel " reads nothing and
    // returns false.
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
    RefusalReport report_;
    bool keepTyped_ = false;  // showing again after a refusal: the texts stay
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
