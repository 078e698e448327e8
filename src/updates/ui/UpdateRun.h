#pragma once
// One run of a web update: the update list downloaded and checked, the files it plans downloaded
// one by one off the user-interface thread, programs installed only when their digest matches or
// the user agreed, then the archives unpacked. Progress is told through `progress`; the run can
// be stopped between two files. Old files stay when anything fails.
#include "platform/Transfers.h"
#include "updates/UpdateList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orb {

struct UpdateRunSetup {
    std::string siteFolder;              // the site's folder address, ending with "/"
    std::filesystem::path listFile;      // where the list is kept (MAJ.TXT of the data folder)
    std::filesystem::path destination;   // where the files go and are unpacked
    bool decoder = false;                // the decoder's "QW" entries, else this program's "QV"
    bool forceAll = false;               // "Reset": every entry again
    bool listOnly = false;               // the update test: the list alone, nothing downloaded
    TransferRequest transfer;            // timeouts and size cap; the address is set per file
};

struct UpdateRunOutcome {
    bool listFailed = false;             // the list could not be had: nothing else was done
    std::string listError;
    int installed = 0;                   // files downloaded and accepted
    int present = 0;                     // entries whose local copy was there
    bool stopped = false;
    std::filesystem::path softwarePackage; // the last program package accepted, for the shutdown
    std::vector<std::string> failures;   // downloads that failed or were refused, in French
    std::vector<std::string> unpackErrors;
};

class UpdateRun : public QObject {
    Q_OBJECT
public:
    // `ask` puts a Yes/No question to the user (true for Yes).
    UpdateRun(UpdateRunSetup setup, std::function<bool(const QString&)> ask, QObject* parent = nullptr);
    // Waits for a transfer under way, which its timeouts bound.
    ~UpdateRun() override;

    void start();
    // The run ends after the file being downloaded.
    void stop() { stopRequested_ = true; }

signals:
    void progress(const QString& statusLine);
    void finished(const orb::UpdateRunOutcome& outcome);

private:
    void listArrived(const TransferResult& result);
    void downloadNext();
    void fileArrived(const TransferResult& result);
    void unpackAll();
    // Runs `work` on a thread of its own, then `done` here.
    void inWorker(std::function<void()> work, std::function<void()> done);

    UpdateRunSetup setup_;
    std::function<bool(const QString&)> ask_;
    UpdateRunOutcome outcome_;
    std::vector<UpdateEntry> plan_;
    std::size_t next_ = 0;
    std::filesystem::path staging_;      // a program without digest, waiting for the user's answer
    std::vector<std::filesystem::path> toUnpack_;
    QPointer<QThread> worker_;
    bool stopRequested_ = false;
};

} // namespace orb
