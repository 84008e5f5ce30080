#pragma once

// Small raw catalogue records in the published layouts, for the builder and
// record-display tests.

#include <string>
#include <string_view>
#include <vector>

#include "support/raw_catalog_writer.h"

namespace astrivo::catalog_test {

// The record with `text` written over it from column `column` on.
inline std::string overwritten(std::string record, int column, std::string_view text) {
    record.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return record;
}

// The records joined, each followed by the line end.
inline std::string joined(const std::vector<std::string>& records,
                          std::string_view lineEnd = "\n") {
    std::string bytes;
    for (const std::string& r : records) {
        bytes += r;
        bytes += lineEnd;
    }
    return bytes;
}

// A Bright Star record laid out like HR 1 of the published catalogue:
// J2000 position 00h05m09.9s +45°13′45″ (1.29125°, 45.2292°), V 6.70, HD 3,
// SAO 36042, A1Vn, a double with separation 21.6″.
inline std::string hr1LikeRecord() {
    rawgen::FixedRecord r(rawgen::kBrightStarRecordChars);
    r.right(1, 4, "1");
    r.left(15, 25, "BD+44 4550");
    r.right(26, 31, "3");
    r.right(32, 37, "36042");
    r.right(45, 49, "46");
    r.left(61, 75, "000001.1+444022");
    r.left(76, 90, "000509.9+451345");
    r.left(91, 102, "114.44-16.88");
    r.right(103, 107, "6.70");
    r.left(110, 120, "+0.07 +0.08");
    r.left(128, 147, "A1Vn");
    r.left(149, 160, "-0.012-0.018");
    r.left(167, 170, "-018");
    r.right(177, 179, "195");
    r.right(181, 184, "4.2");
    r.right(185, 190, "21.6");
    r.left(191, 194, "AC");
    r.right(195, 196, "3");
    return r.text();
}

// A generated record of the catalogue for the given star.
inline std::string recordOf(rawgen::Catalogue catalogue, int32_t number, double ra, double dec,
                            double vmag) {
    rawgen::StarSpec s;
    s.number = number;
    s.ra = ra;
    s.dec = dec;
    s.vmag = vmag;
    return rawgen::record(catalogue, s);
}

}  // namespace astrivo::catalog_test
