#pragma once

#include "catalog/catalog_set.h"
#include "catalog/catalogue.h"
#include "platform/command_window.h"
#include "ui/progress_dialog.h"

namespace astrivo {

// Results of the reference-file loads: each a reader's result, −1 when the
// file was not found, kReadFailed when it could not be read whole.
struct ReferenceLoadResults {
    int constellationLines = 0;
    int constellationNames = 0;
    int starNames = 0;
};

// What the user sees around catalogue builds and loads: notices, file
// selections, the progress dialog and the window title. Each file selection
// remembers the filter last chosen at its own call site.
class CatalogFlows {
  public:
    CatalogFlows(CatalogSet& catalog, CommandWindow& window, ProgressDialog& progress);

    // Loads the catalogue's (BrightStar, Hipparcos or Tycho) condensed file, asking for another
    // when it is missing; returns the loader's result, −2 when no file was chosen, −3 when the
    // chosen file cannot be opened. Sets the title. A file that loads without a star is a
    // notice naming it.
    int load(Catalogue catalogue);

    // Reads the constellation lines, constellation names and star names, in
    // this order, with a notice for each file that is not found or cannot be
    // read whole.
    ReferenceLoadResults loadReferenceFiles();

    // Builds the catalogue's condensed file from the published file: a
    // notice, the input and output selections (the output preset with the
    // condensed file's name in the working folder), the builder under the
    // progress dialog, and the result in a notice "Finished, ret =%d".
    void build(Catalogue catalogue);

  private:
    struct Remembered {
        int load = 0;
        int buildInput = 0;
        int buildOutput = 0;
    };

    bool choose(FileSelection& selection, int& remembered, bool save);
    // The notice for a reference reader's result, if any.
    void reportReferenceResult(int result, FileName file, const char* notFound);

    CatalogSet& catalog_;
    CommandWindow& window_;
    ProgressDialog& progress_;
    Remembered remembered_[3];
};

}  // namespace astrivo
