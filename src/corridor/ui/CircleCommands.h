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

// How a job's influence circles are drawn, read as the job starts: "Polygones" (Check(13)) and
// the icon of the aerodromes' points.
struct CircleStyle {
    CircleVariant variant = CircleVariant::Outline;
    std::string icon;
};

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
    // names of one code or of a list.
    CircleFile CerclesInfluence(const QStringList& lines, CircleVariant variant, const std::string& documentName = {});
    // The influence circles a long job hands over (the route tube: its aerodromes and its own
    // name, which names the file), looked up in the job's files (`snapshot`), drawn in the style it
    // started with; Text8 is renamed as the menu's circles rename it. After a close (`quiet`) the
    // file is written as a stop writes it, and nothing is shown, said or opened.
    CircleFile jobInfluenceCircles(const std::vector<std::string>& codes, const std::string& documentName,
                                   const JobSnapshot& snapshot, const CircleStyle& style, bool quiet);
    // The variant Check(13) "Polygones" chooses.
    CircleVariant chosenVariant() const;

private:
    bool listEmpty();
    QStringList listLines() const;
    // The aerodromes of the window's files, as the commands of the panel find them.
    CircleLookup lookup() const;
    // Ends the run: Text8 white again, the last aerodrome found shown in full, the codes not found
    // told, the file written and, as the options ask, opened; after a close only the file written.
    void finish(const CircleFile& file, bool quiet = false);
    void setNameBoxColour(int windowsColour);
    // Text8 after influence circles over `lineCount` lines: the one code's name, empty for a list,
    // kept when nothing was drawn.
    void nameList(const CircleFile& file, std::size_t lineCount, CircleVariant variant);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    KmlFileWriter& writer_;
    CorridorHooks hooks_;
};

} // namespace orb
