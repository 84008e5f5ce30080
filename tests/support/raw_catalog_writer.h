#pragma once

// Writer of synthetic catalogue files in the published fixed-column layouts:
// the Yale Bright Star Catalogue, 5th revised edition (V/50 "catalog", 197
// characters a record), and the Hipparcos and Tycho main catalogues (I/239
// hip_main.dat, 450 characters, and tyc_main.dat, 350 characters, fields
// separated by "|"). The values are plausible, not real: positions uniform
// on the sphere, magnitudes rising in number towards the faint end, and the
// odd records the real files hold (Bright Star entries without position or
// magnitude, Hipparcos and Tycho stars without V or without an astrometric
// solution). Used by the tests, the benchmarks and tools/gen_raw_catalogs.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/point_print.h"
#include "core/sexagesimal.h"

namespace astrivo::rawgen {

enum class Catalogue { BrightStar, Hipparcos, Tycho };

// Published record lengths, line end excluded.
inline constexpr int kBrightStarRecordChars = 197;
inline constexpr int kHipparcosRecordChars = 450;
inline constexpr int kTychoRecordChars = 350;

// Record counts of the published files.
inline constexpr int64_t kBrightStarRecords = 9110;
inline constexpr int64_t kHipparcosRecords = 118218;
inline constexpr int64_t kTychoRecords = 1058332;

// What one record says about its star. Positions in degrees (J2000/ICRS);
// an absent value leaves its columns blank.
struct StarSpec {
    int32_t number = 1;  // HR, HIP, or TYC1
    int32_t tyc2 = 1;
    int32_t tyc3 = 1;
    std::optional<double> ra;
    std::optional<double> dec;
    std::optional<double> vmag;
    bool degreeFields = true;  // Hipparcos/Tycho: RAdeg and DEdeg present
    std::string name;          // Bright Star name field (10 characters)
    int32_t hd = 0;            // 0: blank
    int32_t sao = 0;           // Bright Star only; 0: blank
    std::string spType = "G5V";
    double parallaxMas = 5.0;
    double pmRaMas = 10.0;  // mas/yr (the Bright Star file stores arcsec/yr)
    double pmDeMas = -10.0;
    double bv = 0.6;
    bool multiple = false;  // double-star fields filled
    char noteFlag = ' ';
};

// A fixed-width record filled column by column (columns from 1).
class FixedRecord {
  public:
    explicit FixedRecord(int length) : text_(static_cast<std::size_t>(length), ' ') {}

    // Writes the text right-aligned in columns first..last (cut on the left
    // when too long).
    void right(int first, int last, std::string_view text) {
        const int width = last - first + 1;
        if (static_cast<int>(text.size()) > width) text = text.substr(text.size() - width);
        place(last - static_cast<int>(text.size()) + 1, text);
    }
    // Writes the text left-aligned from `first`, cut at `last`.
    void left(int first, int last, std::string_view text) {
        place(first, text.substr(0, static_cast<std::size_t>(last - first + 1)));
    }
    // Puts "|" into every column between the given fields.
    void separate(const std::vector<std::pair<int, int>>& fields) {
        for (std::size_t i = 1; i < fields.size(); ++i) {
            for (int c = fields[i - 1].second + 1; c < fields[i].first; ++c) place(c, "|");
        }
    }
    const std::string& text() const { return text_; }

  private:
    void place(int first, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(first - 1) + i;
            if (at < text_.size()) text_[at] = text[i];
        }
    }
    std::string text_;
};

