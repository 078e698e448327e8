/*
 * Fetches the update list, plans which files are needed and takes them one at a time, each checked
 * before it replaces the copy in place. Downloads, hashing and unpacking happen in the first
 * closure given to worker_; the second carries the run on, from listArrived to downloadNext and
 * fileArrived in turn until the plan is done or the run is stopped. Results gather in outcome_,
 * which `finished` hands over at the end. stop and the destructor raise abort_, a flag shared with
 * the closures, so that it outlives the run object.
 */
#include "updates/ui/UpdateRun.h"

#include "common/AtomicFile.h"
#include "common/ui/QtText.h"
#include "platform/ZipArchive.h"
#include "updates/ProtectedFiles.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <fstream>

namespace orb {
namespace {

// The digest as 64 lower-case hex digits, or an empty text when the file cannot be read, so a read
// error does not pass for a digest.
std::string sha256Of(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in)) {
        return {};
    }
    return hash.result().toHex().toStdString();
}

// The first bytes of a file, enough to tell a web page.
std::string headOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to what was read: a file of 100 bytes gives 100 characters, and one that could not be
    // opened gives an empty text.
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

// symlink_status does not follow links: a link at the file's place counts as no local copy, and
// the plan gets no date for it.
std::optional<LocalDateTime> localCopyDate(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    return fileModifiedLocal(file);
}

// Unpacks `archive` (the downloaded file) into `destination`: empty when it went in whole. A stop
// ends it unless its files are already being moved into place.
std::string unpack(const std::filesystem::path& archive, const std::filesystem::path& destination,
                   const std::string& name, const std::shared_ptr<std::atomic<bool>>& stop) {
    std::string error;
    if (!extractZipArchive(archive, destination, &error, updateUnzipLimits(name), name,
                           [stop] { return stop->load(); })) {
        // An empty text means success to the callers, so a failure that came without a message
        // needs words of its own.
        return error.empty() ? "l'archive n'a pas pu être décompressée" : error;
    }
    return {};
}

} // namespace

UnzipLimits updateUnzipLimits(const std::string& archiveName) {
    UnzipLimits limits;
    limits.refusedName = [archiveName](std::string_view path) -> std::string {
        if (isProgramStateFile(path)) {
            return "nom réservé au programme";
        }
        // The archive is put in its place after its content, so an entry of the same name would be
        // overwritten by it. The case is ignored: "ssim.zip" inside "SSIM.ZIP" is refused too. The
        // name is captured by copy because the check is used after this function has returned.
        if (QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))
                .compare(q(archiveName), Qt::CaseInsensitive) == 0) {
            return "un fichier de l'archive porte le nom de l'archive elle-même";
        }
        return {};
    };
    return limits;
}

UpdateRun::UpdateRun(UpdateRunSetup setup, std::function<bool(const QString&)> ask, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), ask_(std::move(ask)) {}

UpdateRun::~UpdateRun() { abort_->store(true); }

// Emits nothing itself: the step under way comes to its end, and its closure then leads to
// `finished`. Because `stopped` is set, an error from the cut transfer is not counted as a
// failure.
void UpdateRun::stop() {
    outcome_.stopped = true;
    abort_->store(true);
}

void UpdateRun::start() {
    auto result = std::make_shared<TransferResult>();
    auto text = std::make_shared<std::string>();
    TransferRequest request = setup_.transfer;
    request.url = setup_.siteFolder + "Maj.txt";
    request.maxBytes = kListMaxBytes;
    request.abort = abort_;
    worker_.start(
        [request, result, text] {
            *result = downloadText(request, *text);
            // The list is taken only when it is one: a web page or a text without any entry is refused.
            if (result->ok && looksLikeWebPage(*text)) {
                *result = {false, "La liste des mises à jour est refusée : le site a répondu par une page web.", 0};
            } else if (result->ok && parseUpdateList(*text).entries.empty()) {
                *result = {false, "La liste des mises à jour est refusée : elle ne nomme aucun fichier.", 0};
            }
        },
        [this, result, text] { listArrived(*result, *text); });
}

