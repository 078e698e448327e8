#include "common/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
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

// The standard buttons in French. The details button is Qt's own, its caption following what it
// shows ("Montrer les détails...").
void frenchButtons(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) {
        if (box.standardButton(button) != QMessageBox::NoButton) {
            button->setText(frenchCaption(box.standardButton(button)));
        }
    }
}

// A message box that keeps within the screen it shows on. Qt sizes a box to its text when it shows
// it (its width bounded, its height not): a text taller than the screen leaves the box's buttons
// out of reach. Such a text keeps the most lines that fit, then "…", and the whole text goes first
// in the details, which the box shows in a scrolled field of its own.
class ScreenBoundBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box to its text and places it
        const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!on) {
            return;
        }
        const QRect screenRoom = on->availableGeometry();
        // The title bar and the frame, and the details field once opened (a shortened text has
        // details).
        const int room = screenRoom.height() - kFrame - kDetailsField;
        if (height() > room + (detailedText().isEmpty() ? kDetailsField : 0)) {
            shorten(room);
            adjustPosition(parentWidget());
        }
        // Room under a box with details for them to open into.
        if (!detailedText().isEmpty()) {
            const int lowest = screenRoom.bottom() + 1 - kDetailsField - frameGeometry().height();
            if (frameGeometry().top() > lowest) {
                move(x(), std::max(screenRoom.top(), lowest));
            }
        }
    }

  private:
    // The text's first lines, as many as fit in `room`, then "…"; the whole text first in the
    // details.
    void shorten(int room) {
        const QString whole = text();
        const QStringList lines = whole.split(QLatin1Char('\n'));
        const auto shortened = [&lines](qsizetype kept) {
            return QStringList(lines.mid(0, kept)).join(QLatin1Char('\n')) +
                   (kept > 0 ? QStringLiteral("\n…") : QStringLiteral("…"));
        };
        // The most lines that fit: at least none, fewer than all.
        qsizetype fits = 0;
        qsizetype tooMany = lines.size();
        while (tooMany - fits > 1) {
            const qsizetype kept = (fits + tooMany) / 2;
            setText(shortened(kept)); // sizes the box again
            (height() <= room ? fits : tooMany) = kept;
        }
        const QString details = detailedText();
        setDetailedText(details.isEmpty() ? whole : whole + QStringLiteral("\n\n") + details);
        setText(shortened(fits)); // sized with its details button
    }

    static constexpr int kFrame = 40;
    static constexpr int kDetailsField = 140;
};

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                const QString& details = {}) {
    ScreenBoundBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    frenchButtons(box);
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

void MessageDialog::informationWithDetails(const QString& title, const QString& text, const QString& details) {
    ask(parent_, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok, details);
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
