// The KML exports in the main window: the point tools and the map link of the aerodrome panel, the
// runway end of the minima panel, the typed-list exports and the route paste panel.
#include "aerodromeinfo/ui/MinimaPanel.h"
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/KmlListExports.h"
#include "kml/ui/KmlToolsPanel.h"
#include "kml/ui/RoutePastePanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"

#include <QListWidget>

namespace orb {

void MainWindow::buildKmlExports() {
    kmlWriter_ = std::make_unique<KmlFileWriter>(state_, dialogs_);
    kmlTools_ = new KmlToolsPanel(*controls_, state_, settings_, dialogs_, *kmlWriter_,
                                  [this]() -> const AerodromeDisplay& { return display_; }, this);
    connect(minima_, &MinimaPanel::runwayPointRequested, kmlTools_,
            [this](const QString& name, const QString& latitude, const QString& longitude) {
                kmlTools_->ExpPointGoogle(name.toStdString(), latitude.toStdString(), longitude.toStdString());
            });
    KmlListExports::Hooks hooks;
    hooks.inAerodromeList = [this](const std::string& code) {
        return !controls_->List1()->findItems(QString::fromStdString(code), Qt::MatchExactly).isEmpty();
    };
    hooks.displayOf = [this](const std::string& code) { return displayOf(code); };
    kmlLists_ = new KmlListExports(*controls_, state_, dialogs_, *kmlWriter_, *kmlTools_, std::move(hooks), this);
    routePaste_ = new RoutePastePanel(*controls_, state_, dialogs_, *kmlWriter_, this);
}

} // namespace orb
