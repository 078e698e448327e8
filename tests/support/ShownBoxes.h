#pragma once
// The message boxes on screen (common/ui/MessageDialog) answered as they come up during a window
// test, each recorded with what it kept in view: where it stood, its text, its question and its
// details, its buttons, and whether its first line and its question were in sight.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace orb::test {

class ShownBoxes {
public:
    struct Box {
        QString text, asked, details; // asked: the question under the text
        QRect frame, screen;
        std::map<QString, QRect> buttons; // the visible buttons by caption
        bool headInView = false;          // the text's first line inside the box's visible part
        bool askedAboveButtons = false;   // the question in the box, above its buttons
        QStringList linesInView;          // the text's lines whole inside it, wrapped as the box wraps them
        QRect textLabel;                  // where the text's label stands on the screen
        QFont textFont;                   // the font it draws the text in
        // The box and its visible buttons inside the screen.
        bool fits() const {
            bool inside = screen.contains(frame);
            for (const auto& [caption, at] : buttons) {
                inside = inside && frame.contains(at);
            }
            return inside;
        }
    };
    // `press` names the caption to press for a box (by default "Non" when it asks, else "OK");
    // an input box gets `typed`.
    explicit ShownBoxes(std::function<QString(const Box&)> press = {}, QString typed = {})
        : press_(std::move(press)), typed_(std::move(typed)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }
    std::vector<Box> boxes;

    // The first box whose text holds `part`; nullptr when none did.
    const Box* find(const QString& part) const {
        for (const Box& box : boxes) {
            if (box.text.contains(part)) {
                return &box;
            }
        }
        return nullptr;
    }

private:
    static QRect at(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(modal); input && input->isVisible()) {
            input->setTextValue(typed_);
            input->accept();
            return;
        }
        auto* shown = qobject_cast<QMessageBox*>(modal);
        if (!shown || !shown->isVisible()) {
            return;
        }
        QCoreApplication::processEvents();
        Box box{shown->text(), shown->informativeText(), shown->detailedText(), shown->frameGeometry(),
                shown->screen()->availableGeometry(), {}, false, false, {}, {}, {}};
        int buttonsTop = box.frame.bottom();
        for (QAbstractButton* button : shown->buttons()) {
            if (button->isVisible()) {
                box.buttons[button->text()] = at(button);
                buttonsTop = std::min(buttonsTop, at(button).top());
            }
        }
        const auto* label = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const auto* area = shown->findChild<QAbstractScrollArea*>(QStringLiteral("MessageText"));
        const QRect visible = area ? at(area->viewport()) : box.frame;
        const QRect firstLine(label->mapToGlobal(QPoint(0, 0)), QSize(label->width(), label->fontMetrics().height()));
        // The text is seen only when its label is shown, and the field that scrolls it.
        const bool textShown = label->isVisible() && (!area || area->isVisible());
        box.headInView = textShown && box.frame.contains(firstLine.topLeft()) &&
                         visible.contains(firstLine.topLeft()) && visible.contains(firstLine.bottomLeft());
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        box.textLabel = at(label);
        box.textFont = label->font();
        int top = label->mapToGlobal(room.topLeft()).y();
        for (const QString& line : box.text.split(QLatin1Char('\n'))) {
            const int height = line.isEmpty()
                                   ? metrics.lineSpacing()
                                   : metrics
                                         .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                       label->wordWrap() ? Qt::TextWordWrap : 0, line)
                                         .height();
            if (textShown && top >= std::max(visible.top(), box.frame.top()) &&
                top + height - 1 <= std::min(visible.bottom(), box.frame.bottom())) {
                box.linesInView << line;
            }
            top += height;
        }
        const auto* asked = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        box.askedAboveButtons =
            asked && asked->isVisible() && box.frame.contains(at(asked)) && at(asked).bottom() < buttonsTop;
        boxes.push_back(box);
        QString caption = press_ ? press_(box) : QString();
        if (caption.isEmpty()) {
            caption = box.buttons.count(QStringLiteral("Non")) ? QStringLiteral("Non") : QStringLiteral("OK");
        }
        for (QAbstractButton* button : shown->buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        shown->reject();
    }

    std::function<QString(const Box&)> press_;
    QString typed_;
    QTimer timer_;
};

} // namespace orb::test
