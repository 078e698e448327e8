/*
 * Finds the binder contents file and turns it into one HTML page of tables. Modules() has to find
 * a file before Btn11_Click() can report on it, since file_ is what passes between them. A run
 * reads the binders, takes the slot, takes a snapshot, gets the codes of each binder from the map
 * hook and looks them up in that snapshot. While the slot is held, a click only asks for a stop,
 * and Modules() leaves the file and the button's text alone.
 */
#include "reports/ui/BinderReportPanel.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/UnusableFile.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/JobProgress.h"
#include "common/ui/QtText.h"
#include "platform/Dialogs.h"
#include "reports/BinderReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace orb {
namespace {

const QString kReady = QStringLiteral("Classeurs Carto");
const QString kStop = QStringLiteral("Stop");
const LongJob kBinderReport("Le rapport des classeurs");

bool ticked(const ControlTree& controls, const char* name) {
    // A box that does not exist counts as unticked.
    const auto* box = controls.control<QCheckBox>(QString::fromLatin1(name));
    return box && box->isChecked();
}

// The alphabetically last "listing*.csv" of `folder`, names compared without regard to case.
std::optional<std::filesystem::path> lastListing(const std::filesystem::path& folder) {
    // With the error code, a folder that is missing or cannot be listed ends the loop and gives no
    // file, where the plain form would throw.
    std::error_code ec;
    std::optional<std::filesystem::path> last;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Names compare as text, not as numbers: listing2410.csv beats listing2409.csv, but
        // listing9.csv would beat listing10.csv. The age of the file plays no part.
        if (it->is_regular_file(ec) && globMatchIgnoreCase("listing*.csv", name) &&
            (!last || toUpperAscii(name) > toUpperAscii(last->filename().string()))) {
            last = it->path();
        }
    }
    return last;
}

} // namespace

