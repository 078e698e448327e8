#pragma once
// One run of a web update: the update list downloaded and checked, the files it plans downloaded
// one by one off the user-interface thread. Each archive is checked and unpacked before it
// replaces the kept copy, so a file counts as installed only once its content is in place;
// programs are installed only when their digest matches or the user agreed. Every failure is
// counted with its reason, and the list is kept as MAJ.TXT only when every file it planned was
// installed; its refused lines are told apart and do not count.
// A stop ends the transfer under way at once; the run never waits on a transfer when it ends.
#include "platform/BackgroundWork.h"
#include "platform/Transfers.h"
#include "platform/ZipArchive.h"
#include "updates/UpdateList.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orb {

// What an archive of the update (and every archive the program unpacks into its data folder) may
// write: never one of the program's own switches or state files, nor a file of the archive's own
// name, which the archive kept under that name would replace at once (the unpacked text would be
// gone, the archive's bytes left in its place).
UnzipLimits updateUnzipLimits(const std::string& archiveName);

struct UpdateRunSetup {
    std::string siteFolder;              // the site's folder address, ending with "/"
    std::filesystem::path listFile;      // where the list is kept (MAJ.TXT of the data folder)
    std::filesystem::path destination;   // where the files go and are unpacked
    bool decoder = false;                // the decoder's "QW" entries, else this program's "QV"
    bool forceAll = false;               // "Reset": every entry again
    bool listOnly = false;               // the update test: the list alone, nothing downloaded or kept
    TransferRequest transfer;            // timeouts; the address, caps and abort flag are set per transfer
};

struct UpdateRunOutcome {
    bool listFailed = false;             // the list could not be had: nothing else was done
    std::string listError;
    std::string listText;                // the list as received
    int installed = 0;                   // files downloaded, checked and unpacked
    int present = 0;                     // entries whose local copy was there
    bool stopped = false;
    bool listKept = false;               // the list replaced MAJ.TXT (everything was installed)
    std::filesystem::path softwarePackage; // the last program package accepted, for the shutdown
    // One per file of the plan not installed (download, check or unpacking failed, or installation
    // refused by the user): "<file> : <reason>", then what became of the copy in place.
    std::vector<std::string> failures;
    // One per line of the list that was left out (unreadable, or naming a file the program keeps
    // for itself): nothing was downloaded for it. Told, but neither a failure of the run nor a
    // reason to keep the old MAJ.TXT: the site's list is at fault, not the folder.
    std::vector<std::string> refusedLines;
};

class UpdateRun : public QObject {
    Q_OBJECT
public:
    // `ask` puts a Yes/No question to the user (true for Yes).
    UpdateRun(UpdateRunSetup setup, std::function<bool(const QString&)> ask, QObject* parent = nullptr);
    // Stops a transfer under way and returns at once: the transfer ends on its own thread.
    ~UpdateRun() override;

    void start();
    // The transfer under way ends at once and nothing further is downloaded.
    void stop();

    // Size caps and time allowed for the list and for the files.
    static constexpr std::uint64_t kListMaxBytes = 1ull << 20;
    static constexpr std::uint64_t kFileMaxBytes = 256ull << 20;
    static constexpr long kFileSecondsPerMegabyte = 50; // about 20 kB/s at the least

signals:
    void progress(const QString& statusLine);
    // A program package was accepted and put in place (its path): handed over at once, so that a
    // run cut short by the exit still offers it.
    void programAccepted(const QString& package);
    void finished(const orb::UpdateRunOutcome& outcome);

private:
    void listArrived(const TransferResult& result, const std::string& text);
    void downloadNext();
    void fileArrived(const TransferResult& result);
    void installAccepted(const UpdateEntry& entry);
    // Counts `entry` as not installed for `why`, with what became of the copy in place.
    void notInstalled(const UpdateEntry& entry, std::string why);
    void finish();

    UpdateRunSetup setup_;
    std::function<bool(const QString&)> ask_;
    UpdateRunOutcome outcome_;
    std::vector<UpdateEntry> plan_;
    std::size_t next_ = 0;
    std::filesystem::path staging_;      // a program without digest, waiting for the user's answer
    std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
    BackgroundWork worker_; // one step at a time; the thread never touches this object
};

} // namespace orb
