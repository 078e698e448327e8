#pragma once
// What the program sets on its Qt application before its first window.
class QApplication;

namespace orb {

// Numbers read and written with the C library keep a full stop whatever the desktop's locale; the
// settings are kept under the program's name; Qt's own dialogs read in French (when Qt's French
// texts are installed).
void prepareApplication(QApplication& app);

} // namespace orb
