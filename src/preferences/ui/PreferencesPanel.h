#pragma once
// The preferences panel: the aerodrome-category filter, runway lengths, export choices and
// company options; saved when the panel is left, and the lists rebuilt when the filter changed.
#include "common/Settings.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QCheckBox>
#include <QObject>

namespace orb {

class ControlTree;


class PreferencesPanel : public QObject {
    Q_OBJECT
public:
    PreferencesPanel(ControlTree& controls, SessionState& state, Settings& settings, Dialogs& dialogs,
                     QObject* parent = nullptr);

    void Command12_Click(int index);
    // The count label's toggle between the company documentation and every aerodrome.
    void Label1_Click();
    // The filter was touched since the panel was opened (TextLR.Tag "c").
    bool filterChanged() const { return filterChanged_; }

signals:
    void rebuildListsRequested();
    void quitRequested();

private:
    void savePreferences();
    void Check8_MouseUp(int index);
    void tick(QCheckBox* box, bool on);

    ControlTree& controls_;
    SessionState& state_;
    Settings& settings_;
    Dialogs& dialogs_;
    bool filterChanged_ = false;
};

} // namespace orb
