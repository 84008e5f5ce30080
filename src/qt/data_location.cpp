/*
 * Lists the folders holding shipped data: the share folder relative to the running program first,
 * then the two paths the build gives.
 */
#include "qt/data_location.h"

#include <QCoreApplication>
#include <QDir>

namespace astrivo {

std::vector<std::string> shippedDataFolders() {
    QDir beside(QCoreApplication::applicationDirPath());
    return {beside.absoluteFilePath(QStringLiteral("../share/astrivo")).toStdString(),
            ASTRIVO_INSTALL_DATADIR, ASTRIVO_SOURCE_DATADIR};
}

}  // namespace astrivo
