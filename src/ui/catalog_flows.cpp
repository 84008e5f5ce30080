#include "ui/catalog_flows.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "catalog/line_reader.h"
#include "ui/read_failure_notice.h"

namespace astrivo {
namespace {

struct FlowTexts {
    FileName condensed;
    FileName raw;
    const char* firstNotice;
    const char* inputCaption;
    const char* outputCaption;
    const char* progressMessage;
    const char* title;
    bool titleAlways;  // the Tycho load sets its title whatever happened
};

const FlowTexts& textsOf(Catalogue catalogue) {
    static const FlowTexts kTexts[] = {
        {.condensed = FileName::BrightStarCondensed,
         .raw = FileName::BrightStarRaw,
         .firstNotice = "About to Build BS_catalog_cond.dat",
         .inputCaption = "Open file",
         .outputCaption = "Open file",
         .progressMessage = "BS_catalog_cond.dat",
         .title = "Bright Star",
         .titleAlways = false},
        {.condensed = FileName::HipparcosCondensed,
         .raw = FileName::HipparcosRaw,
         .firstNotice = "About to Build hip_main_cond.dat\nWill Take Several Min",
         .inputCaption = "Open Input file",
         .outputCaption = "Open Output file",
         .progressMessage = "hip_main_cond.dat",
         .title = "Hipparcos",
         .titleAlways = false},
        {.condensed = FileName::TychoCondensed,
         .raw = FileName::TychoRaw,
         .firstNotice = "About to Build tyc_main_cond.dat\nWill Take several 10 Min",
         .inputCaption = "Open file",
         .outputCaption = "Open file",
         .progressMessage = "tyc_main_cond.dat",
         .title = "Tycho",
         .titleAlways = true},
    };
    return kTexts[static_cast<int>(catalogue)];
}

// True when the path names a regular file that can be opened for reading; a
// folder or a device is not a catalogue. Opening does not wait for a writer
// of a named pipe.
bool opensForReading(const std::string& path) {
    const int fd = openRegularDescriptor(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The file of the same name in the working folder. A build's output starts
// there: the stored name may point into a data folder, at the catalogue the
// program ships or was installed with, which a build must not offer to
// overwrite.
std::string inWorkingFolder(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(path).filename();
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? name.string() : (folder / name).string();
}

}  // namespace

CatalogFlows::CatalogFlows(CatalogStore& store, CommandWindow& window, ProgressDialog& progress)
    : store_(store), window_(window), progress_(progress) {}

bool CatalogFlows::choose(FileSelection& selection, int& remembered, bool save) {
    selection.filters = {"*.dat", "*"};
    selection.filterIndex = remembered;
    bool chosen = save ? window_.chooseFileToSave(selection) : window_.chooseFileToOpen(selection);
    remembered = selection.filterIndex;
    return chosen && !selection.name.empty();
}

int CatalogFlows::load(Catalogue catalogue) {
    const FlowTexts& texts = textsOf(catalogue);
    int result = 0;
    bool found = opensForReading(store_.fileName(texts.condensed));
    if (!found) {
        result = -2;
        window_.notice("File Not Found!\nBrowse to Location or Cancel");
        FileSelection selection{"Open file", {}, 0, store_.fileName(texts.condensed)};
        if (!choose(selection, remembered_[static_cast<int>(catalogue)].load, false)) {
            window_.notice("No file name input.");
        } else if (!opensForReading(selection.name)) {
            result = -3;
            window_.notice("No Such File!");
        } else {
            store_.setFileName(texts.condensed, selection.name);
            found = true;
        }
    }
    if (found) {
        progress_.start(texts.progressMessage);
        switch (catalogue) {
            case Catalogue::BrightStar:
                result = store_.loadBrightStar(progress_);
                break;
            case Catalogue::Hipparcos:
                result = store_.loadHipparcos(progress_);
                break;
            case Catalogue::Tycho:
                result = store_.loadTycho(progress_);
                break;
        }
        progress_.close();
        if (store_.readFailure() != ReadFailure::None) {
            window_.notice(
                readFailureNotice(store_.readFailure(), store_.fileName(texts.condensed)));
        }
        if (!texts.titleAlways) window_.setTitle(texts.title);
    }
    if (texts.titleAlways) window_.setTitle(texts.title);
    return result;
}

ReferenceLoadResults CatalogFlows::loadReferenceFiles() {
    ReferenceLoadResults results;
    results.constellationLines = store_.loadConstellationLines();
    reportReferenceResult(results.constellationLines, FileName::ConstellationLines,
                          "ConLines.dat Not Found!");
    results.constellationNames = store_.loadConstellationNames();
    reportReferenceResult(results.constellationNames, FileName::ConstellationNames,
                          "ConNames.dat Not Found!");
    results.starNames = store_.loadStarNames();
    reportReferenceResult(results.starNames, FileName::StarNames, "StarNames.dat Not Found!");
    return results;
}

void CatalogFlows::reportReferenceResult(int result, FileName file, const char* notFound) {
    if (result == -1) window_.notice(notFound);
    if (result == kReadFailed) {
        window_.notice(readFailureNotice(store_.readFailure(), store_.fileName(file)));
    }
}

void CatalogFlows::build(Catalogue catalogue) {
    const FlowTexts& texts = textsOf(catalogue);
    Remembered& remembered = remembered_[static_cast<int>(catalogue)];
    window_.notice(texts.firstNotice);

    FileSelection input{texts.inputCaption, {}, 0, store_.fileName(texts.raw)};
    if (!choose(input, remembered.buildInput, false)) return;
    store_.setFileName(texts.raw, input.name);

    FileSelection output{
        texts.outputCaption, {}, 0, inWorkingFolder(store_.fileName(texts.condensed))};
    if (!choose(output, remembered.buildOutput, true)) return;
    store_.setFileName(texts.condensed, output.name);

    progress_.start(texts.progressMessage);
    progress_.setCaption("Building...");
    int result = 0;
    switch (catalogue) {
        case Catalogue::BrightStar:
            result = store_.buildBrightStar(progress_);
            break;
        case Catalogue::Hipparcos:
            result = store_.buildHipparcos(progress_);
            break;
        case Catalogue::Tycho:
            result = store_.buildTycho(progress_);
            break;
    }
    progress_.close();
    if (store_.readFailure() != ReadFailure::None) {
        window_.notice(readFailureNotice(store_.readFailure(), store_.fileName(texts.raw)));
    }
    char text[48];
    std::snprintf(text, sizeof text, "Finished, ret =%d", result);
    window_.notice(text);
}

}  // namespace astrivo
