/*
 * Searches the aerodromes within a radius of a centre, which is either the aerodrome in view or a
 * typed position. Both ways lead to search(), which stores its results in the session state;
 * List20 is then refilled from them, and the adequate-aerodrome filter shortens the same results
 * in place. A row of List20 is an index into those results, so each change of them must be
 * followed by fillResults(). The controls belong to the main window and are looked up by name, and
 * one that is absent is skipped.
 */
#include "aerodromes/ui/RadiusSearchPanel.h"

#include "aerodromes/AerodromeFileReport.h"
#include "aerodromes/PositionCache.h"
#include "aerodromes/RadiusSearch.h"
#include "common/Arinc.h"
#include "common/DataFiles.h"
#include "common/UnusableFile.h"
#include "common/Numbers.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "fleetstatus/AdequateAerodromes.h"
#include "fleetstatus/StatusFile.h"
#include "platform/Dialogs.h"
#include "platform/WaitCursor.h"

#include <QEvent>
#include <QTimer>

namespace orb {
namespace {

std::string s(const QString& text) { return text.toStdString(); }
const QString kTitle = QStringLiteral("Orbelins");

} // namespace

RadiusSearchPanel::RadiusSearchPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                     Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)) {
    for (int i = 0; i < 4; ++i) {
        if (QLineEdit* box = controls_.element<QLineEdit>(QStringLiteral("Text9"), i)) {
            connect(box, &QLineEdit::textChanged, this, [this] { Text9_Change(); });
            box->installEventFilter(this);
        }
        if (QRadioButton* hemisphere = controls_.Option1(i)) {
            // clicked() comes from the user only, not from setChecked(), so showTyped can set the
            // hemispheres without moving the marker.
            connect(hemisphere, &QRadioButton::clicked, this, [this] { Text9_Change(); });
        }
    }
    if (auto* results = controls_.control<QListWidget>(QStringLiteral("List20"))) {
        connectListHandlers(results, this,
                            {.click = [this, results] { List20_Click(results->currentRow()); }});
    }
}

void RadiusSearchPanel::Btn_Click(int index) {
    switch (index) {
    case 0: Proximite(); break;
    case 4: SaisiePosition(); break;
    case 5:
        // Receivers of closed() run while the frame is still on screen.
        emit closed();
        if (QWidget* frame = controls_.control(QStringLiteral("Frame14"))) {
            frame->hide();
        }
        break;
    case 84: ListeAdequats(); break;
    default: break;
    }
}

void RadiusSearchPanel::Proximite() {
    // The redisplay comes first because it supplies the reference position; the ICAO code is read
    // from the session only after it.
    const AerodromePosition reference = hooks_.redisplay();
    if (auto* radius = controls_.control<QLineEdit>(QStringLiteral("Text10"))) {
        fillLineEdit(radius, QStringLiteral("2000"));
    }
    const auto position = readArincPosition(reference.arinc);
    if (!position) {
        dialogs_.information(kTitle, state_.shownIcao.empty()
                                         ? QStringLiteral("Position invalide")
                                         : q(unreadablePositionMessage(state_.shownIcao)));
        return;
    }
    // Set only once the position is known to be readable. After a failure the previous results
    // stay, together with the centre they were made around, and ListeAdequats relies on that pair
    // matching.
    searchCentreIcao_ = state_.shownIcao;
    // Single precision, as the index holds the positions: the aerodrome is its own centre, 0 Nm away.
    search(typedPositionOf(position->latitude, position->longitude), position->latSingle,
           position->lonSingle);
}

void RadiusSearchPanel::SaisiePosition() {
    // The typed point is the search's own reference: the aerodrome's position stays in T(0).
    const auto point = readTypedPosition(typed());
    if (!point) {
        dialogs_.information(kTitle, QStringLiteral("Position invalide"));
        return;
    }
    searchCentreIcao_.clear(); // a typed point is no aerodrome
    search(typedPositionOf(point->latitude, point->longitude), point->latDeg, point->lonDeg);
}

// Shared end of both searches. `boxes` is what the position boxes will display, while the two
// angles are what is searched. The order matters to receivers: searched() is emitted before the
// new results exist, so they can use the centre and the radius but not the list.
void RadiusSearchPanel::search(const TypedPosition& boxes, double latDeg, double lonDeg) {
    if (QWidget* frame = controls_.control(QStringLiteral("Frame14"))) {
        frame->show();
        frame->raise();
    }
    const WaitCursor wait;
    double radiusNm = 0;
    if (auto* radius = controls_.control<QLineEdit>(QStringLiteral("Text10"))) {
        radiusNm = ValLocale(std::string_view(s(radius->text())));
        // Above the limit the box is rewritten to show the whole-earth radius. The radius used
        // does not come from the rewritten box: searchRadiusNm works it out from the number typed,
        // or from 0 when the box is absent.
        if (radiusNm > kRadiusBoxLimitNm) {
            fillLineEdit(radius, QString::number(kWholeEarthRadiusNm));
        }
    }
    radiusNm = searchRadiusNm(radiusNm);
    emit searched(latDeg, lonDeg, radiusNm);
    showTyped(boxes);

    RadiusQuery query{latDeg, lonDeg, radiusNm, Quadrant::All, nullptr};
    // The button number is the Quadrant value. With none of the buttons 1 to 4 checked, the query
    // keeps Quadrant::All.
    for (int i = 1; i <= 4; ++i) {
        if (QRadioButton* option = controls_.Option2(i); option && option->isChecked()) {
            query.quadrant = static_cast<Quadrant>(i);
        }
    }
    // Declared outside the test because the query keeps only a pointer to it; the set must live
    // until searchRadius returns. Without the filter the pointer stays null and no code list
    // restricts the search.
    std::unordered_set<std::string> documented;
    if (state_.options.categoryFilter[8] == 1) {
        documented = pointListCodes(hooks_.pointList());
        query.onlyCodes = &documented;
    }
    state_.radiusResults = searchRadius(hooks_.positions(), query);
    fillResults();
}

