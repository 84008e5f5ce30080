// libFuzzer program: the record display's fetch and formatting. The first
// byte picks the catalogue, the next two the record number (negative and
// zero included), the rest is the raw catalogue file. Whatever the file,
// the result is −1, 0 or 1 and both texts are terminated within their 500
// characters; the formatter alone is also run on the bytes with every
// small output room.
#include <cstring>

#include "catalog/record_format.h"
#include "catalog_fuzz.h"

namespace {

using namespace astrivo;

struct Fetch {
    FileName raw;
    int32_t (RecordViewer::*read)(const CatalogFileNames&, int32_t);
    RecordLayout layout;
};

constexpr Fetch kFetches[] = {
    {FileName::BrightStarRaw, &RecordViewer::readBrightStarRecord, RecordLayout::BrightStar},
    {FileName::HipparcosRaw, &RecordViewer::readHipparcosRecord, RecordLayout::Hipparcos},
    {FileName::TychoRaw, &RecordViewer::readTychoRecord, RecordLayout::Tycho},
};

bool terminatedWithin(const char* text, std::size_t room) {
    return std::memchr(text, '\0', room) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const Fetch& fetch = kFetches[data[0] % 3];
    const auto n = static_cast<int16_t>(static_cast<uint16_t>(data[1] | data[2] << 8));
    static const std::string path = fuzz::scratchFile("record_display");
    if (!fuzz::writeFile(path, data + 3, size - 3)) return 0;

    static CatalogSet store;  // made once: every reader resets what it fills
    store.files.setFileName(fetch.raw, path);
    const int32_t result = (store.records.*fetch.read)(store.files, n);
    fuzz::require(result >= -1 && result <= 1, "the result is -1, 0 or 1");
    fuzz::require(result != -1, "an existing file opens");
    fuzz::require(terminatedWithin(store.records.rawRecord(), RecordViewer::kRecordTextSize),
                  "the raw record fits its field");
    fuzz::require(terminatedWithin(store.records.formattedRecord(), RecordViewer::kRecordTextSize),
                  "the formatted record fits its field");

    const std::string_view record(reinterpret_cast<const char*>(data + 3), size - 3);
    char out[64];
    const std::size_t room = data[0] / 3 % (sizeof out + 1);
    const std::size_t written = formatRecordText(fetch.layout, record, out, room);
    fuzz::require(room == 0 ? written == 0 : written < room && out[written] == '\0',
                  "the formatted text is cut to its room and terminated");
    return 0;
}
