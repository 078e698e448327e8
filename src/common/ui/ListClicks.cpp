#include "common/ui/ListClicks.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

namespace orb {
namespace {

// Keys by which a list moves its current row (a typed letter moves it to the next entry that
// begins with it) or, for a space, highlights the current row.
bool choosesARow(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return !key.text().isEmpty() &&
               !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
}

// Watches one list. A row the user chooses is handed over once the list has made its own
// selection for it, so that a handler that puts the list back (a choice it refuses) is not undone
// by the list: a key is handed to the list first and the handler runs after it; a mouse gesture
// (a press, perhaps a drag) is handed over when its button is released, the row long chosen.
class ListClickBinding : public QObject {
  public:
    ListClickBinding(QListWidget* list, QObject* context, ListHandlers handlers)
        : QObject(context ? context : list), list_(list), handlers_(std::move(handlers)) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) { rowChanged(row); });
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the user's buttons and keys are heard. Anything else may come while the list is
        // being destroyed (its viewport goes after the list has stopped being a list), when the
        // list must not be looked at.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            break;
        default:
            return false;
        }
        if (!list_) {
            return false;
        }
        if (watched == list_->viewport()) {
            mouseEvent(*event);
        } else if (watched == list_ && event->type() == QEvent::KeyPress) {
            return keyPress(static_cast<QKeyEvent*>(event));
        }
        return false;
    }

  private:
    void mouseEvent(const QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!gesture_) {
                gesture_ = true;
                rowAtPress_ = list_->currentRow();
                doubleClick_ = event.type() == QEvent::MouseButtonDblClick;
            }
            if (event.type() == QEvent::MouseButtonDblClick &&
                static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) {
                run(handlers_.doubleClick); // the first click of the two has been handed over
            }
            break;
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (gesture_ && mouse.buttons() == Qt::NoButton) {
                endGesture(mouse.button() == Qt::LeftButton, mouse.position().toPoint());
            }
            break;
        }
        default:
            break;
        }
    }

    // True when the key was delivered here.
    bool keyPress(QKeyEvent* key) {
        if (gesture_) {
            endGesture(false, {}); // its release went elsewhere (a box opened meanwhile)
            if (!list_) {
                return false;
            }
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && handlers_.doubleClick) {
            run(handlers_.doubleClick);
            return true;
        }
        if (!choosesARow(*key) || keyChosen_) {
            return false;
        }
        // The list takes the key now (its own handling, as Qt would deliver it next); its
        // acceptance decides, as usual, whether the window around it sees the key.
        const QPointer<ListClickBinding> alive(this);
        QObject* receiver = list_;
        keyChosen_ = true;
        chosen_ = false;
        receiver->event(key);
        if (!alive) {
            return true;
        }
        keyChosen_ = false;
        if (chosen_ && list_) {
            run(handlers_.click);
        }
        return true;
    }

    void endGesture(bool leftReleased, QPoint at) {
        gesture_ = false;
        const int row = list_->currentRow();
        const bool changed = row >= 0 && row != rowAtPress_;
        const bool clickOnCurrent = row >= 0 && !changed && leftReleased && !doubleClick_ &&
                                    handlers_.currentRow == ClickOnCurrentRow::Runs &&
                                    list_->itemAt(at) == list_->currentItem();
        const QPointer<ListClickBinding> alive(this);
        if (changed || clickOnCurrent) {
            run(handlers_.click);
        }
        if (alive && list_) {
            run(handlers_.mouseUp);
        }
    }

    void rowChanged(int row) {
        if (gesture_ || row < 0) {
            return; // a mouse gesture is handed over at its end
        }
        if (keyChosen_) {
            chosen_ = true;
        } else if (handlers_.byProgram == SelectionByProgram::RunsHandler) {
            run(handlers_.click);
        }
    }

    // A space highlights the current row without moving it.
    void selectionChanged() {
        if (keyChosen_ && list_->currentItem() && list_->currentItem()->isSelected()) {
            chosen_ = true;
        }
    }

    // Runs `handler`, unless a handler of the list runs already: the rows a handler selects in
    // its own list are its own choice.
    void run(const std::function<void()>& handler) {
        if (!handler || running_) {
            return;
        }
        const QPointer<ListClickBinding> alive(this);
        running_ = true;
        handler();
        if (alive) {
            running_ = false;
        }
    }

    QPointer<QListWidget> list_;
    ListHandlers handlers_;
    bool gesture_ = false;
    bool doubleClick_ = false;
    int rowAtPress_ = -1;
    bool keyChosen_ = false; // a key is being delivered to the list
    bool chosen_ = false;    // and it chose a row
    bool running_ = false;
};

} // namespace

void connectListHandlers(QListWidget* list, QObject* context, ListHandlers handlers) {
    if (list) {
        new ListClickBinding(list, context, std::move(handlers));
    }
}

} // namespace orb
