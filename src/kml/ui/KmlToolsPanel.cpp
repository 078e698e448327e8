/*
 * Wires the icon, line colour and position controls to the session and to the aerodrome shown.
 * Clicks on PT and Label22 store the choice in the session's KML settings, from which
 * ExpPointGoogle later takes the icon. Clicks on Image5 go through VoirPosition, which writes a
 * one-point KML file, opens an online map or starts the decoder. The aerodrome is fetched through
 * a callback at each click, so these actions work on the one displayed at that moment.
 */
#include "kml/ui/KmlToolsPanel.h"

#include "aerodromes/AerodromeFileReport.h"
#include "common/Arinc.h"
#include "common/ui/ControlTree.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"
#include "platform/Companion.h"
#include "platform/Dialogs.h"
#include "platform/OpenPage.h"
#include "platform/UrlPolicy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QUrlQuery>

namespace orb {
namespace {

const QString kTitle = QStringLiteral("Orbelins");

} // namespace

// Builds the map address from the configured base and two coordinate texts. On failure the url is
// empty and error holds the message, so the caller must test error before using the url.
MapPage mapPageUrl(const Settings& settings, const std::string& latitudeText, const std::string& longitudeText) {
    const QString base = q(settings.read("data", "PageCarte")).trimmed();
    if (base.isEmpty()) {
        return {{}, QStringLiteral("L'adresse de la carte en ligne n'est pas réglée (réglage « PageCarte » de la "
                                   "section « data »).")};
    }
    QUrl url(base, QUrl::StrictMode);
    // Strict parsing checks only the syntax; the scheme and host tests also turn away a file
    // address or a bare word.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty()) {
        return {{}, QStringLiteral("L'adresse de la carte en ligne « %1 » n'est pas une adresse web.").arg(base)};
    }
    QString path = url.path();
    // Trailing slashes go first so that the joined path has a single one: "/carte/" becomes
    // "/carte/maps", and "/" becomes "/maps".
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    url.setPath(path + QStringLiteral("/maps"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ll"), q(latitudeText) + QLatin1Char(',') + q(longitudeText));
    query.addQueryItem(QStringLiteral("spn"), QStringLiteral("0.05"));
    query.addQueryItem(QStringLiteral("t"), QStringLiteral("h"));
    query.addQueryItem(QStringLiteral("hl"), QStringLiteral("fr"));
    // This replaces a query already present in the configured base; its path is kept and extended.
    url.setQuery(query);
    return {url, {}};
}

// Clicks are connected here once, for the controls the tree holds at this moment, so the tree must
// be filled before the panel is built. The default page opener reads the data folder at each call.
KmlToolsPanel::KmlToolsPanel(ControlTree& controls, SessionState& state, const Settings& settings,
                             Dialogs& dialogs, KmlFileWriter& writer,
                             std::function<const AerodromeDisplay&()> display, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      writer_(writer), display_(std::move(display)),
      openPage_([this](const QUrl& url) { return handToDesktop(url, state_.dataFolder); }) {
    for (int i : controls_.indexes(QStringLiteral("PT"))) {
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        connectLabelClicks(controls_.element(QStringLiteral("PT"), i), this,
                           {.press = [this, i] { PT_Click(i); }});
    }
    for (int i : controls_.indexes(QStringLiteral("Label22"))) {
        QWidget* swatch = controls_.element(QStringLiteral("Label22"), i);
        ControlTree::setBackColor(swatch, kml::swatchWindowsColour(i));
        connectLabelClicks(swatch, this, {.press = [this, i] { Label22_Click(i); }});
    }
    if (QWidget* bar = controls_.control(QStringLiteral("Label23"))) {
        // The bar starts from the colour index held in the session, with the same colour and tag
        // that Label22_Click sets later.
        ControlTree::setBackColor(bar, kml::swatchWindowsColour(state_.kml.colourIndex));
        bar->setProperty("tag", QString::number(state_.kml.colourIndex));
    }
    // Images 6, 7 and 8 become modes 0, 1 and 2 of VoirPosition: KML file, map and decoder.
    for (int i : {6, 7, 8}) {
        connectLabelClicks(controls_.Image5(i), this, {.press = [this, i] { VoirPosition(i - 6); }});
    }
}

// The path is kept in the control's "tag" property; a missing control or an unset tag gives an
// empty string. Reading it does not change the chosen icon, so KmlListExports can ask for one
// without a click.
QString KmlToolsPanel::iconPath(int index) const {
    const QWidget* pt = controls_.element(QStringLiteral("PT"), index);
    return pt ? pt->property("tag").toString() : QString();
}

void KmlToolsPanel::PT_Click(int index) {
    const QString path = iconPath(index);
    state_.kml.icon = path.toStdString();
    if (auto* preview = controls_.control<QLabel>(QStringLiteral("Image3"))) {
        // An empty path sets an empty pixmap, which clears the picture of the previous choice.
        preview->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
    }
}

// The stored line colour, the stored index and the bar's colour all derive from the same index and
// must change together. The line colour and the on-screen colour come from separate functions, so
// one cannot stand in for the other.
void KmlToolsPanel::Label22_Click(int index) {
    state_.kml.lineColour = kml::lineColour(index);
    state_.kml.colourIndex = index;
    if (QWidget* bar = controls_.control(QStringLiteral("Label23"))) {
        ControlTree::setBackColor(bar, kml::swatchWindowsColour(index));
        bar->setProperty("tag", QString::number(index));
    }
}

void KmlToolsPanel::ExpPointGoogle(const std::string& name, const std::string& latitude,
                                   const std::string& longitude) {
    // The search finds nothing in an empty text as well as in one made of spaces, so both count as
    // blank and end the export silently.
    const auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
    if (blank(name) || blank(latitude)) {
        return;
    }
    // No document comes back when the position cannot be converted; the message then quotes the
    // two fields as received, joined without a separator.
    const auto text = kml::singlePointDocument(name, latitude, longitude, state_.kml.icon);
    if (!text) {
        dialogs_.information(kTitle, QStringLiteral("La position de « %1 » (%2%3) n'est pas lisible : aucun fichier "
                                                    "KML n'a été écrit.")
                                         .arg(q(name), q(latitude), q(longitude)));
        return;
    }
    writer_.write(name, *text, state_.options.openWrittenKml == 1);
}

// Modes 0 and 1 need a position that reads, mode 2 goes straight to the decoder, and other values
// do nothing. When the position does not read, the message names the aerodrome; if no aerodrome
// code is shown, mode 1 gives a general message and mode 0 stays silent.
void KmlToolsPanel::VoirPosition(int mode) {
    const AerodromeDisplay& display = display_();
    if (mode == 0 || mode == 1) {
        const auto position = readArincPosition(display.position.arinc);
        if (!position) {
            if (!display.header.icao.empty()) {
                dialogs_.information(kTitle, q(unreadablePositionMessage(display.header.icao)));
            } else if (mode == 1) {
                dialogs_.information(kTitle,
                                     QStringLiteral("L'aérodrome affiché n'a pas de position lisible."));
            }
            return;
        }
        if (mode == 0) {
            ExpPointGoogle(display.header.icao, position->latitude, position->longitude);
        } else {
            openMap(*position);
        }
    } else if (mode == 2) {
        startDecoder();
    }
}

// Works in a fixed order: convert the fields, build the address, check that it may be opened, open
// it. A failure at one step ends the call, so no later step sees a half-built address.
void KmlToolsPanel::openMap(const ArincPosition& position) {
    const auto latitude = kml::arincLatitudeText(position.latitude);
    const auto longitude = kml::arincLongitudeText(position.longitude);
    if (!latitude || !longitude) {
        return; // the fields of a position that reads always convert
    }
    const MapPage page = mapPageUrl(settings_, *latitude, *longitude);
    if (!page.error.isEmpty()) {
        dialogs_.information(kTitle, page.error);
        return;
    }
    // Asking before the page is opened lets a refusal show the full address to the user.
    if (!mayHandToDesktop(page.url, state_.dataFolder)) {
        dialogs_.information(kTitle, QStringLiteral("L'adresse « %1 » n'est pas ouverte.").arg(page.url.toString()));
        return;
    }
    openPage_(page.url);
}

void KmlToolsPanel::startDecoder() {
    const QString typed = controls_.Text2(0) ? controls_.Text2(0)->text() : QString();
    // The word "reset" is recognised in any letter case and passed on as typed, so "Reset" stays
    // "Reset"; with a space around it, it is not recognised. Other text is ignored in favour of
    // the code of the aerodrome shown.
    const QString argument = typed.toLower() == QLatin1String("reset") ? typed : q(display_().header.icao);
    const std::filesystem::path decoder = settings_.read("data", kDecoderKey);
    const CompanionStart start = startCompanion("Le décodeur", decoder, {argument}, state_.dataFolder);
    if (!start.started) {
        dialogs_.information(kTitle, q(start.message));
    }
}

} // namespace orb
