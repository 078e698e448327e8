#pragma once
// The three files fetched from the airline's FTP server: the flight schedule, the probe marker
// whose arrival tells that the company network answers, and the user-role file. Every call opens
// its own connection (passive mode) and keeps nothing. TLS is required before the account is
// sent unless the user allows clear FTP; even then TLS is tried first.
#include "common/Settings.h"
#include "platform/Transfers.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orb {

// Settings key (section "data"): "1" when the user allows clear FTP (a server without TLS).
inline constexpr const char* kClearFtpKey = "FtpSansChiffrement";

struct CompanyFtpAccount {
    std::string host; // empty: no server configured
    int port = 21;
    std::string user;
    std::string password; // in memory only
    bool clearAllowed = false;
    long connectTimeoutS = 15;
    long lowSpeedTimeS = 30;
    long totalTimeoutS = 60; // the probe's is shorter
    std::shared_ptr<const std::atomic<bool>> abort = {};
    std::shared_ptr<std::atomic<std::uint64_t>> received = {}; // bytes so far, for a progress
    std::filesystem::path trustedAuthorities = {}; // as TransferRequest's (a test's own); empty: the system's
};

// Size caps of the small files: the probe marker and the user-role file.
inline constexpr std::uint64_t kProbeMarkerMaxBytes = 64u << 10;
inline constexpr std::uint64_t kRoleFileMaxBytes = 1u << 20;
// Time allowed for the probe, all of it.
inline constexpr long kProbeTotalTimeoutS = 10;

// Host ("FtpHote"), port ("FtpPort", 21 when absent or not 1..65535), user ("FtpUtilisateur") and
// the clear-FTP permission ("FtpSansChiffrement" = "1") of section "data"; no password. No file of
// the data folder has a say in it.
CompanyFtpAccount companyFtpSettings(const Settings& settings);

enum class CompanyFile { Schedule, ProbeMarker, RoleFile };

// The file's address on the server: "ftp://host:port/%2F<folder>/<file>" (absolute folders).
std::string companyFileUrl(const CompanyFtpAccount& account, CompanyFile file);

// The schedule "PC-EXPORT-Brevanta-PRD" of "/Quelt-Ssim" into `target`, replaced only when the
// whole file arrived and `check` accepted it; a missing folder or file writes nothing. Its total
// time grows with its announced size.
TransferResult downloadSchedule(const CompanyFtpAccount& account, const std::filesystem::path& target,
                                const DownloadCheck& check = {});

// The probe: true when "/Quelt-Ssim/MajSuiteDravik/Yes.txt" could be fetched (into memory; its
// content is not read) within kProbeTotalTimeoutS at most. False at once without a configured
// host; `result` (when given) says why.
bool testCompanyConnection(const CompanyFtpAccount& account, TransferResult* result = nullptr);

// The user-role file "/Quelt-Ssim/MajSuiteDravik/AutorUsers", in memory; nothing on failure, and
// `result` (when given) says why.
std::optional<std::string> fetchRoleFile(const CompanyFtpAccount& account, TransferResult* result = nullptr);

// The short reason of a failed probe, for the timed probe's caption: "mot de passe refusé",
// "serveur occupé", "délai dépassé", "le serveur refuse le chiffrement" (no TLS where it is
// required, or a failed TLS handshake), "certificat du serveur refusé" (a certificate the program
// does not trust), or "serveur injoignable" for anything else.
std::string probeFailureReason(const TransferResult& result);

} // namespace orb
