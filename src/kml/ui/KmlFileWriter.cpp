/*
 * Turns a document name and its text into a file of the data folder, checking the name before a
 * path is built from it. tryWrite does the work and reports through its error string; write wraps
 * it, shows that error in a dialog and opens the file on request. Both give an empty path on
 * failure, which is what callers test.
 */
#include "kml/ui/KmlFileWriter.h"

#include "common/AtomicFile.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlFileName.h"
#include "platform/Dialogs.h"
#include "platform/OpenPage.h"

#include <utility>

namespace orb {

// The default opener holds a reference to the session state, so the state must outlive this
// object; the data folder is read anew at each opening.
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

std::filesystem::path KmlFileWriter::tryWrite(std::string_view name, std::string text, std::string& error) {
    error = nameProblem(name);
    if (!error.empty()) {
        return {};
    }
    const std::filesystem::path file = state_.dataFolder / (std::string(name) + ".kml");
    // The reason for a failed write comes back in error and is then wrapped in a sentence naming
    // the file.
    if (!writeFileAtomically(file, kml::fileBytes(std::move(text)), &error)) {
        error = "Le fichier " + file.filename().string() + " n'a pas pu être écrit : " + error;
        return {};
    }
    // Reached only after a successful write, so a refused name or failed write leaves the set
    // unchanged.
    state_.createdFiles.insert(file);
    return file;
}

void KmlFileWriter::open(const std::filesystem::path& file) const {
    if (open_) {
        open_(file);
    }
}

std::filesystem::path KmlFileWriter::write(std::string_view name, std::string_view text, bool open) {
    std::string error;
    const std::filesystem::path file = tryWrite(name, std::string(text), error);
    if (file.empty()) {
        dialogs_.information(QStringLiteral("Orbelins"), QString::fromStdString(error));
        return {};
    }
    if (open) {
        // The parameter hides the method of the same name, hence the explicit this.
        this->open(file);
    }
    return file;
}

} // namespace orb
