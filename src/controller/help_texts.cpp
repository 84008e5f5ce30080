/*
 * Builds the text of the three help notices as fixed lists of lines. Each list is joined by
 * joinLines, and each notice chooses whether its last line ends with a newline. Only the
 * getting-started and about notices omit the final newline.
 */
#include "controller/help_texts.h"

#include <initializer_list>
#include <string_view>

namespace astrivo {
namespace {

// Joins the lines with "\n"; `lastEnds` adds one after the last line too.
std::string joinLines(std::initializer_list<std::string_view> lines, bool lastEnds) {
    // Each line gets a '\n', and when lastEnds is false the final one is removed. For example,
    // {"a", "b"} gives "a\nb", or "a\nb\n" when lastEnds is true.
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    // The emptiness check keeps pop_back off an empty string when there are no lines.
    if (!lastEnds && !text.empty()) text.pop_back();
    return text;
}

}  // namespace

// Menu paths are written in brackets, such as [Nav][Zoom90]; the text has no final newline.
std::string gettingStartedText() {
    return joinLines(
        {"Getting Started:", "- Point and Left Click to Center View", "  and navagate around sky.",
         "- Drag Circle Area to Zoom In or Out. Drag",
         "  from center to corner to zoom out somewhat.",
         "- Point and Right Click at a Star or Oject", "  to identify and get info",
         "- [Nav][Zoom90] for wide view", "- [View][ConNames] to show constellation names",
         "- [View][RADecGrid] to show equatorial grid", "- [Object][Goto>][Moon] to find moon.",
         "- [Time][+Hour] to advance time 1 Hour.", "- To set Time and Date, Enter in Toolbar",
         "  and press Plot Button", "- [Loc][Set Location] to set Geographic Location"},
        false);
}

// Empty strings in the list become blank lines between the paragraphs; this is the only notice
// that ends with a newline.
std::string catalogMenuText() {
    return joinLines({"Catalog Menu:",
                      "",
                      "- [Show Record] Shows catalog record data",
                      "  when a star is selected by right clicking.",
                      "- [Show Raw Record] Show catalog raw record",
                      "  string for selected star.",
                      "- [Load xxxx cat] loads selected catalog",
                      "  Condensed data file.",
                      "- [Util][Build xx_cond_cat] builds condensed data",
                      "  file from the catalog file",
                      "",
                      "  Note: The condensed catalog files must be present to load.",
                      "  These files can be built after downloading the catalogs.",
                      "  Also, the catalog files must be present to show data records.",
                      "  See readme file for details.",
                      "",
                      "  To get the Hipparcos and Tycho Catalogs, goto:",
                      "  ftp://adc.gsfc.nasa.gov/pub/adc/archives/catalogs/1/1239/",
                      "    And Get: hip_main.dat.gz",
                      "             tyc_main.dat.gz",
                      "",
                      "  To get the Bright Star Catalog, goto:",
                      "  ftp://adc.gsfc.nasa.gov/pub/adc/archives/catalogs/5/5050/",
                      "    And Get: catalog.dat.gz",
                      "",
                      "  Ucompress the catalog files and put into the directory",
                      "  containing Astrivo, then build the condensed data files."},
                     true);
}

// The program's name and version come first, then three lines of description, with no final
// newline.
std::string aboutText() {
    return joinLines({"astrivo 0.93", "A desktop planetarium by the Astrivo developers.",
                      "Questions, reports and patches are welcome",
                      "through the Astrivo project's issue tracker."},
                     false);
}

}  // namespace astrivo
