#include "updates/ui/TimedProbeLabels.h"

#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "updates/ui/CompanyFtpAccess.h"

#include <QLabel>
#include <QLocale>

#include <chrono>

namespace orb {

TimedProbeLabels::TimedProbeLabels(ControlTree& controls, CompanyFtpAccess& ftp, QObject* parent)
    : QObject(parent), controls_(controls), ftp_(ftp) {
    for (const int i : {0, 1}) {
        connectLabelClicks(controls_.element(QStringLiteral("Label3"), i), this,
                           {.release = [this, i] { Label3_Click(i); }});
    }
}

void TimedProbeLabels::Label3_Click(int /*index*/) {
    if (probing_) {
        return; // the answer of the probe under way comes
    }
    const auto show = [this](bool ok, const std::string& why, std::chrono::duration<double> took) {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // A failure says which it was: a refused password is not a busy or silent server.
        fillLineEdit(controls_.T(2), (ok ? QStringLiteral("OK ")
                                         : QStringLiteral("Pas de connexion (%1) ").arg(QString::fromStdString(why))) +
                                         locale.toString(took.count(), 'f', 3));
    };
    // The account is taken once, the password asked now: only the probe is timed, and what runs
    // meanwhile (a role read the new password started) cannot make it ask again.
    const std::optional<CompanyFtpAccount> account = ftp_.account();
    if (!account) {
        show(false, ftp_.noAccountReason(), std::chrono::duration<double>(0));
        return;
    }
    probing_ = true;
    ftp_.probeInBackground(*account, 15, this, [this, show](const CompanyFtpAccess::ProbeAnswer& answer) {
        probing_ = false;
        if (ftp_.transfersAborted()) {
            return; // "Quitter" ended it: its "no" is the exit's
        }
        show(answer.answered, answer.why, answer.took);
    });
}

} // namespace orb
