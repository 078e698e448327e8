#include "updates/ui/CompanyFtpAccess.h"

#include "common/DataFiles.h"
#include "platform/BackgroundWork.h"

#include <QScopeGuard>


namespace orb {

CompanyFtpAccess::CompanyFtpAccess(Settings& settings, Dialogs& dialogs, std::filesystem::path dataFolder)
    : settings_(settings), dialogs_(dialogs), dataFolder_(std::move(dataFolder)),
      secrets_(std::make_unique<MemorySecrets>()) {}

std::string CompanyFtpAccess::secretKey(const CompanyFtpAccount& account) const {
    return "ftp:" + account.user + "@" + account.host;
}

std::optional<CompanyFtpAccount> CompanyFtpAccess::account() {
    CompanyFtpAccount account = companyFtpSettings(settings_);
    if (account.host.empty() || abort_->load()) {
        return std::nullopt;
    }
    account.abort = abort_;
    // The keyring and the dialogs below wait in event loops of their own, where a timer may ask
    // for the account again: that call gets nothing rather than a second question.
    if (asking_) {
        return std::nullopt;
    }
    asking_ = true;
    const auto asked = qScopeGuard([this] { asking_ = false; });
    if (account.user.empty()) {
        account.clearAllowed = account.clearAllowed && clearAnswer_.value_or(false);
        return account; // anonymous: no secret to warn about, TLS unless the user already agreed
    }
    if (sessionKey_ != secretKey(account)) {
        sessionPassword_.reset(); // another server or account since
        sessionKey_ = secretKey(account);
    }
    if (!sessionPassword_ && keyringRefused_ != sessionKey_) {
        if (const Secrets::Entry kept = secrets_->read(secretKey(account)); kept.status == Secrets::Status::Found) {
            sessionPassword_ = kept.value;
        }
    }
    bool typedNow = false;
    if (!sessionPassword_ && mayAsk_) {
        const auto typed = dialogs_.passwordInput(
            QStringLiteral("Serveur FTP de la compagnie"),
            QStringLiteral("Mot de passe de %1 sur %2 :").arg(QString::fromStdString(account.user),
                                                               QString::fromStdString(account.host)));
        if (typed) {
            sessionPassword_ = typed->toStdString();
            typedNow = true;
        }
    }
    if (!sessionPassword_) {
        return std::nullopt;
    }
    account.password = *sessionPassword_;
    // A login in clear is asked once per session, when a login is about to go out (the start-up
    // too, with a kept password); without the user's yes the account goes out only over TLS.
    if (account.clearAllowed && !clearAnswer_) {
        clearAnswer_ = dialogs_.question(
            QStringLiteral("Serveur FTP de la compagnie"),
            QStringLiteral("Connexion sans chiffrement au serveur FTP de la compagnie (%1).\n\n"
                           "Le compte et le mot de passe passeront en clair sur le réseau : toute personne sur le "
                           "chemin pourra les lire.\n\nSe connecter quand même sans chiffrement pendant cette "
                           "session ?\n(Non : la connexion chiffrée est exigée.)")
                .arg(QString::fromStdString(account.host)));
    }
    // Without the user's yes this session, the account goes out only over TLS.
    account.clearAllowed = account.clearAllowed && clearAnswer_.value_or(false);
    if (typedNow) {
        learned(); // once every question is answered, so that what waited finds them answered
    }
    return account;
}

void CompanyFtpAccess::learned() {
    passwordRefused_ = false;
    if (!passwordLearnedOnce_ && passwordLearned_) {
        passwordLearnedOnce_ = true;
        passwordLearned_();
    }
}

void CompanyFtpAccess::loginRefused(const CompanyFtpAccount& used) {
    if (!sessionPassword_ || *sessionPassword_ != used.password || sessionKey_ != secretKey(used)) {
        return; // forgotten already, or another password was given since: that one is tried next
    }
    sessionPassword_.reset();
    keyringRefused_ = sessionKey_; // the keyring's password too, if it was that one
    passwordRefused_ = true;
    passwordLearnedOnce_ = false; // the next password learned runs the hook again
}

std::string CompanyFtpAccess::noAccountReason() const {
    if (!configured()) {
        return "serveur FTP non réglé";
    }
    return passwordRefused_ ? "mot de passe refusé" : "mot de passe non donné";
}

bool CompanyFtpAccess::storePassword(const std::string& password) {
    const CompanyFtpAccount account = companyFtpSettings(settings_);
    keyringRefused_.clear();
    if (password.empty()) {
        sessionPassword_.reset();
        return secrets_->remove(secretKey(account));
    }
    sessionPassword_ = password;
    sessionKey_ = secretKey(account);
    passwordRefused_ = false;
    const bool kept = secrets_->write(secretKey(account), password);
    if (mayAsk_) {
        learned();
    }
    return kept;
}

bool CompanyFtpAccess::configured() const { return !settings_.read("data", "FtpHote").empty(); }

void CompanyFtpAccess::abortTransfers() {
    abort_->store(true);
    for (const auto& weak : stops_) {
        if (const auto stop = weak.lock()) {
            stop->store(true);
        }
    }
    stops_.clear();
}

std::optional<BackgroundTransfer> CompanyFtpAccess::fetchScheduleInBackground(
    const std::filesystem::path& target, DownloadCheck check, QObject* context,
    std::function<void(const TransferResult&)> done) {
    std::optional<CompanyFtpAccount> account = this->account();
    if (!account) {
        TransferResult refused;
        refused.error = configured() ? "Mot de passe du serveur FTP de la compagnie non donné."
                                     : "Le serveur FTP de la compagnie n'est pas réglé (FtpHote).";
        done(refused);
        return std::nullopt;
    }
    // Its own stop flag, which the exit sets too.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto received = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::erase_if(stops_, [](const auto& weak) { return weak.expired(); });
    stops_.push_back(stop);
    account->abort = stop;
    account->received = received;
    auto result = std::make_shared<TransferResult>();
    auto* work = new BackgroundWork(context);
    work->start([account = *account, target, check = std::move(check),
                 result] { *result = downloadSchedule(account, target, check); },
                [this, work, result, used = *account, done = std::move(done)] {
                    if (accountRefused(*result)) {
                        loginRefused(used);
                    }
                    work->deleteLater();
                    done(*result);
                });
    return BackgroundTransfer{stop, received};
}

void CompanyFtpAccess::probeInBackground(long connectTimeoutS, QObject* context,
                                         std::function<void(ProbeAnswer)> done) {
    std::optional<CompanyFtpAccount> account = this->account();
    if (!account) {
        done({false, configured() && !abort_->load(), noAccountReason()});
        return;
    }
    probeInBackground(*account, connectTimeoutS, context, std::move(done));
}

void CompanyFtpAccess::probeInBackground(CompanyFtpAccount account, long connectTimeoutS, QObject* context,
                                         std::function<void(ProbeAnswer)> done) {
    account.connectTimeoutS = connectTimeoutS;
    account.lowSpeedTimeS = connectTimeoutS;
    auto result = std::make_shared<TransferResult>();
    auto answered = std::make_shared<bool>(false);
    auto took = std::make_shared<std::chrono::duration<double>>();
    auto* work = new BackgroundWork(context);
    work->start(
        [account, result, answered, took] {
            const auto start = std::chrono::steady_clock::now();
            *answered = testCompanyConnection(account, result.get());
            *took = std::chrono::steady_clock::now() - start;
        },
        [this, work, result, answered, took, used = account, done = std::move(done)] {
            const bool refused = accountRefused(*result);
            if (refused) {
                loginRefused(used);
            }
            work->deleteLater();
            done({*answered, refused, *answered ? std::string() : probeFailureReason(*result), *took});
        });
}

void CompanyFtpAccess::fetchRoleFileInBackground(QObject* context,
                                                 std::function<void(std::optional<std::string>)> done) {
    // The file is read in memory; a copy left in the data folder by an earlier version goes unread.
    if (const auto stale = resolveDataFile(dataFolder_, "AutorUsers")) {
        std::error_code ignored;
        std::filesystem::remove(*stale, ignored);
    }
    const std::optional<CompanyFtpAccount> account = this->account();
    if (!account) {
        done(std::nullopt);
        return;
    }
    auto result = std::make_shared<TransferResult>();
    auto text = std::make_shared<std::optional<std::string>>();
    auto* work = new BackgroundWork(context);
    work->start([account = *account, result, text] { *text = orb::fetchRoleFile(account, result.get()); },
                [this, work, result, text, used = *account, done = std::move(done)] {
                    if (accountRefused(*result)) {
                        loginRefused(used);
                    }
                    work->deleteLater();
                    done(*text);
                });
}

} // namespace orb
