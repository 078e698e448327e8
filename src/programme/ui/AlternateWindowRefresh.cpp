// "Actualiser le programme": the schedule fetched from the company server, checked, cleaned and
// loaded, the programme file rebuilt and the delta shown. A schedule already fetched today is not
// fetched again. The fetch runs off the user-interface thread and can be stopped. "Téléchargement
// Pruvel" opens the data folder and the intranet page for a fetch by hand.
#include "programme/ui/AlternateWindow.h"

#include "common/AtomicFile.h"
#include "common/TextFile.h"
#include "common/ui/JobSlot.h"
#include "common/ui/JobWindowGuard.h"
#include "platform/OpenPage.h"
#include "platform/Transfers.h"
#include "platform/UrlPolicy.h"
#include "welcome/ui/SayingsPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QUrl>

#include <chrono>
#include <memory>

namespace orb {

bool AlternateWindow::fetchedToday() const {
    const auto modified = fileModifiedLocal(dataFile(QStringLiteral("SSIM.txt")));
    using std::chrono::days;
    using std::chrono::floor;
    return modified && floor<days>(*modified) == floor<days>(clock_.now());
}

void AlternateWindow::Command18_Click() {
    if (refresh_) {
        refresh_->stop->store(true); // "STOP": the transfer ends at once, its end reports it
        return;
    }
    if (fetchedWaiting_) {
        return; // the schedule is fetched: the refresh ends once the programme file being written is
    }
    if (fetchedToday()) {
        DeltaSSIM();
        endRefresh();
        return;
    }
    if (!hooks_.fetchCompanySchedule) {
        endRefresh();
        return;
    }
    // The file choice and the delta close while the schedule is fetched; the waiting panel shows
    // what is done, then the bytes received.
    frames_[QStringLiteral("Frame1")]->hide();
    frames_[QStringLiteral("Frame8")]->hide();
    Label17_->setText(QStringLiteral("Chargement du fichier Programme des Vols"));
    Frame7_->show();
    auto cleaned = std::make_shared<std::string>();
    const CleanOptions options{Check4_->isChecked(), Check6_->isChecked(), clock_.now()};
    // Runs on the transfer's thread, on values of its own. The raw export is kept as
    // SSIM-export.txt only when it is a schedule; SSIM.txt and SSIMOLD.txt change only after that.
    DownloadCheck isSchedule = [cleaned, options](const std::filesystem::path& temporary) -> std::string {
        const auto bytes = readFileBytes(temporary);
        if (!bytes) {
            return "le fichier reçu ne peut pas être lu";
        }
        const CleanedSchedule clean = cleanSchedule(*bytes, options);
        if (!clean.isSchedule()) {
            // Why, as a load says it: what was kept, and the first lines that do not read.
            const std::string problems = scheduleProblemLines(*bytes);
            return "le fichier reçu n'est pas un programme SSIM (" + cleanedScheduleRefusal(clean) + ")" +
                   (problems.empty() ? std::string() : " ; lignes illisibles :" + problems);
        }
        *cleaned = clean.text;
        return {};
    };
    const std::filesystem::path exported = dataFile(QStringLiteral("SSIM-export.txt"));
    auto started = hooks_.fetchCompanySchedule(exported, std::move(isSchedule), this,
                                               [this, cleaned](const TransferResult& result) {
                                                   refresh_.reset();
                                                   fetchEnded(result, *cleaned);
                                               });
    if (!started) {
        return; // it ended at once (no server or no password) and said so
    }
    refresh_ = std::move(started);
    Command18_->setText(QStringLiteral("STOP"));
    Command18_->setToolTip(QStringLiteral("Arrête le téléchargement du programme des vols"));
    const auto showReceived = [this] {
        // Not while the programme file is written: the panel then shows its share of the stations.
        if (refresh_ && !programmeSlot_->held()) {
            const double kb = static_cast<double>(refresh_->received->load()) / 1024.0;
            Label16_->setText(QStringLiteral("%1 ko reçus").arg(QLocale().toString(kb, 'f', 0)));
        }
    };
    showReceived();
    refreshProgress_.setInterval(250);
    refreshProgress_.disconnect();
    connect(&refreshProgress_, &QTimer::timeout, this, showReceived);
    refreshProgress_.start();
}

void AlternateWindow::fetchEnded(const TransferResult& result, const std::string& cleaned) {
    if (!programmeSlot_->held()) {
        scheduleFetched(result, cleaned);
        return;
    }
    // The programme file is being written, from the schedule loaded before: the refresh waits for
    // that writing to return and then goes on, so that the file it writes, last, is the one of the
    // schedule it fetched. Nothing of it runs inside the writing.
    fetchedWaiting_ = true;
    connect(
        programmeSlot_, &JobSlot::freed, this,
        [this, result, cleaned] {
            fetchedWaiting_ = false;
            scheduleFetched(result, cleaned);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

bool AlternateWindow::closingDown() const {
    for (const QObject* window = this; window; window = window->parent()) {
        if (JobWindowGuard::closing(window)) {
            return true;
        }
    }
    return false;
}

void AlternateWindow::scheduleFetched(const TransferResult& result, const std::string& cleaned) {
    refreshProgress_.stop();
    Command18_->setText(QStringLiteral("Actualiser le programme"));
    Command18_->setToolTip({});
    // However the refresh ends, it is over when this returns.
    const auto ended = qScopeGuard([this] { endRefresh(); });
    if (closingDown()) {
        return; // the window, or the program, closes: as after a stop, the schedules stay as they were
    }
    // After the fetch, failed or not, the waiting panel shows the proverb of the day.
    sayings_->showProverbOfTheDay();
    if (!result.ok) {
        dialogs_.warning(windowTitle(), QString::fromStdString(result.error) + QStringLiteral("\nLe programme n'a pas changé."));
        return;
    }
    std::string error;
    const std::filesystem::path current = dataFile(QStringLiteral("SSIM.txt"));
    if (const auto previous = readFileBytes(current);
        previous && !writeFileAtomically(dataFile(QStringLiteral("SSIMOLD.txt")), *previous, &error)) {
        dialogs_.information(windowTitle(), QStringLiteral("SSIMOLD.txt n'a pas pu être écrit : %1").arg(QString::fromStdString(error)));
        return;
    }
    if (!writeFileAtomically(current, cleaned, &error)) {
        dialogs_.information(windowTitle(), QStringLiteral("SSIM.txt n'a pas pu être écrit : %1").arg(QString::fromStdString(error)));
        return;
    }
    for (QCheckBox* box : {Check3_, Check4_, Check6_}) {
        box->setChecked(false);
    }
    refreshFileLists();
    File3_Click(QStringLiteral("SSIM.txt"));
    Command10_Click();
    if (closingDown()) {
        return; // closed while the programme file was written: nothing more is shown
    }
    DeltaSSIM();
}

void AlternateWindow::endRefresh() {
    // However the refresh ends, the network view and the waiting panel go.
    frames_[QStringLiteral("Frame3")]->hide();
    Frame7_->hide();
    emit refreshEnded();
}

void AlternateWindow::Command12_Click() {
    const auto open = openOnDesktop_ ? openOnDesktop_ : [this](const std::string& address) {
        return handToDesktop(QUrl(QString::fromStdString(address), QUrl::StrictMode), state_.dataFolder);
    };
    // Both go through the check of every address handed to the desktop: the data folder, and a
    // web page; an address of any other kind (a program, a file elsewhere, a script) is not opened.
    const QUrl folder = localFileUrl(state_.dataFolder / "");
    if (mayHandToDesktop(folder, state_.dataFolder)) {
        open(folder.toString().toStdString());
    }
    const std::string intranet = settings_.read("data", "IntranetProgramme");
    if (intranet.empty()) {
        dialogs_.information(windowTitle(), QStringLiteral("L'adresse intranet du programme des vols n'est pas réglée "
                                                           "(IntranetProgramme) : seul le dossier des données est ouvert."));
        return;
    }
    const QUrl page(QString::fromStdString(intranet), QUrl::StrictMode);
    if (!mayHandToDesktop(page, state_.dataFolder) || page.isLocalFile()) {
        dialogs_.information(
            windowTitle(),
            QStringLiteral("L'adresse intranet du programme des vols (IntranetProgramme) n'est pas une "
                           "adresse web http:// ou https:// : elle n'est pas ouverte.\n%1")
                .arg(QString::fromStdString(intranet)));
        return;
    }
    open(page.toString(QUrl::FullyEncoded).toStdString());
}

} // namespace orb
