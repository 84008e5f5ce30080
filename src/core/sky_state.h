#pragma once

#include "core/sky_point.h"

namespace astrivo {

// How the view's centre is given. Settings files keep it as its number.
enum class ViewMode : int {
    Sky = 0,  // by right ascension and declination
    Geo = 1,  // by altitude and azimuth, zenith up
};

// The colours of the map. Settings files keep it as its number; an unknown
// one draws as Normal.
enum class ColourScheme : int {
    Normal = 0,
    WhiteOnBlack = 1,
    RedOnBlack = 2,
    BlackOnWhite = 3,
};

// The symbols stars are drawn with: a dot, a tick, or discs of a level. A
// star of magnitude m at disc level n is drawn as the disc for m - n, so a
// higher level draws every star larger. The highlight cross marks an
// identified star and is no style of the whole map.
enum class StarStyle : int {
    Dots = 0,
    Ticks = 1,
    DiscLevel2 = 2,
    DiscLevel3 = 3,
    DiscLevel4 = 4,
    DiscLevel5 = 5,
    DiscLevel6 = 6,
    DiscLevel7 = 7,
    HighlightCross = 10,
};

// What a right click on a star shows.
enum class RecordMode : int {
    Identification = 0,
    FormattedRecord = 1,
    RawRecord = 2,
};

// How the map is drawn. Classic draws hard-edged symbols in one-pixel
// lines; Modern draws smoothly, colours stars by their colour index and
// fills the ground. Settings files do not keep it: the desktop remembers it.
enum class ChartStyle : int {
    Classic = 0,
    Modern = 1,
};

// Everything that says what the user is looking at: view centre, field,
// rotation, magnitude limit, instant, place, layers, styles, time lapse and
// body lock. Angles are degrees; the instant is Universal Time.
struct SkyState {
    SkyPoint zenith{0.0f, 0.0f, 0.0f};  // RA/Dec of the zenith at the last Geo plot
    float centreRaHours = 13.0f;        // whole hours of the centre's RA, 0..23
    float centreRaMinutes = 0.0f;       // minutes of time of the centre's RA, [0, 60)
    float centreDec = 55.0f;
    float rotation = 0.0f;
    float viewAngle = 90.0f;  // sky spanned by the canvas height
    float magLimit = 7.0f;    // stars this faint or fainter are not drawn
    int day = 1;
    int month = 11;
    int year = 1999;
    double hour = 0.0;
    double centreAlt = 45.0;
    double centreAz = 180.0;  // from north through east; never below 0.01 when plotted
    double julianDate = 0.0;
    double minute = 0.0;
    float latitude = 42.33f;      // north positive
    float longitude = -83.0492f;  // east positive
    int showConLines = 1;
    int showRaDecGrid = 0;
    int showAltAzGrid = 1;
    int reservedFlag = 0;  // kept in settings files only
    int showLegend = 0;
    ViewMode viewMode = ViewMode::Geo;
    int showTarget = 0;
    int showConNames = 0;
    int showStarNames = 0;
    RecordMode recordMode = RecordMode::Identification;
    StarStyle starStyle = StarStyle::DiscLevel2;  // dots, ticks or disc levels 2 to 5
    int autoStarSize = 1;
    float targetStyle = 10.0f;  // circle diameter in degrees, or -1 for the ring target
    int showPlanets = 1;
    int showPlanetLabels = 1;
    int equinoxMode = 1;  // 0 equinox of date, 1 J2000
    ColourScheme colourScheme = ColourScheme::Normal;
    int topocentric = 1;  // 0 geocentric, 1 topocentric body positions
    int lockOnBody = 0;
    int lockedBody = 0;  // 0 Sun, 10 Moon
    int timeLapseRunning = 0;
    int timeLapsePeriodMs = 2000;
    double timeLapseStepDays = 1.0;
    int extraInfo = 0;
    int statusBarShown = 1;
    // Not kept in settings files; the desktop remembers them between runs.
    ChartStyle chartStyle = ChartStyle::Classic;
    bool showGround = true;         // fill below the horizon in GeoView (Modern only)
    bool precisePositions = false;  // full theories, delta T and apparent places of date

    // Right ascension of the view centre in degrees, in single precision.
    float centreRaDegrees() const { return centreRaHours * 15.0f + centreRaMinutes * 0.25f; }

    // Sets the centre's right ascension from an angle in degrees: a negative
    // angle is raised by 360 once, the hours are truncated, the rest becomes
    // minutes of time.
    void setCentreRa(float degrees) {
        if (degrees < 0.0f) degrees += 360.0f;
        centreRaHours = static_cast<float>(static_cast<int>(degrees / 15.0f));
        centreRaMinutes = (degrees - centreRaHours * 15.0f) * 4.0f;
    }
};

}  // namespace astrivo
