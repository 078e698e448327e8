/*
 * Turns clicks on three labels, and the status check at start-up, into update runs whose outcome
 * ends in one status label. A web command builds a setup with setupFor, which also checks the site
 * address, then hands it with a closure to startRun; when the run finishes, the closure sets the
 * status and then opens the message boxes. run_ and hold_ mark the run under way and are both
 * cleared when it finishes or at the exit. The company path starts a separate tool instead, and
 * can fall back to the web update after a question. The schedule archive has its own worker and
 * stop flag, apart from the runs.
 */
#include "updates/ui/UpdateCommands.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/Twips.h"
#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "platform/Colors.h"
#include "platform/Companion.h"
#include "platform/SettingsStore.h"
#include "platform/SystemNames.h"
#include "platform/ZipArchive.h"
#include "updates/UpdateStatus.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QLabel>
#include <QMainWindow>

namespace orb {
namespace {

// Colours keep red in the low byte: 255 is pure red, and 33023 is 0x0080FF, which is red 255 with
// green 128 and no blue.
constexpr int kOrange = 33023;
constexpr int kRed = 255;
constexpr int kWhite = 0xFFFFFF;
constexpr const char* kUpdateFolder = "/Velanor/MajDravik/";
const LongJob kUpdate("Une mise à jour");
constexpr const char* kSiteQuestionTitle = "Mise à Jour sur Site";
constexpr const char* kToolLabel = "L'outil de mise à jour";

// A run the user stopped: what it installed before.
QString stoppedReport(int installed) {
    return QStringLiteral("Mise à jour arrêtée : %1 fichier(s) installé(s)").arg(installed);
}

// Gives nothing when the file is missing or its date cannot be read, which callers must keep apart
// from an age of zero. A file dated after `now` gives a negative age.
std::optional<std::chrono::seconds> ageOf(const std::filesystem::path& folder, const char* name, LocalDateTime now) {
    const auto file = resolveDataFile(folder, name);
    const auto date = file ? fileModifiedLocal(*file) : std::nullopt;
    if (!date) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(now - *date);
}

// What became of a run's lines, each part under its own head and count: a refused line of the
// list had nothing downloaded; a file not installed kept its copy in place (or had none). The
// refused lines come first, the one sign of a tampered list: in view at the top of the box however
// many and long the failures under them (a tall text scrolls from its first line).
ListedText problemsTold(const UpdateRunOutcome& outcome) {
    // With no refused line and no failure, `parts` stays empty. tellProblems opens no box for an
    // empty text, so a clean run ends without one.
    std::vector<ListedSection> parts;
    if (!outcome.refusedLines.empty()) {
        parts.push_back({QStringLiteral("%1 ligne(s) de la liste des mises à jour refusée(s), rien n'a été "
                                        "téléchargé pour elles :")
                             .arg(outcome.refusedLines.size())
                             .toStdString(),
                         outcome.refusedLines});
    }
    if (!outcome.failures.empty()) {
        parts.push_back(
            {QStringLiteral("%1 fichier(s) non mis à jour :").arg(outcome.failures.size()).toStdString(),
             outcome.failures});
    }
    return listedSections(parts);
}

} // namespace

// The slot's callback reads run_ at the moment it is called: it reaches whichever run is then
// under way and does nothing between two runs.
UpdateCommands::UpdateCommands(QMainWindow& window, ControlTree& controls, SessionState& state,
                               Settings& settings, Dialogs& dialogs, const Clock& clock, QObject* parent)
    : QObject(parent), window_(window), controls_(controls), state_(state), settings_(settings),
      dialogs_(dialogs), clock_(clock), computerName_([] { return NomMachine(); }),
      slot_(new JobSlot(
          this,
          [this] {
              if (run_) {
                  run_->stop();
              }
          },
          JobSlot::Runs::InBackground)) {}

// startRun creates the run without a parent, so nothing else would delete one still under way
// here. Between runs the pointer is null and the delete does nothing.
UpdateCommands::~UpdateCommands() { delete run_; }

// The case is ignored, so "zqr-12" matches as "ZQR-12" does. A name shorter than three letters, or
// an empty one, does not match and the computer is treated as a personal one.
bool UpdateCommands::companyComputer() const {
    const QString name = q(computerName_());
    return name.left(3).compare(QStringLiteral("ZQR"), Qt::CaseInsensitive) == 0;
}

void UpdateCommands::setStatus(const QString& text, int colour, const QString& toolTip) {
    if (QLabel* label = controls_.Label39()) {
        label->setText(text);
        label->setToolTip(toolTip);
        if (colour >= 0) {
            ControlTree::setBackColor(label, colour);
        }
    }
}

// The label itself is where the status is kept: the window captions are built by reading it back,
// so setStatus has to come before them. Without the label the caption is built on an empty text.
QString UpdateCommands::statusText() const {
    const QLabel* label = controls_.Label39();
    return label ? label->text() : QString();
}

// Nothing comes back when siteFolder refused the address. The user has been told by then, so the
// callers just return without a message of their own.
std::optional<UpdateRunSetup> UpdateCommands::setupFor(const std::filesystem::path& destination) {
    const auto folder = siteFolder();
    if (!folder) {
        return std::nullopt;
    }
    UpdateRunSetup setup;
    setup.siteFolder = *folder;
    // The list lies in the data folder whatever the destination: the decoder's files go to its own
    // folder, and such a run does not write the list (UpdateRun::finish).
    setup.listFile = dataFilePath(state_.dataFolder, "MAJ.TXT");
    setup.destination = destination;
    const auto* reset = controls_.control<QCheckBox>(QStringLiteral("Check20"));
    setup.forceAll = reset && reset->isChecked();
    setup.transfer.allowPlainHttp = settings_.read("data", kUpdateSitePlainHttpKey) == "1";
    applyTimeoutSettings(settings_, setup.transfer);
    return setup;
}

std::optional<std::string> UpdateCommands::siteFolder() {
    std::string base = settings_.read("data", kUpdateSiteKey);
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    const QString title = QStringLiteral("Mise à jour");
    base = withLowerCaseScheme(base); // "HTTPS://…" is an address as good as "https://…"
    if (base.rfind("http://", 0) == 0) {
        // The files and their digests would come over the same clear channel: the digests would
        // protect nothing. Only the user's own setting accepts it, and every run says so.
        if (settings_.read("data", kUpdateSitePlainHttpKey) != "1") {
            dialogs_.information(title, QStringLiteral("L'adresse du site de mise à jour (réglage %1) commence par "
                                                       "http:// : les fichiers et leurs empreintes viendraient sans "
                                                       "chiffrement et pourraient être falsifiés en chemin. Aucune "
                                                       "mise à jour n'est faite.\nDonnez une adresse https://, ou "
                                                       "cochez « Accepter un site en http:// » (réglage %2) dans les "
                                                       "préférences.")
                                            .arg(QString::fromLatin1(kUpdateSiteKey),
                                                 QString::fromLatin1(kUpdateSitePlainHttpKey)));
            return std::nullopt;
        }
        dialogs_.information(title, QStringLiteral("Attention : le site de mise à jour est en http://, sans "
                                                   "chiffrement (réglage %1) : les fichiers reçus pourraient avoir "
                                                   "été falsifiés en chemin.")
                                        .arg(QString::fromLatin1(kUpdateSitePlainHttpKey)));
    } else if (base.rfind("https://", 0) != 0) {
        dialogs_.information(title, QStringLiteral("L'adresse du site de mise à jour n'est pas réglée.\n") +
                                        settingHint(kUpdateSiteKey, "https://adresse-du-site"));
        return std::nullopt;
    }
    return base + kUpdateFolder;
}

// Returns before the run does its work: true means that it started and that `done` will get its
// outcome, unless stopForExit ends it first. On false, `done` is dropped uncalled, and the callers
// leave the status as the other run set it.
bool UpdateCommands::startRun(UpdateRunSetup setup, std::function<void(const UpdateRunOutcome&)> done) {
    std::optional<JobSlot::Hold> hold = slot_->take(kUpdate, dialogs_);
    if (!hold) {
        return false; // the run under way keeps its hold
    }
    // Kept in a member because the slot must stay taken after this method returns, until the run
    // finishes or the exit ends it.
    hold_ = std::move(hold);
    // The run asks through this closure before it installs a program for which the list gives no
    // digest.
    auto* run = new UpdateRun(std::move(setup), [this](const QString& text) {
        return dialogs_.question(QStringLiteral("Mise à jour"), text);
    });
    run_ = run;
    connect(run, &UpdateRun::progress, this, [this](const QString& line) { setStatus(line); });
    // Offered at the exit, whatever becomes of the rest of the run.
    connect(run, &UpdateRun::programAccepted, this,
            [this](const QString& package) { state_.downloadedProgram = package.toStdString(); });
    connect(run, &UpdateRun::finished, this, [this, run, done = std::move(done)](const UpdateRunOutcome& outcome) {
        // The run is forgotten, the slot given back and the cursor restored before `done` is
        // called, because `done` may start another run: the test does so when its question is
        // accepted. In the other order that new run would find the slot taken or lose its busy
        // cursor. The run is still emitting its signal here, hence deleteLater and not delete.
        run_ = nullptr;
        hold_.reset();
        run->deleteLater();
        window_.unsetCursor();
        done(outcome);
        emit updateFinished();
    });
    window_.setCursor(Qt::BusyCursor);
    run->start();
    return true;
}

void UpdateCommands::tellProblems(const ListedText& told) {
    if (!told.text.empty()) {
        dialogs_.warnListed(QStringLiteral("Mise à jour"), told);
    }
}

// Does nothing when the information panel is in view. bannerShown_ then stays false, and
// takeBannerDown leaves the box alone.
void UpdateCommands::showBanner() {
    const QWidget* info = controls_.frame(QStringLiteral("FraInfo"));
    QPlainTextEdit* res = controls_.RES(1);
    if (!res || (info && info->isVisible())) {
        return;
    }
    controls_.Fraregrou(23)->show();
    QFont font = res->font();
    font.setPointSize(16);
    res->setFont(font);
    ControlTree::setForeColor(res, kWhite);
    ControlTree::setBackColor(res, 49152);
    res->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    res->setPlainText(QStringLiteral("\n\nMise à jour en cours !"));
    // Read before the next line raises it, so that takeBannerDown can put it back. The larger of
    // the two heights is used: a box that already asks for more than the banner needs does not
    // shrink.
    resMinimumHeight_ = res->minimumHeight();
    res->setMinimumHeight(std::max(resMinimumHeight_, twipsToPixels(1200)));
    bannerShown_ = true;
}

// The frame is hidden in every case, but the box is reset only if showBanner changed it. The test
// and the decoder update call this too, without a banner of their own, and the flag keeps them
// from wiping a text that is not the banner's.
void UpdateCommands::takeBannerDown() {
    controls_.Fraregrou(23)->hide();
    const QWidget* info = controls_.frame(QStringLiteral("FraInfo"));
    QPlainTextEdit* res = controls_.RES(1);
    if (!res || !bannerShown_ || (info && info->isVisible())) {
        return;
    }
    QFont font = res->font();
    font.setPointSize(10);
    res->setFont(font);
    ControlTree::setForeColor(res, kOrange);
    ControlTree::setBackColor(res, kWhite);
    res->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
    res->clear();
    res->setMinimumHeight(resMinimumHeight_);
    bannerShown_ = false;
}

// Order matters: the unpacking is told to stop first, so that it winds down while the run is being
// ended, and the wait comes last.
void UpdateCommands::stopForExit() {
    unpackStop_->store(true);
    if (run_) {
        run_->stop();
        // Deleting the run drops its connections, so neither its `done` nor updateFinished
        // follows. That is why the hold is given back by hand below. run_ becomes null by itself,
        // and the destructor has nothing left to delete.
        delete run_; // the transfer ends on its own thread; nothing waits for it
    }
    hold_.reset(); // the run ends here: nothing of it reports after the exit
    // An unpacking stops between two files and clears its staging folder, or, when it is already
    // moving its files into place, finishes that short move: the exit waits for either, so that
    // the data folder holds the old files or all the new ones and no staging folder.
    waitForUnpackingToEnd(std::chrono::seconds(30));
}

void UpdateCommands::showListFailure(const QString& text, const UpdateRunOutcome& outcome) {
    setStatus(text, kRed, q(outcome.listError));
    dialogs_.warning(QStringLiteral("Mise à jour"),
                     q(outcome.listError) + QStringLiteral("\nLes fichiers en place sont gardés."));
}

// run_ is shared by the three commands, so a click here also stops a test or a decoder update. The
// stop is a request: the status set here stands until the run finishes and its closure writes the
// final one.
void UpdateCommands::Btn27_Click() {
    if (run_) {
        run_->stop();
        setStatus(QStringLiteral("Arrêt de la mise à jour demandé…"));
        return;
    }
    if (companyComputer()) {
        MiseAJourPosteSociete();
    } else {
        MiseAJourPostePerso();
    }
}

void UpdateCommands::Btn28_Click() {
    // Asked before the command and not just in startRun, so that no question or address warning
    // comes up for a run that could not start.
    if (!slot_->busy(dialogs_)) {
        TestMiseAJour();
    }
}

void UpdateCommands::Btn47_Click() {
    if (!slot_->busy(dialogs_)) {
        MiseAJourDecodeur();
    }
}

void UpdateCommands::MiseAJourPostePerso() {
    const auto setup = setupFor(state_.dataFolder);
    if (!setup) {
        return;
    }
    const bool started = startRun(*setup, [this](const UpdateRunOutcome& outcome) {
        takeBannerDown();
        // A run stopped while its list was still coming is not a list failure
        // (UpdateRun::listArrived): it goes on to the stopped report below, with 0 files
        // installed.
        if (outcome.listFailed) {
            showListFailure(QStringLiteral("Problèmes à la mise à jour !"), outcome);
            if (QLabel* decoder = controls_.Btn(47)) {
                decoder->hide();
            }
            window_.setWindowTitle(QStringLiteral("Orbelins... ") + statusText());
            std::error_code ec;
            // Without the stamp, EtatMiseAJour judges its reminder by the age of MAJ.TXT. The
            // error code is left unread because the stamp may well not exist.
            std::filesystem::remove(dataFilePath(state_.dataFolder, kUpdateStampFile), ec);
            return;
        }
        // The final status first: the box below is read with the run's result behind it.
        const ListedText told = problemsTold(outcome);
        if (outcome.stopped) {
            setStatus(stoppedReport(outcome.installed), kOrange, q(told.text));
        } else {
            // Refused lines are not in this count: they do not change the status text or its
            // colour, and are told in the tooltip and the box.
            const int failed = static_cast<int>(outcome.failures.size());
            setStatus(q(updateReport(outcome.installed, outcome.present, failed)),
                      updateReportColour(outcome.installed, outcome.present, failed), q(told.text));
            // True when not one file of the list is in place: 0 installed, 0 present and 3 failed
            // hides the decoder label, while 0 installed and 5 present keeps it.
            if (outcome.installed + outcome.present == 0) {
                if (QLabel* decoder = controls_.Btn(47)) {
                    decoder->hide();
                }
            }
            window_.setWindowTitle(QStringLiteral("Orbelins... ") + statusText());
        }
        tellProblems(told);
    });
    // Only for a run that started: after a refused start, the label still belongs to the run under
    // way.
    if (started) {
        showBanner();
        setStatus(QStringLiteral("Mise à jour en cours !"), kOrange);
    }
}

// Tries the update tool first when the company network was found. If the tool is missing or does
// not start, control falls through to the part for an unconnected computer, whose last status
// replaces the " :-(" set on the way.
void UpdateCommands::MiseAJourPosteSociete() {
    if (state_.companyNetwork != 0) {
        const std::filesystem::path tool = settings_.read("data", kUpdateToolKey);
        if (companionInstalled(tool)) {
            const CompanionStart start = startCompanion(kToolLabel, tool, {QStringLiteral("S")}, state_.dataFolder);
            if (start.started) {
                // Written as soon as the tool has started; its result is not looked at here.
                // EtatMiseAJour reads the file's modification time, not the text in it, so it is
                // the writing that counts.
                writeFileAtomically(dataFilePath(state_.dataFolder, kUpdateStampFile), dateTimeText(clock_.now()) + "\r\n");
                setStatus(QStringLiteral("OK"));
                return;
            }
            dialogs_.information(QStringLiteral("Mise à jour"), q(start.message));
        }
        setStatus(QStringLiteral(" :-("));
    }
    // The state is read from the text the label shows. A missing label counts as not expired, and
    // then no web update is offered.
    const QLabel* cycle = controls_.InfoCYC();
    const bool expired = cycle && cycle->text().startsWith(QStringLiteral("Information Périmée"));
    if (companyComputer() && expired) {
        const QString text = QStringLiteral("La mise à jour non connecté est fortement déconseillée. Le mieux est "
                                            "d'attendre d'être connecté au réseau ZQ (par contre vous n'êtes pas à "
                                            "jour)...\r\nLa faire quand même ?");
        if (!dialogs_.question(QString::fromUtf8(kSiteQuestionTitle), text)) {
            declined_ = true;
            return;
        }
        MiseAJourPostePerso();
        return;
    }
    // Reached when the computer is not the company's or its information has not expired. Nothing
    // sets declined_ back to false, so the reminder of EtatMiseAJour stays silent as long as this
    // object lives.
    declined_ = true;
    setStatus(QStringLiteral(" : Non Connecté !"));
}

void UpdateCommands::TestMiseAJour() {
    // On the company network the files are those of the update tool's folder.
    std::filesystem::path compared = state_.dataFolder;
    if (state_.companyNetwork != 0) {
        const std::filesystem::path tool = settings_.read("data", kUpdateToolKey);
        // A tool given as a bare file name has no folder to compare, so the data folder is kept,
        // as it is with an empty setting.
        if (!tool.empty() && tool.has_parent_path()) {
            compared = tool.parent_path();
        }
    }
    auto setup = setupFor(compared);
    if (!setup) {
        return;
    }
    setup->listOnly = true;
    // `compared` is captured by copy because the closure runs after this method has returned.
    const bool started = startRun(*setup, [this, compared](const UpdateRunOutcome& outcome) {
        if (outcome.listFailed) {
            takeBannerDown();
            showListFailure(QStringLiteral("Problèmes à la connexion !"), outcome);
            return;
        }
        const UpdateList list = parseUpdateList(outcome.listText);
        const UpdateTestReport report =
            compareWithUpdateList(list, state_.companyNetwork != 0, [&compared](const std::string& name) {
                std::error_code ec;
                const auto file = compared / name;
                // A missing file, or a folder of that name, gives no date and is compared as
                // having none.
                return std::filesystem::is_regular_file(file, ec) ? fileModifiedLocal(file) : std::nullopt;
            });
        setStatus(q(report.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(),
                  report.backColour, q(report.details.text));
        // A question answered with no goes on to the next branch, so a notice that came with it is
        // still shown.
        if (!report.question.empty() && dialogs_.question(QStringLiteral("Mise à jour"), q(report.question))) {
            MiseAJourPosteSociete();
        } else if (!report.notice.empty()) {
            dialogs_.information(QStringLiteral("Mise à jour"), q(report.notice));
        }
    });
    if (started) {
        setStatus(QStringLiteral("Test en cours !"), kOrange);
    }
}

// The checks run from the tool to the user to the site: a missing decoder is told before any
// question is asked, and the address is looked at last. The files go into the folder that holds
// the decoder's program.
void UpdateCommands::MiseAJourDecodeur() {
    const std::filesystem::path decoder = settings_.read("data", kDecoderKey);
    if (!companionInstalled(decoder)) {
        dialogs_.information(QStringLiteral("Mise à jour"),
                             QStringLiteral("Le décodeur n'est pas installé : sa mise à jour n'est pas possible.\n") +
                                 settingHint(kDecoderKey, "/chemin/vers/DravikDecoder"));
        return;
    }
    if (companyComputer() &&
        !dialogs_.question(QString::fromUtf8(kSiteQuestionTitle),
                           QStringLiteral("La mise à jour non connecté est fortement déconseillée, continuer ?"))) {
        return;
    }
    auto setup = setupFor(decoder.parent_path());
    if (!setup) {
        return;
    }
    setup->decoder = true;
    const bool started = startRun(*setup, [this](const UpdateRunOutcome& outcome) {
        if (outcome.listFailed) {
            takeBannerDown();
            showListFailure(QStringLiteral("Problèmes à la mise à jour !"), outcome);
            window_.setWindowTitle(QStringLiteral("Orbelins."));
            return;
        }
        // The final status first: the box below is read with the run's result behind it.
        const int failed = static_cast<int>(outcome.failures.size());
        const ListedText told = problemsTold(outcome);
        if (outcome.stopped) {
            setStatus(stoppedReport(outcome.installed), kOrange, q(told.text));
        } else if (failed > 0) {
            // With failures the colour tells whether anything came in: 2 installed and 1 failed is
            // orange, 0 installed and 1 failed is red.
            setStatus(q(decoderReport(outcome.installed)) +
                          QStringLiteral(", %1 fichier(s) non mis à jour").arg(failed),
                      outcome.installed > 0 ? kOrange : kRed, q(told.text));
        } else {
            setStatus(q(decoderReport(outcome.installed)), kWhite, q(told.text));
        }
        tellProblems(told);
    });
    if (started) {
        setStatus(QStringLiteral("Mise à jour Dravik Decoder !"), kOrange);
    }
}

// Shows the age of MAJ.TXT, which a web update rewrites only when no file failed. Without that
// file the company update is tried at once, with no reminder. Whatever captions were set on the
// way, the last line replaces them with one built from the final status.
void UpdateCommands::EtatMiseAJour() {
    const LocalDateTime now = clock_.now();
    if (const auto age = ageOf(state_.dataFolder, "MAJ.TXT", now)) {
        const UpdateAgeStatus status = describeUpdateAge(*age);
        setStatus(q(status.label));
        if (!status.caption.empty()) {
            window_.setWindowTitle(q(status.caption));
        }
        if (status.runCompanyUpdate) {
            MiseAJourPosteSociete();
            window_.setWindowTitle(QStringLiteral("Orbelins... ") + statusText());
        }
        // Looked up after the company update above, so that a stamp it has just written counts and
        // no reminder follows. `now` was taken before, so such an age can come out slightly below
        // zero. Without a stamp the list's age stands in.
        const auto stampAge = ageOf(state_.dataFolder, kUpdateStampFile, now).value_or(*age);
        if (!declined_ && updateReminderDue(stampAge)) {
            dialogs_.information(QStringLiteral("Orbelins"), QString::fromUtf8(kUpdateReminder));
        }
    } else {
        MiseAJourPosteSociete();
    }
    // The network's answer is the start-up probe's: the status does not probe again.
    window_.setWindowTitle(q(updateStatusCaption(statusText().toStdString(), state_.companyNetwork != 0)));
}

void UpdateCommands::statusFromDisplay() {
    if (statusShownByDisplay_) {
        return;
    }
    // Set before the call, which can open message boxes: a second request arriving while one is
    // open returns at once.
    statusShownByDisplay_ = true;
    EtatMiseAJour();
}

void UpdateCommands::unpackScheduleArchive() {
    if (resolveDataFile(state_.dataFolder, "SSIM.txt") || scheduleUnpacking_.running()) {
        return;
    }
    const auto archive = resolveDataFile(state_.dataFolder, "SSIM.ZIP");
    if (!archive) {
        return;
    }
    // Off the window's thread, with the checks and limits of every archive of the update; the
    // exit stops it (stopForExit) and waits only for a move into place already begun.
    auto error = std::make_shared<std::string>();
    // The worker writes its result through these shared pointers and the second closure reads them
    // once it has ended. The worker itself uses copies and touches no member.
    auto unpacked = std::make_shared<bool>(false);
    scheduleUnpacking_.start(
        [archive = *archive, folder = state_.dataFolder, error, unpacked, stop = unpackStop_] {
            const std::string name = archive.filename().string();
            *unpacked = extractZipArchive(archive, folder, error.get(), updateUnzipLimits(name), name,
                                          [stop] { return stop->load(); });
        },
        [this, error, unpacked] {
            // An unpacking cut short by the exit also counts as not unpacked; with `closing` set,
            // it is not told as a failure.
            if (!*unpacked && !state_.closing) {
                dialogs_.information(QStringLiteral("Orbelins"),
                                     QStringLiteral("Le programme de vols n'a pas été décompressé.\n") + q(*error));
            }
        });
}

} // namespace orb
