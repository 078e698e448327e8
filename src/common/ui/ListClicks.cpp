#include "common/ui/ListClicks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

#include <functional>
#include <optional>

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
        if (event == delivering_) {
            return false; // handed on by this filter itself
        }
        // Only the user's buttons, keys and focus are heard. Anything else may come while the list
        // is being destroyed (its viewport goes after the list has stopped being a list), when the
        // list must not be looked at.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::FocusIn:
            break;
        case QEvent::Hide:
        case QEvent::Show:
            if (running_ && watched == list_) {
                handlerHidAndShowed(event->type() == QEvent::Show);
            }
            return false;
        default:
            return false;
        }
        if (!list_) {
            return false;
        }
        if (watched == list_->viewport()) {
            return mouseEvent(*event);
        }
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            return keyPress(static_cast<QKeyEvent*>(event));
        }
        if (watched == list_ && event->type() == QEvent::FocusIn) {
            focusIn(event);
            return true;
        }
        return false;
    }

  private:
    // True when the event is kept from the list (a button other than the left one, which in a
    // list box neither highlights nor chooses) or handed to it here (the left button's release).
    bool mouseEvent(QEvent& event) {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        if (mouse.button() != Qt::LeftButton) {
            return true;
        }
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!gesture_) {
                gesture_ = true;
                rowAtPress_ = list_->currentRow();
                doubleClick_ = event.type() == QEvent::MouseButtonDblClick;
            }
            if (event.type() == QEvent::MouseButtonDblClick) {
                run(handlers_.doubleClick); // the first click of the two has been handed over
            }
            break;
        case QEvent::MouseButtonRelease: {
            const QPointer<ListClickBinding> alive(this);
            if (gesture_) { // the left button's, whatever other button is held
                endGesture(mouse.position().toPoint());
            }
            if (!alive || !list_) {
                return false;
            }
            // Handed on through the list's own filters, as Qt would next.
            keepingTheHighlight([this, &event] {
                delivering_ = &event;
                QCoreApplication::sendEvent(list_->viewport(), &event);
            });
            return true;
        }
        default:
            break;
        }
        return false;
    }

    // The row highlighted, in a list of one row at a time; -1 when none is.
    int highlightedRow() const {
        if (list_->selectionMode() != QAbstractItemView::SingleSelection) {
            return -1;
        }
        const auto highlighted = list_->selectedItems();
        return highlighted.size() == 1 ? list_->row(highlighted.front()) : -1;
    }

    // Runs `deliver`, which hands the user's key or button release to the list, and gives the row
    // highlighted before it its highlight back when the list took it off and highlighted nothing
    // else: a list of one row at a time takes a Ctrl+click or a Ctrl+Space on its highlighted row,
    // and the left button released over no row (the empty space below a short list's rows), for
    // an unhighlight, while its window still shows that row.
    void keepingTheHighlight(const std::function<void()>& deliver) {
        const int highlighted = highlightedRow();
        const QPointer<ListClickBinding> alive(this);
        deliver();
        if (!alive) {
            return;
        }
        delivering_ = nullptr;
        if (list_ && highlighted >= 0 && highlighted < list_->count() && list_->selectedItems().isEmpty()) {
            restoring_ = true; // the row was chosen before: nothing is chosen anew
            list_->item(highlighted)->setSelected(true);
            restoring_ = false;
        }
    }

    // The list takes the focus as usual, but the row it makes current when it had none (Tab or
    // Shift+Tab into it) is its keyboard cursor, not a choice: it runs nothing. A list that
    // highlights a row without a current one (filled and highlighted by the program) puts its
    // cursor there, so that the arrows go on from the row in sight.
    void focusIn(QEvent* event) {
        const QPointer<ListClickBinding> alive(this);
        focusing_ = true;
        if (list_->currentRow() < 0) {
            const auto highlighted = list_->selectedItems();
            if (highlighted.size() == 1) {
                list_->setCurrentItem(highlighted.front(), QItemSelectionModel::NoUpdate);
            }
        }
        QObject* receiver = list_;
        receiver->event(event);
        if (alive) {
            focusing_ = false;
        }
    }

    // True when the key was delivered here.
    bool keyPress(QKeyEvent* key) {
        if (gesture_) {
            endGesture(std::nullopt); // its release went elsewhere (a box opened meanwhile)
            if (!list_) {
                return false;
            }
        }
        const bool onlyHighlight = handlers_.keysOnlyHighlight && handlers_.keysOnlyHighlight();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (handlers_.doubleClick) {
                run(handlers_.doubleClick);
                return true;
            }
            if (onlyHighlight && list_->currentItem() && list_->currentItem()->isSelected()) {
                run(handlers_.click);
                return true;
            }
            return false;
        }
        if (!choosesARow(*key) || keyChosen_) {
            return false;
        }
        // The list takes the key now (its own handling, as Qt would deliver it next); its
        // acceptance decides, as usual, whether the window around it sees the key.
        const QPointer<ListClickBinding> alive(this);
        keyChosen_ = true;
        chosen_ = false;
        keepingTheHighlight([this, key] {
            QObject* receiver = list_;
            receiver->event(key);
        });
        if (!alive) {
            return true;
        }
        keyChosen_ = false;
        if (chosen_ && list_ && !onlyHighlight) {
            run(handlers_.click);
        }
        return true;
    }

    // `at`: where the left button was released, or nothing when its release went elsewhere.
    void endGesture(std::optional<QPoint> at) {
        gesture_ = false;
        const int row = list_->currentRow();
        const bool changed = row >= 0 && row != rowAtPress_;
        const bool clickOnCurrent = row >= 0 && !changed && at && !doubleClick_ &&
                                    handlers_.currentRow == ClickOnCurrentRow::Runs &&
                                    list_->itemAt(*at) == list_->currentItem();
        const QPointer<ListClickBinding> alive(this);
        if (changed || clickOnCurrent) {
            run(handlers_.click);
        }
        if (alive && list_) {
            run(handlers_.mouseUp);
        }
    }

    void rowChanged(int row) {
        if (gesture_ || focusing_ || row < 0) {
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
        if (keyChosen_ && !restoring_ && list_->currentItem() && list_->currentItem()->isSelected()) {
            chosen_ = true;
        }
    }

    // Runs `handler`, unless a handler of the list runs already: the rows a handler selects in
    // its own list are its own choice. A handler that hides the list and shows it again (it lays
    // its panel out anew) has moved the focus off it on the way: the list takes it back, unless
    // the handler has given it elsewhere since.
    void run(const std::function<void()>& handler) {
        if (!handler || running_) {
            return;
        }
        const QPointer<ListClickBinding> alive(this);
        const bool hadFocus = list_->hasFocus();
        running_ = true;
        hidden_ = false;
        focusWhenShown_ = nullptr;
        handler();
        if (!alive) {
            return;
        }
        running_ = false;
        if (hadFocus && hidden_ && list_ && list_->isVisible() && !list_->hasFocus() &&
            QApplication::focusWidget() == focusWhenShown_) {
            list_->setFocus(Qt::OtherFocusReason);
        }
    }

    void handlerHidAndShowed(bool shown) {
        if (!shown) {
            hidden_ = true;
        } else if (hidden_) {
            focusWhenShown_ = QApplication::focusWidget();
        }
    }

    QPointer<QListWidget> list_;
    ListHandlers handlers_;
    bool gesture_ = false;
    bool doubleClick_ = false;
    int rowAtPress_ = -1;
    bool focusing_ = false;  // the list is taking the focus
    bool keyChosen_ = false; // a key is being delivered to the list
    bool chosen_ = false;    // and it chose a row
    bool running_ = false;
    QEvent* delivering_ = nullptr;     // the event this filter is handing on itself
    bool restoring_ = false;           // a highlight taken off by the list is put back
    bool hidden_ = false;              // the handler running has hidden the list
    QPointer<QWidget> focusWhenShown_; // where the focus was when it showed it again
};

} // namespace

void connectListHandlers(QListWidget* list, QObject* context, ListHandlers handlers) {
    if (list) {
        new ListClickBinding(list, context, std::move(handlers));
    }
}

} // namespace orb
