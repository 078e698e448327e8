#pragma once
// The link and small handlers of the main window: the help link "Aide ?" of the route paste
// panel (Label21(18)), the route result label that hides under the pointer (Label20) and the
// minima panel that a click on it closes (Fraregrou(4)).
#include "common/Settings.h"
#include "platform/Dialogs.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace orb {

class ControlTree;

class SmallHandlers : public QObject {
    Q_OBJECT
  public:
    SmallHandlers(ControlTree& controls, const Settings& settings, Dialogs& dialogs,
                  QObject* parent = nullptr);

    // Index 18 opens the options section of the help page; other indexes do nothing.
    void Label21_Click(int index);
    // Hides the route result label.
    void Label20_MouseMove();
    // Index 4 (the minima panel) hides the panel; other indexes do nothing.
    void Fraregrou_Click(int index);

    // What hands a page to the desktop's browser (default: openPage, the one door to the desktop).
    void setPageOpener(std::function<bool(const QUrl&)> opener) { openPage_ = std::move(opener); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ControlTree& controls_;
    const Settings& settings_;
    Dialogs& dialogs_;
    std::function<bool(const QUrl&)> openPage_;
};

} // namespace orb
