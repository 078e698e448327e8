/*
 * Draws map files of circles around the aerodromes whose codes stand one per line in Text7, with
 * one radius typed by the user or each aerodrome's own influence radius. A command hands the codes
 * to buildCircleFile with a lookup closure that answers code by code, then passes the CircleFile
 * to finish, which shows the last aerodrome found, tells the errors and writes the document. The
 * panel's commands look codes up in the current files, a job's circles in the files of its
 * snapshot. Text8 is shared by both kinds: it names an ETOPS document, influence circles rewrite
 * it, and its back colour marks a run until finish.
 */
#include "corridor/ui/CircleCommands.h"

#include "aerodromes/AerodromeFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "corridor/CorridorWalk.h"
#include "fleetstatus/StatusFile.h"
#include "kml/ui/KmlFileWriter.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace orb {
namespace {

const QString kTitle = QStringLiteral("Orbelins");

// An aerodrome of the list with its influence radius, from the given files.
CircleLookup lookupIn(const AerodromeIndex& aerodromes, const StatusFileIndex* status,
                      std::function<bool(const std::string&)> inAerodromeList) {
    // The closure holds the aerodrome index by reference and the status file by bare pointer, so
    // it must not outlive them; only the list test is its own.
    return [&aerodromes, status, inList = std::move(inAerodromeList)](
               const std::string& code) -> std::optional<CircleAerodrome> {
        // The list decides first: a code that the aerodrome file knows but the list lacks is not
        // found, and without a list test no code is.
        if (!inList || !inList(code)) {
            return std::nullopt;
        }
        const AerodromeRecord* record = aerodromes.find(code);
        if (!record) {
            return std::nullopt;
        }
        CircleAerodrome aerodrome{record->position, std::nullopt};
        // A missing status file or status line does not lose the aerodrome: it is returned with
        // its position and an empty influence radius.
        if (status) {
            if (const StatusRecord* line = status->find(code)) {
                aerodrome.influenceRadiusNm = line->influenceRadiusNm();
            }
        }
        return aerodrome;
    };
}

std::vector<std::string> texts(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& line : lines) {
        out.push_back(line.toStdString());
    }
    return out;
}

} // namespace

CircleCommands::CircleCommands(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                               KmlFileWriter& writer, CorridorHooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), writer_(writer),
      hooks_(std::move(hooks)) {
    connectLabelClicks(controls_.T(14), this, {.doubleClick = [this] { T14_DblClick(); }});
}

CircleVariant CircleCommands::chosenVariant() const {
    const QCheckBox* polygons = controls_.Check(13);
    // Anything but unchecked gives filled circles, a partly checked box included; a missing box
    // gives outlines.
    return polygons && polygons->checkState() != Qt::Unchecked ? CircleVariant::Filled : CircleVariant::Outline;
}

bool CircleCommands::listEmpty() {
    // Only a text of no characters at all counts as empty; a lone space or line end lets the
    // command go on.
    if (!controls_.Text7()->toPlainText().isEmpty()) {
        return false;
    }
    dialogs_.information(kTitle, QStringLiteral("Il faut mettre au moins un terrain dans la zone de texte juste à gauche !"));
    return true;
}

void CircleCommands::Btn41_Click() {
    if (!listEmpty()) {
        CerclesETOPS(chosenVariant());
    }
}

void CircleCommands::Btn45_Click() {
    if (!listEmpty()) {
        CerclesInfluence(listLines(), chosenVariant());
    }
}

void CircleCommands::T14_DblClick() {
    const QString code = controls_.T(0)->text();
    // The user's list is replaced by the single code, and this must come first because listLines
    // reads Text7 back.
    controls_.Text7()->setPlainText(code);
    CerclesInfluence(listLines(), chosenVariant());
}

QStringList CircleCommands::listLines() const {
    // A line end after the last code counts as one more, empty, line.
    QStringList lines = controls_.Text7()->toPlainText().split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // A carriage return left at the end would become part of the code and make its lookup
        // fail.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return lines;
}

CircleLookup CircleCommands::lookup() const {
    return lookupIn(hooks_.aerodromes(), hooks_.statusFile(), hooks_.inAerodromeList);
}

