#pragma once
// A text the program writes into a single-line text box, shown from its beginning. The box keeps
// its cursor in view and setText leaves the cursor after the text, so a text wider than the box
// would show its end ("…INTON NATIONAL AIRPORT/ADAMS FIELD"). What the user is typing is written
// back with setText (a code put in capitals), where the cursor stays after what was typed.
#include <QString>

class QLineEdit;

namespace orb {

// `text` into `box`, the cursor (and so the view) at its start. Signals go as setText sends them.
void fillLineEdit(QLineEdit* box, const QString& text);

} // namespace orb
