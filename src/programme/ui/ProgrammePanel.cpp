/*
 * Paints the programme panel with values the core computes from the aerodrome code in T(0), the
 * status view and the cycle's programme file. RES(0) and RES(1) hold the report and RES(2) the
 * listing; each painter hides the other's boxes, and details() reads the hidden state of RES(2) to
 * know which to paint next. RapportProgramme leaves its period caption in listingTitle_, which
 * ListeProgramme uses as its title, so the listing has a title only after a report. reportOf and
 * summaryOf touch no control and work on the file their caller passes.
 */
#include "programme/ui/ProgrammePanel.h"

#include "common/DataFiles.h"
#include "common/UnusableFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "session/SessionState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace orb {
namespace {

// The core writes CR LF; a text box breaks lines on LF.
QString boxText(const std::string& s) { return q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

// The controls, the state and the clock are held by reference, so they must outlive the panel. The
// hooks are moved in; statusView and tell may be left empty, as both are tested before they are
// called.
ProgrammePanel::ProgrammePanel(ControlTree& controls, const SessionState& state, const Clock& clock, Hooks hooks,
                               QObject* parent)
    : QObject(parent), controls_(controls), state_(state), clock_(clock), hooks_(std::move(hooks)) {}

// The shared pointer is dropped on return, so the raw one is good only while the cache keeps that
// file. Use it at once, and take sharedFile() to hold the file across a later read.
const ProgrammeFile* ProgrammePanel::file() {
    return sharedFile().get();
}

std::shared_ptr<const ProgrammeFile> ProgrammePanel::sharedFile() {
    // The path is worked out again on each call from the current data folder and cycle, so a
    // change of either takes effect at the next read without any reset here.
    std::shared_ptr<const ProgrammeFile> read =
        cache_.share(resolveDataFile(state_.dataFolder, programmeFileName(state_.currentCycle)),
                     [](std::string bytes) { return ProgrammeFile::read(TextFile(std::move(bytes))); });
    // A file without a row (empty, a header alone) would make every aerodrome one outside the
    // programme: it is no programme file.
    return read && read->rowCount() > 0 ? read : nullptr;
}

// Tells the reason for a file that is there without testing that it really is unusable, so call it
// only once file() has given null. An empty string means that no path was found.
QString ProgrammePanel::unusableFileNote() const {
    const std::string name = programmeFileName(state_.currentCycle);
    const auto path = resolveDataFile(state_.dataFolder, name);
    return path
               ? QStringLiteral("Le fichier %1 n'est pas lu : %2.").arg(q(name), q(unusableFileReason(*path)))
               : QString();
}

std::string ProgrammePanel::shownIcao() const { return controls_.T(0)->text().toStdString(); }

// Returned by value: the caller keeps its own copy of the view, and gets noStatusPanelView() when
// no hook is set.
StatusPanelView ProgrammePanel::shownStatus() const {
    return hooks_.statusView ? hooks_.statusView() : noStatusPanelView();
}

void ProgrammePanel::showSecurityIcons(bool red, bool orange) {
    // The two icons are set independently, and one that the control tree does not give is passed
    // over.
    if (QWidget* icon = controls_.element(QStringLiteral("Image5"), 4)) {
        icon->setVisible(red);
    }
    if (QWidget* icon = controls_.element(QStringLiteral("Image5"), 5)) {
        icon->setVisible(orange);
    }
}

// The boxes are switched before the report is computed, and the outcome then decides how far the
// painting goes: NoAerodrome stops before the icons, NoProgramme sets the icons and hides the
// panel, and any other outcome fills everything. Btn(46) is hidden at the start and comes back
// only on the full path, when the report has details to show.
void ProgrammePanel::RapportProgramme(bool withMessage) {
    auto* destinations = controls_.element<QPlainTextEdit>(QStringLiteral("RES"), 0);
    auto* alternates = controls_.element<QPlainTextEdit>(QStringLiteral("RES"), 1);
    controls_.element(QStringLiteral("RES"), 2)->hide();
    destinations->show();
    alternates->show();
    controls_.Btn(46)->hide();
    if (QWidget* window = controls_.window()) {
        window->repaint(); // the programme labels painted before the report
    }

    ProgrammeReportInputs in;
    in.icao = shownIcao();
    in.companyInfo = controls_.Check9(0)->isChecked();
    in.withMessage = withMessage;
    const QWidget* info = controls_.control(QStringLiteral("FraInfo"));
    // isVisible() is also false when a parent is hidden, so this is true only when the information
    // panel can really be seen.
    in.infoPanelShown = info && info->isVisible();
    in.status = shownStatus();
    in.now = clock_.now();
    in.dayOffsetDays = 0; // DecalJours
    const ProgrammeFile* programme = file();
    const ProgrammeReport report = programmeReport(programme, in, hooks_.nameOf);
    // Icons, texts and caption keep what they had, since nothing below has run yet.
    if (report.outcome == ProgrammeReport::Outcome::NoAerodrome) {
        return;
    }
    if (!programme && withMessage && hooks_.tell) {
        // Asked for: a file there that gives no row is answered as a missing one, and said why.
        if (const QString note = unusableFileNote(); !note.isEmpty()) {
            hooks_.tell(note);
        }
    }
    // Set before the NoProgramme return, because the security level must show even for a cycle
    // without a programme file.
    showSecurityIcons(report.redIcon, report.orangeIcon);
    QGroupBox* panel = controls_.Fraregrou(23);
    if (report.outcome == ProgrammeReport::Outcome::NoProgramme) {
        panel->hide();
        return;
    }
    destinations->setPlainText(boxText(report.destinations));
    alternates->setPlainText(boxText(report.alternates));
    ControlTree::setForeColor(destinations, report.destinationsColour);
    ControlTree::setForeColor(alternates, report.alternatesColour);
    auto* roles = controls_.control<QListWidget>(QStringLiteral("List26"));
    // Emptied first, or the roles of the previous aerodrome would stay above the new ones.
    roles->clear();
    for (const std::string& entry : report.roleEntries) {
        roles->addItem(q(entry));
    }
    controls_.Btn(46)->setVisible(report.detailsShown);
    // The caption says, on a line of its own, which programme lines the report could not read:
    // an aerodrome of such a line has no role here.
    auto* caption = controls_.control<QLabel>(QStringLiteral("Label38"));
    // A label left to guess its format could take text with tags in it for rich text; plain text
    // shows it as it is and keeps the line break before the note.
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    // Stored without the skipped-lines note, so the listing's title is the period alone. With both
    // texts the label shows two lines, with one of them just that one, without a blank line.
    listingTitle_ = q(report.periodCaption);
    caption->setText(report.skippedNote.empty() ? listingTitle_
                     : listingTitle_.isEmpty() ? q(report.skippedNote)
                                               : listingTitle_ + QStringLiteral("\n") + q(report.skippedNote));
    controls_.Frame24(1)->setVisible(report.programmeButtonShown);
    panel->setVisible(report.panelShown);
    // Brought to the front of its sibling widgets, which could otherwise cover it.
    if (report.panelShown) {
        panel->raise();
    }
}

// Swaps the report boxes for the listing box and fills it again on each call, so the text follows
// the code now in T(0). The title still comes from the last report.
void ProgrammePanel::ListeProgramme() {
    controls_.element(QStringLiteral("RES"), 1)->hide();
    controls_.element(QStringLiteral("RES"), 0)->hide();
    auto* listing = controls_.element<QPlainTextEdit>(QStringLiteral("RES"), 2);
    listing->show();
    const ProgrammeFile* programme = file();
    const std::string title = listingTitle_.toStdString(); // Label38's period caption
    // Without a file (removed since the report) the listing is the title alone.
    const std::string text = programme ? programmeListing(*programme, shownIcao(), title, clock_.now(), 0)
                                       : programmeListing(ProgrammeFile{}, "", title, clock_.now(), 0);
    listing->setPlainText(boxText(text));
}

void ProgrammePanel::details() {
    // isHidden() tells whether the box itself was hidden, whatever its parents do; isVisible()
    // would also be false under a hidden panel and the toggle would lose its place.
    if (controls_.element(QStringLiteral("RES"), 2)->isHidden()) {
        ListeProgramme();
    } else {
        // Going back is no new request, so it runs without messages.
        RapportProgramme(false);
    }
}

// Takes only the time from the panel. The inputs not set here keep the initial values of
// ProgrammeReportInputs.
ProgrammeReport ProgrammePanel::reportOf(const ProgrammeFile* file, const AerodromeNameOf& nameOf,
                                         const std::string& icao, const StatusPanelView& status) const {
    ProgrammeReportInputs in;
    in.icao = icao;
    in.companyInfo = true;
    in.status = status;
    in.now = clock_.now();
    return programmeReport(file, in, nameOf);
}

std::optional<ProgrammeSummary> ProgrammePanel::summaryOf(const ProgrammeFile* file,
                                                          const AerodromeNameOf& nameOf,
                                                          const std::string& icao,
                                                          const StatusPanelView& status) const {
    return programmeSummary(file, icao, combinedRemark(status.remark, status.offRemark), nameOf);
}

// Sets the icons first, so they are right even when there is no file and the panel is hidden. With
// a file it empties both report boxes, which stay empty until RapportProgramme runs again.
std::optional<ProgrammeSummary> ProgrammePanel::InfoProgramme() {
    const std::string icao = shownIcao();
    const StatusPanelView status = shownStatus();
    // No aerodrome, no icon: an empty code is on no security list.
    const SecurityIcons icons = icao.empty() ? SecurityIcons{} : securityIconsOf(status);
    showSecurityIcons(icons.red, icons.orange);
    const ProgrammeFile* programme = file();
    if (!programme) {
        controls_.Fraregrou(23)->hide();
        return std::nullopt;
    }
    controls_.element<QPlainTextEdit>(QStringLiteral("RES"), 0)->clear();
    controls_.element<QPlainTextEdit>(QStringLiteral("RES"), 1)->clear();
    return summaryOf(programme, hooks_.nameOf, icao, status);
}

} // namespace orb
