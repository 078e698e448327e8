/*
 * Checks each new text of the minimum length box, then passes it on to the session option and to
 * the captions that quote it. A refused text changes none of these: the handler returns before the
 * first of them is written.
 */
#include "suitability/ui/MinimumRunwayLength.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/Numbers.h"
#include "common/ui/ControlTree.h"
#include "platform/Dialogs.h"

#include <QSignalBlocker>

namespace orb {

MinimumRunwayLength::MinimumRunwayLength(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                         QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs) {
    if (QLineEdit* box = controls_.Minipiste()) {
        // The starting text is taken unchecked, and the captions stay as they are until the first
        // change.
        accepted_ = box->text();
        connect(box, &QLineEdit::textChanged, this, &MinimumRunwayLength::Minipiste_Change);
    }
}

void MinimumRunwayLength::Minipiste_Change() {
    QLineEdit* box = controls_.Minipiste();
    const QString text = box->text();
    const std::string typed = text.toStdString();
    const double metres = ValLocale(std::string_view(typed));
    // The value is tested before rounding, so a decimal just above 9999 is refused even if it
    // would round to 9999.
    if (metres < 0 || metres > 9999) {
        dialogs_.information(QStringLiteral("Orbelins"),
                             QStringLiteral("La longueur de piste minimale doit être comprise entre 0 et 9999 m : "
                                            "%1 est refusé.")
                                 .arg(text));
        // Keeps the restored text from calling this handler again.
        const QSignalBlocker block(box);
        box->setText(accepted_);
        return;
    }
    accepted_ = text;
    const int whole = seuilMinipiste(text.toStdString());
    state_.options.shortRunwayThresholdM = std::to_string(whole);
    if (QLabel* longer = controls_.element<QLabel>(QStringLiteral("Ex"), 0)) {
        longer->setText(QStringLiteral("Piste > %1 m").arg(whole));
    }
    if (QLabel* shorter = controls_.element<QLabel>(QStringLiteral("Ex"), 4)) {
        shorter->setText(QStringLiteral("Piste < %1 m").arg(whole));
    }
    if (QLabel* legend = controls_.element<QLabel>(QStringLiteral("Label10"), 0)) {
        // This legend and the operation below quote the text as typed, not the rounded number; arg
        // fills both places of %1.
        legend->setText(QStringLiteral("> à %1 m. < à %1 m.").arg(text));
    }
    if (QWidget* operation = controls_.element(QStringLiteral("OP"), 9)) {
        operation->setProperty("text", QStringLiteral("En NDB mais piste < à %1 (m)").arg(text));
    }
}

} // namespace orb
