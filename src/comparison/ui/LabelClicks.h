#pragma once
// Runs an action when the user clicks a label (labels have no click signal of their own).
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace orb {

class LabelClick : public QObject {
public:
    LabelClick(QWidget* label, std::function<void()> action) : QObject(label), action_(std::move(action)) {
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// `label` runs `action` when clicked; the filter lives as long as the label.
inline void onClick(QWidget* label, std::function<void()> action) { new LabelClick(label, std::move(action)); }

} // namespace orb
