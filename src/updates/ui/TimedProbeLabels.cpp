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
    const bool known = ftp_.account().has_value(); // asks the password now, outside the timing
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    std::string why = "mot de passe non donné";
    const bool ok = known && ftp_.probe(15, &why);
    QCoreApplication::processEvents();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A failure says which it was: a refused password is not a busy or silent server.
    controls_.T(2)->setText((ok ? QStringLiteral("OK ")
                                : QStringLiteral("Pas de connexion (%1) ").arg(QString::fromStdString(why))) +
                            locale.toString(took.count(), 'f', 3));
}

} // namespace orb
