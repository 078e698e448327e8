#include "common/ui/MessageDialog.h"

#include <QMessageBox>

namespace orb {

void MessageDialog::information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

bool MessageDialog::question(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace orb