void UpdateRun::listArrived(const TransferResult& result, const std::string& text) {
    if (!result.ok) {
        // A stop also makes the transfer fail, but the user asked for it, so it is not reported as
        // a list failure.
        outcome_.listFailed = !outcome_.stopped;
        outcome_.listError = result.error;
        emit finished(outcome_);
        return;
    }
    outcome_.listText = text;
    if (setup_.listOnly) {
        emit finished(outcome_);
        return;
    }
    const UpdateList list = parseUpdateList(text);
    const auto localDate = [this](const std::string& name) { return localCopyDate(setup_.destination / name); };
    const UpdatePlan plan = setup_.decoder ? planDecoderUpdate(list, setup_.forceAll, localDate)
                                           : planUpdate(list, "QV", setup_.forceAll, localDate);
    plan_ = plan.downloads;
    outcome_.present = plan.present;
    // The lines the list could not give are told, not passed over.
    for (const std::string& line : plan.refusedLines) {
        outcome_.refusedLines.push_back("Maj.txt, " + line);
    }
    for (const std::string& name : plan.refused) {
        outcome_.refusedLines.push_back("Maj.txt, " + reservedNameLine(name));
    }
    downloadNext();
}

void UpdateRun::downloadNext() {
    // A stop and the end of the plan share this exit, and an empty plan takes it at once. A stop
    // is noticed here before the next file is begun.
    if (outcome_.stopped || next_ >= plan_.size()) {
        finish();
        return;
    }
    const UpdateEntry entry = plan_[next_];
    // Three cases: a decoder file is a program and is unpacked; a software package is a program
    // kept as it came; another file is unpacked without being treated as a program.
    const bool program = setup_.decoder || entry.softwarePackage;
    const bool unpacked = setup_.decoder || !entry.softwarePackage;
    // A program without digest waits beside its place, under a temporary name that a later
    // start-up sweeps away, until the user has seen it.
    const bool waitsForUser = program && entry.sha256.empty();
    const std::filesystem::path final = setup_.destination / entry.name;
    // An empty path also tells fileArrived that no question is needed. "A.zip" would wait as
    // ".A.zip.tmpverify" in the same folder, so the later rename moves nothing between volumes.
    staging_ = waitsForUser ? setup_.destination / ("." + entry.name + ".tmpverify") : std::filesystem::path();
    TransferRequest request = setup_.transfer;
    request.url = setup_.siteFolder + entry.name;
    request.maxBytes = kFileMaxBytes;
    request.secondsPerMegabyte = kFileSecondsPerMegabyte;
    request.abort = abort_;
    auto result = std::make_shared<TransferResult>();
    const std::filesystem::path target = waitsForUser ? staging_ : final;
    const std::filesystem::path destination = setup_.destination;
    worker_.start(
        [request, target, entry, program, unpacked, waitsForUser, destination, result, stop = abort_] {
            // The kept copy is replaced only once the file passed every check and, for an
            // archive, once its content is in place.
            *result =
                downloadFile(request, target, [&](const std::filesystem::path& temporary) -> std::string {
                    const std::string head = headOf(temporary);
                    // With this test first, an error page from the site is named as such and not
                    // as a wrong digest. The digest is checked before the archive is opened.
                    if (looksLikeWebPage(head)) {
                        return "le site a répondu par une page web au lieu du fichier";
                    }
                    if (decideInstall(entry, program, sha256Of(temporary)) == InstallDecision::Refuse) {
                        return "son empreinte SHA-256 ne correspond pas à la liste";
                    }
                    if (unpacked && !looksLikeZipArchive(head)) {
                        return "le fichier reçu n'est pas une archive zip";
                    }
                    // An archive that waits for the user is left packed: its content must not
                    // reach the folder before the answer. fileArrived unpacks it after a yes.
                    return unpacked && !waitsForUser ? unpack(temporary, destination, entry.name, stop)
                                                     : std::string();
                });
        },
        [this, result] { fileArrived(*result); });
    emit progress(QStringLiteral("%1 : téléchargement (%2/%3)").arg(q(entry.name)).arg(next_ + 1).arg(plan_.size()));
}

