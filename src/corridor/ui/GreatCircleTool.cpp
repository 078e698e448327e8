/*
 * Draws great-circle routes between two aerodrome codes, for one pair typed in the panel or for a
 * list of pairs. Both entries take the same job slot and hand one snapshot of the aerodrome files
 * to drawRoute, which reads its codes from the two Text4 boxes, so the list fills these boxes
 * before each route. drawRoute returns false only when a close ended the run; a route that is
 * skipped or refused returns true, and the list goes on.
 */
#include "corridor/ui/GreatCircleTool.h"

#include "aerodromes/AerodromeFile.h"
#include "aerodromes/AerodromeFileReport.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "corridor/GreatCircle.h"
#include "kml/ui/KmlFileWriter.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLocale>
#include <QPlainTextEdit>

namespace orb {
namespace {

const LongJob kGreatCircles("Le tracé des orthodromies");

} // namespace

GreatCircleTool::GreatCircleTool(ControlTree& controls, SessionState& state, KmlFileWriter& writer, Dialogs& dialogs,
                                 CorridorHooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), writer_(writer), dialogs_(dialogs), hooks_(std::move(hooks)),
      slot_(new JobSlot(this)) {}

bool GreatCircleTool::ticked(const char* box) const {
    const auto* check = controls_.control<QCheckBox>(QString::fromLatin1(box));
    return check && check->isChecked();
}

void GreatCircleTool::OrthoKML() {
    const std::optional<JobSlot::Hold> hold = slot_->take(kGreatCircles, dialogs_);
    if (hold) {
        drawRoute(hooks_.snapshot(), *hold);
    }
}

bool GreatCircleTool::drawRoute(const JobSnapshot& snapshot, const JobSlot::Hold& hold, QStringList* refusals) {
    // Copied before any event runs, so a colour chosen meanwhile does not change the route under
    // way.
    const std::string colour = state_.kml.lineColour;
    auto* result = controls_.control<QLabel>(QStringLiteral("Label20"));
    if (result) {
        result->clear();
    }
    QLineEdit* fromBox = controls_.element<QLineEdit>(QStringLiteral("Text4"), 0);
    QLineEdit* toBox = controls_.element<QLineEdit>(QStringLiteral("Text4"), 1);
    if (!fromBox || !toBox) {
        return true;
    }
    fromBox->setText(fromBox->text().trimmed().toUpper());
    toBox->setText(toBox->text().trimmed().toUpper());
    const std::string a = fromBox->text().toStdString();
    const std::string b = toBox->text().toStdString();
    // Two equal codes make no route, nor do two empty boxes. Label20 is already cleared by then,
    // so no earlier result stays on show.
    if (a == b) {
        return true;
    }
    const AerodromeIndex& aerodromes = *snapshot.aerodromes;
    // A code the file lacks stops the route without a word; a record whose position does not read
    // is named, as every other reader of a position names it.
    const auto refused = [&](const std::string& code) {
        if (!aerodromes.find(code)) {
            return true;
        }
        if (refusals) {
            *refusals << QStringLiteral("%1-%2 (%3)").arg(QString::fromStdString(a), QString::fromStdString(b),
                                                           QString::fromStdString(code));
        } else if (!hold.quiet()) {
            dialogs_.information(QStringLiteral("Orbelins"),
                                 QString::fromStdString(unreadablePositionMessage(code)));
        }
        return true;
    };
    const auto from = routeEnd(aerodromes, a);
    if (!from) {
        return refused(a);
    }
    // Read once, so both ends are treated alike even if the box is toggled while events run.
    const bool endFiles = ticked("Check6");
    if (endFiles) {
        hooks_.pointFile(a, from->latitudeText, from->longitudeText);
        if (!hold.letEventsRun()) {
            return false; // a close: nothing more is written or opened
        }
    }
    // With only the first code typed, its end file is all that can be written.
    if (b.empty()) {
        return true;
    }
    // The second code is looked up after the first end file is out, so refusing it leaves that
    // file in place.
    const auto to = routeEnd(aerodromes, b);
    if (!to) {
        return refused(b);
    }
    if (endFiles) {
        hooks_.pointFile(b, to->latitudeText, to->longitudeText);
        // The viewer gets a moment with the two end files before the route comes.
        if (!hold.letEventsRunFor(state_.options.openWrittenKml == 1 ? 1000 : 0)) {
            return false;
        }
    }
    const GreatCircleRoute route = greatCircleRoute(*from, *to);
    if (result) {
        // The caption takes a single char. A decimal sign outside Latin-1 converts to 0 and falls
        // back to a point, while a French comma is kept.
        const QChar sign = QLocale().decimalPoint().at(0);
        const std::string caption = greatCircleCaption(route, sign.toLatin1() ? sign.toLatin1() : '.');
        result->setText(QString::fromStdString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        result->show();
        result->raise();
    }
    // Check5 governs the route's file alone; the caption is shown either way.
    if (!ticked("Check5")) {
        return true;
    }
    if (!hold.letEventsRun()) {
        return false;
    }
    writer_.write(greatCircleFileName(route), greatCircleDocument(route, colour), state_.options.openWrittenKml == 1);
    return true;
}

void GreatCircleTool::Btn18_Click() {
    const QString text = controls_.Text7()->toPlainText();
    QStringList lines;
    // Splitting an empty text would give one empty line, so it is kept as an empty list.
    if (!text.isEmpty()) {
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            lines << line;
        }
    }
    ListeOrtho(lines);
}

void GreatCircleTool::ListeOrtho(const QStringList& lines) {
    // One hold covers the whole list. The loop calls drawRoute and not OrthoKML, which would try
    // to take the slot again.
    const std::optional<JobSlot::Hold> hold = slot_->take(kGreatCircles, dialogs_);
    if (!hold) {
        return;
    }
    const JobSnapshot snapshot = hooks_.snapshot(); // every route from the files as the list starts
    std::vector<std::string> texts;
    for (const QString& line : lines) {
        texts.push_back(line.toStdString());
    }
    QLineEdit* fromBox = controls_.element<QLineEdit>(QStringLiteral("Text4"), 0);
    QLineEdit* toBox = controls_.element<QLineEdit>(QStringLiteral("Text4"), 1);
    QStringList refusals;
    // The qualifier picks the free function, which the member of the same name would hide. The
    // colour index is read once here, so the swatch changes below do not alter the list's
    // numbering.
    for (const RouteListLine& route : orb::ListeOrtho(texts, state_.kml.colourIndex)) {
        if (fromBox && toBox) {
            fillLineEdit(fromBox, QString::fromStdString(route.from));
            fillLineEdit(toBox, QString::fromStdString(route.to));
        }
        if (!drawRoute(snapshot, *hold, &refusals)) {
            return;
        }
        if (!hold->letEventsRun()) {
            return;
        }
        // Moves on after the route is done, because drawRoute reads its colour as it starts.
        // Skipped and refused routes use up their swatch too.
        hooks_.chooseSwatch(nextSwatch(route.swatch));
    }
    if (!refusals.isEmpty() && !hold->quiet()) {
        dialogs_.informationListing(QStringLiteral("Orbelins"),
                                    QStringLiteral("Routes non tracées, un de leurs terrains n'ayant pas de position "
                                                   "lisible dans le fichier des terrains :"),
                                    refusals);
    }
}

} // namespace orb
