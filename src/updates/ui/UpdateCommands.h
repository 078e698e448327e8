#pragma once
// The update commands of the main window: "Mise A Jour" (Btn(27)), the update test "Test"
// (Btn(28)), the decoder update "QW" (Btn(47)), the update status shown in Label39 and the window
// caption, and the schedule archive unpacked at start-up.
#include "common/Clock.h"
#include "common/Settings.h"
#include "common/ui/JobSlot.h"
#include "platform/BackgroundWork.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"
#include "updates/ui/UpdateRun.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

class QMainWindow;

namespace orb {

class ControlTree;

// Settings key (section "data") of the web site's base address; the update folder
// "/Velanor/MajDravik/" is added to it.
inline constexpr const char* kUpdateSiteKey = "SiteMaj";
// Settings key (section "data"): "1" accepts an http:// site address, with a warning at every run.
inline constexpr const char* kUpdateSitePlainHttpKey = "SiteMajHttp";

class UpdateCommands : public QObject {
    Q_OBJECT
public:
    UpdateCommands(QMainWindow& window, ControlTree& controls, SessionState& state, Settings& settings,
                   Dialogs& dialogs, const Clock& clock, QObject* parent = nullptr);
    ~UpdateCommands() override;

    // "Mise A Jour": the company update on the company's computers, else the web update. A click
    // while an update runs stops it at once.
    void Btn27_Click();
    // "Test": the update list against the local files, nothing downloaded.
    void Btn28_Click();
    // "QW": the decoder tool's files.
    void Btn47_Click();

    // EtatMiseAJour: the age of the last update in Label39 and the window caption; the company
    // update when it passed 3 days; the 10-day reminder.
    void EtatMiseAJour();
    // The aerodrome display asks for the status when the stamp is old: shown once per run.
    void statusFromDisplay();
    // At start-up, SSIM.ZIP is unpacked into the data folder when SSIM.txt is missing, in the
    // background; a failure is told when it ends.
    void unpackScheduleArchive();
    bool unpackingSchedule() const { return scheduleUnpacking_.running(); }

    // The computer's name (NomMachine by default); the company's computers begin with "ZQR".
    void setComputerName(std::function<std::string()> name) { computerName_ = std::move(name); }
    bool running() const { return run_ != nullptr; }
    // The exit: a run under way is stopped without waiting for its transfer.
    void stopForExit();

signals:
    // A run ended (its report is in Label39).
    void updateFinished();

private:
    void MiseAJourPostePerso();
    void MiseAJourPosteSociete();
    void TestMiseAJour();
    void MiseAJourDecodeur();
    bool companyComputer() const;
    // The one writer of Label39: its text, its colour (-1 keeps it) and its tooltip, which says
    // whole what the text tells in part (the files not installed, the refused lines, why the list
    // could not be had), bounded as a box is; none for a text that says it all, so that what an
    // earlier run said never stays under a new text.
    void setStatus(const QString& text, int colour = -1, const QString& toolTip = {});
    QString statusText() const;
    // The site's update folder, or nothing (the user told) when the address is not set.
    std::optional<std::string> siteFolder();
    // A run's setup into `destination`: the site's folder, MAJ.TXT, "Reset" (Check20).
    std::optional<UpdateRunSetup> setupFor(const std::filesystem::path& destination);
    // Starts a run; false when one is going (the user told).
    bool startRun(UpdateRunSetup setup, std::function<void(const UpdateRunOutcome&)> done);
    // The refused lines and the files not installed of a run, in a message box when there are some.
    void tellProblems(const ListedText& told);
    // The banner "Mise à jour en cours !" in RES(1) over Fraregrou(23) while the web update runs,
    // when the information panel FraInfo is not shown; and its take-down.
    void showBanner();
    void takeBannerDown();
    void showListFailure(const QString& text, const UpdateRunOutcome& outcome);

    QMainWindow& window_;
    ControlTree& controls_;
    SessionState& state_;
    Settings& settings_;
    Dialogs& dialogs_;
    const Clock& clock_;
    std::function<std::string()> computerName_;
    JobSlot* slot_ = nullptr; // the three update commands, one run at a time, in the background
    std::optional<JobSlot::Hold> hold_; // of the run under way
    QPointer<UpdateRun> run_;
    bool declined_ = false;          // "PASMAJ": no update made; silences the 10-day reminder
    bool statusShownByDisplay_ = false;
    bool bannerShown_ = false;
    int resMinimumHeight_ = 0;
    BackgroundWork scheduleUnpacking_;
    std::shared_ptr<std::atomic<bool>> unpackStop_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace orb
