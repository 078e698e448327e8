// The destination view (a destination's types and alternates), its polar map and the reverse view
// (the destinations an aerodrome is an alternate for).
#include "common/ui/FilledText.h"
#include "common/ui/QtText.h"
#include "programme/ui/AlternateWindow.h"

#include "aerodromes/AerodromeFileReport.h"
#include "aerodromes/CodeConversion.h"
#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/VbText.h"
#include "common/ui/ListBoxes.h"
#include "platform/OpenPage.h"
#include "platform/PictureFiles.h"
#include "platform/QPainterCanvas.h"
#include "platform/UrlPolicy.h"
#include "programme/AlternatesMap.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orb {
namespace {

constexpr int kTitleColour = 0x400000;
constexpr int kDestinationFill = 65280; // green
constexpr int kAlternateFill = 65535;   // yellow
constexpr int kMissingColour = 255;     // red: an alternate the aerodrome file does not place

std::string withoutParentheses(std::string text) {
    std::erase(text, '(');
    std::erase(text, ')');
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Destination view

void AlternateWindow::Text2_Change() {
    const QString code = Text2_->text().trimmed().toUpper();
    if (code.size() != 4) {
        return;
    }
    if (catalogue_.isDestination(code.toStdString())) {
        const QList<QListWidgetItem*> found = List1_->findItems(code, Qt::MatchExactly);
        if (!found.isEmpty()) {
            const QSignalBlocker block(List1_);
            List1_->setCurrentItem(found.first());
        }
        List1_Click();
        return;
    }
    map_.fill(Qt::white);
    mapDestination_.clear();
    {
        QPainterCanvas canvas(map_);
        canvas.text({150, 150}, "RIEN !", TextStyle{0, 8.25, true});
    }
    Picture1_->setPixmap(QPixmap::fromImage(map_));
    List3_->clear();
    List2_->clear();
    mapPoints_.clear();
    mapNote_.clear();
    setAlarm(List2_, true);
    {
        // No destination is in view any more: the coverage labels must not keep the last one.
        const QSignalBlocker block(List1_);
        List1_->setCurrentRow(-1);
    }
    AffFMS(code, {});
}

void AlternateWindow::List1_Click() {
    const QString destination = selectedText(List1_);
    Shape1_->hide();
    Label3_->hide();
    List5_->hide();
    List3_->clear();
    mapPoints_.clear();
    setListEntries(List2_, catalogueTypes(catalogue_, destination.toStdString()));
    const auto coordinates = CooTerrain(hooks_.aerodromes(), destination.toStdString());
    Label1_->setText(coordinates ? q(coordinates->name) : QString());
    const AerodromeRecord* record = hooks_.aerodromes().findLast(destination.toStdString());
    const auto position = record ? readArincPosition(record->position) : std::nullopt;
    // Single precision, as the labels have always shown them.
    Label2_[0]->setText(position ? QString::number(position->latSingle, 'f', 4) : QString());
    Label2_[1]->setText(position ? QString::number(position->lonSingle, 'f', 4) : QString());
    setAlarm(List2_, false);
    if (List2_->count() == 0) {
        refreshCoverage();
        return;
    }
    // The wanted type is chosen again when the destination offers it; a group of the type list
    // takes the first type instead.
    // Without any wanted type yet, the first type is shown rather than an empty view.
    const QString choice = selectedText(List6_);
    bool selected = selectEntry(List2_, q(wantedType_));
    const bool noWantedType = wantedType_.empty() && AVDESIRE_->text().isEmpty();
    if (choice.size() > 3 || noWantedType) {
        if (!selected) {
            const QSignalBlocker block(List2_);
            List2_->setCurrentRow(0);
            selected = true;
        }
        AVDESIRE_->setText(selectedText(List2_));
        if (noWantedType) {
            wantedType_ = AVDESIRE_->text().toStdString();
        }
    }
    if (choice == QStringLiteral("KivO")) {
        AVDESIRE_->setText(QStringLiteral("Kivo"));
    }
    if (selected) {
        List2_Click();
    } else if (!AVDESIRE_->text().isEmpty()) {
        wantedType_ = AVDESIRE_->text().toUpper().toStdString(); // kept for the next destination
        setAlarm(List2_, true);
    }
    refreshCoverage();
}

void AlternateWindow::List2_Click() {
    const std::string destination = selectedText(List1_).toStdString();
    const std::string type = selectedText(List2_).toStdString();
    mapDestination_ = destination; // the map drawn below
    Shape1_->hide();
    const std::vector<PlannedAlternate> alternates = plannedAlternates(catalogue_, destination, type);
    rangeNm_ = alternatesRangeNm(alternates);
    std::vector<std::string> rows;
    rows.reserve(alternates.size());
    for (const PlannedAlternate& a : alternates) {
        rows.push_back(plannedAlternateRow(a, nameOf(a.code)));
    }
    drawMap(alternates);
    setListEntries(List3_, rows);
    for (int i = 0; i < List3_->count() && i < static_cast<int>(mapPoints_.size()); ++i) {
        if (mapPoints_[static_cast<std::size_t>(i)].withoutPosition) {
            List3_->item(i)->setText(List3_->item(i)->text() + QStringLiteral(" - sans position"));
            List3_->item(i)->setForeground(Qt::red);
        }
    }
    if (!Text1_->text().isEmpty()) {
        fillLineEdit(Text1_, q(type));
    }
    refreshCoverage();
}

void AlternateWindow::List3_Click() {
    const int row = List3_->currentRow();
    if (row < 0 || row >= static_cast<int>(mapPoints_.size()) || !mapPoints_[static_cast<std::size_t>(row)].placed) {
        Shape1_->hide();
        return;
    }
    const MapPoint& point = mapPoints_[static_cast<std::size_t>(row)];
    const PolarProjection projection{map_.width() * 15.0, map_.height() * 15.0, rangeNm_};
    const PointTw at = projection.project(point.distanceNm, point.courseDeg);
    Shape1_->move(static_cast<int>(at.x / 15) - Shape1_->width() / 2, static_cast<int>(at.y / 15) - Shape1_->height() / 2);
    Shape1_->show();
}

// ---------------------------------------------------------------------------------------------
// Map

void AlternateWindow::drawMap(const std::vector<PlannedAlternate>& alternates) {
    mapPoints_.clear();
    const std::string destinationName = withoutParentheses(Label1_->text().toStdString());
    Label1_->setText(q(destinationName));
    map_.fill(Qt::white);
    QPainterCanvas canvas(map_);
    const PolarProjection projection{map_.width() * 15.0, map_.height() * 15.0, rangeNm_};
    canvas.text({10 * 15, 20}, destinationName, TextStyle{kTitleColour, 8.25, true});
    canvas.text({10 * 15, 200}, selectedText(List2_).toStdString(), TextStyle{kTitleColour});
    drawMapFrame(canvas, projection);
    drawPolarAerodrome(canvas, projection, 0, 0, 0, kDestinationFill, 80, selectedText(List1_).toStdString());

    const AerodromeIndex& aerodromes = hooks_.aerodromes();
    auto positionOf = [&aerodromes](const std::string& icao) -> std::optional<GeoPoint> {
        const AerodromeRecord* record = aerodromes.findLast(icao);
        const auto position = record ? readArincPosition(record->position) : std::nullopt;
        if (!position) {
            return std::nullopt;
        }
        return GeoPoint{position->latSingle, position->lonSingle};
    };
    const std::string destination = selectedText(List1_).toStdString();
    const auto centre = positionOf(destination);
    int missing = 0;
    // Every alternate is drawn where the positions put it, its catalogue distance known or not
    // (that distance sets only the range of the map). An alternate is marked "sans position" for
    // its own position only: a destination placed nowhere is said once, for all of them.
    for (const PlannedAlternate& a : alternates) {
        const auto at = positionOf(a.code);
        const auto dc = centre && at ? DistVincenty(centre->latDeg, centre->lonDeg, at->latDeg, at->lonDeg) : std::nullopt;
        if (!dc) {
            // Not placed: nothing is drawn and the marker will not move.
            const bool ownFault = !at || centre;
            mapPoints_.push_back({.withoutPosition = ownFault});
            missing += ownFault ? 1 : 0;
            continue;
        }
        MapPoint point{true, false, dc->distanceM / kMetresPerNm, dc->courseDeg};
        drawPolarAerodrome(canvas, projection, point.distanceNm, point.courseDeg, 0, kAlternateFill, 60, a.code);
        mapPoints_.push_back(point);
    }
    std::vector<std::string> notes;
    if (!centre && !destination.empty()) {
        // The exports' sentence, on two lines that the map's width holds.
        const std::string sentence = unreadablePositionMessage(destination);
        const std::size_t cut = sentence.find(" dans ");
        notes.push_back(sentence.substr(0, cut));
        if (cut != std::string::npos) {
            notes.push_back(sentence.substr(cut + 1));
        }
    }
    if (missing > 0) {
        notes.push_back(std::to_string(missing) + " dégagement(s) sans position");
    }
    mapNote_.clear();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double lineTw = 200;
        canvas.text({10 * 15, projection.heightTw - 300 - lineTw * static_cast<double>(notes.size() - 1 - i)},
                    notes[i], TextStyle{kMissingColour});
        mapNote_ += (i == 0 ? "" : " ") + notes[i];
    }
    Picture1_->setPixmap(QPixmap::fromImage(map_));
}

void AlternateWindow::Image1_Click() {
    const std::string code = selectedText(List1_).toStdString();
    if (!aerodromeCode(code)) {
        dialogs_.information(windowTitle(), QStringLiteral("Choisir d'abord une destination."));
        return;
    }
    // A destination without the wanted type leaves the map of the one before: it is not saved
    // under this code.
    if (mapDestination_ != code) {
        dialogs_.information(windowTitle(),
                             QStringLiteral("La carte affichée n'est pas celle de %1 : choisir d'abord un "
                                            "de ses types, puis l'enregistrer.")
                                 .arg(q(code)));
        return;
    }
    const std::filesystem::path file = state_.dataFolder / (code + ".bmp");
    // Written whole under a name of its own, then renamed: a link planted at either name is replaced,
    // never followed.
    const PictureSaveResult saved = savePicture(map_, file, PictureFormat::Bmp);
    if (!saved.ok) {
        dialogs_.information(windowTitle(), q(saved.reason)); // it names the file
        return;
    }
    openDataFile(file, state_.dataFolder);
}

// ---------------------------------------------------------------------------------------------
// Reverse view

void AlternateWindow::Text3_Change() {
    const QString code = Text3_->text().trimmed().toUpper();
    if (code.size() != 4) {
        return;
    }
    const QList<QListWidgetItem*> found = List4_->findItems(code, Qt::MatchExactly);
    if (!found.isEmpty()) {
        const QSignalBlocker block(List4_);
        List4_->setCurrentItem(found.first());
        List4_Click();
    }
}

void AlternateWindow::List4_Click() {
    const std::string alternate = selectedText(List4_).toStdString();
    Shape1_->hide();
    Label3_->setText(q(withoutParentheses(nameOf(alternate))));
    const std::vector<ReverseRow> rows = destinationsServedBy(catalogue_, alternate, Check1_->isChecked(),
                                                              [this](std::string_view icao) { return iataOf(icao); });
    {
        const QSignalBlocker block(List5_);
        List5_->clear();
        for (const ReverseRow& row : rows) {
            auto* item = new QListWidgetItem(q(row.text), List5_);
            item->setData(Qt::UserRole, q(row.destination));
            item->setData(Qt::UserRole + 1, q(row.type));
        }
    }
    Label1_->clear();
    if (List5_->count() > 0) {
        List5_->setCurrentRow(0); // opens the first destination
    }
    Label3_->show();
    List5_->show();
    Label10_->clear();
    Label1_->show();
    Check1_->show();
    List14_->hide();
    Command17_->show();
    Command28_->setVisible(Command17_->isVisible());
}

void AlternateWindow::List5_Click() {
    QListWidgetItem* item = List5_->currentItem();
    if (!item) {
        return;
    }
    Shape1_->hide();
    const QString destination = item->data(Qt::UserRole).toString();
    const QString type = item->data(Qt::UserRole + 1).toString();
    {
        const QSignalBlocker block(Text2_);
        fillLineEdit(Text2_, destination);
    }
    if (!catalogue_.isDestination(destination.toStdString())) {
        return;
    }
    const QList<QListWidgetItem*> found = List1_->findItems(destination, Qt::MatchExactly);
    if (!found.isEmpty()) {
        const QSignalBlocker block(List1_);
        List1_->setCurrentItem(found.first());
    }
    List1_Click();
    const bool chosen = !type.isEmpty() ? selectEntry(List2_, type) : (List2_->count() > 0 && selectEntry(List2_, List2_->item(0)->text()));
    if (chosen) {
        AVDESIRE_->setText(selectedText(List2_));
        List2_Click();
    }
    List5_->show();
    Label10_->clear();
    // The marker goes to the chosen alternate among this destination's alternates.
    const QString alternate = selectedText(List4_).left(4);
    for (int i = 0; i < List3_->count(); ++i) {
        if (List3_->item(i)->text().left(4) == alternate) {
            List3_->setCurrentRow(i);
        }
    }
}

} // namespace orb
