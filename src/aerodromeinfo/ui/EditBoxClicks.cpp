/*
 * Connects every Text4 box to two shared handlers that receive the box's index. A single click can
 * end in a signal with the typed number, while a double click changes the box itself; both sort
 * the boxes by index.
 */
#include "aerodromeinfo/ui/EditBoxClicks.h"

#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/LabelClicks.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace orb {

EditBoxClicks::EditBoxClicks(ControlTree& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
    for (int i : controls_.indexes(QStringLiteral("Text4"))) {
        QWidget* box = controls_.element(QStringLiteral("Text4"), i);
        // Text boxes: the box has the press and the double click as well.
        const LabelHandlers handlers{.press = [this, i] { Text4_Click(i); },
                                     .doubleClick = [this, i] { Text4_DblClick(i); },
                                     .after = AfterClick::PassedOn};
        connectLabelClicks(box, this, handlers);
        // In a QPlainTextEdit the mouse events reach the viewport, a child widget, so the handlers
        // are connected there too.
        if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
            connectLabelClicks(lines->viewport(), this, handlers);
        }
    }
}

void EditBoxClicks::Text4_Click(int index) {
    if (index == 3 || index == 15) {
        if (QLineEdit* box = controls_.Text4(index)) {
            emit landingDistanceCheckRequested(Val(box->text().toStdString()));
        }
    }
}

void EditBoxClicks::Text4_DblClick(int index) {
    // Boxes above 6 keep their text on a double click.
    if (index < 0 || index > 6) {
        return;
    }
    // Fetched as a plain QWidget because the box may be of either type, each with its own way to
    // set text.
    QWidget* box = controls_.element(QStringLiteral("Text4"), index);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(QString());
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->setPlainText(QString());
    }
}

} // namespace orb
