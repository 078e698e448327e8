#include "kml/ui/KmlFileWriter.h"

#include "common/AtomicFile.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlFileName.h"
#include "platform/Dialogs.h"
#include "platform/OpenPage.h"

namespace orb {

KmlFileWriter::KmlFileWriter(SessionState& state, Dialogs& dialogs)
    : state_(state), dialogs_(dialogs),
      open_([&state](const std::filesystem::path& file) { return openDataFile(file, state.dataFolder); }) {}

std::string KmlFileWriter::nameProblem(std::string_view name) {
    if (kml::isPlainFileName(name)) {
        return {};
    }
    return "Le nom « " + std::string(name) +
           " » ne peut pas servir de nom de fichier (vide, « . », « .. », barre oblique ou caractère interdit) :"
           " aucun fichier KML n'a été écrit.";
}

std::filesystem::path KmlFileWriter::write(std::string_view name, std::string_view text, bool open) {
    const QString title = QStringLiteral("Orbelins");
    if (const std::string problem = nameProblem(name); !problem.empty()) {
        dialogs_.information(title, QString::fromStdString(problem));
        return {};
    }
    const std::filesystem::path file = state_.dataFolder / (std::string(name) + ".kml");
    std::string error;
    if (!writeFileAtomically(file, kml::fileBytes(text), &error)) {
        dialogs_.information(title, QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2")
                                        .arg(QString::fromStdString(file.filename().string()),
                                             QString::fromStdString(error)));
        return {};
    }
    state_.createdFiles.insert(file);
    if (open && open_) {
        open_(file);
    }
    return file;
}

} // namespace orb
