/*
 * Exports the fleet status of the next cycle as two XML files, each also packed alone in an
 * archive, and starts the separate eWAS table. The main command prepares lists and cycle, takes
 * one snapshot, reads the status file, writes the overlay, then asks whether to add the aerodromes
 * absent from that file before writing the company info. state_.eRMRunning and the slot's hold
 * carry a stop: the click clears the flag, the walk polls it, and the second file is written only
 * if neither reports a stop. Failures are gathered and told together at the end.
 */
#include "reports/ui/CompanyFilesExport.h"

#include "aerodromes/AerodromeLists.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/JobProgress.h"
#include "common/ui/QtText.h"
#include "common/ui/WindowLock.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "platform/Dialogs.h"
#include "platform/ZipArchive.h"
#include "reports/CompanyInfo.h"
#include "reports/FleetOverlay.h"
#include "reports/OutsideManex.h"
#include "reports/ui/EwasExport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orb {
namespace {

// The design value stands in for a missing box only. A box that exists is read through Val
// whatever it contains, so emptying it does not bring the design value back.
double boxNumber(const QLineEdit* box, double designValue) {
    return box ? Val(box->text().toStdString()) : designValue;
}

const LongJob kCompanyFiles("L'export des fichiers e-RM");

} // namespace

// The slot's callback does the same two things as stop() and the command's own ending: flag down,
// label hidden. Both set fixed values, so running them more than once changes nothing.
CompanyFilesExport::CompanyFilesExport(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                       Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      slot_(new JobSlot(this, [this] {
          state_.eRMRunning = false;
          if (QLabel* label = controls_.Btn(49)) {
              label->hide();
          }
      })) {}

// Takes no hold on the slot, so running() does not report it and the stop label has no effect on
// it.
bool CompanyFilesExport::Btn54_Click() {
    return ExporteEWAS(state_, dialogs_, open_, hooks_.aerodromes());
}

// Asks for the stop without ending the command itself: the flag is what the walk polls and what
// Btn48_Click tests before it writes the company info.
void CompanyFilesExport::stop() {
    state_.eRMRunning = false;
    if (QLabel* label = controls_.Btn(49)) {
        label->hide();
    }
    slot_->requestStop();
}

// The archive is built from the bytes in memory, not from the file just written, and its entry
// bears the plain file name. If the first write fails, no archive is attempted.
bool CompanyFilesExport::writeWithArchive(const std::string& fileName, const std::string& bytes,
                                          const std::string& archiveName) {
    const std::filesystem::path file = dataFilePath(state_.dataFolder, fileName);
    std::string error;
    if (!writeFileAtomically(file, bytes, &error)) {
        problems_ << QStringLiteral("%1 n'a pas pu être écrit : %2").arg(q(fileName), q(error));
        return false;
    }
    // Counted as soon as it exists, so a file whose archive then fails is still known as created.
    // written_ receives archives only, since those are what the user is told about.
    state_.createdFiles.insert(file);
    const std::filesystem::path archive = dataFilePath(state_.dataFolder, archiveName);
    if (!writeZipArchive(archive, {ZipEntry{fileName, bytes}}, &error)) {
        problems_ << q(error);
        return false;
    }
    state_.createdFiles.insert(archive);
    written_ << q(archive.string());
    return true;
}

std::string CompanyFilesExport::outsideManexBlocks(const std::set<std::string>& manex, const JobSnapshot& snapshot,
                                                   const JobSlot::Hold& hold) {
    OutsideManexOptions options;
    if (const QLineEdit* code = controls_.Text2(5)) {
        // Trimmed and put in capitals so that " lfpg " typed in the box matches LFPG.
        options.remarkIcao = code->text().trimmed().toUpper().toStdString();
    }
    if (const auto* text = controls_.element<QPlainTextEdit>(QStringLiteral("Text2"), 6)) {
        options.remarkText = text->toPlainText().toStdString();
    }
    // The lengths and the width are in metres; 1500, 1200 and 30 apply when the window has no such
    // box.
    options.minDistanceOutsideEuropeM = boxNumber(controls_.MiniPisteDirect(0), 1500);
    options.minDistanceEuropeM = boxNumber(controls_.MiniPisteDirect(1), 1200);
    options.minWidthM = boxNumber(controls_.MiniPisteDirect(2), 30);
    // The walk covers the cycle's world list whatever list the window shows: the lists of the
    // company aerodromes hold none outside the Manex.
    Options world = state_.options;
    // Changed on a copy: the window's own filter and lists stay as the user set them.
    world.categoryFilter[8] = 0;
    const std::vector<std::string> codes =
        outsideManexCodes(buildAllAerodromeLists(*snapshot.aerodromes, world).icaoCodes, manex);
    std::string blocks;
    // The progress in the window's title; a click on the stop label gets its turn.
    JobProgress sink(
        hold,
        [this](int percent) {
            if (QWidget* window = controls_.window()) {
                window->setWindowTitle(QStringLiteral("%1%").arg(percent));
            }
        },
        [this] { return !state_.eRMRunning; });
    runner_.run(
        codes.size(),
        [&](std::size_t i) {
            // An aerodrome without a display adds no block, and the walk goes on.
            const std::optional<AerodromeDisplay> display = snapshot.displayOf(codes[i]);
            if (!display) {
                return;
            }
            const std::string icao = display->header.icao;
            // The bodies append to one string without a lock, which holds only while they run one
            // after another. Moving this walk to worker threads would need a slot per aerodrome,
            // as the thumbnail walks have.
            blocks += outsideManexBlock(*display, options, [&snapshot, &icao](const std::string& line) {
                return shortMinimaText(snapshot.minima.get(), icao, line, false);
            });
        },
        sink, 20);
    // After a stop this holds just the blocks made so far; the caller checks for the stop and
    // drops them.
    return blocks;
}

std::vector<std::filesystem::path> CompanyFilesExport::Btn48_Click() {
    const QString title = QStringLiteral("Orbelins");
    const std::optional<JobSlot::Hold> hold = slot_->take(kCompanyFiles, dialogs_);
    if (!hold) {
        return {};
    }
    written_.clear();
    problems_.clear();
    QLabel* stopLabel = controls_.Btn(49);
    // Must be set before the walk starts, because the walk takes a lowered flag for a stop.
    state_.eRMRunning = true;
    if (stopLabel) {
        stopLabel->show();
        stopLabel->raise();
    }
    // From the company lists (Image7 shown) the lists go to every aerodrome first, as the
    // picture's click does; from the world lists they stay.
    if (state_.lists.companyMode && hooks_.showWorldLists) {
        hooks_.showWorldLists();
    }
    // Comes before the snapshot, whose cycle names the status file and both archives. The hook's
    // answer is not used; whether the next cycle is ready shows when its status file is looked
    // for.
    if (hooks_.forceNextCycle) {
        hooks_.forceNextCycle();
    }
    const JobSnapshot snapshot = hooks_.snapshot();
    const std::string cycle = snapshot.cycle;
    if (stopLabel) {
        QString caption = q(cycle);
        // A mismatch adds a warning line between the cycle and STOP on the label, without holding
        // the export back.
        if (cycle != state_.shownRecordCycle) {
            caption += QStringLiteral("\nProblème dates");
        }
        stopLabel->setText(caption + QStringLiteral("\nSTOP"));
    }
    // Each return from here on comes after a call to this, so the flag and the label do not
    // outlast the command.
    const auto finish = [this, stopLabel] {
        state_.eRMRunning = false;
        if (stopLabel) {
            stopLabel->hide();
        }
    };
    const std::optional<std::filesystem::path> statusPath = resolveDataFile(state_.dataFolder, statusFileName(cycle));
    const std::optional<StatusFileIndex> read =
        statusPath ? StatusFileIndex::read(*statusPath) : std::nullopt;
    // Told apart from an unreadable file, since read is empty in both cases but the message
    // differs.
    if (!statusPath) {
        finish();
        if (!hold->quiet()) {
            dialogs_.information(title, QStringLiteral("Problème de fichier. Le cycle prochain ne semble pas prêt."));
        }
        return {};
    }
    if (!read || read->keptRecords().empty()) {
        // A status file without a record is no fleet status: nothing is sent from it.
        finish();
        if (!hold->quiet()) {
            dialogs_.information(title, q(statusFileUnusableMessage(*statusPath)));
        }
        return {};
    }
    // The files hold the records the status reader keeps; the lines it refused or read in part
    // are named at the end.
    const StatusFileIndex& status = *read;
    // These are pointers, so read has to stay alive until the last file is built from them.
    const std::vector<const StatusRecord*> records = status.keptRecords();
    if (const std::string note = statusProblemsNote(statusFileName(cycle), status.problems());
        !note.empty()) {
        problems_ << q(note);
    }
    // Without a security file the list stays as constructed and the export goes on.
    SecurityList security;
    if (const auto surete = resolveDataFile(state_.dataFolder, kSecurityFileName)) {
        security = SecurityList::parseBytes(readTextBytes(*surete).value_or(""));
    }
    // The result is not tested: a failed overlay is noted in problems_ and the company info is
    // still attempted.
    writeWithArchive(kFleetOverlayFileName, fleetOverlayXml(records, security),
                     fleetOverlayArchiveName(cycle));

    std::set<std::string> manex;
    for (const StatusRecord* record : records) {
        // The first four characters of a status line are the aerodrome's code. Two lines beginning
        // with LFPG leave one entry, and the set then tells which world aerodromes are outside it.
        manex.insert(Left(record->line, 4));
    }
    // An archive of an earlier run must not outlive this one: Cancel, a stop or a failed write
    // leaves no company-info archive rather than an old one.
    if (const auto oldArchive = resolveDataFile(state_.dataFolder, companyInfoArchiveName(cycle))) {
        std::error_code error;
        // remove gives false without an error when the file is already gone, which counts as
        // success here. On a real error the file still exists, so it stays among the created
        // files.
        if (std::filesystem::remove(*oldArchive, error) || !error) {
            state_.createdFiles.erase(*oldArchive);
        } else {
            problems_ << QStringLiteral("L'ancienne archive %1 n'a pas pu être supprimée : %2")
                             .arg(q(companyInfoArchiveName(cycle)), QString::fromLocal8Bit(error.message().c_str()));
        }
    }
    // Saved before the walk, which overwrites the title with its percentage.
    const QString savedTitle = controls_.window() ? controls_.window()->windowTitle() : QString();
    {
        // The inner block ends the lock before the title is put back and the closing message is
        // shown.
        WindowLock lock(controls_);
        const Dialogs::Answer answer = dialogs_.questionWithCancel(title, QStringLiteral("Faire le hors Manex ?"));
        // Cancel skips the company info, No writes it with no outside blocks, and Yes walks the
        // world list first.
        if (answer != Dialogs::Answer::Cancel) {
            const std::string outside =
                answer == Dialogs::Answer::Yes ? outsideManexBlocks(manex, snapshot, *hold) : std::string();
            // Tested after the walk, so that a stop during it discards the partial blocks. The
            // flag covers the label's click, the hold any stop asked of the slot.
            if (state_.eRMRunning && !hold->stopAsked()) {
                writeWithArchive(kCompanyInfoFileName, companyInfoXml(records, security, outside),
                                 companyInfoArchiveName(cycle));
            } else {
                problems_ << QStringLiteral("Arrêt demandé : %1 n'est pas écrit.").arg(q(kCompanyInfoFileName));
            }
        }
    }
    if (controls_.window()) {
        controls_.window()->setWindowTitle(savedTitle);
    }
    finish();
    // Holds at most two paths, the overlay's archive first; a failed write leaves its archive out.
    std::vector<std::filesystem::path> archives;
    for (const QString& path : written_) {
        archives.emplace_back(path.toStdString());
    }
    if (hold->quiet()) {
        return archives; // a close: nothing more is shown
    }
    const auto lines = [](const QStringList& texts) {
        std::vector<std::string> out;
        for (const QString& text : texts) {
            out.push_back(text.toStdString());
        }
        return out;
    };
    // The heading follows whether an archive was written, and the problems come second under no
    // heading of their own.
    dialogs_.showListed(title, listedSections({{written_.isEmpty() ? "Aucune archive e-RM n'a été écrite."
                                                                   : "Archives e-RM écrites :",
                                                 lines(written_)},
                                                {{}, lines(problems_)}}));
    return archives;
}

} // namespace orb
