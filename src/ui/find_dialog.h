#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/dialog_host.h"
#include "pointer/find_index.h"

namespace astrivo {

// The modal dialog that looks for an object by name or catalogue number:
// one entry that offers the find index's completions as the user types.
// It keeps the last text between uses.
class FindDialog : private DialogHandler {
  public:
    static constexpr int kNameId = 1042;
    static constexpr int kMessageId = 1043;

    // Builds the dialog (hidden) over the index, which must outlive it.
    FindDialog(DialogHost& host, FindIndex& index);

    // Shows the dialog until OK names an object, which it returns, or until
    // Cancel (kind None). A text that names nothing is said so on the
    // dialog's message line, and the dialog stays.
    FoundObject ask();

    // Returns the control table of the dialog.
    static std::span<const CommandObject> controls();

  private:
    std::vector<std::string> completions(int id, const std::string& typed) override;

    FindIndex& index_;
    std::unique_ptr<Dialog> dialog_;
};

// The message of a text that names nothing.
std::string unknownObjectText(const std::string& typed);

}  // namespace astrivo
