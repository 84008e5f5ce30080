/*
 * Turns one raw fixed-column catalogue record into labelled text. fieldsOf picks the column table
 * for the layout, and formatRecordText walks its fields, appending each label and the record's
 * characters for each column run, joined by ":", to a BoundedText. BoundedText cuts the output to
 * fit the caller's buffer, and finish terminates it and gives the count written.
 */
#include "catalog/record_format.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "catalog/raw_fields.h"

namespace astrivo {

namespace {

struct ColumnRun {
    int first;
    int last;
};

// One labelled field: up to three column runs joined by ":".
struct RecordField {
    const char* label;
    ColumnRun parts[3];
    // Number of leading entries of parts that are used; the tables use 1 or 3, and unused entries
    // stay zero.
    int partCount;
};

// Yale Bright Star Catalogue, 5th revised edition (V/50). The HD number
// fills columns 26–31 and the note flag is column 197.
constexpr RecordField kBrightStarFields[] = {
    {"Name=", {{5, 14}}, 1},
    {"RA=", {{76, 77}, {78, 79}, {80, 83}}, 3},
    {" Dec=", {{84, 86}, {87, 88}, {89, 90}}, 3},
    {"VMag=", {{103, 107}}, 1},
    {"HD=", {{26, 31}}, 1},
    {"SOA=", {{32, 37}}, 1},
    {"Mult=", {{44, 44}}, 1},
    {"Sep=", {{185, 190}}, 1},
    {"DMag=", {{181, 184}}, 1},
    {"MultCnt=", {{195, 196}}, 1},
    {"SpType=", {{128, 142}}, 1},
    {"pmRA=", {{149, 154}}, 1},
    {"pmDE=", {{155, 160}}, 1},
    {"Parallax=", {{162, 166}}, 1},
    {"NoteFlag=", {{197, 197}}, 1},
};

// Hipparcos main catalogue (I/239, hip_main.dat).
constexpr RecordField kHipparcosFields[] = {
    {"HIP=", {{9, 14}}, 1},
    {"RAhms=", {{18, 19}, {21, 22}, {24, 28}}, 3},
    {"DEhms=", {{30, 32}, {34, 35}, {37, 38}}, 3},
    {"Vmag=", {{42, 46}}, 1},
    {"VarFlag=", {{48, 48}}, 1},
    {"Period=", {{314, 320}}, 1},
    {"RAdeg=", {{52, 63}}, 1},
    {"DEdeg=", {{65, 76}}, 1},
    {"HD=", {{391, 396}}, 1},
    {"MultFlag=", {{347, 347}}, 1},
    {"nComp?=", {{344, 345}}, 1},
    {"rho=", {{360, 366}}, 1},
    {"dHp=", {{374, 378}}, 1},
    {"theta=", {{356, 358}}, 1},
    {"SpType=", {{436, 447}}, 1},
    {"Plx=", {{80, 86}}, 1},
    {"pmRA=", {{88, 95}}, 1},
    {"pmDE=", {{97, 104}}, 1},
    {"Notes=", {{389, 389}}, 1},
};

// Tycho main catalogue (I/239, tyc_main.dat).
constexpr RecordField kTychoFields[] = {
    {"TYC=", {{3, 14}}, 1},
    {"RAhms=", {{18, 19}, {21, 22}, {24, 28}}, 3},
    {"DEhms=", {{30, 32}, {34, 35}, {37, 40}}, 3},
    {"Vmag=", {{42, 46}}, 1},
    {"MultFlag=", {{296, 296}}, 1},
    {"m_Hip=", {{300, 301}}, 1},
    {"RAdeg=", {{52, 63}}, 1},
    {"DEdeg=", {{65, 76}}, 1},
    {"HD=", {{310, 315}}, 1},
    {"Plx=", {{80, 86}}, 1},
    {"pmRA=", {{88, 95}}, 1},
    {"pmDE=", {{97, 104}}, 1},
    {"Remark=", {{350, 350}}, 1},
};

std::span<const RecordField> fieldsOf(RecordLayout layout) {
    switch (layout) {
        case RecordLayout::BrightStar:
            return kBrightStarFields;
        case RecordLayout::Hipparcos:
            return kHipparcosFields;
        case RecordLayout::Tycho:
            break;
    }
    // Tycho and any other value, even one outside the enum, fall through to the Tycho table.
    return kTychoFields;
}

// Appends text to a bounded buffer, always leaving room for the terminator.
class BoundedText {
  public:
    BoundedText(char* out, std::size_t room) : out_(out), room_(room) {}
    void append(std::string_view text) {
        // With no room at all, nothing is written; finish then writes no terminator and returns 0.
        if (room_ == 0) return;
        // used_ never passes room_ - 1, so this never underflows: with room 10 and used 7, at most
        // 2 more characters fit and slot 9 stays for the terminator.
        const std::size_t n = std::min(text.size(), room_ - 1 - used_);
        if (n == 0) return;  // an empty field may have no characters at all
        std::memcpy(out_ + used_, text.data(), n);
        used_ += n;
    }
    std::size_t finish() {
        // used_ is at most room_ - 1, so the terminator always lands inside the buffer.
        if (room_ > 0) out_[used_] = '\0';
        return used_;
    }

  private:
    char* out_;
    std::size_t room_;
    std::size_t used_ = 0;
};

}  // namespace

std::size_t formatRecordText(RecordLayout layout, std::string_view record, char* out,
                             std::size_t room) {
    BoundedText text(out, room);
    const std::span<const RecordField> fields = fieldsOf(layout);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The line feed goes before every field but the first, so none trails the last field.
        if (i > 0) text.append("\n");
        text.append(fields[i].label);
        for (int part = 0; part < fields[i].partCount; ++part) {
            // A three-run field such as "RA=" comes out as run1:run2:run3.
            if (part > 0) text.append(":");
            text.append(columns(record, fields[i].parts[part].first, fields[i].parts[part].last));
        }
    }
    // The count excludes the terminator.
    return text.finish();
}

}  // namespace astrivo