BinderReportPanel::BinderReportPanel(ControlTree& controls, SessionState& state, const Settings& settings,
                                     Dialogs& dialogs, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      hooks_(std::move(hooks)), slot_(new JobSlot(this)) {}

void BinderReportPanel::findBinderFile() {
    // Cleared first, so a look that finds nothing does not leave the file of an earlier look in
    // use.
    file_.reset();
    std::vector<std::filesystem::path> folders;
    if (const std::string setting = settings_.read("data", "DossierClasseurs"); !setting.empty()) {
        folders.emplace_back(setting);
    }
    folders.push_back(state_.dataFolder);
    for (const std::filesystem::path& folder : folders) {
        // The first folder with a match wins. The data folder is a fallback, even if it holds a
        // later name than the folder of the setting.
        if ((file_ = lastListing(folder))) {
            break;
        }
    }
}

void BinderReportPanel::Modules() {
    QGroupBox* panel = controls_.frame(QStringLiteral("Frame2"));
    if (!panel) {
        return;
    }
    // isHidden() reads the panel's own flag, so the toggle also works while a parent is not on
    // screen. The next test reads the new state: a panel just closed needs nothing more.
    panel->setVisible(panel->isHidden());
    if (panel->isHidden()) {
        return;
    }
    panel->raise();
    if (QGroupBox* popup = controls_.Fraregrou(23)) {
        popup->hide();
    }
    // During a run the button must go on reading "Stop" and the file must stay the one being
    // reported.
    if (!slot_->held()) {
        findBinderFile();
        controls_.Btn(11)->setText(kReady);
    }
    if (QLineEdit* code = controls_.Text4(0)) {
        fillLineEdit(code, q(state_.shownIcao));
    }
    controls_.Btn(11)->setVisible(file_.has_value());
    controls_.Btn(12)->setVisible(file_.has_value());
}

std::filesystem::path BinderReportPanel::Btn11_Click() {
    const QString title = QStringLiteral("Orbelins");
    // Tested before anything else, so a click during a run cannot reach the age question or start
    // a second report.
    if (slot_->held()) {
        slot_->requestStop(); // the label reads "Stop" while the report runs
        return {};
    }
    if (!file_) {
        return {};
    }
    // A file modified on 1 March is asked about once the same hour of 1 April has passed. When the
    // date cannot be read, no question is put and the report goes on.
    if (const auto modified = fileModifiedLocal(*file_);
        modified && *modified + std::chrono::days(31) < hooks_.now() &&
        !dialogs_.question(QStringLiteral("Problème"),
                           QString::fromUtf8("Ce fichier est très vieux, aller dans l'outil Kelmora créer un un fichier "
                                             "de contenu classeurs... (Visionner+Oeil+''Créer...'') Continuer ???"))) {
        return {};
    }
    const std::optional<std::string> bytes = readTextBytes(*file_);
    const std::vector<Binder> binders = bytes ? readBinderFile(decodeTextFile(*bytes)) : std::vector<Binder>{};
    if (binders.empty()) {
        // A file that gives no binder (unreadable, read as nothing, empty) would write a page of
        // none over the last one: it is answered as a file that cannot be read, with its reason.
        dialogs_.information(title, QStringLiteral("Le fichier %1 n'a pas pu être lu : %2.")
                                        .arg(q(file_->string()), q(unusableFileReason(*file_))));
        return {};
    }
    // Taken before the snapshot, so a refused click does no further work. The hold stays alive
    // until the function returns, because the progress sink and the quiet() tests use it.
    const std::optional<JobSlot::Hold> hold = slot_->take(kBinderReport, dialogs_);
    if (!hold) {
        return {};
    }
    const JobSnapshot snapshot = hooks_.snapshot();
    const Hooks::BinderMap binderMap = hooks_.binderMaps(snapshot);
    // The cycle in the file's name comes first; the snapshot's cycle serves when the name gives
    // none.
    const std::string cycle = binderFileCycle(file_->filename().string()).value_or(snapshot.cycle);
    BinderOptions options;
    options.shortNames = ticked(controls_, "Check13");
    options.pictures = ticked(controls_, "Check11");
    options.shrink = ticked(controls_, "Check12");
    if (const auto* width = controls_.control<QLineEdit>(QStringLiteral("Text14"))) {
        options.widthPercent = width->text().toStdString();
    }
    controls_.Btn(11)->setText(kStop);
    JobProgress sink(*hold); // a click on "Stop" gets its turn after each binder
    std::vector<BinderTable> tables;
    runner_.run(
        binders.size(),
        [&](std::size_t i) {
            const Binder& binder = binders[i];
            std::string codes;
            for (const std::string& code : binder.codes) {
                // Each code ends with CR LF, the last one included: two codes give
                // "LFPG\r\nLFPO\r\n".
                codes += code + "\r\n";
            }
            BinderTable table{binder.name, {}};
            // The call is needed for the map as well as for the codes. quiet() is read again for
            // each binder, so a close in mid-run silences the ones that follow.
            for (const std::string& code : binderMap(binderFileStem(binder.name), codes, hold->quiet())) {
                // A code without a display in the snapshot gets no line; the binder keeps its
                // table, even an empty one.
                if (const std::optional<AerodromeDisplay> display = snapshot.displayOf(code)) {
                    table.lines.push_back({display->header.icao, display->header.iata, display->header.name});
                }
            }
            // Appended without a lock, so the steps must run one at a time, and in order for the
            // page to follow the file.
            tables.push_back(std::move(table));
        },
        sink, 1);
    // Reached when the run returns. No stop is tested for here, so the tables made so far still go
    // into the page.
    controls_.Btn(11)->setText(kReady);
    controls_.Btn(11)->show();
    const std::filesystem::path page = dataFilePath(state_.dataFolder, "Classeurs.html");
    std::string error;
    if (!writeFileAtomically(page, binderPageHtml(cycle, tables, options), &error)) {
        // After a close no dialog appears; the empty path returned is then the one sign of the
        // failure.
        if (!hold->quiet()) {
            dialogs_.information(title, QStringLiteral("%1 n'a pas pu être écrit : %2").arg(q(page.string()), q(error)));
        }
        return {};
    }
    state_.createdFiles.insert(page);
    if (hooks_.showPage && !hold->quiet()) {
        hooks_.showPage(page);
    }
    return page;
}

} // namespace orb
