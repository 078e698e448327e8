// The company network in the main window: the FTP account, the user-role file it serves to the
// role notes, the start-up probe and the timed probe of the "OACI"/"IATA" captions.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainControlsWidget.h"
#include "platform/CompanyFtp.h"
#include "startup/ui/StartupSequence.h"
#include "updates/ui/CompanyFtpAccess.h"
#include "updates/ui/CompanyFtpPreferences.h"
#include "updates/ui/RoleNotesPanel.h"
#include "updates/ui/TimedProbeLabels.h"

#include <QLabel>
#include <QTimer>

namespace orb {

void MainWindow::buildCompanyNetwork() {
    companyFtp_ = std::make_unique<CompanyFtpAccess>(settings_, dialogs_, state_.dataFolder);
    roleNotes_->setRoleFileFetcher([this](QObject* context, auto done) {
        companyFtp_->fetchRoleFileInBackground(context, std::move(done));
    });
    // Without a keyring the start-up could neither probe the network nor read the roles: both run
    // once a password is known (again after a wrong one).
    companyFtp_->setPasswordLearned([this] {
        QTimer::singleShot(0, this, [this] {
            startup_->companyPasswordLearned();
            roleNotes_->readRolesIfNotRead();
        });
    });
    timedProbe_ = new TimedProbeLabels(*controls_, *companyFtp_, this);
    new CompanyFtpPreferences(*controls_, settings_, dialogs_, *companyFtp_, this);
}

void MainWindow::probeCompanyNetworkAtStart(std::function<void(bool, bool)> answered) {
    // In the background, bounded by the probe's total time; a password not given yet makes it
    // fail at once rather than ask.
    companyFtp_->probeInBackground(5, this,
                                   [answered = std::move(answered)](CompanyFtpAccess::ProbeAnswer answer) {
                                       answered(answer.answered, answer.wantsPassword);
                                   });
}

} // namespace orb
