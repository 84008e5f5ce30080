#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "astrometry/novas.h"
#include "catalog/catalog_set.h"
#include "chart/page_composition.h"
#include "chart/plot_pipeline.h"
#include "chart/sky_canvas.h"
#include "chart/star_layer.h"
#include "controller/plot_pacing.h"
#include "controller/time_lapse.h"
#include "core/display_preferences.h"
#include "core/sky_state.h"
#include "platform/command_sink.h"
#include "platform/command_window.h"
#include "platform/dialog_host.h"
#include "platform/drawing_surface.h"
#include "platform/image_target.h"
#include "platform/printer.h"
#include "pointer/find_index.h"
#include "pointer/pointer_tracker.h"
#include "sky/body_table.h"
#include "ui/catalog_flows.h"
#include "ui/find_dialog.h"
#include "ui/image_size_dialog.h"
#include "ui/info_box.h"
#include "ui/location_dialog.h"
#include "ui/progress_dialog.h"
#include "ui/remembered_choices.h"

namespace astrivo {

// What the window system gives the sky window for its canvas: the pane's
// screen surface, the 1600 × 1200 off-screen buffer, the printer (whose page
// surface is the canvas's printer surface), and the pane's size in pixels at
// start. None may be null but the image maker, without which no image is
// exported; all outlive the window.
struct CanvasSurfaces {
    DrawingSurface* screen = nullptr;
    DrawingSurface* buffer = nullptr;
    Printer* printer = nullptr;
    int width = 600;
    int height = 500;
    ImageMaker* images = nullptr;
};

// What became of a picture to be written to a file.
enum class PictureResult {
    Written,
    NoImage,     // the window system cannot draw an image of that size
    NotWritten,  // the file could not be written
};
struct PictureOutcome {
    PictureResult result = PictureResult::Written;
    ReplaceFailure failure = ReplaceFailure::None;  // why not written
    int error = 0;  // the system's error number of that failure, 0 when it had none
};

// Whether building the sky window ends with its first plot on the screen.
// A program that only exports the view draws its own plot and skips it.
enum class StartUpPlot { Draw, Skip };

// The one main window of the program: it holds the sky state, the star
// store, the astrometry module, the body table, the canvas, the time lapse and the dialogs, and
// carries out every command the window system delivers. Constructing it is the start-up sequence:
// it ends with the first plot.
class SkyWindow : public CommandSink, private PlotHost {
  public:
    // Builds the window on the given window system and surfaces, loads the
    // Bright Star catalogue and the reference files, and plots with the
    // remembered display preferences (unless `startUpPlot` skips it). Data
    // files missing from the working folder are taken from the first of
    // `dataFolders` that has them; the status bar says which files of the
    // working folder stand in for shipped ones. `clock` times the plots on
    // the screen.
    SkyWindow(CommandWindow& window, DialogHost& dialogs, const CanvasSurfaces& surfaces,
              const std::string& name = "None", const std::vector<std::string>& dataFolders = {},
              const DisplayPreferences& preferences = {},
              StartUpPlot startUpPlot = StartUpPlot::Draw,
              PlotClock clock = &std::chrono::steady_clock::now);
    // The shutdown sequence: stops the timer and takes the parts down.
    ~SkyWindow() override;
    SkyWindow(const SkyWindow&) = delete;
    SkyWindow& operator=(const SkyWindow&) = delete;

    // Carries out command `id` (menu item, accelerator, button, canvas or timer).
    void handleCommand(int id, int value, int type) override;

    // The sky state, read by tests and the window system.
    const SkyState& state() const { return state_; }
    // The sky state, for tests that set up a view.
    SkyState& state() { return state_; }
    // The file names, the star store, the reference tables and the record texts.
    CatalogSet& catalog() { return catalog_; }
    // The canvas the window draws on.
    SkyCanvas& canvas() { return canvas_; }
    // The body table of the last plot or planet listing.
    const BodyTable& bodies() const { return bodies_; }
    // Where everything stood at the last plot (or Find).
    const SkyScene& scene() const { return scene_; }
    // The tracker of mouse gestures on the canvas.
    PointerTracker& pointerTracker() { return pointer_; }
    // The info box.
    InfoBox& infoBox() { return *infoBox_; }
    // How long the plots on the screen take, and whether changes wait for Plot.
    const PlotPacing& pacing() const { return pacing_; }
    // The objects of the last plot, which the pointer identifies; for tests
    // that place objects to identify.
    PlottedObjectList& plotted() { return lastPlot_.plotted; }

    // Centres the view on the object a name or catalogue number stands for,
    // plots, and identifies it as a right click on it does; an object below
    // the horizon of GeoView is said so in the status bar. Returns false,
    // changing nothing, when the text names nothing.
    bool findObject(std::string_view text);

    // Takes up what an earlier run of the desktop left (sky_window_choices.cpp):
    // the place (as the Set Location dialog's OK takes it), the colour scheme
    // with its menu mark, the time-lapse dialog's values and the settings
    // file the file selections propose. A choice left empty stays as it is.
    // Plots nothing: made before the first plot, the window is built with
    // StartUpPlot::Skip and replotted after.
    void restoreChoices(const RememberedChoices& choices);
    // The same choices as they are now, every one of them filled in.
    RememberedChoices rememberedChoices() const;

