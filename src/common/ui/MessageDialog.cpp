#include "common/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

#include <memory>

namespace orb {
namespace {

// The standard buttons read in French whether or not Qt's translation was found at start-up.
QString frenchCaption(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes: return QStringLiteral("Oui");
    case QMessageBox::No: return QStringLiteral("Non");
    case QMessageBox::Cancel: return QStringLiteral("Annuler");
    default: return QStringLiteral("OK");
    }
}

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    for (QAbstractButton* button : box.buttons()) {
        button->setText(frenchCaption(box.standardButton(button)));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QInputDialog* inputBox(QWidget* parent, const QString& title, const QString& prompt, QLineEdit::EchoMode echo,
                       const QString& defaultText) {
    auto* box = new QInputDialog(parent);
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextEchoMode(echo);
    box->setTextValue(defaultText);
    box->setOkButtonText(QStringLiteral("OK"));
    box->setCancelButtonText(QStringLiteral("Annuler"));
    return box;
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt, QLineEdit::EchoMode echo,
                               const QString& defaultText) {
    std::unique_ptr<QInputDialog> box(inputBox(parent, title, prompt, echo, defaultText));
    if (box->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box->textValue();
}

} // namespace

void MessageDialog::information(const QString& title, const QString& text) {
    ask(parent_, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageDialog::warning(const QString& title, const QString& text) {
    ask(parent_, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageDialog::question(const QString& title, const QString& text) {
    return ask(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool MessageDialog::criticalQuestion(const QString& title, const QString& text) {
    return ask(parent_, QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

Dialogs::Answer MessageDialog::questionWithCancel(const QString& title, const QString& text) {
    switch (ask(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

std::optional<QString> MessageDialog::textInput(const QString& title, const QString& prompt,
                                                const QString& defaultText) {
    return askText(parent_, title, prompt, QLineEdit::Normal, defaultText);
}

std::optional<QString> MessageDialog::passwordInput(const QString& title, const QString& prompt) {
    return askText(parent_, title, prompt, QLineEdit::Password, {});
}

} // namespace orb
