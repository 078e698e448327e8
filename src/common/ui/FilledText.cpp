/*
 * Fills the box, then moves the cursor that setText left at the end.
 */
#include "common/ui/FilledText.h"

#include <QLineEdit>

namespace orb {

void fillLineEdit(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace orb
