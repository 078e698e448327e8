/*
 * Turns the flight plan pasted in Text17 into a route and its KML file. ExpRouteGoogle splits the
 * text into tokens, reads the route from them, lists both in List27 and passes the route to the
 * KML builder, whose text the writer saves. The route stays in state_.kml.routeList, where an
 * empty list means that there is none.
 */
#include "kml/ui/RoutePastePanel.h"

#include "common/DataFiles.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "kml/RouteKml.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace orb {
RoutePastePanel::RoutePastePanel(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                 KmlFileWriter& writer, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), writer_(writer) {
    connectLabelClicks(controls_.control(QStringLiteral("Label41")), this,
                       {.doubleClick = [this] { Label41_DblClick(); }});
}

void RoutePastePanel::Label41_DblClick() {
    if (QPlainTextEdit* text = controls_.Text17()) {
        text->setPlainText(q(kml::samplePlan()));
    }
}

// A route already read is kept even if Text17 has changed since. When there is none, this also
// writes the KML file, not just the list.
void RoutePastePanel::readPlanUnlessRouteExists() {
    if (state_.kml.routeList.empty()) {
        ExpRouteGoogle();
        paintRoute();
    }
}

void RoutePastePanel::paintRoute() {
    if (auto* routeBox = controls_.element<QListWidget>(QStringLiteral("List27"), 1)) {
        // repaint draws at once, where update would wait for the event loop.
        routeBox->repaint(); // the route read shows before its file is written
    }
}

void RoutePastePanel::ExpRouteGoogle() {
    auto* tokensBox = controls_.element<QListWidget>(QStringLiteral("List27"), 0);
    auto* routeBox = controls_.element<QListWidget>(QStringLiteral("List27"), 1);
    const std::string plan = controls_.Text17() ? controls_.Text17()->toPlainText().toStdString() : std::string();
    const std::vector<std::string> tokens = kml::planTokens(plan);
    // Replaces the earlier route before anything is checked, so a blank plan also clears it.
    state_.kml.routeList = kml::routeListOf(tokens);
    if (tokensBox) {
        tokensBox->clear();
        for (const std::string& token : tokens) {
            tokensBox->addItem(q(token));
        }
    }
    if (routeBox) {
        routeBox->clear();
        for (const std::string& entry : state_.kml.routeList) {
            routeBox->addItem(q(entry));
        }
    }
    // Text that gives no route ends here without a message, with the route box already emptied.
    if (state_.kml.routeList.empty()) {
        return;
    }
    kml::RouteKmlInput input;
    input.routeColour = state_.kml.lineColour;
    // Without Check(7) in the window the option counts as off.
    input.routeOnly = controls_.Check(7) && controls_.Check(7)->isChecked();
    // The icons as the system resolves them: the map program reads them as addresses.
    input.routeIcon = resolvedPath(dataFilePath(state_.dataFolder, "PTB.bmp")).string();
    input.alternateIcon = resolvedPath(dataFilePath(state_.dataFolder, "PTJ.bmp")).string();
    const kml::RouteKmlResult result = kml::routeKml(state_.kml.routeList, input);
    if (!result.kml) {
        // A refused plan leaves no route for the corridor tools either.
        state_.kml.routeList.clear();
        if (routeBox) {
            routeBox->clear();
        }
        dialogs_.information(QStringLiteral("Orbelins"), q(result.error));
        return;
    }
    paintRoute();
    if (QLineEdit* departure = controls_.Text4(0)) {
        fillLineEdit(departure, q(result.kml->departure));
    }
    if (QLineEdit* arrival = controls_.Text4(1)) {
        fillLineEdit(arrival, q(result.kml->destination));
    }
    writer_.write(result.kml->routeName, result.kml->text, state_.options.openWrittenKml == 1);
    if (controls_.Btn(34) && controls_.Btn(20)) {
        // isHidden reads the button's own flag, so the result is right even while its container is
        // not on screen.
        controls_.Btn(34)->setVisible(!controls_.Btn(20)->isHidden());
    }
}

} // namespace orb
