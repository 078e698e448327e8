#include "common/ui/MessageDialog.h"

#include <QInputDialog>
#include <QMessageBox>

namespace orb {

void MessageDialog::information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

bool MessageDialog::question(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> MessageDialog::textInput(const QString& title, const QString& prompt,
                                                const QString& defaultText) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return answer;
}

} // namespace orb
