/*
 * Turns the keyring's asynchronous jobs into blocking calls. Each operation builds its own job on
 * the stack, sets the key, waits in runToEnd and translates the job's error, so nothing is kept
 * between calls.
 */
#include "platform/Secrets.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace orb {
namespace {

constexpr auto kService = "Orbelins";

// Runs a keyring job to its end; the job's error tells the outcome.
void runToEnd(QKeychain::Job& job) {
    // Jobs delete themselves once finished by default; these live on the stack and their error is
    // read afterwards.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Clicks and keys are held back during the wait, so they cannot start a second call inside
    // this one; timers and other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

class DesktopKeyring final : public Secrets {
  public:
    Entry read(const std::string& key) override {
        QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
        job.setKey(QString::fromStdString(key));
        runToEnd(job);
        switch (job.error()) {
        case QKeychain::NoError: return {Status::Found, job.textData().toStdString()};
        case QKeychain::EntryNotFound: return {Status::Missing, {}};
        // Any other error, a refusal included, stays distinct from a missing entry.
        default: return {Status::Unavailable, {}};
        }
    }
    bool write(const std::string& key, const std::string& value) override {
        QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
        job.setKey(QString::fromStdString(key));
        job.setTextData(QString::fromStdString(value));
        runToEnd(job);
        return job.error() == QKeychain::NoError;
    }
    bool remove(const std::string& key) override {
        QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
        job.setKey(QString::fromStdString(key));
        runToEnd(job);
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }
};

} // namespace

std::unique_ptr<Secrets> desktopKeyring() { return std::make_unique<DesktopKeyring>(); }

} // namespace orb
