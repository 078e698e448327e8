#pragma once
// Text from files is shown as it is written, never read as markup: "PARIS-ORLY <SCRIPT>" keeps its
// angle brackets. Every label shows plain text unless the program gives one its own markup (it then
// sets Qt::RichText on it, a place the desktop rule names with its reason: a message box follows
// the links of such a text by itself); the label Qt shows tool tips in is one of them, so a tool tip
// that looks like markup shows its text as written, neither read as markup nor escaped.
#include <QObject>

namespace orb {

// Watches the whole application: every label left on the automatic text format becomes plain
// text when it is first polished (message boxes and the tool tip's label included).
class PlainTextGuard final : public QObject {
public:
    explicit PlainTextGuard(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one guard on the application, owned by `owner`.
void guardPlainText(QObject* owner);

} // namespace orb