    // Plots for the screen.
    void replot();
    // Plots after a change of the view, unless the last plot on the screen
    // was slow: the status bar then asks for Plot.
    void autoReplot();
    // Writes the current view to the picture file `path` in the format, a
    // picture of exactly width x height pixels: the map plotted as on the
    // screen, above the print caption in a band of kImageCaptionHeight pixels
    // at the foot, or the map alone with ImageCaption::None. The screen keeps
    // its plot; the status bar names the file written. On failure a file of
    // that name stays as it was and the outcome says why.
    PictureOutcome writePicture(const std::string& path, ImageFormat format, int width, int height,
                                ImageCaption caption = ImageCaption::InBand);
    // writePicture, with a notice that says why when the picture was not
    // written; true when it was.
    bool exportImage(const std::string& path, ImageFormat format, int width, int height,
                     ImageCaption caption = ImageCaption::InBand);

    // Shows the sky state in the visible command pane.
    void writeToolbar();
    // Takes the visible command pane's entries into the sky state. When an
    // entry's text is refused, changes nothing, says in the status bar which
    // entry and the form it takes, and returns false.
    bool readToolbar();

  private:
    // PlotHost
    void reportStage(std::string_view text) override;
    void reportStarProgress(std::string_view text) override;
    void processPendingEvents() override;

    // Prepares the view, writes it to the toolbar, plots for the target and
    // shows the result in the status bar and the info box; keeps the result.
    void plot(PlotTarget target);
    // Takes the display preferences into the sky state and the menu's marks.
    void applyDisplayPreferences(const DisplayPreferences& preferences);
    // Gives the window the night palette while the colour scheme is Red on
    // Black, the desktop's colours otherwise.
    void showSchemeOnWindow();
    void showStatus(std::string_view text);

    // Commands, by menu (sky_window_commands.cpp).
    bool handleViewCommand(int id);
    bool handleObjectsCommand(int id);
    bool handleNavCommand(int id);
    bool handleTimeCommand(int id);
    bool handleCatalogueCommand(int id);
    bool handleOptionsCommand(int id);
    bool handleHelpCommand(int id);
    void strictToggle(int& flag, int id);
    void plainToggle(int& flag, int id);
    void plainToggle(bool& flag, int id);
    void checkRadio(int chosen, std::initializer_list<int> group);
    void showOnlyPane(Pane shown, Pane hidden);
    // Edits the observer's place; true when the dialog's OK changed it.
    bool setLocation();
    // Places the observer, a latitude beyond 89.99 degrees brought to 89.99.
    void placeObserver(const ObserverPlace& place);
    // Chooses the colour scheme, marks it in the menu and shows it on the window.
    void chooseColourScheme(ColourScheme scheme);
    // Plots the catalogue just loaded and shows the load's result.
    void showLoadResult(const char* text);

    // Settings files (sky_window_settings.cpp).
    void saveSettings();
    void loadSettings();

    // Pointer actions on the canvas (sky_window_pointer.cpp).
    void handlePointerAction();
    void identify(const PointerGesture& gesture);
    void identifyStar(int index, SkyPoint pointer, std::string_view heading);
    void showStarRecord(int index);

    // Finding an object by name or number (sky_window_find.cpp).
    void findFromDialog();
    void showFound(const FoundObject& found);
    // Wheel, keys and pointer readout on the canvas (sky_window_navigation.cpp).
    void handleCanvasNavigation();
    void showPointerReadout();

    // Printing (sky_window_print.cpp).
    void printSky();
    // Export Image (sky_window_export.cpp): the file selection, the size
    // dialog, then exportImage.
    void exportImageFromMenu();

    CommandWindow& window_;
    CatalogSet catalog_;
    Novas novas_;
    BodyTable bodies_;
    // Where everything stood at the last plot.
    SkyScene scene_;
    SkyState state_;
    // The star layer comes first: its sky index works out its zones with
    // much trigonometry, which runs several times slower once the canvas
    // has filled its buffer through the window system's vector code.
    StarLayer stars_{canvas_};
    SkyCanvas canvas_;
    PointerTracker pointer_{canvas_};
    Printer& printer_;
    ImageMaker* images_;
    PlotResult lastPlot_;
    PlotPacing pacing_;
    std::unique_ptr<InfoBox> infoBox_;
    std::unique_ptr<LocationDialog> locationDialog_;
    std::unique_ptr<TimeLapse> timeLapse_;
    std::unique_ptr<ProgressDialog> progressDialog_;
    std::unique_ptr<CatalogFlows> flows_;
    FindIndex findIndex_{catalog_};
    std::unique_ptr<FindDialog> findDialog_;
    std::unique_ptr<ImageSizeDialog> imageSizeDialog_;
    int saveSettingsFilter_ = 0;  // filter last chosen when saving settings
    int loadSettingsFilter_ = 0;  // filter last chosen when loading settings
    int exportFilter_ = 0;        // filter last chosen when exporting an image
    // The start-up's word on data files taken from the working folder in
    // place of the shipped ones: it follows the status of every plot until
    // the user's first command.
    std::string startUpNote_;
};

}  // namespace astrivo