void RadiusSearchPanel::ListeAdequats() {
    const std::string name = statusFileName(state_.currentCycle);
    const auto path = resolveDataFile(state_.dataFolder, name);
    // An absent file, one that cannot be read and one with no record all end in the message below,
    // and the result list is left as it was.
    const std::optional<StatusFileIndex> status = path ? StatusFileIndex::read(*path) : std::nullopt;
    if (!status || status->size() == 0) {
        // A file there that gives no record would leave no aerodrome adequate: said with its reason.
        dialogs_.information(kTitle,
                             q(unusableFileHeading(name, path ? unusableFile(*path) : FileUse::Absent)));
        return;
    }
    const WaitCursor wait;
    // The first entry is the centre only when the search was made around the aerodrome shown and
    // listed it (no quadrant chosen); otherwise it is an aerodrome like the others.
    const bool firstIsCentre = !state_.radiusResults.empty() && !searchCentreIcao_.empty() &&
                               state_.radiusResults.front().icao == searchCentreIcao_;
    // Shortens the stored results themselves. The aerodromes taken out come back only with a new
    // search.
    keepAdequate(state_.radiusResults, adequateAerodromes(*status), firstIsCentre,
                 [](const RadiusResult& r) { return r.icao; });
    fillResults();
}

void RadiusSearchPanel::fillResults() {
    auto* list = controls_.control<QListWidget>(QStringLiteral("List20"));
    if (!list) {
        return;
    }
    // Clearing and refilling can change the current row; with the signals blocked, no handler
    // takes that for a choice by the user.
    const QSignalBlocker block(list);
    list->clear();
    for (const RadiusResult& r : state_.radiusResults) {
        list->addItem(q(r.listEntry()));
    }
}

void RadiusSearchPanel::List20_Click(int row) {
    // currentRow() is -1 when no row is current, and the upper test covers a list that no longer
    // matches the results.
    if (row < 0 || static_cast<std::size_t>(row) >= state_.radiusResults.size()) {
        return;
    }
    // A copy, not a reference: receivers of aerodromeChosen run before the course caption is
    // written, and a new search among them would replace the results.
    const RadiusResult chosen = state_.radiusResults[static_cast<std::size_t>(row)];
    emit aerodromeChosen(q(chosen.icao));
    if (auto* course = controls_.control<QLabel>(QStringLiteral("Label28"))) {
        course->setText(q(chosen.courseCaption()));
    }
    if (auto* list = controls_.control<QListWidget>(QStringLiteral("List20"))) {
        // Takes the focus back after the receivers have shown the aerodrome, so the keyboard stays
        // on the list.
        list->setFocus();
    }
}

void RadiusSearchPanel::Text9_Change() {
    // Runs at each keystroke. While the entry is incomplete or invalid the marker keeps its last
    // place, and no message is shown.
    if (const auto point = readTypedPosition(typed())) {
        emit markerMoved(point->latDeg, point->lonDeg);
    }
}

TypedPosition RadiusSearchPanel::typed() const {
    const auto box = [this](int i) {
        auto* edit = controls_.element<QLineEdit>(QStringLiteral("Text9"), i);
        return edit ? s(edit->text()) : std::string();
    };
    const auto chosen = [this](int i) { return controls_.Option1(i) && controls_.Option1(i)->isChecked(); };
    // Buttons 0 and 3 stand for north and east; when they are unchecked or absent the position
    // reads as south and west. A missing box counts as empty text.
    return TypedPosition{chosen(0), box(0), box(1), chosen(3), box(2), box(3)};
}

void RadiusSearchPanel::showTyped(const TypedPosition& boxes) {
    // The boxes show the reference; the marker is placed by the search itself.
    const auto choose = [this](int i) {
        if (QRadioButton* option = controls_.Option1(i)) {
            option->setChecked(true);
        }
    };
    // The pairs are 0 north, 1 south and 2 west, 3 east, so a point at 49 N 2 E checks buttons 0
    // and 3.
    choose(boxes.north ? 0 : 1);
    choose(boxes.east ? 3 : 2);
    const std::string texts[] = {boxes.latDegrees, boxes.latMinutes, boxes.lonDegrees, boxes.lonMinutes};
    for (int i = 0; i < 4; ++i) {
        if (QLineEdit* box = controls_.element<QLineEdit>(QStringLiteral("Text9"), i)) {
            // textChanged also fires for text set by code. Unblocked, each of the four fills would
            // read a position made of new and old boxes and move the marker there.
            const QSignalBlocker block(box);
            fillLineEdit(box, q(texts[i]));
        }
    }
}

bool RadiusSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    // A box entered selects its whole content, so the next keystroke replaces it.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // Postponed to the next turn of the event loop, because the mouse press that gives the
            // focus would then place the cursor and drop the selection. With the box as context,
            // the call is cancelled if the box is destroyed first.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orb
