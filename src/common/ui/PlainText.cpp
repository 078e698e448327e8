#include "common/ui/PlainText.h"

#include <QApplication>
#include <QLabel>

namespace orb {

bool PlainTextGuard::eventFilter(QObject* watched, QEvent* event) {
    // Qt polishes the tool tip's label as it makes it, before it is given its first text and sized
    // for it: shown plain, a tool tip is measured and drawn as the text it holds.
    if (event->type() == QEvent::Polish) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText) {
            label->setTextFormat(Qt::PlainText);
        }
    }
    return QObject::eventFilter(watched, event);
}

void guardPlainText(QObject* owner) {
    if (qApp) {
        qApp->installEventFilter(new PlainTextGuard(owner));
    }
}

} // namespace orb
