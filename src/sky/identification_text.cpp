#include "sky/identification_text.h"

#include <array>
#include <cstdarg>

#include "astrometry/apparent_frame.h"
#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"
#include "solar/body_index.h"

namespace astrivo {
namespace {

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

// Where a place stands in the sky state's frame: a catalogue place or one
// of the map (the pointer's, a body's).
enum class PlaceFrame { Catalogue, Map };

void appendAltAz(std::string& out, const SkyState& s, double ra, double dec, PlaceFrame from) {
    double altitude = 0.0, azimuth = 0.0;
    if (s.precisePositions && s.viewMode == ViewMode::Geo) {
        const ApparentFrame frame = apparentFrameOf(s);
        Vec3 v = skyToVector(ra, dec);
        if (from == PlaceFrame::Catalogue) v = MapFrame(frame).toMap(v);
        horizonOfDate(frame, {v.x, v.y, v.z}, altitude, azimuth);
    } else {
        equatorialToAltAz(s.latitude, s.longitude, s.julianDate, ra, dec, altitude, azimuth);
    }
    appendf(out, "Alt=%-6.2f\nAz=%-6.2f\n", altitude, azimuth);
}

void appendPointerDegrees(std::string& out, const SkyState& s, SkyPoint pointer) {
    if (s.extraInfo != 1) return;
    out += "\nPos(RAdeg,Dec)=\n";
    appendf(out, "%-6.2f %-6.2f\n", static_cast<double>(pointer.ra),
            static_cast<double>(pointer.dec));
}

}  // namespace

std::string starIdentificationText(const SkyState& state, int32_t starId, SkyPoint star,
                                   SkyPoint pointer) {
    std::string text;
    appendf(text, "Star id=%d\n", static_cast<int>(starId));
    appendPlace(text, star.ra, star.dec);
    appendf(text, "Mag=%-6.2f\n", static_cast<double>(star.mag));
    if (state.viewMode == ViewMode::Geo)
        appendAltAz(text, state, star.ra, star.dec, PlaceFrame::Catalogue);
    appendPointerDegrees(text, state, pointer);
    return text;
}

std::string bodyIdentificationText(const SkyState& state, int body, const BodyRecord& record) {
    std::string text = body >= 0 && body < kBodyCount ? kBodyNames[body] : "\n";
    appendPlace(text, record.ra, record.dec);
    appendAltAz(text, state, record.ra, record.dec, PlaceFrame::Map);
    appendf(text, "\nDist=%6.3f AU\n", record.distance);
    appendf(text, "Dia=%6.3f Deg\n", record.diameter);
    if (state.extraInfo == 1) {
        text += "\nHeliocentric:\n";
        appendf(text, "L=%8.5f\nB=%8.5f\nR=%8.5f\n", record.helioLongitude, record.helioLatitude,
                record.helioRadius);
    }
    return text;
}

std::string pointerPositionText(const SkyState& state, SkyPoint pointer) {
    return namedPlaceText(state, "Pointer Position:", pointer);
}

std::string namedPlaceText(const SkyState& state, std::string_view name, SkyPoint place) {
    std::string text(name);
    text += '\n';
    appendPlace(text, place.ra, place.dec);
    if (state.viewMode == ViewMode::Geo)
        appendAltAz(text, state, place.ra, place.dec, PlaceFrame::Map);
    appendPointerDegrees(text, state, place);
    return text;
}

}  // namespace astrivo
