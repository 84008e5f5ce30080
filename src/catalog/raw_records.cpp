#include "catalog/raw_records.h"

#include "catalog/raw_fields.h"

namespace astrivo {

namespace {

// The sexagesimal position of a Hipparcos or Tycho record: hours, minutes
// and seconds of right ascension read from columns 18, 21 and 24; the sign
// in column 30; degrees, minutes and seconds of declination read from
// columns 31, 34 and 37. False when any part does not parse.
bool readSexagesimalPosition(std::string_view line, double& ra, double& dec) {
    float raH = 0.0f, raM = 0.0f, raS = 0.0f;
    float decD = 0.0f, decM = 0.0f, decS = 0.0f;
    if (!readFloatFrom(line, 18, raH) || !readFloatFrom(line, 21, raM) ||
        !readFloatFrom(line, 24, raS) || !readFloatFrom(line, 31, decD) ||
        !readFloatFrom(line, 34, decM) || !readFloatFrom(line, 37, decS)) {
        return false;
    }
    ra = raDegreesFromHms(raH, raM, raS);
    dec = decDegreesFromDms(columnChar(line, 30), decD, decM, decS);
    return true;
}

// Sets the magnitude, or marks the star unplottable when its position or
// magnitude is missing; a position that was read stays, one that was not is
// (0°, 0°).
void settle(CondensedStar& star, bool positionRead, bool magnitudeRead, float mag) {
    star.mag = positionRead && magnitudeRead ? mag : kUnplottableMagnitude;
}

}  // namespace

int32_t brightStarRecordId(std::string_view line) {
    const std::string_view hr = columns(line, 1, 4);
    return fieldToInt(hr.data(), static_cast<int>(hr.size()));
}

int32_t hipparcosRecordId(std::string_view line) {
    int32_t id = 0;
    readIntFrom(line, 3, id);
    return id;
}

int32_t tychoRecordId(std::string_view line) {
    int32_t tyc1 = 0, tyc2 = 0, tyc3 = 0;
    readIntFrom(line, 3, tyc1);
    readIntFrom(line, 7, tyc2);
    readIntFrom(line, 13, tyc3);
    // Out-of-range parts wrap instead of overflowing; the packing is only
    // unique while TYC2 < 10000 anyway.
    return static_cast<int32_t>(static_cast<int64_t>(tyc1) * 100000 +
                                static_cast<int64_t>(tyc2) * 10 + tyc3);
}

CondensedStar parseBrightStarRecord(std::string_view line) {
    CondensedStar star;
    star.id = brightStarRecordId(line);

    int32_t raH = 0, raM = 0, decD = 0, decM = 0, decS = 0;
    float raS = 0.0f;
    const bool positionRead =
        readIntField(columns(line, 76, 77), raH) && readIntField(columns(line, 78, 79), raM) &&
        readFloatField(columns(line, 80, 83), raS) && readIntField(columns(line, 85, 86), decD) &&
        readIntField(columns(line, 87, 88), decM) && readIntField(columns(line, 89, 90), decS);
    if (positionRead) {
        star.ra = raDegreesFromHms(raH, raM, raS);
        star.dec = decDegreesFromDms(columnChar(line, 84), decD, decM, decS);
    }
    float mag = 0.0f;
    const bool magnitudeRead = readFloatField(columns(line, 103, 107), mag);
    settle(star, positionRead, magnitudeRead, mag);
    return star;
}

CondensedStar parseHipparcosRecord(std::string_view line) {
    CondensedStar star;
    star.id = hipparcosRecordId(line);
    const bool positionRead = readSexagesimalPosition(line, star.ra, star.dec);
    float mag = 0.0f;
    const bool magnitudeRead = readFloatFrom(line, 42, mag);
    settle(star, positionRead, magnitudeRead, mag);
    return star;
}

CondensedStar parseTychoRecord(std::string_view line) {
    CondensedStar star;
    star.id = tychoRecordId(line);

    float raDeg = 0.0f, decDeg = 0.0f;
    bool positionRead = readFloatFrom(line, 52, raDeg) && readFloatFrom(line, 65, decDeg);
    if (positionRead) {
        star.ra = raDeg;
        star.dec = decDeg;
    } else {
        // Stars without an astrometric solution have no degree fields; their
        // sexagesimal fields still give the position, kept in single
        // precision like the degree fields.
        double ra = 0.0, dec = 0.0;
        positionRead = readSexagesimalPosition(line, ra, dec);
        star.ra = static_cast<float>(ra);
        star.dec = static_cast<float>(dec);
    }
    float mag = 0.0f;
    const bool magnitudeRead = readFloatFrom(line, 42, mag);
    settle(star, positionRead, magnitudeRead, mag);
    return star;
}

}  // namespace astrivo
