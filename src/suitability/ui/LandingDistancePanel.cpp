/*
 * Judges a landing distance for the aerodrome shown and paints the verdict on the status panel.
 * fill summarises the runways into the boxes and ends in AffLDA; an edit of the altitude or of an
 * LDA box goes straight to AffLDA, while an edit of the threshold goes through fill again. AffLDA
 * keeps its judgement for NotamLDA, which has nothing to write before a first display. Code that
 * writes one of the watched boxes must block its signals, or the change handlers would run in the
 * middle of the update.
 */
#include "suitability/ui/LandingDistancePanel.h"

#include "common/VbText.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "fleetstatus/ui/StatusPanelMirror.h"
#include "platform/Dialogs.h"
#include "suitability/LdaNoticePage.h"
#include "suitability/RunwaySummary.h"

#include <QSignalBlocker>

namespace orb {
namespace {

constexpr double kMaxThresholdM = 9999;

} // namespace

LandingDistancePanel::LandingDistancePanel(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                           Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      open_(desktopFileOpener(state_)) {
    // The initial text is kept so that a first refused entry has something to go back to.
    if (QLineEdit* threshold = controls_.Text4(6)) {
        lastThreshold_ = threshold->text(); // "1500" at design time
    }
    if (QLineEdit* lda = controls_.Text4(3)) {
        lda->setToolTip(QStringLiteral("Plus petite d'un ensemble de QFUs"));
    }
    if (QLineEdit* shortest = controls_.Text4(15)) {
        shortest->setToolTip(QStringLiteral("Minimale"));
    }
    if (QLabel* name = controls_.Label21(19)) {
        name->setToolTip(QStringLiteral("dbl clic pour alterner"));
        connectLabelClicks(name, this,
                           {.doubleClick = [this] { Label21_DblClick(); }, .after = AfterClick::PassedOn});
    }
    // The main window answers the press on Label2(27) as well (Label2_Click).
    connectLabelClicks(controls_.Label2(27), this,
                       {.press = [this] { RecalculeLDA(); },
                        .doubleClick = [this] { writeTableLda(); },
                        .after = AfterClick::PassedOn});
    // textChanged also fires when the program writes a box, not just when the user types.
    for (int index : {3, 6, 14, 15}) {
        if (QLineEdit* box = controls_.Text4(index)) {
            connect(box, &QLineEdit::textChanged, this, [this, index] { Text4_Change(index); });
        }
    }
    if (QCheckBox* table = controls_.Check(14)) {
        // clicked is not emitted by setChecked, so code that changes the box must call
        // Check14_Click itself.
        connect(table, &QCheckBox::clicked, this, &LandingDistancePanel::Check14_Click);
    }
}

double LandingDistancePanel::fieldNumber(int index) const {
    const QLineEdit* box = controls_.Text4(index);
    return box ? Val(box->text().toStdString()) : 0;
}

// Without the check box, the 2019 table applies.
bool LandingDistancePanel::algorithm2016() const {
    const QCheckBox* table = controls_.Check(14);
    return table && table->isChecked();
}

void LandingDistancePanel::Btn37_Click() {
    QGroupBox* panel = controls_.Fraregrou(2);
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents. It is
    // read again below for the new state.
    panel->setVisible(panel->isHidden());
    if (panel->isHidden()) {
        hooks_.redisplay(); // the status panel gets its own captions and colours back
        return;
    }
    panel->raise();
    fill();
}

void LandingDistancePanel::afterAerodromeDisplay() {
    if (!controls_.Fraregrou(2)->isHidden()) {
        fill();
    }
}

void LandingDistancePanel::fill() {
    const AerodromeDisplay& display = hooks_.display();
    const RunwaySummary summary = DescriptifPiste(runwayEnds(display), fieldNumber(6));
    {
        // The boxes are written without their change handlers: one display ends the fill.
        const QSignalBlocker altitude(controls_.Text4(14));
        const QSignalBlocker shortest(controls_.Text4(15));
        const QSignalBlocker retained(controls_.Text4(3));
        fillLineEdit(controls_.Text4(14), q(formatDoubleShort(Val(display.header.elevationText))));
        fillLineEdit(controls_.Text4(15), q(formatDoubleShort(summary.shortestLdaM)));
        fillLineEdit(controls_.Text4(3), q(formatDoubleShort(summary.retainedLdaM)));
    }
    if (QLabel* count = controls_.Label2(30)) {
        const int n = summary.usableRunways;
        // Zero and one take the singular: "0 piste", "1 piste", "2 pistes".
        count->setText(QStringLiteral("%1 piste%2").arg(n).arg(n > 1 ? QStringLiteral("s") : QString()));
        ControlTree::setForeColor(count, n > 1 ? 0 : 255);
    }
    // The LDA is read back from the box just written, so the display judges the figure the user
    // sees.
    AffLDA(fieldNumber(15), false);
}

// The free function orb::AffLDA works out the new view from the current one; this method stores
// and paints it. The qualified name is needed, since a plain AffLDA would find this member.
void LandingDistancePanel::AffLDA(double ldaM, bool force2019) {
    // A reference to the caller's view: the assignment below updates it there, so the next display
    // starts from this one.
    StatusPanelView& view = hooks_.statusView();
    const LandingDistanceDisplay d = orb::AffLDA(view, ldaM, force2019, fieldNumber(14), algorithm2016());
    if (d.noUsableRunway) {
        // Unblocked, this write would reach Text4_Change(15) and start another display from within
        // this one.
        const QSignalBlocker block(controls_.Text4(15));
        fillLineEdit(controls_.Text4(15), QStringLiteral("1"));
    }
    lastJudgement_ = d.judgement;
    controls_.Btn(44)->setProperty("Tag", q(d.noticeLda));
    view = d.view;
    paintStatusPanel(controls_, view);
    // An empty caption leaves the label as it stands.
    if (!d.algorithmCaption.empty()) {
        controls_.Label2(19)->setText(q(d.algorithmCaption));
    }
    if (!d.fmsRowCaption.empty()) {
        controls_.Label2(13)->setText(q(d.fmsRowCaption));
        controls_.Label2(25)->setText(q(d.statusRowCaption));
        controls_.Label2(25)->show();
    }
    if (QLineEdit* code = controls_.Text4(2)) {
        const QSignalBlocker block(code);
        fillLineEdit(code, controls_.T(0)->text());
    }
}

// Judges the retained LDA instead of the shortest, with the 2019 table whatever the check box
// says.
void LandingDistancePanel::RecalculeLDA() { AffLDA(fieldNumber(3), true); }

bool LandingDistancePanel::writeTableLda() {
    // The file follows the check box, even after a display that forced the 2019 table.
    const LengthTable table = algorithm2016() ? LengthTable::Algo2016 : LengthTable::Algo2019;
    return writeDataFileAndOpen(state_, dialogs_, open_, "TableLDA.CSV", tableLdaCsv(table));
}

// Stores the choice and renames the table, but does not judge again; Label21_DblClick does that
// itself.
void LandingDistancePanel::Check14_Click() {
    state_.options.optionBoxes[14] = algorithm2016() ? 1 : 0;
    controls_.Label21(19)->setText(algorithm2016() ? QStringLiteral("Algo 2016") : QStringLiteral("Algo 2019"));
}

void LandingDistancePanel::Label21_DblClick() {
    if (QCheckBox* table = controls_.Check(14)) {
        table->setChecked(!table->isChecked());
        Check14_Click();
    }
    AffLDA(fieldNumber(15), false);
}

void LandingDistancePanel::Text4_Change(int index) {
    switch (index) {
    case 3: AffLDA(fieldNumber(3), false); break;
    // The altitude box is an input of the judgement, not an LDA, so a change there judges the
    // shortest LDA again.
    case 14:
    case 15: AffLDA(fieldNumber(15), false); break;
    case 6: {
        QLineEdit* box = controls_.Text4(6);
        const double threshold = Val(box->text().toStdString());
        // 0 and 9999 are accepted; 10000 is refused and the last accepted text returns.
        if (threshold < 0 || threshold > kMaxThresholdM) {
            dialogs_.information(QStringLiteral("Orbelins"),
                                 QStringLiteral("La limite doit être comprise entre 0 et 9999 m : %1 est refusé.")
                                     .arg(box->text()));
            // Without the blocker, restoring the text would run this case a second time.
            const QSignalBlocker block(box);
            box->setText(lastThreshold_);
            return;
        }
        lastThreshold_ = box->text();
        // The threshold decides which ends are usable, so the summary is made again; figures typed
        // in the altitude and LDA boxes are overwritten.
        fill();
        break;
    }
    default: break;
    }
}

bool LandingDistancePanel::NotamLDA() {
    if (!lastJudgement_) {
        dialogs_.information(QStringLiteral("Orbelins"),
                             QStringLiteral("Aucune LDA n'a encore été jugée : ouvrez « LDA Mini » sur un terrain d'abord."));
        return false;
    }
    // The page takes the last judgement as it was made, whichever box or table it came from.
    const std::string page = ldaNoticePage(formatDoubleShort(lastJudgement_->ldaM), noticeVerdicts(*lastJudgement_));
    return writeDataFileAndOpen(state_, dialogs_, open_, "TableLDA.HTM", encodeWindows1252(page, Windows1252Text::Markup));
}

} // namespace orb
