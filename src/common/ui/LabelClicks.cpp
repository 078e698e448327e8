#include "common/ui/LabelClicks.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace orb {
namespace {

// Marks a connected label carries (dynamic properties, read by answersLeftButton and
// answersDoubleClick).
constexpr const char* kAnswersLeftButton = "orbAnswersLeftButton";
constexpr const char* kAnswersDoubleClick = "orbAnswersDoubleClick";

// Watches one label for the buttons its handlers answer.
class LabelClickBinding : public QObject {
  public:
    LabelClickBinding(QWidget* label, QObject* context, LabelHandlers handlers)
        : QObject(context ? context : label), label_(label), handlers_(std::move(handlers)) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != label_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                                  type != QEvent::MouseButtonDblClick)) {
            return false;
        }
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // A double click is a click and then a double click: the release that ends it is no second
        // click (Qt sends press, release, double click, release). Noted whatever the label's state,
        // so that a label enabled meanwhile does not take that release for a click.
        bool endsDoubleClick = false;
        if (mouse->button() == Qt::LeftButton) {
            endsDoubleClick = type == QEvent::MouseButtonRelease && afterDoubleClick_;
            afterDoubleClick_ = type == QEvent::MouseButtonDblClick;
        }
        if (!label_->isEnabled()) {
            return false;
        }
        // The right button's meaning is the picture's own: a press on a control that lies on it
        // (a caption, a panel over the chart), which that control passed on, is not a press on it.
        if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonPress && handlers_.rightPress &&
            !label_->childAt(mouse->position().toPoint())) {
            return run(handlers_.rightPress);
        }
        if (mouse->button() != Qt::LeftButton) {
            return false; // the right and middle buttons do nothing on a label
        }
        if (endsDoubleClick) {
            return handlers_.release && handlers_.after == AfterClick::Kept; // kept as the click's was
        }
        // A handler may close the window, and take the label and this binding with it: what the
        // event becomes is read first, and nothing of the binding after a handler but its life.
        const bool keep = handlers_.after == AfterClick::Kept;
        const QPointer<LabelClickBinding> alive(this);
        bool ran = false;
        if (type == QEvent::MouseButtonPress) {
            ran = run(handlers_.press);
            if (alive && handlers_.pressAt) {
                ran = run(handlers_.pressAt, mouse->position().toPoint()) || ran;
            }
        } else if (type == QEvent::MouseButtonRelease) {
            ran = run(handlers_.release);
        } else {
            ran = run(handlers_.doubleClick);
        }
        return ran && keep;
    }

  private:
    // Runs a copy of `handler`, which outlives the binding should the handler end it.
    template <class Handler, class... Args> static bool run(const Handler& handler, Args... args) {
        if (!handler) {
            return false;
        }
        const Handler copy = handler;
        copy(args...);
        return true;
    }

    QPointer<QWidget> label_;
    LabelHandlers handlers_;
    bool afterDoubleClick_ = false; // the left button's last event was the second press of a double click
};

// Keeps the second press of a left double click, and the release that ends it, from a push button
// that stands for a label: its first press and release are its click.
class LabelButtonBinding : public QObject {
  public:
    explicit LabelButtonBinding(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != button_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                                   type != QEvent::MouseButtonDblClick)) {
            return false;
        }
        if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        const bool endsDoubleClick = type == QEvent::MouseButtonRelease && afterDoubleClick_;
        afterDoubleClick_ = type == QEvent::MouseButtonDblClick;
        return afterDoubleClick_ || endsDoubleClick;
    }

  private:
    QAbstractButton* button_;
    bool afterDoubleClick_ = false; // the left button's last event was the second press of a double click
};

} // namespace

void connectLabelButton(QAbstractButton* button, QObject* context, std::function<void()> click) {
    if (!button) {
        return;
    }
    button->setProperty(kAnswersLeftButton, true);
    new LabelButtonBinding(button);
    QObject::connect(button, &QAbstractButton::clicked, context ? context : button, std::move(click));
}

void connectLabelClicks(QWidget* label, QObject* context, LabelHandlers handlers) {
    if (label) {
        if (handlers.press || handlers.pressAt || handlers.release || handlers.doubleClick) {
            label->setProperty(kAnswersLeftButton, true);
        }
        if (handlers.doubleClick) {
            label->setProperty(kAnswersDoubleClick, true);
        }
        new LabelClickBinding(label, context, std::move(handlers));
    }
}

bool answersLeftButton(const QWidget* label) { return label && label->property(kAnswersLeftButton).toBool(); }

bool answersDoubleClick(const QWidget* label) { return label && label->property(kAnswersDoubleClick).toBool(); }

} // namespace orb