void CircleCommands::setNameBoxColour(int windowsColour) {
    // The low byte of the colour is red, as in Windows colour values: 0x0000FF is red, not blue.
    if (QWidget* name = controls_.control(QStringLiteral("Text8"))) {
        ControlTree::setBackColor(name, windowsColour);
    }
}

void CircleCommands::CerclesETOPS(CircleVariant variant) {
    const QString prompt = QStringLiteral("Rayon du cercle \r\n 60'  = 420 Nm \r\n120' = 840 Nm \r\n180' = 1260 Nm \r\n"
                                          "207' = 1449 Nm");
    const auto answer = dialogs_.textInput(QStringLiteral("ETOPS"), prompt, QStringLiteral("1260"));
    if (!answer || answer->trimmed().isEmpty()) {
        return; // cancelled, or nothing typed
    }
    const auto radiusNm = etopsRadiusFromAnswer(answer->toStdString());
    if (!radiusNm) {
        dialogs_.information(kTitle,
                             QStringLiteral("Le rayon « %1 » n'est pas un nombre positif de milles nautiques "
                                            "(%2 au plus) : aucun cercle n'est tracé.")
                                 .arg(answer->trimmed())
                                 .arg(kMaxCircleRadiusNm));
        return;
    }
    // The box turns red only once the radius is accepted, since finish alone turns it white again
    // and the returns above do not pass there.
    setNameBoxColour(0x0000FF);
    std::string name;
    if (auto* box = controls_.control<QLineEdit>(QStringLiteral("Text8"))) {
        name = cleanDocumentName(box->text().toStdString());
    }
    const CircleFile file = buildCircleFile(texts(listLines()), lookup(), {CircleRadius::Kind::Etops, *radiusNm},
                                            variant, name, state_.kml.icon);
    finish(file);
}

CircleFile CircleCommands::CerclesInfluence(const QStringList& lines, CircleVariant variant,
                                            const std::string& documentName) {
    setNameBoxColour(0x0000FF);
    const CircleFile file = buildCircleFile(texts(lines), lookup(), {CircleRadius::Kind::Influence, 0}, variant,
                                            documentName, state_.kml.icon);
    // The count is of lines, not of codes: "LFPG" followed by a line end counts as two.
    nameList(file, static_cast<std::size_t>(lines.size()), variant);
    finish(file);
    return file;
}

void CircleCommands::nameList(const CircleFile& file, std::size_t lineCount, CircleVariant variant) {
    if (auto* box = controls_.control<QLineEdit>(QStringLiteral("Text8"))) {
        const std::string before = box->text().toStdString();
        fillLineEdit(box, QString::fromStdString(influenceNameAfter(file, lineCount, variant, before)));
    }
}

CircleFile CircleCommands::jobInfluenceCircles(const std::vector<std::string>& codes, const std::string& documentName,
                                               const JobSnapshot& snapshot, const CircleStyle& style, bool quiet) {
    if (!quiet) {
        setNameBoxColour(0x0000FF);
    }
    // The snapshot's aerodrome file is dereferenced unchecked and must be there; its status file
    // may be null.
    const CircleFile file =
        buildCircleFile(codes, lookupIn(*snapshot.aerodromes, snapshot.status.get(), snapshot.inAerodromeList),
                        {CircleRadius::Kind::Influence, 0}, style.variant, documentName, style.icon);
    if (!quiet) {
        nameList(file, codes.size(), style.variant);
    }
    finish(file, quiet);
    return file;
}

void CircleCommands::finish(const CircleFile& file, bool quiet) {
    // With nobody left to tell, a write error is dropped here, and the box keeps its colour
    // because a quiet run never changed it.
    if (quiet) {
        std::string error;
        if (!file.baseName.empty()) {
            writer_.tryWrite(file.baseName, file.document, error);
        }
        return;
    }
    // Out of export mode first, so that the last aerodrome is shown whole, not its header alone
    // over the aerodrome shown before.
    setNameBoxColour(0xFFFFFF);
    if (!file.lastFound.empty()) {
        hooks_.showAerodrome(file.lastFound);
    }
    if (const ListedText errors = circleErrorMessage(file); !errors.text.empty()) {
        dialogs_.showListed(kTitle, errors);
    }
    // An empty base name means there is no file to write; the errors have been told by then.
    if (!file.baseName.empty()) {
        writer_.write(file.baseName, file.document, state_.options.openWrittenKml == 1);
    }
}

} // namespace orb
