#pragma once
// The three files fetched from the airline's FTP server: the flight schedule, the probe marker
// whose arrival tells that the company network answers, and the user-role file. Every call opens
// its own connection (passive mode) and keeps nothing. TLS is required before the account is
// sent unless the data folder holds the marker file that allows clear FTP.
#include "common/Settings.h"
#include "platform/Transfers.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orb {

// Present in the data folder: clear FTP allowed (a server without TLS).
inline constexpr const char* kClearFtpMarker = "FtpSansChiffrement";

struct CompanyFtpAccount {
    std::string host; // empty: no server configured
    int port = 21;
    std::string user;
    std::string password; // in memory only
    bool clearAllowed = false;
    long connectTimeoutS = 15;
    long lowSpeedTimeS = 30;
};

// Host ("FtpHote"), port ("FtpPort", 21 when absent or not 1..65535) and user ("FtpUtilisateur")
// of section "data", and the clear-FTP marker of `dataFolder`; no password.
CompanyFtpAccount companyFtpSettings(const Settings& settings, const std::filesystem::path& dataFolder);

enum class CompanyFile { Schedule, ProbeMarker, RoleFile };

// The file's address on the server: "ftp://host:port/%2F<folder>/<file>" (absolute folders).
std::string companyFileUrl(const CompanyFtpAccount& account, CompanyFile file);

// The schedule "PC-EXPORT-Brevanta-PRD" of "/Quelt-Ssim" into `target`, replaced only when the
// whole file arrived and `check` accepted it; a missing folder or file writes nothing.
TransferResult downloadSchedule(const CompanyFtpAccount& account, const std::filesystem::path& target,
                                const DownloadCheck& check = {});

// The probe: true when "/Quelt-Ssim/MajSuiteDravik/Yes.txt" could be fetched (into memory; its
// content is not read). False at once without a configured host; `result` (when given) says why.
bool testCompanyConnection(const CompanyFtpAccount& account, TransferResult* result = nullptr);

// The user-role file "/Quelt-Ssim/MajSuiteDravik/AutorUsers", in memory; nothing on failure, and
// `result` (when given) says why.
std::optional<std::string> fetchRoleFile(const CompanyFtpAccount& account, TransferResult* result = nullptr);

} // namespace orb
