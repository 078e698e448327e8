/*
 * Shows today's sun times for the aerodrome on display and writes its yearly table. Both paths
 * first have the aerodrome shown again through the hooks, then ask sunPlace for its position, and
 * stop there when it does not read, before any result is cleared or written. The night rule is
 * held by the two Option7 buttons alone: rule() reads them at each computation, so their state
 * must be settled before it is called.
 */
#include "aerodromeinfo/ui/SunPanel.h"

#include "aerodromeinfo/SunTable.h"
#include "aerodromes/AerodromeFileReport.h"
#include "common/Arinc.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "platform/Colors.h"
#include "platform/OpenPage.h"

#include <QUrl>

#include <chrono>
#include <cmath>
#include <utility>

namespace orb {
namespace {

std::chrono::year_month_day today(const Clock& clock) {
    // Floored to whole days, so 23:59 still belongs to the day that began at 00:00. The date is
    // the clock's own, with no shift to the local time of the aerodrome.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(clock.now())};
}

} // namespace

SunPanel::SunPanel(ControlTree& controls, const SessionState& state, const Clock& clock,
                   Dialogs& dialogs, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), clock_(clock), dialogs_(dialogs),
      hooks_(std::move(hooks)), openFile_(desktopFileOpener(state_)) {
    QRadioButton* sixDegrees = controls_.Option7(0);
    QRadioButton* offset = controls_.Option7(1);
    sixDegrees->setText(QStringLiteral("6 Degrés"));
    sixDegrees->setToolTip(
        QStringLiteral("Méthode de calcul recommandée par l'OACI correspondant au crépuscule civil, "
                       "lorsque le soleil est 6° sous l'horizon."));
    // Ticked before the handlers are connected below; setChecked does not emit clicked in any
    // case, so nothing is computed while the panel is being built.
    sixDegrees->setChecked(true);
    offset->setText(QStringLiteral("30 Minutes"));
    offset->setToolTip(QStringLiteral("Facilité tolérée ou demandée par certains états quand la latitude est "
                                      "inférieure à 60 degrés: 30 minutes avant "
                                      "ou après le coucher du soleil si la latitude est supérieure à 30 "
                                      "degrés, 15 minutes entre  N30 et S30."));
    for (QRadioButton* option : {sixDegrees, offset}) {
        // Either option computes the times again at once, since AffSoleilJour reads the rule just
        // chosen.
        connect(option, &QRadioButton::clicked, this, [this] { AffSoleilJour(); });
    }
    // A press on the header's ICAO or IATA code gives the focus to its search box (the field
    // never has that press); T(11) and T(12) have theirs as well.
    for (int i : {0, 1, 11, 12}) {
        connectLabelClicks(controls_.element(QStringLiteral("T"), i), this,
                           {.press = [this, i] { T_Click(i); },
                            .after = i == 0 || i == 1 ? AfterClick::Kept : AfterClick::PassedOn});
    }
    for (QWidget* opener :
         {controls_.control(QStringLiteral("HLoc")), controls_.element(QStringLiteral("Image8"), 0),
          controls_.element(QStringLiteral("Image8"), 1)}) {
        connectLabelClicks(opener, this,
                           {.press = [this] { AffSoleilJour(); }, .after = AfterClick::PassedOn});
    }
}

void SunPanel::T_Click(int index) {
    if (index == 0 || index == 1) {
        QLineEdit* search = controls_.Text2(index);
        search->setFocus();
        // Selects up to ten characters from the start, so that what is typed next replaces the
        // code already there.
        search->setSelection(0, 10);
    } else if (index == 11 || index == 12) {
        AffSoleilJour();
    }
}

NightRule SunPanel::rule() const {
    // One button decides: whenever Option7(0) is not ticked, the fixed offset applies.
    return controls_.Option7(0)->isChecked() ? NightRule::sixDegrees : NightRule::fixedOffset;
}

std::optional<std::pair<double, double>> SunPanel::sunPlace(const AerodromeDisplay& shown) {
    if (const auto position = readArincPosition(shown.position.arinc)) {
        return std::pair<double, double>{position->latSingle, position->lonSingle};
    }
    if (!shown.header.icao.empty()) {
        dialogs_.information(QStringLiteral("Orbelins"), q(unreadablePositionMessage(shown.header.icao)));
    }
    return std::nullopt;
}

void SunPanel::AffSoleilJour() {
    hooks_.showAgain();
    if (QWidget* window = controls_.window()) {
        window->repaint(); // the aerodrome shown again before the sun table
    }
    // Fetched after showAgain, so that the position and the ICAO code are those of the display
    // just made again.
    const AerodromeDisplay& shown = hooks_.display();
    const auto place = sunPlace(shown);
    if (!place) {
        return; // said; the panel keeps what it shows (the programme report of the aerodrome)
    }
    QPlainTextEdit* sunText = controls_.RES(0);
    QPlainTextEdit* other = controls_.RES(1);
    // Cleared only once a position is known; the early return above relies on this to leave the
    // panel's earlier text in place.
    sunText->clear();
    other->clear();
    controls_.Fraregrou(23)->show();
    controls_.Fraregrou(23)->raise();
    controls_.Btn(50)->show();

    const auto [lat, lon] = *place;
    QRadioButton* offset = controls_.Option7(1);
    // The caption follows the latitude, north or south alike: 30 or less gives "15 Minutes", 45
    // gives "30 Minutes".
    offset->setText(std::abs(lat) <= 30 ? QStringLiteral("15 Minutes") : QStringLiteral("30 Minutes"));
    // Beyond 60 degrees the fixed offset is not offered: at 65 the six degrees rule is ticked and
    // the other button disabled, while at exactly 60 both stay available. This must come before
    // rule() is read below. Ticking from code emits no clicked, so AffSoleilJour does not call
    // itself.
    if (std::abs(lat) > 60) {
        controls_.Option7(0)->setChecked(true);
        offset->setEnabled(false);
        offset->setText(QStringLiteral("---"));
    } else {
        offset->setEnabled(true);
    }
    const auto day = today(clock_);
    const int d = static_cast<int>(static_cast<unsigned>(day.day()));
    const int m = static_cast<int>(static_cast<unsigned>(day.month()));
    // sunPlace counts East as positive and CalculeSoleil is given the opposite sign, so 2.5 East
    // goes in as -2.5. The line ends are reduced to "\n" for the text box.
    sunText->setPlainText(q(CalculeSoleil(d, m, -lon, lat, false, rule(), shown.header.icao))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QPalette palette = sunText->palette();
    palette.setColor(QPalette::Text, fromWindowsColor(8388608));
    sunText->setPalette(palette);
    sunText->show();
    other->show();
    emit sunModeRequested();
    // Shown and raised after the signal, so that a slot run directly by it cannot leave another
    // panel on top of this one.
    controls_.Fraregrou(3)->show();
    controls_.Fraregrou(3)->raise();
}

void SunPanel::EditeHorairesSoleil() {
    hooks_.showAgain();
    const AerodromeDisplay& shown = hooks_.display();
    const auto texts = shown.T(); // T(0), T(1), T(2) as the display wrote them
    const SunTableHeader header{texts[0], texts[1], texts[2]};
    const auto place = sunPlace(shown);
    if (!place) {
        return; // no table of somewhere else's times
    }
    const auto [lat, lon] = *place;
    // The table covers the whole current year of the clock, whatever the day it is asked for.
    const int year = static_cast<int>(today(clock_).year());
    const std::string page = yearlySunTable(header, year, lat, lon, rule());
    const std::filesystem::path file = dataFilePath(state_.dataFolder, kSunTableFile);
    std::string error;
    // On failure the user gets the path and the reason, and the return keeps a table left by an
    // earlier run from being opened as if it were the new one.
    if (!writeFileAtomically(file, encodeWindows1252(page, Windows1252Text::Markup), &error)) {
        dialogs_.information(
            QStringLiteral("Orbelins"),
            QStringLiteral("Le tableau %1 n'a pas pu être écrit : %2").arg(q(file.string()), q(error)));
        return;
    }
    openFile_(q(file.string()));
}

} // namespace orb
