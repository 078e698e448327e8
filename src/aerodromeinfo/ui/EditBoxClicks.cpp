#include "aerodromeinfo/ui/EditBoxClicks.h"

#include "common/VbText.h"
#include "common/ui/ControlTree.h"

#include <QEvent>

namespace orb {

EditBoxClicks::EditBoxClicks(ControlTree& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
    for (int i : controls_.indexes(QStringLiteral("Text4"))) {
        QWidget* box = controls_.element(QStringLiteral("Text4"), i);
        box->installEventFilter(this);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
            lines->viewport()->installEventFilter(this);
        }
    }
}

bool EditBoxClicks::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (press || doubleClick) {
        for (int i : controls_.indexes(QStringLiteral("Text4"))) {
            QWidget* box = controls_.element(QStringLiteral("Text4"), i);
            auto* lines = qobject_cast<QPlainTextEdit*>(box);
            if (watched == box || (lines && watched == lines->viewport())) {
                press ? Text4_Click(i) : Text4_DblClick(i);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditBoxClicks::Text4_Click(int index) {
    if (index == 3 || index == 15) {
        if (QLineEdit* box = controls_.Text4(index)) {
            emit landingDistanceCheckRequested(Val(box->text().toStdString()));
        }
    }
}

void EditBoxClicks::Text4_DblClick(int index) {
    if (index < 0 || index > 6) {
        return;
    }
    QWidget* box = controls_.element(QStringLiteral("Text4"), index);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(QString());
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->setPlainText(QString());
    }
}

} // namespace orb
