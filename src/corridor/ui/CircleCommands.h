#pragma once
// The circle commands of the route panel: "Cercles ETOPS" (Btn(41)) of one radius the user
// chooses, "Cercles Influence" (Btn(45)) of each aerodrome's own radius, and a double click on
// the influence box T(14) for the circle of the aerodrome shown; Check(13) picks filled polygons.
#include "corridor/CircleFiles.h"
#include "corridor/ui/CorridorHooks.h"
#include "session/SessionState.h"

#include <QObject>
#include <QStringList>

namespace orb {

class Dialogs;
class KmlFileWriter;
class ControlTree;

class CircleCommands : public QObject {
    Q_OBJECT
public:
    CircleCommands(ControlTree& controls, SessionState& state, Dialogs& dialogs, KmlFileWriter& writer,
                   CorridorHooks hooks, QObject* parent = nullptr);

    // The menu labels: a message when Text7 is empty, else the variant Check(13) chooses.
    void Btn41_Click();
    void Btn45_Click();
    // T(14) double-clicked: Text7 becomes the shown code, and its influence circle is drawn.
    void T14_DblClick();

    // CerclesETOPS / CerclesETOPSPleins over Text7: asks the radius, writes the file.
    void CerclesETOPS(CircleVariant variant);
    // CerclesInfluence / CerclesInfluencePleins over `lines`; `documentName` empty gives the
    // names of one code or of a list. The route tube calls it with its list and its own name.
    CircleFile CerclesInfluence(const QStringList& lines, CircleVariant variant, const std::string& documentName = {});
    // The variant Check(13) "Polygones" chooses.
    CircleVariant chosenVariant() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listEmpty();
    QStringList listLines() const;
    CircleLookup lookup() const;
    // Ends the run: Text8 white again, the last aerodrome found shown in full, the codes not found
    // told, the file written.
    void finish(const CircleFile& file);
    void setNameBoxColour(int windowsColour);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    KmlFileWriter& writer_;
    CorridorHooks hooks_;
};

} // namespace orb
