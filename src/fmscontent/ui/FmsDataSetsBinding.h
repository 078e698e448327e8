#pragma once
// The "Nav Database" panel of the export window (NomTerrain): one clickable label BTNDATA(i) per
// category of the current cycle's FMS content file, then one per fleet of the performance-data
// list ("ZIRPEL <fleet>"); a click puts that set into the working list Text1, replacing it or,
// with "Ajouter", adding the codes it lacks. The sets are read at the first click only. What
// would change the working list is refused while the window's translation runs. A performance list
// that is there but gives no line gives no "ZIRPEL" set, as a missing one, and is said with its
// reason ("Fichier illisible : ACMS2612.txt (fichier vide)").
#include "fleetstatus/FmsDataSets.h"
#include "session/SessionState.h"

#include <QObject>

#include <vector>

class QWidget;

namespace orb {

class Dialogs;
class ListToolWindow;

class FmsDataSetsBinding : public QObject {
    Q_OBJECT
public:
    FmsDataSetsBinding(ListToolWindow& window, const SessionState& state, Dialogs& dialogs);

    void Label5_Click();          // "Nav Database"
    void BTNDATA_Click(int index); // 1-based: the data set's label

private:
    QWidget* find(const QString& name) const;

    ListToolWindow& window_;
    const SessionState& state_;
    Dialogs& dialogs_;
    std::vector<FmsDataSet> sets_;
    bool built_ = false;
};

} // namespace orb
