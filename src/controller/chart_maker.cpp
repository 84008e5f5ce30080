/*
 * Checks and carries out a chart request given outside the window's menus. missingChartFile and
 * missingChartFileMessage find and describe the first data file that cannot be opened. makeChart
 * loads the requested catalogue into the window, installs the request's view and writes the
 * picture, turning any write failure into one line of text. chartBodyListing works out the Sun,
 * Moon and planet table on a copy of the request's state, so no window is touched.
 */
#include "controller/chart_maker.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "catalog/data_folders.h"
#include "catalog/line_reader.h"
#include "core/command_ids.h"
#include "sky/body_listing_csv.h"
#include "sky/horizon_frame.h"

namespace astrivo {
namespace {

bool opens(const std::string& path) {
    // Only whether the file opens is tested: a negative descriptor is failure, and any other is
    // closed at once.
    const int fd = openRegularDescriptor(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

FileName condensedFileOf(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Hipparcos:
            return FileName::HipparcosCondensed;
        case Catalogue::Tycho:
            return FileName::TychoCondensed;
        // Bright Star and any other catalogue value fall back to the Bright Star condensed file.
        default:
            return FileName::BrightStarCondensed;
    }
}

// Why the file was not written, in the system's words where it gave some.
std::string writeFailureReason(const PictureOutcome& outcome) {
    // A target that is a folder, a device or a pipe is refused before
    // anything is written to it.
    if (outcome.failure == ReplaceFailure::NotReplaceable && outcome.error == EINVAL) {
        // Tested before the errno text, whose wording for EINVAL would not name the cause.
        return "not a regular file";
    }
    if (outcome.error != 0) return std::strerror(outcome.error);
    // No errno was given: the kind of failure picks the wording.
    return outcome.failure == ReplaceFailure::FolderNotWritable
               ? "no new file may be made in its folder"
               : "the picture could not be made";
}

std::string pictureFailureMessage(const ChartRequest& request, const PictureOutcome& outcome) {
    const std::string quoted = "\"" + request.output + "\"";
    // A picture that could not be made at the requested size is reported before any write failure,
    // as nothing reached the file.
    if (outcome.result == PictureResult::NoImage) {
        return "cannot make a picture of " + std::to_string(request.width) + "x" +
               std::to_string(request.height) + " pixels for " + quoted;
    }
    if (outcome.failure == ReplaceFailure::UntrustedLink) {
        return "a link made by another user in a shared folder was not followed: " + quoted +
               "; nothing was written";
    }
    return "cannot write the picture " + quoted + ": " + writeFailureReason(outcome);
}

}  // namespace

std::string missingChartFile(const ChartRequest& request,
                             const std::vector<std::string>& dataFolders) {
    CatalogFileNames files;
    // The names are those the window would use, with the data folders applied, so the check
    // matches where the window reads.
    preferDataFolders(files, dataFolders);
    for (const FileName name :
         {FileName::BrightStarCondensed, FileName::ConstellationLines, FileName::ConstellationNames,
          FileName::StarNames, condensedFileOf(request.catalogue)}) {
        if (!opens(files.fileName(name))) return files.fileName(name);
    }
    return {};
}

std::string missingChartFileMessage(const ChartRequest& request, const std::string& path) {
    std::string message = "cannot open the data file \"" + path + "\"";
    namespace fs = std::filesystem;
    const bool condensed =
        fs::path(CatalogFileNames().fileName(condensedFileOf(request.catalogue))).filename() ==
        fs::path(path).filename();
    // Bright Star ships ready, so it gets no building hint.
    if (condensed && request.catalogue != Catalogue::BrightStar) {
        const bool hipparcos = request.catalogue == Catalogue::Hipparcos;
        message += std::string(" (build it from the published ") +
                   (hipparcos ? "hip_main.dat" : "tyc_main.dat") +
                   " in the window: Cat \u2192 Util \u2192 Build " +
                   (hipparcos ? "hip_Cond_cond.dat" : "tyc_Cond_cond.dat") +
                   ", into the working folder)";
    }
    return message;
}

ChartOutcome makeChart(SkyWindow& sky, const ChartRequest& request) {
    if (request.catalogue != Catalogue::BrightStar) {
        sky.handleCommand(
            request.catalogue == Catalogue::Tycho ? cmd::LoadTycho : cmd::LoadHipparcos, 0,
            MenuCommand);
        const StarStore& stars = sky.catalog().stars;
        // A load that left another catalogue in place or no stars is a failure; the window's own
        // notice gives the reason.
        if (stars.catalogueMode() != request.catalogue || stars.starCount() <= 0) {
            return {kChartExitFailed, {}};
        }
    }
    SkyState& state = sky.state();
    SkyState view = request.state;
    // The window's time-lapse settings survive the swap; every other field comes from the request.
    view.timeLapseRunning = state.timeLapseRunning;
    view.timeLapsePeriodMs = state.timeLapsePeriodMs;
    view.timeLapseStepDays = state.timeLapseStepDays;
    state = view;
    // Written only after the view is installed, since the picture is drawn from the window's
    // state.
    const PictureOutcome outcome = sky.writePicture(request.output, request.format, request.width,
                                                    request.height, request.caption);
    if (outcome.result == PictureResult::Written) return {kChartExitDone, {}};
    return {kChartExitFailed, pictureFailureMessage(request, outcome)};
}

std::string chartBodyListing(const ChartRequest& request) {
    // The instant and the zenith as a GeoView plot works them out, whatever
    // the view's mode.
    SkyState state = request.state;
    // Needed before computeListedBodies, which works from the instant and zenith set here.
    updateHorizonFrame(state);
    BodyTable bodies;
    computeListedBodies(state, bodies);
    return request.csv ? bodyListingCsv(bodies) : std::string(bodies.planetListing());
}

}  // namespace astrivo
