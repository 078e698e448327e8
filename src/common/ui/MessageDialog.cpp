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

Dialogs::Answer MessageDialog::questionWithCancel(const QString& title, const QString& text) {
    switch (QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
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

std::optional<QString> MessageDialog::passwordInput(const QString& title, const QString& prompt) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, title, prompt, QLineEdit::Password, {}, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return answer;
}

} // namespace orb
