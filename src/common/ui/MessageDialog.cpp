#include "common/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextOption>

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

// A message box that keeps within the screen it shows on. Qt sizes a box to its text whenever it
// lays itself out (shown, its details opened or closed, a font change), its width bounded, its
// height not: a text taller than the screen would leave the buttons out of reach. Such a text
// scrolls, from its first line, in a field of the box's width; the question under it (Qt's
// informative text), the buttons and the details stay in view. The box is moved up when its
// bottom would pass the screen's.
class ScreenBoundBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    bool event(QEvent* event) override {
        const bool done = QMessageBox::event(event); // a layout request sizes the box to its text again
        if (event->type() == QEvent::LayoutRequest) {
            bound();
        }
        return done;
    }
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            bound();
        }
    }
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box to its text and places it
        bound();
    }
    // Qt sizes the box again without a layout request too (its details opened or closed).
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        bound();
    }

  private:
    // Holds the box within the screen after Qt sized it.
    void bound() {
        const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!on || bounding_) {
            return;
        }
        bounding_ = true;
        const QRect screenRoom = on->availableGeometry();
        const int room = screenRoom.height() - kFrame; // the title bar and the frame
        if (!scroll_ && isVisible()) {
            breakWordsTooWide();
        }
        if (!scroll_ && height() > room) {
            scrollText();
        }
        if (scroll_) {
            wrapScrolledText();
            setFixedSize(heldWidth_, room);
        }
        const int lowest = screenRoom.bottom() + 1 - frameGeometry().height();
        if (isVisible() && frameGeometry().top() > lowest) {
            move(x(), std::max(screenRoom.top(), lowest));
        }
        bounding_ = false;
    }

    // The text moves into a scrolled field of the width Qt gave the box.
    void scrollText() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label) {
            return;
        }
        heldWidth_ = width();
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("MessageText"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        delete grid->replaceWidget(label, scroll_);
        scroll_->setWidget(label);
        label->show();
        // Made while the box may already be shown (a font change, its details opened or closed),
        // the field shows only when told to, else the text is gone from the box.
        scroll_->show();
    }

    // Qt sizes the box to its text broken at word boundaries only (the wrapping it gives a word wider
    // than the box is undone at its next layout): such a word would run past the box's right edge.
    // The text or the question that holds one is broken where it must, and the box takes the height
    // it then needs (a text too tall then scrolls, wrapScrolledText).
    void breakWordsTooWide() {
        bool broken = false;
        for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
            auto* label = findChild<QLabel*>(QLatin1String(name));
            if (label && label->isVisible() && wordTooWide(*label, label->contentsRect().width())) {
                broken = setWrapping(*label, QTextOption::WrapAnywhere) || broken;
            }
        }
        QLayout* grid = layout();
        if (broken && grid && grid->hasHeightForWidth()) {
            grid->invalidate();
            QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest); // laid out here, now
            setFixedSize(width(), grid->totalHeightForWidth(width()));
            grid->setGeometry(contentsRect());
        }
    }

    // Qt measures the box's text again at each layout, unwrapped first: once in the scrolled field,
    // it wraps to the field's width at word boundaries; a text holding a word wider than the field
    // breaks anywhere, as Qt means it to (breaking at word boundaries first costs too much on a long
    // word).
    void wrapScrolledText() {
        auto* label = qobject_cast<QLabel*>(scroll_->widget());
        if (!label) {
            return;
        }
        label->setWordWrap(true);
        // Its width is the field's, whatever its longest word.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
        const bool tooWide = wordTooWide(*label, scroll_->viewport()->width());
        if (setWrapping(*label,
                        tooWide ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere)) {
            scroll_->setWidgetResizable(true); // the text measured again in the field
        }
    }

    // Whether a word of the label's text (a run without a blank) is wider than `room` pixels.
    static bool wordTooWide(const QLabel& label, int room) {
        const QFontMetrics metrics(label.font());
        const QString text = label.text();
        qsizetype start = -1;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i].isSpace()) {
                if (start >= 0 && metrics.horizontalAdvance(text.mid(start, i - start)) > room) {
                    return true;
                }
                start = -1;
            } else if (start < 0) {
                start = i;
            }
        }
        return false;
    }

    // Gives the label's text `mode`; false when the label has no text document (Qt makes one for a
    // text its box lets the user select). Qt lays a label's text out again after each change of the
    // text or its wrapping, at word boundaries, and keeps the sizes it measured: those sizes are
    // forgotten and Qt's layout is done first, so that it does not undo this one.
    static bool setWrapping(QLabel& label, QTextOption::WrapMode mode) {
        auto* document = label.findChild<QTextDocument*>(); // the label's own, once Qt made one
        if (!document) {
            return false;
        }
        label.setIndent(label.indent());                        // its measured sizes forgotten
        (void)label.heightForWidth(std::max(label.width(), 1)); // Qt's layout of the text, done now
        QTextOption option = document->defaultTextOption();
        option.setWrapMode(mode);
        document->setDefaultTextOption(option);
        return true;
    }

    static constexpr int kFrame = 40;
    QScrollArea* scroll_ = nullptr;
    int heldWidth_ = 0;
    bool bounding_ = false;
};

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                const QString& details = {}, const QString& asked = {}) {
    ScreenBoundBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (!asked.isEmpty()) {
        box.setInformativeText(asked);
    }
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

void MessageDialog::warningWithDetails(const QString& title, const QString& text, const QString& details) {
    ask(parent_, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok, details);
}

bool MessageDialog::question(const QString& title, const QString& text) {
    return ask(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool MessageDialog::questionWithDetails(const QString& title, const QString& text, const QString& asked,
                                        const QString& details) {
    return ask(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
               details, asked) == QMessageBox::Yes;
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
