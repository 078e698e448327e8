#pragma once
// A column of panels that scrolls up and down when they outgrow the height its window has on the
// screen, and never sideways: it asks for the width its panels need beside its scroll bar, so the
// window lays it out whole in width and bounds only its height.
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace orb {

class ScrolledColumn : public QScrollArea {
  public:
    // `content` holds the column's layout; the column takes it over.
    ScrolledColumn(QWidget* content, QWidget* parent) : QScrollArea(parent) {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(content);
        content->installEventFilter(this);
    }

    QSize minimumSizeHint() const override {
        return {contentWidth(), verticalScrollBar()->sizeHint().height() * 3};
    }
    QSize sizeHint() const override {
        return {contentWidth(), widget() ? widget()->sizeHint().height() + 2 * frameWidth() : 0};
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry(); // a panel shown or hidden: the window lays the column out again
        }
        return QScrollArea::eventFilter(watched, event);
    }

  private:
    int contentWidth() const {
        const int content = widget() ? widget()->minimumSizeHint().width() : 0;
        return content + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    }
};

} // namespace orb
