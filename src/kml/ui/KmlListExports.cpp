/*
 * Looks up aerodrome codes given as text and writes those with a readable position as placemarks
 * of one KML file. Both export paths share lookUp, which sorts the codes into displays found and
 * codes missing, and readArincPosition, which decides between a placemark and a refusal. Missing
 * codes and refusals are reported before the file is written, unless the binder export is quiet.
 * The typed-list path uses the live hooks, while the binder path receives its sources, leave-out
 * list and icon as an argument.
 */
#include "kml/ui/KmlListExports.h"

#include "common/Arinc.h"
#include "common/ui/ControlTree.h"
#include "kml/KmlBuilder.h"
#include "kml/TypedList.h"
#include "kml/ui/KmlToolsPanel.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace orb {
namespace {

const QString kTitle = QStringLiteral("Orbelins");

} // namespace

KmlListExports::KmlListExports(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                               KmlFileWriter& writer, KmlToolsPanel& tools, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), writer_(writer), tools_(tools),
      hooks_(std::move(hooks)) {}

// An empty function argument falls back to the hook of the same role, each on its own, so a caller
// may replace the list test, the display source or both. Each code ends up in one of the two
// vectors, in typed order; a code typed twice is looked up and returned twice.
KmlListExports::Lookup KmlListExports::lookUp(
    const std::string& text, const std::function<std::optional<AerodromeDisplay>(const std::string&)>& displayOf,
    const std::function<bool(const std::string&)>& inList) {
    Lookup lookup;
    for (const std::string& code : kml::typedListCodes(text)) {
        std::optional<AerodromeDisplay> display;
        // A code outside the list is not passed to the display source: display stays empty and the
        // code counts as missing.
        if (inList ? inList(code) : hooks_.inAerodromeList(code)) {
            display = displayOf ? displayOf(code) : hooks_.displayOf(code);
        }
        // The display must carry the very code asked for; one that describes another aerodrome
        // also counts as missing.
        if (display && display->header.icao == code) {
            lookup.found.push_back(std::move(*display));
        } else {
            lookup.missing.push_back(code);
        }
    }
    return lookup;
}

// Shows up to two messages, codes not found first, then aerodromes found whose position did not
// read. An empty list gives no message.
void KmlListExports::reportMissing(const std::vector<std::string>& missing,
                                   const std::vector<kml::RefusedPoint>& refused) {
    if (!missing.empty()) {
        dialogs_.showListed(kTitle, kml::LookupErrors{missing}.message());
    }
    if (!refused.empty()) {
        std::vector<std::string> names;
        for (const auto& point : refused) {
            names.push_back(point.name);
        }
        dialogs_.showListed(kTitle, listedOnOneLine("Position illisible, pas de repère pour :", names));
    }
}

void KmlListExports::exportTypedList(const std::string& codesText, std::string documentName,
                                     const std::string& icon, bool open) {
    if (documentName.empty()) {
        documentName = kml::kDefaultDocumentName;
    }
    // Checked before the lookup, so a bad name gives this one message without a list of missing
    // codes after it. The writer applies the same test again when it writes.
    if (const std::string problem = KmlFileWriter::nameProblem(documentName); !problem.empty()) {
        dialogs_.information(kTitle, QString::fromStdString(problem));
        return;
    }
    QLineEdit* nameBox = controls_.control<QLineEdit>(QStringLiteral("Text8"));
    if (nameBox) {
        ControlTree::setBackColor(nameBox, 255); // red while the export runs
    }
    const Lookup lookup = lookUp(codesText);
    kml::PlacemarkList placemarks;
    std::vector<kml::RefusedPoint> refused;
    for (const AerodromeDisplay& display : lookup.found) {
        if (const auto position = readArincPosition(display.position.arinc)) {
            placemarks.addIconPoint(display.header.icao, position->latitude, position->longitude, icon);
        } else {
            refused.push_back({display.header.icao, display.position.arinc});
        }
    }
    reportMissing(lookup.missing, refused);
    // Without a placemark nothing is written, and an earlier file of the same name stays as it is.
    if (!placemarks.empty()) {
        writer_.write(documentName, placemarks.document(documentName), open);
    }
    if (nameBox) {
        // No return lies between the red colouring and this line; one added there would leave the
        // box red.
        ControlTree::setBackColor(nameBox, 0xFFFFFF);
    }
}

