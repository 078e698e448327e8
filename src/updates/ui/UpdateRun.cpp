#include "updates/ui/UpdateRun.h"

#include "common/Clock.h"
#include "common/TextFile.h"
#include "platform/ZipArchive.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <fstream>

namespace orb {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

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
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

std::optional<LocalDateTime> localCopyDate(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    return fileModifiedLocal(file);
}

} // namespace

UpdateRun::UpdateRun(UpdateRunSetup setup, std::function<bool(const QString&)> ask, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), ask_(std::move(ask)) {}

UpdateRun::~UpdateRun() {
    if (worker_) {
        worker_->wait();
    }
}

void UpdateRun::inWorker(std::function<void()> work, std::function<void()> done) {
    QThread* thread = QThread::create(std::move(work));
    thread->setParent(this); // deleted with the run, after the destructor waited for it
    worker_ = thread;
    connect(thread, &QThread::finished, this, [this, thread, done = std::move(done)] {
        worker_ = nullptr;
        thread->deleteLater();
        done();
    });
    thread->start();
}

void UpdateRun::start() {
    auto result = std::make_shared<TransferResult>();
    TransferRequest request = setup_.transfer;
    request.url = setup_.siteFolder + "Maj.txt";
    const std::filesystem::path target = setup_.listFile;
    inWorker(
        [request, target, result] {
            // The list is kept only when it is one: a web page or a text without any entry is refused.
            *result = downloadFile(request, target, [](const std::filesystem::path& temporary) -> std::string {
                const std::string text = readFileBytes(temporary).value_or("");
                if (looksLikeWebPage(text)) {
                    return "le site a répondu par une page web au lieu de la liste";
                }
                if (parseUpdateList(text).entries.empty()) {
                    return "la liste reçue ne nomme aucun fichier";
                }
                return {};
            });
        },
        [this, result] { listArrived(*result); });
}

void UpdateRun::listArrived(const TransferResult& result) {
    if (!result.ok) {
        outcome_.listFailed = true;
        outcome_.listError = result.error;
        emit finished(outcome_);
        return;
    }
    if (setup_.listOnly) {
        emit finished(outcome_);
        return;
    }
    const UpdateList list = parseUpdateList(readFileBytes(setup_.listFile).value_or(""));
    const auto localDate = [this](const std::string& name) { return localCopyDate(setup_.destination / name); };
    const UpdatePlan plan = setup_.decoder ? planDecoderUpdate(list, setup_.forceAll, localDate)
                                           : planUpdate(list, "QV", setup_.forceAll, localDate);
    plan_ = plan.downloads;
    outcome_.present = plan.present;
    downloadNext();
}

void UpdateRun::downloadNext() {
    if (stopRequested_ && next_ < plan_.size()) {
        outcome_.stopped = true;
        next_ = plan_.size();
    }
    if (next_ >= plan_.size()) {
        unpackAll();
        return;
    }
    const UpdateEntry& entry = plan_[next_];
    const bool program = setup_.decoder || entry.softwarePackage;
    // A program without digest waits beside its place, under a temporary name that a later
    // start-up sweeps away, until the user has seen it.
    const bool waitsForUser = program && entry.sha256.empty();
    const std::filesystem::path final = setup_.destination / entry.name;
    staging_ = waitsForUser ? setup_.destination / ("." + entry.name + ".tmpverify") : std::filesystem::path();
    TransferRequest request = setup_.transfer;
    request.url = setup_.siteFolder + entry.name;
    auto result = std::make_shared<TransferResult>();
    const std::filesystem::path target = waitsForUser ? staging_ : final;
    inWorker(
        [request, target, entry, program, result] {
            *result = downloadFile(request, target, [&entry, program](const std::filesystem::path& temporary) -> std::string {
                if (looksLikeWebPage(headOf(temporary))) {
                    return "le site a répondu par une page web";
                }
                if (decideInstall(entry, program, sha256Of(temporary)) == InstallDecision::Refuse) {
                    return "son empreinte SHA-256 ne correspond pas à la liste";
                }
                return {};
            });
        },
        [this, result] { fileArrived(*result); });
    emit progress(QStringLiteral("%1 : téléchargement (%2/%3)").arg(q(entry.name)).arg(next_ + 1).arg(plan_.size()));
}

void UpdateRun::fileArrived(const TransferResult& result) {
    const UpdateEntry& entry = plan_[next_];
    const std::filesystem::path final = setup_.destination / entry.name;
    bool accepted = result.ok;
    if (!result.ok) {
        outcome_.failures.push_back(entry.name + " : " + result.error);
    } else if (!staging_.empty()) {
        const QString question =
            QStringLiteral("Le programme « %1 » (%2 octets) a été téléchargé depuis %3.\n"
                           "La liste des mises à jour ne donne pas son empreinte SHA-256 : son contenu ne peut pas "
                           "être vérifié.\n\nL'installer quand même ?")
                .arg(q(entry.name))
                .arg(result.bytes)
                .arg(q(addressForMessages(setup_.siteFolder + entry.name)));
        std::error_code ec;
        accepted = ask_(question);
        if (accepted) {
            std::filesystem::rename(staging_, final, ec);
            accepted = !ec;
        }
        if (!accepted) {
            std::filesystem::remove(staging_, ec);
            outcome_.failures.push_back(entry.name + " : installation refusée");
        }
    }
    if (accepted) {
        ++outcome_.installed;
        emit progress(QStringLiteral("%1 fichier(s) installé(s)").arg(outcome_.installed));
        if (!setup_.decoder && entry.softwarePackage) {
            outcome_.softwarePackage = final;
        } else {
            toUnpack_.push_back(final);
        }
    }
    ++next_;
    downloadNext();
}

void UpdateRun::unpackAll() {
    if (toUnpack_.empty()) {
        emit finished(outcome_);
        return;
    }
    auto errors = std::make_shared<std::vector<std::string>>();
    const std::vector<std::filesystem::path> archives = toUnpack_;
    const std::filesystem::path destination = setup_.destination;
    inWorker(
        [archives, destination, errors] {
            for (const auto& archive : archives) {
                std::string error;
                if (!extractZipArchive(archive, destination, &error)) {
                    errors->push_back(error);
                }
            }
        },
        [this, errors] {
            outcome_.unpackErrors = *errors;
            emit finished(outcome_);
        });
}

} // namespace orb
