#include "updates/ui/TimedProbeLabels.h"

#include "common/ui/ControlTree.h"
#include "updates/ui/CompanyFtpAccess.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <chrono>

namespace orb {

TimedProbeLabels::TimedProbeLabels(ControlTree& controls, CompanyFtpAccess& ftp, QObject* parent)
    : QObject(parent), controls_(controls), ftp_(ftp) {
    for (const int i : {0, 1}) {
        if (QWidget* caption = controls_.element(QStringLiteral("Label3"), i)) {
            caption->installEventFilter(this);
        }
    }
}

bool TimedProbeLabels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const int i : {0, 1}) {
            if (watched == controls_.element(QStringLiteral("Label3"), i)) {
                Label3_Click(i);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void TimedProbeLabels::Label3_Click(int /*index*/) {
    // The account is taken once, the password asked now: only the probe is timed, and what runs
    // meanwhile (a role read the new password started) cannot make it ask again.
    const std::optional<CompanyFtpAccount> account = ftp_.account();
    std::string why = account ? std::string() : ftp_.noAccountReason();
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    const bool ok = account && ftp_.probe(*account, 15, &why);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    QCoreApplication::processEvents();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A failure says which it was: a refused password is not a busy or silent server.
    controls_.T(2)->setText((ok ? QStringLiteral("OK ")
                                : QStringLiteral("Pas de connexion (%1) ").arg(QString::fromStdString(why))) +
                            locale.toString(took.count(), 'f', 3));
}

} // namespace orb