// A control absent from the tree reads as empty text: no codes, or no name, which exportTypedList
// replaces with the default one.
void KmlListExports::ExpListeTerrains() {
    const QPlainTextEdit* codes = controls_.Text7();
    const QLineEdit* nameBox = controls_.control<QLineEdit>(QStringLiteral("Text8"));
    exportTypedList(codes ? codes->toPlainText().toStdString() : std::string(),
                    nameBox ? nameBox->text().toStdString() : std::string(), state_.kml.icon,
                    state_.options.openWrittenKml == 1);
}

// The leave-out words and the icon are copied into the result, so a later edit of ARETIRER or a
// click on another icon does not change an export already given these inputs.
KmlListExports::BinderMapInputs KmlListExports::binderMapInputs(JobSnapshot snapshot) const {
    const QPlainTextEdit* removedBox = controls_.control<QPlainTextEdit>(QStringLiteral("ARETIRER"));
    return {std::move(snapshot),
            kml::leaveOutCodes(removedBox ? removedBox->toPlainText().toStdString() : std::string()), state_.kml.icon};
}

// The returned list follows the lookup and not the placemarks: an aerodrome whose position does
// not read is still in it. An empty result means that the name was refused or that no code was
// found.
std::vector<std::string> KmlListExports::ExpClasseurKML(const std::string& binderName, const std::string& codes,
                                                        const BinderMapInputs& inputs, bool quiet) {
    const std::string documentName = binderName.empty() ? std::string(kml::kDefaultDocumentName) : binderName;
    if (const std::string problem = KmlFileWriter::nameProblem(documentName); !problem.empty()) {
        if (!quiet) {
            dialogs_.information(kTitle, QString::fromStdString(problem));
        }
        return {};
    }
    // This value stays in the session after the export; the placemarks below get the style name as
    // an argument instead of reading it from here.
    state_.kml.style = kml::kBinderStyle;
    const Lookup lookup = lookUp(codes, inputs.snapshot.scanDisplayOf, inputs.snapshot.inAerodromeList);
    kml::PlacemarkList placemarks;
    std::vector<kml::RefusedPoint> refused;
    std::vector<std::string> found;
    for (const AerodromeDisplay& display : lookup.found) {
        found.push_back(display.header.icao);
        // An exact comparison is enough, since leaveOutCodes upper-cases its words and lookUp
        // keeps only displays whose code equals an upper-cased one. The test comes before the
        // position is read, so a left-out aerodrome is not reported as unreadable.
        if (std::find(inputs.leftOut.begin(), inputs.leftOut.end(), display.header.icao) !=
            inputs.leftOut.end()) {
            continue;
        }
        const auto position = readArincPosition(display.position.arinc);
        if (!position) {
            refused.push_back({display.header.icao, display.position.arinc});
            continue;
        }
        std::vector<std::string> ilsLines;
        for (const IlsLine& line : display.ilsLines) {
            ilsLines.push_back(line.text);
        }
        // An aerodrome without a longest runway still gets its placemark, with an empty runway
        // text.
        const std::string runway =
            display.header.longestRunway ? display.header.longestRunway->text : std::string();
        placemarks.addDescribedPoint(display.header.icao, position->latitude, position->longitude, runway,
                                     ilsLines, std::string(kml::kBinderStyle));
    }
    if (!quiet) {
        reportMissing(lookup.missing, refused);
    }
    if (!placemarks.empty()) {
        const std::string document = placemarks.document(documentName, kml::binderStyle(inputs.icon));
        // write would show a dialog on failure, which a quiet export must not do; tryWrite only
        // fills the local string.
        if (quiet) {
            std::string error;
            writer_.tryWrite(documentName, document, error);
        } else {
            writer_.write(documentName, document, false);
        }
    }
    return found;
}

// Runs the typed-list export twice, so each file has its own icon and its own messages. The
// destination serves as both the code list and the file name: "LFPG" gives LFPG.kml and
// Deg-LFPG.kml.
void KmlListExports::exportDestinationAndAlternates(const std::string& destination,
                                                    const std::vector<std::string>& alternates) {
    const bool open = state_.options.openWrittenKml == 1;
    exportTypedList(destination, destination, tools_.iconPath(6).toStdString(), open);
    std::string codes;
    for (const std::string& code : alternates) {
        // Each code needs its own line, because typedListCodes compares the start and end of a
        // whole line: "LFPB LFPO" on one line would be skipped. The empty line after the last line
        // end is dropped there.
        codes += code + "\r\n";
    }
    exportTypedList(codes, "Deg-" + destination, tools_.iconPath(4).toStdString(), open);
}

} // namespace orb
