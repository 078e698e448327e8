// Starts Qt and the main window on the data folder.
#include "common/Clock.h"
#include "mainwindow/MainWindow.h"
#include "platform/DataFolder.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orbelins"));
    QApplication::setApplicationName(QStringLiteral("Orbelins"));

    orb::MainWindow window(orb::baseDataFolder(), orb::systemClock());
    window.show();
    return QApplication::exec();
}
