#pragma once
// The programme lists of the export window (NomTerrain): "Programme" reads the cycle's programme
// file into lists per aircraft type and role, the type and role options choose one, and "GO" puts
// it into the working list Text1, replacing it or, with "Ajouter", adding the codes it lacks.
#include "programme/ProgrammeTypeLists.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace orb {

class ListToolWindow;

class ProgrammeListsBinding : public QObject {
    Q_OBJECT
public:
    // `file` gives the current cycle's programme file, null when it has none; `refusal` why a
    // file that is there gives none (said under the working list), empty when it is missing.
    ProgrammeListsBinding(ListToolWindow& window, std::function<const ProgrammeFile*()> file,
                          std::function<QString()> refusal = {});

    // Both refused while the window's translation runs: they rewrite the working list.
    void Label3_Click(); // "Programme"
    void Label4_Click(); // "GO"

private:
    QWidget* find(const QString& name) const;

    ListToolWindow& window_;
    std::function<const ProgrammeFile*()> file_;
    std::function<QString()> refusal_;
    ProgrammeTypeLists lists_;
};

} // namespace orb