// printf into a std::string, with '.' as the decimal point whatever the
// locale, as the published catalogues have it.
template <typename... Args>
std::string printed(const char* format, Args... args) {
    char buffer[128];
    pointSnprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// A position split into sexagesimal parts, rounded to `decimals` of the
// last part with the carry taken through (59.95 s → next minute).
struct Sexagesimal {
    char sign;
    int whole;
    int minutes;
    double seconds;
};

inline Sexagesimal toSexagesimal(double value, int decimals, int wrap) {
    const int64_t scale = std::llround(std::pow(10.0, decimals));
    const SexagesimalParts parts =
        splitSexagesimal(value, decimals, wrap).value_or(SexagesimalParts{});
    return {
        value < 0.0 ? '-' : '+', parts.whole, parts.minutes,
        static_cast<double>(parts.seconds * scale + parts.fraction) / static_cast<double>(scale)};
}

// Right ascension (degrees) as hours, minutes, seconds of time.
inline Sexagesimal raParts(double raDeg, int decimals) {
    return toSexagesimal(raDeg / 15.0, decimals, 24);
}
// Declination (degrees) as sign, degrees, minutes, seconds of arc.
inline Sexagesimal decParts(double decDeg, int decimals) {
    return toSexagesimal(decDeg, decimals, 0);
}

// Galactic longitude and latitude (degrees) of a J2000 position, by the
// IAU 1958 system's rotation in its J2000 form.
inline std::pair<double, double> galactic(double raDeg, double decDeg) {
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double x = std::cos(decDeg * kRad) * std::cos(raDeg * kRad);
    const double y = std::cos(decDeg * kRad) * std::sin(raDeg * kRad);
    const double z = std::sin(decDeg * kRad);
    const double gx = -0.0548755604 * x - 0.8734370902 * y - 0.4838350155 * z;
    const double gy = 0.4941094279 * x - 0.4448296300 * y + 0.7469822445 * z;
    const double gz = -0.8676661490 * x - 0.1980763734 * y + 0.4559837762 * z;
    double lon = std::atan2(gy, gx) / kRad;
    if (lon < 0.0) lon += 360.0;
    return {lon, std::asin(std::fmax(-1.0, std::fmin(1.0, gz))) / kRad};
}

// Yale Bright Star Catalogue record (V/50 "catalog"), 197 characters.
inline std::string brightStarRecord(const StarSpec& s) {
    FixedRecord r(kBrightStarRecordChars);
    r.right(1, 4, printed("%d", s.number));
    r.left(5, 14, s.name);
    if (s.hd > 0) r.right(26, 31, printed("%d", s.hd));
    if (s.sao > 0) r.right(32, 37, printed("%d", s.sao));
    if (s.ra && s.dec) {
        r.left(15, 25, printed("BD%+03d%5d", static_cast<int>(*s.dec), s.number % 5000));
        // B1900 position: J2000 carried back a century with the annual
        // precession in right ascension and declination.
        constexpr double kRad = 3.14159265358979323846 / 180.0;
        const double ra1900 =
            *s.ra - 100.0 *
                        (3.075 + 1.336 * std::sin(*s.ra * kRad) *
                                     std::tan(std::clamp(*s.dec, -89.0, 89.0) * kRad)) /
                        240.0;
        const double dec1900 = *s.dec - 100.0 * 20.04 * std::cos(*s.ra * kRad) / 3600.0;
        const Sexagesimal a1900 = raParts(std::fmod(ra1900 + 360.0, 360.0), 1);
        const Sexagesimal d1900 = decParts(std::fmax(-90.0, std::fmin(90.0, dec1900)), 0);
        r.left(61, 75,
               printed("%02d%02d%04.1f%c%02d%02d%02d", a1900.whole, a1900.minutes, a1900.seconds,
                       d1900.sign, d1900.whole, d1900.minutes, static_cast<int>(d1900.seconds)));
        const Sexagesimal a = raParts(*s.ra, 1);
        const Sexagesimal d = decParts(*s.dec, 0);
        r.left(76, 90,
               printed("%02d%02d%04.1f%c%02d%02d%02d", a.whole, a.minutes, a.seconds, d.sign,
                       d.whole, d.minutes, static_cast<int>(d.seconds)));
        const auto [glon, glat] = galactic(*s.ra, *s.dec);
        r.right(91, 96, printed("%6.2f", glon));
        r.right(97, 102, printed("%+6.2f", glat));
    }
    if (s.vmag) {
        r.right(103, 107, printed("%5.2f", *s.vmag));
        r.right(110, 114, printed("%+5.2f", s.bv));
        r.left(128, 147, s.spType);
        r.right(149, 154, printed("%+6.3f", s.pmRaMas / 1000.0));
        r.right(155, 160, printed("%+6.3f", s.pmDeMas / 1000.0));
        if (s.parallaxMas >= 0.0 && s.parallaxMas < 999.5) {
            // Published in arcseconds as "+.012": sign, point, three decimals.
            r.right(162, 166, printed("+.%03d", static_cast<int>(std::lround(s.parallaxMas))));
        }
    }
    if (s.multiple) {
        r.left(44, 44, "W");
        r.right(181, 184, printed("%4.1f", 2.3));
        r.right(185, 190, printed("%6.1f", 12.5));
        r.left(191, 194, "AB");
        r.right(195, 196, "2");
    }
    r.left(197, 197, std::string(1, s.noteFlag));
    return r.text();
}

// Columns of the Hipparcos main catalogue fields H0..H77 (hip_main.dat).
inline const std::vector<std::pair<int, int>>& hipparcosFields() {
    static const std::vector<std::pair<int, int>> kFields = {
        {1, 1},     {3, 14},    {16, 16},   {18, 28},   {30, 40},   {42, 46},   {48, 48},
        {50, 50},   {52, 63},   {65, 76},   {78, 78},   {80, 86},   {88, 95},   {97, 104},
        {106, 111}, {113, 118}, {120, 125}, {127, 132}, {134, 139}, {141, 145}, {147, 151},
        {153, 157}, {159, 163}, {165, 169}, {171, 175}, {177, 181}, {183, 187}, {189, 193},
        {195, 199}, {201, 203}, {205, 209}, {211, 216}, {218, 223}, {225, 229}, {231, 236},
        {238, 242}, {244, 244}, {246, 251}, {253, 257}, {259, 259}, {261, 264}, {266, 269},
        {271, 271}, {273, 273}, {275, 281}, {283, 288}, {290, 294}, {296, 298}, {300, 300},
        {302, 306}, {308, 312}, {314, 320}, {322, 322}, {324, 324}, {326, 326}, {328, 337},
        {339, 339}, {341, 342}, {344, 345}, {347, 347}, {349, 349}, {351, 351}, {353, 354},
        {356, 358}, {360, 366}, {368, 372}, {374, 378}, {380, 383}, {385, 385}, {387, 387},
        {389, 389}, {391, 396}, {398, 407}, {409, 418}, {420, 429}, {431, 434}, {436, 447},
        {449, 449}};
    return kFields;
}

// Columns of the Tycho main catalogue fields (tyc_main.dat).
inline const std::vector<std::pair<int, int>>& tychoFields() {
    static const std::vector<std::pair<int, int>> kFields = {
        {1, 1},     {3, 14},    {16, 16},   {18, 28},   {30, 40},   {42, 46},   {48, 48},
        {50, 50},   {52, 63},   {65, 76},   {78, 78},   {80, 86},   {88, 95},   {97, 104},
        {106, 111}, {113, 118}, {120, 125}, {127, 132}, {134, 139}, {141, 145}, {147, 151},
        {153, 157}, {159, 163}, {165, 169}, {171, 175}, {177, 181}, {183, 187}, {189, 193},
        {195, 199}, {201, 203}, {205, 209}, {211, 216}, {218, 223}, {225, 229}, {231, 236},
        {238, 242}, {244, 244}, {246, 251}, {253, 257}, {259, 259}, {261, 264}, {266, 266},
        {268, 270}, {272, 276}, {278, 282}, {284, 288}, {290, 290}, {292, 292}, {294, 294},
        {296, 296}, {298, 298}, {300, 301}, {303, 308}, {310, 315}, {317, 326}, {328, 337},
        {339, 348}, {350, 350}};
    return kFields;
}

// The sexagesimal and astrometric fields that the Hipparcos and Tycho
// records share (columns 18 to 209).
inline void astrometry(FixedRecord& r, const StarSpec& s) {
    if (s.ra && s.dec) {
        const Sexagesimal a = raParts(*s.ra, 2);
        const Sexagesimal d = decParts(*s.dec, 1);
        r.left(18, 28, printed("%02d %02d %05.2f", a.whole, a.minutes, a.seconds));
        r.left(30, 40, printed("%c%02d %02d %04.1f", d.sign, d.whole, d.minutes, d.seconds));
    }
    if (s.vmag) r.right(42, 46, printed("%5.2f", *s.vmag));
    if (s.ra && s.dec && s.degreeFields) {
        r.right(52, 63, printed("%012.8f", *s.ra));
        r.right(65, 76, printed("%+012.8f", *s.dec));
        r.right(80, 86, printed("%7.2f", s.parallaxMas));
        r.right(88, 95, printed("%8.2f", s.pmRaMas));
        r.right(97, 104, printed("%8.2f", s.pmDeMas));
        const double errors[] = {0.81, 0.64, 1.02, 0.95, 0.72};
        for (int i = 0; i < 5; ++i) r.right(106 + 7 * i, 111 + 7 * i, printed("%6.2f", errors[i]));
        for (int i = 0; i < 10; ++i) {
            r.right(141 + 6 * i, 145 + 6 * i,
                    printed("%5.2f", 0.03 * ((i * 7 + s.number) % 11 - 5)));
        }
        r.right(201, 203, printed("%3d", 2 + s.number % 90));
        r.right(205, 209, printed("%5.2f", 0.01 * (s.number % 300 - 150)));
    }
}

// Hipparcos main catalogue record (hip_main.dat), 450 characters.
inline std::string hipparcosRecord(const StarSpec& s) {
    FixedRecord r(kHipparcosRecordChars);
    r.separate(hipparcosFields());
    r.left(1, 1, "H");
    r.right(3, 14, printed("%d", s.number));
    astrometry(r, s);
    if (s.vmag) {
        r.left(50, 50, "H");
        const double bt = *s.vmag + 0.9 * s.bv + 0.1;
        const double vt = *s.vmag + 0.09 * s.bv;
        r.right(211, 216, printed("%6d", s.number));
        r.right(218, 223, printed("%6.3f", bt));
        r.right(225, 229, printed("%5.3f", 0.012));
        r.right(231, 236, printed("%6.3f", vt));
        r.right(238, 242, printed("%5.3f", 0.010));
        r.right(246, 251, printed("%6.3f", s.bv));
        r.right(253, 257, printed("%5.3f", 0.015));
        r.left(259, 259, "T");
        r.right(261, 264, printed("%4.2f", std::fabs(0.8 * s.bv)));
        r.right(266, 269, printed("%4.2f", 0.02));
        r.left(271, 271, "A");
        r.right(275, 281, printed("%7.4f", *s.vmag + 0.05));
        r.right(283, 288, printed("%6.4f", 0.0015));
        r.right(290, 294, printed("%5.3f", 0.011));
        r.right(296, 298, printed("%3d", 40 + s.number % 150));
        r.right(302, 306, printed("%5.2f", *s.vmag + 0.02));
        r.right(308, 312, printed("%5.2f", *s.vmag + 0.08));
        r.right(431, 434, printed("%4.2f", std::fabs(0.8 * s.bv)));
    }
    if (s.multiple) {
        r.left(328, 337, printed("%05d%+05d", s.number % 24000, s.number % 900));
        r.right(341, 342, "2");
        r.right(344, 345, "2");
        r.left(347, 347, "C");
        r.left(349, 349, "F");
        r.left(351, 351, "A");
        r.left(353, 354, "AB");
        r.right(356, 358, printed("%3d", s.number % 360));
        r.right(360, 366, printed("%7.3f", 1.234));
        r.right(368, 372, printed("%5.3f", 0.004));
        r.right(374, 378, printed("%5.2f", 1.52));
        r.right(380, 383, printed("%4.2f", 0.05));
    }
    r.left(385, 385, s.vmag && *s.vmag < 8.0 ? "S" : " ");
    r.left(389, 389, std::string(1, s.noteFlag));
    if (s.hd > 0) r.right(391, 396, printed("%d", s.hd));
    if (s.dec) r.left(398, 407, printed("B%+03d %4d", static_cast<int>(*s.dec), s.number % 5000));
    r.left(436, 447, s.spType);
    r.left(449, 449, "S");
    return r.text();
}

// Tycho main catalogue record (tyc_main.dat), 350 characters.
inline std::string tychoRecord(const StarSpec& s) {
    FixedRecord r(kTychoRecordChars);
    r.separate(tychoFields());
    r.left(1, 1, "T");
    r.right(3, 6, printed("%d", s.number));
    r.right(8, 12, printed("%d", s.tyc2));
    r.right(14, 14, printed("%d", s.tyc3));
    astrometry(r, s);
    if (s.vmag) {
        r.left(50, 50, "T");
        r.right(218, 223, printed("%6.3f", *s.vmag + 0.9 * s.bv + 0.1));
        r.right(225, 229, printed("%5.3f", 0.052));
        r.right(231, 236, printed("%6.3f", *s.vmag + 0.09 * s.bv));
        r.right(238, 242, printed("%5.3f", 0.041));
        r.left(244, 244, "T");
        r.right(246, 251, printed("%6.3f", s.bv));
        r.right(253, 257, printed("%5.3f", 0.066));
        r.right(259, 259, printed("%d", 1 + s.tyc2 % 9));
        r.right(261, 264, printed("%4.1f", 20.0 + s.tyc2 % 50));
        r.right(268, 270, printed("%3d", 50 + s.tyc2 % 150));
    }
    if (s.multiple) {
        r.left(296, 296, "D");
        r.left(300, 301, "AB");
    }
    if (s.hd > 0) r.right(310, 315, printed("%d", s.hd));
    if (s.dec) r.left(317, 326, printed("B%+03d %4d", static_cast<int>(*s.dec), s.tyc2 % 5000));
    r.left(350, 350, std::string(1, s.noteFlag));
    return r.text();
}

// The record of the star in the catalogue's layout, line end excluded.
inline std::string record(Catalogue catalogue, const StarSpec& s) {
    switch (catalogue) {
        case Catalogue::BrightStar:
            return brightStarRecord(s);
        case Catalogue::Hipparcos:
            return hipparcosRecord(s);
        case Catalogue::Tycho:
            break;
    }
    return tychoRecord(s);
}

// Deterministic pseudo-random numbers (SplitMix64), the same on every
// platform and library.
class SplitMix {
  public:
    explicit SplitMix(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

  private:
    uint64_t state_;
};

// HR numbers of the published Bright Star entries without position or
// magnitude (novae, clusters and other non-stellar objects).
inline constexpr std::array<int32_t, 14> kNonStellarHr = {92,   95,   182,  1057, 1841, 2472, 2496,
                                                          3515, 3671, 6309, 6515, 7189, 7539, 8296};

// Spreads the stars through the catalogue in order of right ascension, like
// the published files (Tycho's are in GSC regions, but any order serves).
class StarGenerator {
  public:
    StarGenerator(Catalogue catalogue, int64_t count, uint64_t seed)
        : catalogue_(catalogue), count_(count > 0 ? count : 1), rng_(seed) {}

    // The star of record `index` (0-based); call with increasing indices.
    StarSpec next(int64_t index) {
        StarSpec s;
        const double u =
            (static_cast<double>(index) + rng_.uniform()) / static_cast<double>(count_);
        s.ra = 360.0 * std::fmin(u, 0.9999999);
        s.dec = std::asin(2.0 * rng_.uniform() - 1.0) * 180.0 / 3.14159265358979323846;
        s.vmag = magnitude();
        s.bv = -0.2 + 1.8 * rng_.uniform();
        s.parallaxMas = 0.5 + 30.0 * rng_.uniform() * rng_.uniform();
        s.pmRaMas = 200.0 * (rng_.uniform() - 0.5);
        s.pmDeMas = 200.0 * (rng_.uniform() - 0.5);
        s.multiple = rng_.uniform() < 0.12;
        s.noteFlag = ' ';
        static constexpr const char* kTypes[] = {"B9V",   "A0V",   "A2IV",  "F5V",   "G2V",
                                                 "G8III", "K0III", "K5III", "M2III", "B2IV"};
        s.spType = kTypes[rng_.next() % 10];
        s.hd = rng_.uniform() < 0.8 ? static_cast<int32_t>(1 + rng_.next() % 359083) : 0;
        switch (catalogue_) {
            case Catalogue::BrightStar:
                s.number = static_cast<int32_t>(index + 1);
                s.hd = static_cast<int32_t>(1 + rng_.next() % 225300);
                s.sao = static_cast<int32_t>(1 + rng_.next() % 258997);
                s.noteFlag = rng_.uniform() < 0.25 ? '*' : ' ';
                for (int32_t hr : kNonStellarHr) {
                    if (hr == s.number) blankPositionAndMagnitude(s);
                }
                break;
            case Catalogue::Hipparcos:
                hip_ += 1 + (rng_.uniform() < 0.0185 ? 1 : 0);
                s.number = hip_;
                s.degreeFields = rng_.uniform() >= 0.0022;
                if (rng_.uniform() < 0.00005) s.vmag.reset();
                s.noteFlag = rng_.uniform() < 0.1 ? 'D' : ' ';
                break;
            case Catalogue::Tycho:
                nextTychoIdentifier(index, s);
                s.degreeFields = rng_.uniform() >= 0.001;
                if (rng_.uniform() < 0.0005) s.vmag.reset();
                break;
        }
        return s;
    }

  private:
    static void blankPositionAndMagnitude(StarSpec& s) {
        s.ra.reset();
        s.dec.reset();
        s.vmag.reset();
        s.name.clear();
    }

    // Magnitudes between the bright and faint limits of each catalogue,
    // the count growing by a fixed factor per magnitude.
    double magnitude() {
        double bright = -1.46, faint = 7.96, growth = 0.5;
        if (catalogue_ == Catalogue::Hipparcos) bright = -1.44, faint = 12.5, growth = 0.35;
        if (catalogue_ == Catalogue::Tycho) bright = -1.0, faint = 12.5, growth = 0.45;
        const double span = std::pow(10.0, growth * (faint - bright)) - 1.0;
        const double m = bright + std::log10(1.0 + rng_.uniform() * span) / growth;
        return std::round(m * 100.0) / 100.0;
    }

    // TYC1 runs through the 9537 GSC regions in order, TYC2 numbers the
    // stars of a region, TYC3 is mostly 1.
    void nextTychoIdentifier(int64_t index, StarSpec& s) {
        const auto region = static_cast<int32_t>(1 + index * 9537 / count_);
        if (region != tyc1_) {
            tyc1_ = region;
            tyc2_ = 0;
        }
        tyc2_ += 1 + static_cast<int32_t>(rng_.next() % 3);
        s.number = tyc1_;
        s.tyc2 = tyc2_;
        s.tyc3 = rng_.uniform() < 0.05 ? 2 : 1;
    }

    Catalogue catalogue_;
    int64_t count_;
    SplitMix rng_;
    int32_t hip_ = 0;
    int32_t tyc1_ = 0;
    int32_t tyc2_ = 0;
};

// Writes `count` records of the catalogue to the file, each followed by
// `lineEnd` ("\n" as published, or "\r\n"). False when the file cannot be
// written.
inline bool writeCatalogue(const std::string& path, Catalogue catalogue, int64_t count,
                           uint64_t seed, std::string_view lineEnd = "\n") {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    StarGenerator generator(catalogue, count, seed);
    std::string chunk;
    bool ok = true;
    for (int64_t i = 0; i < count && ok; ++i) {
        chunk += record(catalogue, generator.next(i));
        chunk += lineEnd;
        if (chunk.size() > (1u << 20) || i + 1 == count) {
            ok = std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
            chunk.clear();
        }
    }
    return std::fclose(file) == 0 && ok;
}

}  // namespace astrivo::rawgen
