#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace astrivo {

// The program's one option of its own, "--snapshot FILE": start as usual,
// write the canvas image of the first plot to FILE as PNG and exit without
// running the event loop.
struct SnapshotRequest {
    bool requested = false;  // whether "--snapshot" was given
    QString path;            // the file name after it; empty when none follows
};

// The snapshot request in the program's arguments (the first is the program's name).
SnapshotRequest snapshotRequest(const QStringList& arguments);

// Writes `image` to `path` as PNG; returns the exit status: 0 when written,
// 1 after a message on standard error naming the file.
int writeSnapshot(const QImage& image, const QString& path);

}  // namespace astrivo
