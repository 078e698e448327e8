#pragma once
// Text from files is shown as it is written, never read as markup: "PARIS-ORLY <SCRIPT>" keeps its
// angle brackets. Labels show plain text unless the program gives one its own markup (it then
// sets Qt::RichText on it, a place the desktop rule names with its reason: a message box follows
// the links of such a text by itself); a tool tip that looks like markup is shown escaped.
#include <QObject>
#include <QString>

namespace orb {

// The tool-tip text that shows `text` as written, whatever it holds.
QString plainToolTip(const QString& text);

// Watches the whole application: every label left on the automatic text format becomes plain
// text when it is first shown (message boxes included), and tool tips go through plainToolTip.
class PlainTextGuard final : public QObject {
public:
    explicit PlainTextGuard(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one guard on the application, owned by `owner`.
void guardPlainText(QObject* owner);

} // namespace orb
