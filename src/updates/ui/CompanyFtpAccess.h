#pragma once
// The company FTP account of this run: host, port and user from the settings, the password from
// the keyring, or asked once and kept in memory for the session when the keyring has none or no
// keyring service answers. The password is never written to a file, a setting or a message.
// A login in clear (a server without TLS) goes out only when the user's setting allows it and the
// user said yes to a plain warning, once per session; otherwise TLS is required.
#include "common/Settings.h"
#include "platform/CompanyFtp.h"
#include "platform/Dialogs.h"
#include "platform/Secrets.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace orb {


class CompanyFtpAccess {
  public:
    // Starts with secrets kept in memory; the program hands over the desktop keyring.
    CompanyFtpAccess(Settings& settings, Dialogs& dialogs, std::filesystem::path dataFolder);

    void setSecrets(std::unique_ptr<Secrets> secrets) { secrets_ = std::move(secrets); }
    // Until this is called (the start-up), the password is never asked.
    void allowAsking() { mayAsk_ = true; }

    // The account with its password; nothing when no server is configured, or when the password
    // is unknown and cannot or may not be asked (Cancel, the start-up). Clear FTP is kept only
    // when the setting allows it and the user agreed this session (asked here the first time).
    std::optional<CompanyFtpAccount> account();

    // Called when a password becomes known after the start-up (typed when asked, or given in the
    // preferences): what waited for it can run again. Once, and once more after each refusal of
    // the server (a wrong password typed first, the right one then).
    void setPasswordLearned(std::function<void()> learned) { passwordLearned_ = std::move(learned); }

    // The exit: every transfer under way ends at once, and none starts after.
    void abortTransfers();

    // The server refused `used`: when it is still the password kept for the session, that one is
    // forgotten and the keyring's is not used again this session, so the next command asks (the
    // keyring's entry stays until the preferences change it). A password given since is kept.
    void loginRefused(const CompanyFtpAccount& used);
    // Why account() gave nothing: "serveur FTP non réglé", "mot de passe refusé" (the last login
    // was refused and no other password was given since) or "mot de passe non donné".
    std::string noAccountReason() const;

    // The preferences' password: into the keyring, else kept for the session; an empty text
    // removes it. False when no keyring took it.
    bool storePassword(const std::string& password);

    // A server is set in the settings (FtpHote).
    bool configured() const;

    // TelechargeSSIM off the user-interface thread, the window free meanwhile: the schedule into
    // `target` (replaced only when whole and accepted by `check`); a refused account forgets the
    // session's password. `done` runs on `context`'s thread with the result, and never once
    // `context` is gone. The account is taken (and the password or the clear login asked) before
    // it starts; without one `done` runs at once and nothing is returned.
    std::optional<BackgroundTransfer> fetchScheduleInBackground(const std::filesystem::path& target, DownloadCheck check,
                                                                QObject* context,
                                                                std::function<void(const TransferResult&)> done);
    // TelechargeAutorUsers off the user-interface thread: `done` gets the user-role file's text,
    // in memory, or nothing on any failure, on `context`'s thread and never once `context` is
    // gone; at once without a configured server or a known password. The exit ends it at once.
    void fetchRoleFileInBackground(QObject* context, std::function<void(std::optional<std::string>)> done);

    // The probe's answer, and whether it failed only for want of a password (none known, or the
    // one tried refused): a password learned later may give another answer. When it failed, `why`
    // tells the short reason (probeFailureReason).
    struct ProbeAnswer {
        bool answered = false;
        bool wantsPassword = false;
        std::string why = {};
        std::chrono::duration<double> took = {}; // the probe's own time, on the steady clock
    };
    // TestConnexionFTP off the user-interface thread, the window in use meanwhile (the exit ends
    // it at once): `done` gets the answer on `context`'s thread (never once `context` is gone), at
    // once without a configured server or a known password.
    void probeInBackground(long connectTimeoutS, QObject* context, std::function<void(ProbeAnswer)> done);
    // The same with an account already taken (account(), so that a password asked is not timed).
    void probeInBackground(CompanyFtpAccount account, long connectTimeoutS, QObject* context,
                           std::function<void(ProbeAnswer)> done);
    // The exit ended the transfers (abortTransfers): what they hand back is no answer.
    bool transfersAborted() const { return abort_->load(); }

  private:
    std::string secretKey(const CompanyFtpAccount& account) const;

    Settings& settings_;
    Dialogs& dialogs_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Secrets> secrets_;
    std::optional<std::string> sessionPassword_;
    std::string sessionKey_;     // the server and account the session's password belongs to
    std::string keyringRefused_; // the server refused the keyring's password for this account
    bool mayAsk_ = false;
    bool asking_ = false; // account() is waiting for the keyring or the user
    std::optional<bool> clearAnswer_; // the user's answer to the clear-login warning, this session
    std::function<void()> passwordLearned_;
    bool passwordLearnedOnce_ = false; // the hook ran for the password known now
    bool passwordRefused_ = false;
    void learned();
    std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::weak_ptr<std::atomic<bool>>> stops_; // of the background transfers
};

} // namespace orb
