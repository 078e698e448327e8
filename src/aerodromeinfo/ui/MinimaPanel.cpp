/*
 * Fills and drives the minima panel. Clicks on a runway label or a category option lead to
 * AffMinima, which reads the file and fills the list of titles, and showLine then puts the fields
 * of one line into the boxes. The titles of List25(2) and the pointers in lines_ are added
 * together, so a row of the list indexes lines_ directly. The runway shown is kept in the "tag"
 * property of Label2(9), from which a change of category reads it back.
 */
#include "aerodromeinfo/ui/MinimaPanel.h"

#include "common/DataFiles.h"
#include "common/UnusableFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>

namespace orb {
namespace {

QListWidget* titleList(const ControlTree& controls) {
    return controls.element<QListWidget>(QStringLiteral("List25"), 2);
}

QLabel* box(const ControlTree& controls, int i) {
    return controls.element<QLabel>(QStringLiteral("LabBox"), i);
}

// The panel's heading when the minima file gives no line (unusableFileHeading): "Fichier absent :
// <file>" for a missing one, its reason for one that is there, as the panel answers a missing file.
QString minimaFileRefusal(const std::filesystem::path& dataFolder, const std::string& name) {
    const std::optional<std::filesystem::path> file = resolveDataFile(dataFolder, name);
    return q(unusableFileHeading(name, file ? unusableFile(*file) : FileUse::Absent));
}

} // namespace

MinimaPanel::MinimaPanel(ControlTree& controls, const SessionState& state, MinimaFiles& files,
                         QObject* parent)
    : QObject(parent), controls_(controls), state_(state), files_(files) {
    for (int i : controls_.indexes(QStringLiteral("Piste"))) {
        connectLabelClicks(controls_.Piste(i), this,
                           {.release = [this, i] { Piste_Click(i); }, .after = AfterClick::PassedOn});
    }
    if (QWidget* lines = controls_.element(QStringLiteral("List25"), 3)) {
        lines->hide(); // the whole lines are kept here, not shown
    }
    // Held through a QPointer, which turns null once the widget is destroyed, so the comparison in
    // eventFilter then fails instead of reaching a panel that is gone.
    panel_ = controls_.Fraregrou(4);
    if (panel_) {
        panel_->installEventFilter(this);
    }
    if (QRadioButton* categoryC = controls_.Option2(5)) {
        // setChecked does not emit clicked, so this first choice reads no file.
        categoryC->setChecked(true);
    }
    for (int i : {5, 6}) {
        if (QRadioButton* option = controls_.Option2(i)) {
            connect(option, &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
        }
    }
    if (QListWidget* titles = titleList(controls_)) {
        connectListHandlers(titles, this, {.click = [this] { List25_Click(2); }});
    }
    // Boxes 5 and 7 hold fixed texts written only here; showLine leaves both indexes out of its
    // loops so as not to erase them.
    box(controls_, 5)->setText(QStringLiteral(" -"));
    box(controls_, 7)->setText(QStringLiteral("ft"));
    QFont company = box(controls_, 3)->font();
    company.setBold(true);
    company.setPointSizeF(9.75);
    box(controls_, 3)->setFont(company);
}

bool MinimaPanel::eventFilter(QObject* watched, QEvent* event) {
    // Closed ("Fermer", a click on its bare part, the next aerodrome), not hidden with the window.
    // Only the type is read before: the controls may be going.
    if (event->type() == QEvent::Hide && watched == panel_ && panel_->isHidden()) {
        // Null when no widget of the application has the focus, and then nothing is emitted. The
        // event itself goes on to the base class in either case.
        const QWidget* focus = QApplication::focusWidget();
        if (focus && panel_->isAncestorOf(focus)) {
            emit closingWithTheFocus();
        }
        return QObject::eventFilter(watched, event);
    }
    return QObject::eventFilter(watched, event);
}

void MinimaPanel::Piste_Click(int index) {
    QLabel* runway = controls_.Piste(index);
    // An absent label gives the same empty text as an untagged one; in both modes the click then
    // does nothing.
    const QString tag = runway ? runway->property("tag").toString() : QString();
    if (tag.isEmpty()) {
        return;
    }
    if (state_.options.approachTypesInRunwayLabels == 0) {
        // Five characters hold the longest name: "RW09L" fills them, while "RW27 " is trimmed to
        // "RW27". The pattern must match the whole of it, so a caption starting otherwise asks for
        // nothing.
        const QString name = runway->text().left(5).trimmed();
        static const QRegularExpression runwayName(QStringLiteral("^RW[0-9]{2}[LCR]?$"));
        if (runwayName.match(name).hasMatch()) {
            // The tag carries the position, 9 characters of latitude at its start and 10 of
            // longitude at its end: "N49000000E002000000" gives "N49000000" and "E002000000".
            emit runwayPointRequested(name, tag.left(9), tag.right(10));
        }
        return;
    }
    const std::string designator = runwayOfApproachCaption(runway->text().toStdString());
    if (!designator.empty()) {
        AffMinima(designator);
    }
}

char MinimaPanel::category() const {
    return controls_.Option2(6) && controls_.Option2(6)->isChecked() ? 'D' : 'C';
}

void MinimaPanel::AffMinima(const std::string& runway) {
    controls_.Label2(35)->setText(q("Cycle:" + state_.currentCycle));
    const char category = this->category();
    QListWidget* titles = titleList(controls_);
    titles->clear();
    // Emptied before index_ is replaced below, because these pointers lead into the index it
    // holds.
    lines_.clear();
    QLabel* heading = controls_.Label2(9);
    // Written even when the file turns out to be missing, so that Option2_Click can try the same
    // runway in the other category.
    heading->setProperty("tag", q(runway));
    index_ = files_.sharedIndex(state_.dataFolder, state_.currentCycle, category);
    if (index_ && index_->lineCount() == 0) {
        index_.reset(); // a file read as nothing, or empty, holds no minima: answered as a missing one
    }
    if (index_) {
        heading->setText(q(state_.shownIcao + " RWY : " + runway));
        for (const MinimaLine* line : runwayMinima(*index_, state_.shownIcao, runway)) {
            titles->addItem(q(line->field(3)));
            lines_.push_back(line);
        }
    } else {
        heading->setText(minimaFileRefusal(state_.dataFolder, minimaFileName(state_.currentCycle, category)));
    }
    QWidget* panel = controls_.Fraregrou(4);
    panel->show();
    panel->raise();
    if (titles->count() > 0) {
        titles->setCurrentRow(0);
        showLine(0);
    } else {
        // Row -1 empties the boxes, so no values of the runway shown before stay beside the new
        // heading.
        showLine(-1);
    }
}

void MinimaPanel::Option2_Click(int index) {
    if (index != 5 && index != 6) {
        return;
    }
    // Read before AffMinima, which clears the list and goes back to row 0.
    const int chosen = titleList(controls_)->currentRow();
    AffMinima(controls_.Label2(9)->property("tag").toString().toStdString());
    QListWidget* titles = titleList(controls_);
    // The line is kept by its row, not by its title. With row 2 chosen, a category of 4 lines
    // shows row 2 again; one of 2 lines stays on the first line, already chosen by AffMinima.
    if (chosen > -1 && chosen < titles->count()) {
        titles->setCurrentRow(chosen);
        showLine(chosen);
    }
}

void MinimaPanel::List25_Click(int index) {
    if (index == 2) {
        showLine(titleList(controls_)->currentRow());
    }
}

void MinimaPanel::showLine(int row) {
    QLabel* company = box(controls_, 3);
    // A list without a current row gives -1, which is tested before the conversion to an unsigned
    // type.
    if (row < 0 || static_cast<std::size_t>(row) >= lines_.size()) {
        for (int i : {0, 1, 2, 3, 4, 6}) {
            box(controls_, i)->clear();
        }
        return;
    }
    const MinimaBoxes boxes = minimaBoxes(*lines_[static_cast<std::size_t>(row)]);
    for (int i : {0, 1, 2, 3, 4, 6}) {
        box(controls_, i)->setText(q(boxes.captions[static_cast<std::size_t>(i)]));
    }
    // Starts from the label's own font, so the bold and the size set in the constructor stay and
    // only the underline follows the line.
    QFont font = company->font();
    font.setUnderline(boxes.emphasis);
    company->setFont(font);
}

} // namespace orb
