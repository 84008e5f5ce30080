#pragma once

#include <QWidget>

#include "platform/dialog_host.h"

namespace astrivo {

// Builds dialogs as QDialogs over a parent window, their controls laid out
// on a grid by each control's right-of and below neighbours.
class QtDialogHost : public DialogHost {
  public:
    // Dialogs stand over `parent` (which may be nullptr).
    explicit QtDialogHost(QWidget* parent) : parent_(parent) {}

    std::unique_ptr<Dialog> createDialog(const std::string& caption,
                                         std::span<const CommandObject> controls,
                                         DialogHandler& handler) override;

  private:
    QWidget* parent_;
};

}  // namespace astrivo
