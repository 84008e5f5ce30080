/*
 * Reads the --snapshot option from the argument list and writes an image as PNG, turning the
 * outcome into an exit status.
 */
#include "qt/snapshot.h"

#include <cstdio>

namespace astrivo {

SnapshotRequest snapshotRequest(const QStringList& arguments) {
    SnapshotRequest request;
    // The search starts at index 1 so the program's name is never taken for the option; only the
    // first occurrence counts.
    const qsizetype at = arguments.indexOf(QStringLiteral("--snapshot"), 1);
    if (at < 0) return request;
    request.requested = true;
    if (at + 1 < arguments.size()) request.path = arguments[at + 1];
    return request;
}

int writeSnapshot(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) return 0;
    std::fprintf(stderr, "astrivo: cannot write the snapshot to \"%s\"\n",
                 path.toLocal8Bit().constData());
    return 1;
}

}  // namespace astrivo
