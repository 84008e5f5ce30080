/*
 * Loads and builds the star catalogues with the dialogs, notices and title the user sees. A static
 * table holds one row per catalogue, in the order Bright Star, Hipparcos, Tycho, with its file
 * names, captions, title and builder. flowIndex maps a catalogue to its row and to its slot in
 * remembered_. load checks that the stored condensed file opens, asks for another when it does
 * not, runs the loader under the progress dialog and reports read failures or a file with no
 * drawable star. build asks for the raw input and the condensed output and then runs the row's
 * builder.
 */
#include "ui/catalog_flows.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "catalog/catalog_builders.h"
#include "catalog/line_reader.h"
#include "ui/read_failure_notice.h"
#include "ui/untrusted_link_notice.h"

namespace astrivo {
namespace {

// One table row: the stored file names a flow uses, its texts, and the builder that writes the
// condensed file from the raw one.
struct FlowTexts {
    FileName condensed;
    FileName raw;
    const char* firstNotice;
    const char* inputCaption;
    const char* outputCaption;
    const char* progressMessage;
    const char* title;
    bool titleAlways;  // the Tycho load sets its title whatever happened
    // The builder gets the file names, the star store and the progress reporter, and its result is
    // shown in the final notice.
    int32_t (*build)(const CatalogFileNames&, StarStore&, ProgressReporter&);
};

// Place of a catalogue (BrightStar, Hipparcos or Tycho) in the flow tables.
int flowIndex(Catalogue catalogue) {
    // The result is 0, 1 or 2 only when the enumerators follow BrightStar in the table's order;
    // both kTexts and remembered_ have exactly three entries.
    return static_cast<int>(catalogue) - static_cast<int>(Catalogue::BrightStar);
}

const FlowTexts& textsOf(Catalogue catalogue) {
    // Built once, on the first call.
    static const FlowTexts kTexts[] = {
        {.condensed = FileName::BrightStarCondensed,
         .raw = FileName::BrightStarRaw,
         .firstNotice = "About to Build BS_catalog_cond.dat",
         .inputCaption = "Open file",
         .outputCaption = "Open file",
         .progressMessage = "BS_catalog_cond.dat",
         .title = "Bright Star",
         .titleAlways = false,
         .build = buildBrightStar},
        {.condensed = FileName::HipparcosCondensed,
         .raw = FileName::HipparcosRaw,
         .firstNotice = "About to Build hip_main_cond.dat\nWill Take Several Min",
         .inputCaption = "Open Input file",
         .outputCaption = "Open Output file",
         .progressMessage = "hip_main_cond.dat",
         .title = "Hipparcos",
         .titleAlways = false,
         .build = buildHipparcos},
        {.condensed = FileName::TychoCondensed,
         .raw = FileName::TychoRaw,
         .firstNotice = "About to Build tyc_main_cond.dat\nWill Take several 10 Min",
         .inputCaption = "Open file",
         .outputCaption = "Open file",
         .progressMessage = "tyc_main_cond.dat",
         .title = "Tycho",
         .titleAlways = true,
         .build = buildTycho},
    };
    return kTexts[flowIndex(catalogue)];
}

// True when the path names a regular file that can be opened for reading; a
// folder or a device is not a catalogue. Opening does not wait for a writer
// of a named pipe.
bool opensForReading(const std::string& path) {
    // A negative descriptor means the file could not be opened.
    const int fd = openRegularDescriptor(path);
    if (fd < 0) return false;
    ::close(fd);
    // The descriptor is only a test and is closed before returning.
    return true;
}

// The file of the same name in the working folder. A build's output starts
// there: the stored name may point into a data folder, at the catalogue the
// program ships or was installed with, which a build must not offer to
// overwrite.
std::string inWorkingFolder(const std::string& path) {
    namespace fs = std::filesystem;
    // Only the last part of the stored name is kept, e.g. data/hip_main_cond.dat becomes
    // hip_main_cond.dat in the current folder.
    const fs::path name = fs::path(path).filename();
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    // When the current folder cannot be found, the bare name is offered.
    return error ? name.string() : (folder / name).string();
}

// True when the loaded catalogue holds a star that can be drawn: a file of
// lines that hold no star loads as stars that are never drawn.
bool holdsAStar(const StarStore& stars) {
    // Stars are numbered from 1 to starCount inclusive; an empty store returns false.
    for (int32_t i = 1; i <= stars.starCount(); ++i) {
        if (stars.starRecord(i).mag < kNeverDrawnMagnitude) return true;
    }
    return false;
}

}  // namespace

CatalogFlows::CatalogFlows(CatalogSet& catalog, CommandWindow& window, ProgressDialog& progress)
    : catalog_(catalog), window_(window), progress_(progress) {}

bool CatalogFlows::choose(FileSelection& selection, int& remembered, bool save) {
    // The filters are set anew on each call, and the remembered index is written back, so the next
    // call from the same place opens on the filter last picked there.
    selection.filters = {"*.dat", "*"};
    selection.filterIndex = remembered;
    bool chosen = save ? window_.chooseFileToSave(selection) : window_.chooseFileToOpen(selection);
    remembered = selection.filterIndex;
    // Confirming the dialog with an empty name counts as no choice.
    return chosen && !selection.name.empty();
}

int CatalogFlows::load(Catalogue catalogue) {
    const FlowTexts& texts = textsOf(catalogue);
    int result = 0;
    bool found = opensForReading(catalog_.files.fileName(texts.condensed));
    if (!found) {
        // -2 stands unless a chosen file fails to open (-3) or the loader runs and its result
        // replaces it.
        result = -2;
        window_.notice("File Not Found!\nBrowse to Location or Cancel");
        // The dialog opens preset with the stored name that failed.
        FileSelection selection{"Open file", {}, 0, catalog_.files.fileName(texts.condensed), {}};
        if (!choose(selection, remembered_[flowIndex(catalogue)].load, false)) {
            window_.notice("No file name input.");
        } else if (!opensForReading(selection.name)) {
            result = -3;
            window_.notice("No Such File!");
        } else {
            // The choice is stored only after it opens, so later loads and builds use it.
            catalog_.files.setFileName(texts.condensed, selection.name);
            found = true;
        }
    }
    if (found) {
        progress_.start(texts.progressMessage);
        result = catalog_.stars.load(catalogue, catalog_.files, progress_);
        progress_.close();
        // A read failure gets its own notice, and the empty-catalogue check runs only when there
        // was none and the loader returned a non-negative result.
        if (catalog_.stars.readFailure() != ReadFailure::None) {
            window_.notice(readFailureNotice(catalog_.stars.readFailure(),
                                             catalog_.files.fileName(texts.condensed)));
        } else if (result >= 0 && !holdsAStar(catalog_.stars)) {
            window_.notice("No Stars in\n" + catalog_.files.fileName(texts.condensed));
        }
        // Bright Star and Hipparcos set their title only after a load; Tycho sets it below, even
        // when no file was found.
        if (!texts.titleAlways) window_.setTitle(texts.title);
    }
    if (texts.titleAlways) window_.setTitle(texts.title);
    return result;
}

ReferenceLoadResults CatalogFlows::loadReferenceFiles() {
    ReferenceLoadResults results;
    results.constellationLines = catalog_.references.loadConstellationLines(catalog_.files);
    reportReferenceResult(results.constellationLines, FileName::ConstellationLines,
                          "ConLines.dat Not Found!");
    results.constellationNames = catalog_.references.loadConstellationNames(catalog_.files);
    reportReferenceResult(results.constellationNames, FileName::ConstellationNames,
                          "ConNames.dat Not Found!");
    results.starNames = catalog_.references.loadStarNames(catalog_.files);
    reportReferenceResult(results.starNames, FileName::StarNames, "StarNames.dat Not Found!");
    return results;
}

void CatalogFlows::reportReferenceResult(int result, FileName file, const char* notFound) {
    // -1 means not found; kReadFailed means the file could not be read whole, and the reference
    // set's failure reason goes into the notice.
    if (result == -1) window_.notice(notFound);
    if (result == kReadFailed) {
        window_.notice(
            readFailureNotice(catalog_.references.readFailure(), catalog_.files.fileName(file)));
    }
}

void CatalogFlows::build(Catalogue catalogue) {
    const FlowTexts& texts = textsOf(catalogue);
    // Taken by reference so that the two file selections below update this catalogue's remembered
    // filters.
    Remembered& remembered = remembered_[flowIndex(catalogue)];
    window_.notice(texts.firstNotice);

    FileSelection input{texts.inputCaption, {}, 0, catalog_.files.fileName(texts.raw), {}};
    // Cancelling the input selection ends the build; cancelling the output selection also ends it,
    // but the raw file name chosen first stays stored.
    if (!choose(input, remembered.buildInput, false)) return;
    catalog_.files.setFileName(texts.raw, input.name);

    FileSelection output{
        texts.outputCaption, {}, 0, inWorkingFolder(catalog_.files.fileName(texts.condensed)), {}};
    if (!choose(output, remembered.buildOutput, true)) return;
    catalog_.files.setFileName(texts.condensed, output.name);

    progress_.start(texts.progressMessage);
    progress_.setCaption("Building...");
    const int result = texts.build(catalog_.files, catalog_.stars, progress_);
    progress_.close();
    // The read-failure notice names the raw input, since the builder reads from that file.
    if (catalog_.stars.readFailure() != ReadFailure::None) {
        window_.notice(
            readFailureNotice(catalog_.stars.readFailure(), catalog_.files.fileName(texts.raw)));
    }
    // Of the write failures, only an untrusted link gets a notice here.
    if (catalog_.stars.writeFailure() == ReplaceFailure::UntrustedLink) {
        window_.notice(untrustedLinkNotice(catalog_.files.fileName(texts.condensed)));
    }
    // 48 bytes holds the 15-character prefix plus any int of up to 11 characters.
    char text[48];
    std::snprintf(text, sizeof text, "Finished, ret =%d", result);
    window_.notice(text);
}

}  // namespace astrivo
