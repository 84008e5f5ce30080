/*
 * Builds the newline-separated info texts of a right click. Each public function starts a string
 * and appends pieces through small helpers. appendf formats into a 128-byte buffer. appendPlace
 * writes RA and Dec through formatHours and formatDegrees. appendAltAz writes a HorizonPlace from
 * the scene's horizon conversion. appendPointerDegrees adds raw degrees only while extraInfo is 1.
 * pointerPositionText is namedPlaceText with a fixed heading.
 */
#include "sky/identification_text.h"

#include <array>
#include <cstdarg>

#include "core/point_print.h"
#include "sky/angle_text.h"
#include "solar/body_index.h"

namespace astrivo {
namespace {

// Each name holds its own newline, so it becomes the text's first line; the table is indexed by
// body number.
constexpr std::array<const char*, kBodyCount> kBodyNames{
    "Sun\n",    "Mercury\n", "Venus\n",   "Earth\n", "Mars\n", "Jupiter\n",
    "Saturn\n", "Uranus\n",  "Neptune\n", "Pluto\n", "Moon\n"};

// Appends printf-formatted text.
[[gnu::format(printf, 2, 3)]] void appendf(std::string& out, const char* format, ...) {
    char buffer[128];
    va_list args;
    va_start(args, format);
    pointVsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out += buffer;
}

void appendPlace(std::string& out, double ra, double dec) {
    out += "RA=" + formatHours(ra) + "\n";
    out += "Dec=" + formatDegrees(dec) + "\n";
}

void appendAltAz(std::string& out, const HorizonPlace& place) {
    appendf(out, "Alt=%-6.2f\nAz=%-6.2f\n", place.altitude, place.azimuth);
}

void appendPointerDegrees(std::string& out, const SkyState& s, SkyPoint pointer) {
    if (s.extraInfo != 1) return;
    out += "\nPos(RAdeg,Dec)=\n";
    appendf(out, "%-6.2f %-6.2f\n", static_cast<double>(pointer.ra),
            static_cast<double>(pointer.dec));
}

}  // namespace

std::string starIdentificationText(const SkyState& state, const SkyScene& scene, int32_t starId,
                                   SkyPoint star, SkyPoint pointer) {
    std::string text;
    appendf(text, "Star id=%d\n", static_cast<int>(starId));
    appendPlace(text, star.ra, star.dec);
    appendf(text, "Mag=%-6.2f\n", static_cast<double>(star.mag));
    // A star gets altitude and azimuth only in GeoView, and only after its catalogue place is
    // carried onto the scene's map, so the horizon values match where the star is drawn.
    if (state.viewMode == ViewMode::Geo)
        appendAltAz(text, horizonPlace(scene.horizon, scene.map.toMap(star)));
    appendPointerDegrees(text, state, pointer);
    return text;
}

std::string bodyIdentificationText(const SkyState& state, const SkyScene& scene,
                                   const SceneBody& body) {
    // A body number outside the table gives an empty first line instead of reading past the array.
    std::string text = body.body >= 0 && body.body < kBodyCount ? kBodyNames[body.body] : "\n";
    appendPlace(text, body.ra, body.dec);
    // Unlike a star, a body's altitude and azimuth are written in every view mode, from its
    // double-precision place.
    appendAltAz(text, horizonPlace(scene.horizon, body.ra, body.dec));
    appendf(text, "\nDist=%6.3f AU\n", body.distance);
    appendf(text, "Dia=%6.3f Deg\n", body.diameter);
    if (state.extraInfo == 1) {
        text += "\nHeliocentric:\n";
        appendf(text, "L=%8.5f\nB=%8.5f\nR=%8.5f\n", body.helioLongitude, body.helioLatitude,
                body.helioRadius);
    }
    return text;
}

std::string pointerPositionText(const SkyState& state, const SkyScene& scene, SkyPoint pointer) {
    return namedPlaceText(state, scene, "Pointer Position:", pointer);
}

std::string namedPlaceText(const SkyState& state, const SkyScene& scene, std::string_view name,
                           SkyPoint place) {
    std::string text(name);
    text += '\n';
    appendPlace(text, place.ra, place.dec);
    // The place is already on the map, so it goes to the horizon conversion as it is, without
    // toMap.
    if (state.viewMode == ViewMode::Geo) appendAltAz(text, horizonPlace(scene.horizon, place));
    appendPointerDegrees(text, state, place);
    return text;
}

}  // namespace astrivo