void UpdateRun::fileArrived(const TransferResult& result) {
    const UpdateEntry entry = plan_[next_];
    // Moved on before any outcome is looked at, because each path below ends in downloadNext,
    // which reads next_; `entry` keeps the file just received.
    ++next_;
    if (!result.ok) {
        if (!outcome_.stopped) {
            notInstalled(entry, result.error);
        }
        downloadNext();
        return;
    }
    if (staging_.empty()) {
        installAccepted(entry);
        downloadNext();
        return;
    }
    const QString question =
        QStringLiteral("Le programme « %1 » (%2 octets) a été téléchargé depuis %3.\n"
                       "La liste des mises à jour ne donne pas son empreinte SHA-256 : son contenu ne peut pas "
                       "être vérifié.\n\nL'installer quand même ?")
            .arg(q(entry.name))
            .arg(result.bytes)
            .arg(q(addressForMessages(setup_.siteFolder + entry.name)));
    const std::filesystem::path staged = staging_;
    const std::filesystem::path final = setup_.destination / entry.name;
    if (!ask_(question)) {
        std::error_code ec;
        std::filesystem::remove(staged, ec);
        notInstalled(entry, "installation refusée");
        downloadNext();
        return;
    }
    // The file waited for the answer as long as the user took: dated now, it is not taken for one
    // a killed run left when its folder is swept.
    std::error_code touched;
    std::filesystem::last_write_time(staged, std::filesystem::file_time_type::clock::now(), touched);
    auto why = std::make_shared<std::string>();
    const bool unpacked = setup_.decoder || !entry.softwarePackage;
    const std::filesystem::path destination = setup_.destination;
    worker_.start(
        [staged, final, destination, unpacked, name = entry.name, why, stop = abort_] {
            *why = unpacked ? unpack(staged, destination, name, stop) : std::string();
            std::error_code ec;
            if (why->empty()) {
                // Comes after the unpacking, so the archive takes its place only once its content
                // is there. After a failed unpacking or rename, the waiting file is removed below.
                std::filesystem::rename(staged, final, ec);
                if (ec) {
                    *why = "le fichier reçu n'a pas pu remplacer " + name;
                }
            }
            if (!why->empty()) {
                std::filesystem::remove(staged, ec);
            }
        },
        [this, entry, why] {
            if (why->empty()) {
                installAccepted(entry);
            } else {
                notInstalled(entry, *why);
            }
            downloadNext();
        });
}

void UpdateRun::notInstalled(const UpdateEntry& entry, std::string why) {
    // The sentence adds its own full stop, so those at the end of the reason are dropped:
    // "refusé." would otherwise read "refusé.. La copie".
    while (!why.empty() && why.back() == '.') {
        why.pop_back();
    }
    // Nothing of a failed file reached its place: the copy there, if any, is the one from before.
    std::error_code ec;
    const bool kept = std::filesystem::exists(std::filesystem::symlink_status(setup_.destination / entry.name, ec));
    outcome_.failures.push_back(entry.name + " : " + why +
                                (kept ? ". La copie en place est gardée." : ". Aucune copie n'était en place."));
}

void UpdateRun::installAccepted(const UpdateEntry& entry) {
    ++outcome_.installed;
    emit progress(QStringLiteral("%1 fichier(s) installé(s)").arg(outcome_.installed));
    // A software package is announced as soon as it is in place, so it stays on offer even if a
    // later file fails or the run is stopped. With several, the last one is kept in outcome_.
    if (!setup_.decoder && entry.softwarePackage) {
        outcome_.softwarePackage = setup_.destination / entry.name;
        emit programAccepted(QString::fromStdString(outcome_.softwarePackage.string()));
    }
}

void UpdateRun::finish() {
    // The list's date tells when the folder was last brought up to date: it moves only when
    // every file was installed.
    if (!setup_.decoder && !outcome_.stopped && outcome_.failures.empty()) {
        // Writing the file renews the date that the status reads as the age of the last update.
        // This also happens when nothing had to be downloaded; refused lines alone do not prevent
        // it.
        outcome_.listKept = writeFileAtomically(setup_.listFile, outcome_.listText);
    }
    emit finished(outcome_);
}

} // namespace orb
