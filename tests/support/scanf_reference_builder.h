#pragma once

// A plain condensed-catalogue builder: fgets for the lines, sscanf with the
// catalogue readers' skip-and-read formats for the fields, fprintf with the
// condensed line formats. It follows the same rules as the store's builders
// (one record per line however long, magnitude 99.99 for a record without
// magnitude or position, Tycho positions from the sexagesimal fields when
// the degree fields are blank), so its output is the reference the fast
// builders must match byte for byte, and its speed the baseline of the
// build benchmark.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "catalog/condensed_lines.h"
#include "catalog/raw_fields.h"
#include "core/c_locale_scope.h"

namespace astrivo::reference {

enum class RawCatalogue { BrightStar, Hipparcos, Tycho };

// Reads one line into `line` (at most size − 1 characters kept); the rest of
// a longer line is skipped, so a line is always one record.
inline bool readLine(std::FILE* file, char* line, int size) {
    if (std::fgets(line, size, file) == nullptr) return false;
    if (std::strchr(line, '\n') == nullptr) {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
        }
    }
    return true;
}

// Columns first..last of the line as a terminated string (blank past the
// line's end).
inline void copyColumns(const char* line, int first, int last, char* out) {
    const int length = static_cast<int>(std::strcspn(line, "\r\n"));
    int n = 0;
    for (int c = first; c <= last && c <= length; ++c) out[n++] = line[c - 1];
    out[n] = '\0';
}

inline bool scanIntColumns(const char* line, int first, int last, int& value) {
    char field[16];
    copyColumns(line, first, last, field);
    return std::sscanf(field, "%d", &value) == 1;
}

inline bool scanFloatColumns(const char* line, int first, int last, float& value) {
    char field[16];
    copyColumns(line, first, last, field);
    return std::sscanf(field, "%f", &value) == 1;
}

// Hipparcos/Tycho sexagesimal position with the published skip-and-read
// formats.
inline bool scanSexagesimal(const char* line, double& ra, double& dec) {
    char skip[64];
    char sign = ' ';
    float rh, rm, rs, dd, dm, ds;
    if (std::sscanf(line, "%17c%f", skip, &rh) != 2 ||
        std::sscanf(line, "%20c%f", skip, &rm) != 2 ||
        std::sscanf(line, "%23c%f", skip, &rs) != 2 ||
        std::sscanf(line, "%29c%1c%f", skip, &sign, &dd) != 3 ||
        std::sscanf(line, "%33c%f", skip, &dm) != 2 ||
        std::sscanf(line, "%36c%f", skip, &ds) != 2) {
        return false;
    }
    ra = raDegreesFromHms(rh, rm, rs);
    dec = decDegreesFromDms(sign, dd, dm, ds);
    return true;
}

inline void writeBrightStar(std::FILE* out, const char* line) {
    int hr = 0, rh = 0, rm = 0, dd = 0, dm = 0, ds = 0;
    float rs = 0.0f, mag = 0.0f;
    scanIntColumns(line, 1, 4, hr);
    const bool position = scanIntColumns(line, 76, 77, rh) && scanIntColumns(line, 78, 79, rm) &&
                          scanFloatColumns(line, 80, 83, rs) && scanIntColumns(line, 85, 86, dd) &&
                          scanIntColumns(line, 87, 88, dm) && scanIntColumns(line, 89, 90, ds);
    const bool magnitude = scanFloatColumns(line, 103, 107, mag);
    char sign[2];
    copyColumns(line, 84, 84, sign);
    const double ra = position ? raDegreesFromHms(rh, rm, rs) : 0.0;
    const double dec = position ? decDegreesFromDms(sign[0], dd, dm, ds) : 0.0;
    std::fprintf(out, kBrightStarLineFormat, hr, position && magnitude ? mag : 99.99, ra, dec);
}

inline void writeHipparcos(std::FILE* out, const char* line) {
    char skip[64];
    int hip = 0;
    float mag = 0.0f;
    double ra = 0.0, dec = 0.0;
    std::sscanf(line, "%2c%d", skip, &hip);
    const bool position = scanSexagesimal(line, ra, dec);
    const bool magnitude = std::sscanf(line, "%41c%f", skip, &mag) == 2;
    std::fprintf(out, kHipparcosLineFormat, hip, ra, dec, position && magnitude ? mag : 99.99);
}

inline void writeTycho(std::FILE* out, const char* line) {
    char skip[64];
    int tyc1 = 0, tyc2 = 0, tyc3 = 0;
    float raDeg = 0.0f, decDeg = 0.0f, mag = 0.0f;
    std::sscanf(line, "%2c%d", skip, &tyc1);
    std::sscanf(line, "%6c%d", skip, &tyc2);
    std::sscanf(line, "%12c%d", skip, &tyc3);
    const int id = tyc1 * 100000 + tyc2 * 10 + tyc3;
    bool position = std::sscanf(line, "%51c%f", skip, &raDeg) == 2 &&
                    std::sscanf(line, "%64c%f", skip, &decDeg) == 2;
    if (!position) {
        double ra = 0.0, dec = 0.0;
        position = scanSexagesimal(line, ra, dec);
        raDeg = static_cast<float>(ra);
        decDeg = static_cast<float>(dec);
    }
    const bool magnitude = std::sscanf(line, "%41c%f", skip, &mag) == 2;
    std::fprintf(out, kTychoLineFormat, id, static_cast<double>(raDeg), static_cast<double>(decDeg),
                 position && magnitude ? mag : 99.99);
}

// Builds the condensed file; returns the number of records or −1 when a
// file cannot be opened.
inline int32_t buildWithScanf(RawCatalogue catalogue, const char* rawPath,
                              const char* condensedPath) {
    // sscanf and fprintf read and write '.' only in the "C" locale.
    const CLocaleScope cLocale;
    std::FILE* in = std::fopen(rawPath, "r");
    if (in == nullptr) return -1;
    std::FILE* out = std::fopen(condensedPath, "w");
    if (out == nullptr) {
        std::fclose(in);
        return -1;
    }
    char line[480];
    int32_t records = 0;
    while (readLine(in, line, sizeof line)) {
        ++records;
        switch (catalogue) {
            case RawCatalogue::BrightStar:
                writeBrightStar(out, line);
                break;
            case RawCatalogue::Hipparcos:
                writeHipparcos(out, line);
                break;
            case RawCatalogue::Tycho:
                writeTycho(out, line);
                break;
        }
    }
    std::fclose(in);
    std::fclose(out);
    return records;
}

}  // namespace astrivo::reference
