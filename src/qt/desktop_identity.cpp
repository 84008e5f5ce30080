#include "qt/desktop_identity.h"

#include <QApplication>
#include <QIcon>

namespace astrivo {

const char kDesktopId[] = ASTRIVO_DESKTOP_ID;

void applyDesktopIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    // The user's settings go to <config folder>/astrivo/Astrivo.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("astrivo"));
    // The icon the program is installed with, built into the program; Qt's
    // SVG plug-in draws it at any size.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/astrivo/astrivo.svg")));
}

}  // namespace astrivo
