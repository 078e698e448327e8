/*
 * Fetches fixed files from the company's FTP server, the schedule to disk and the other two into
 * memory. Settings become an account, to which the caller adds the password; each download checks
 * the host, builds a TransferRequest from the account and the wanted file, and hands it to the
 * transfer functions. A host that fails the check ends the call before a request is built.
 * Failures come back in a TransferResult, which probeFailureReason reduces to a short caption.
 */
#include "platform/CompanyFtp.h"


#include <algorithm>
#include <charconv>

namespace orb {
namespace {

struct RemoteFile {
    const char* folder;
    const char* name;
};

RemoteFile remoteFile(CompanyFile file) {
    switch (file) {
    case CompanyFile::Schedule: return {"/Quelt-Ssim", "PC-EXPORT-Brevanta-PRD"};
    case CompanyFile::ProbeMarker: return {"/Quelt-Ssim/MajSuiteDravik", "Yes.txt"};
    case CompanyFile::RoleFile: return {"/Quelt-Ssim/MajSuiteDravik", "AutorUsers"};
    }
    return {"", ""};
}

TransferRequest requestFor(const CompanyFtpAccount& account, CompanyFile file) {
    TransferRequest request;
    request.url = companyFileUrl(account, file);
    request.user = account.user;
    request.password = account.password;
    request.requireTls = !account.clearAllowed;
    request.connectTimeoutS = account.connectTimeoutS;
    request.lowSpeedTimeS = account.lowSpeedTimeS;
    request.totalTimeoutS = account.totalTimeoutS;
    request.abort = account.abort;
    request.received = account.received;
    request.trustedAuthorities = account.trustedAuthorities;
    switch (file) {
    case CompanyFile::Schedule:
        request.maxBytes = 64ull << 20;
        request.secondsPerMegabyte = 50;
        break;
    case CompanyFile::ProbeMarker:
        request.maxBytes = kProbeMarkerMaxBytes;
        // The cap only ever shortens: a configured 60 s becomes 10, while 5 stays 5.
        request.totalTimeoutS = std::min(request.totalTimeoutS, kProbeTotalTimeoutS);
        break;
    case CompanyFile::RoleFile: request.maxBytes = kRoleFileMaxBytes; break;
    }
    return request;
}

TransferResult notConfigured(const std::string& host) {
    TransferResult result;
    result.error = host.empty()
                       ? "Le serveur FTP de la compagnie n'est pas réglé (FtpHote) : rien n'a été téléchargé."
                       : "Le nom du serveur FTP de la compagnie (FtpHote) n'est pas valable : rien n'a été téléchargé.";
    return result;
}

// A host name or address only: nothing that could change the address around it.
bool plainHost(const std::string& host) {
    // companyFileUrl pastes the host in unescaped, so a '/', ':' or '@' would shift the path, port
    // or user around it. IPv6 literals such as "::1" are refused too, and an empty host passes the
    // loop but fails the final test.
    for (const char c : host) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '-' || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return !host.empty();
}

} // namespace

CompanyFtpAccount companyFtpSettings(const Settings& settings) {
    CompanyFtpAccount account;
    account.host = settings.read("data", "FtpHote");
    account.user = settings.read("data", "FtpUtilisateur");
    const std::string port = settings.read("data", "FtpPort");
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be one number in range: "2121" is taken, while "21x" stops early,
    // "70000" is too large and an empty text is an error, and these three leave port 21.
    if (error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535) {
        account.port = value;
    }
    account.clearAllowed = settings.read("data", kClearFtpKey) == "1";
    // applyTimeoutSettings fills a TransferRequest, so the values pass through a temporary one;
    // whatever it leaves untouched keeps that type's defaults, not the account's 15, 30 and 60.
    TransferRequest timeouts;
    applyTimeoutSettings(settings, timeouts);
    account.connectTimeoutS = timeouts.connectTimeoutS;
    account.lowSpeedTimeS = timeouts.lowSpeedTimeS;
    account.totalTimeoutS = timeouts.totalTimeoutS;
    return account;
}

std::string companyFileUrl(const CompanyFtpAccount& account, CompanyFile file) {
    const RemoteFile remote = remoteFile(file);
    return "ftp://" + account.host + ":" + std::to_string(account.port) + "/%2F" + (remote.folder + 1) + "/" +
           remote.name;
}

TransferResult downloadSchedule(const CompanyFtpAccount& account, const std::filesystem::path& target,
                                const DownloadCheck& check) {
    if (!plainHost(account.host)) {
        return notConfigured(account.host);
    }
    return downloadFile(requestFor(account, CompanyFile::Schedule), target, check);
}

bool testCompanyConnection(const CompanyFtpAccount& account, TransferResult* result) {
    TransferResult local;
    TransferResult& outcome = result ? *result : local;
    if (!plainHost(account.host)) {
        outcome = notConfigured(account.host);
        return false;
    }
    std::string ignored;
    outcome = downloadText(requestFor(account, CompanyFile::ProbeMarker), ignored);
    return outcome.ok;
}

std::optional<std::string> fetchRoleFile(const CompanyFtpAccount& account, TransferResult* result) {
    TransferResult local;
    TransferResult& outcome = result ? *result : local;
    if (!plainHost(account.host)) {
        outcome = notConfigured(account.host);
        return std::nullopt;
    }
    std::string text;
    outcome = downloadText(requestFor(account, CompanyFile::RoleFile), text);
    // Text received before a failure is dropped. A success returns the text even when it is empty,
    // which the caller can tell from nullopt.
    if (!outcome.ok) {
        return std::nullopt;
    }
    return text;
}

std::string probeFailureReason(const TransferResult& result) {
    if (accountRefused(result)) {
        return "mot de passe refusé";
    }
    if (timedOut(result)) {
        return "délai dépassé";
    }
    if (encryptionRefused(result)) {
        return "le serveur refuse le chiffrement";
    }
    if (certificateRefused(result)) {
        return "certificat du serveur refusé";
    }
    // A server that is up but turns the session away (421 "too many connections", or a reply
    // that is not a greeting) before the account is sent.
    for (const char* busy : {"serveur occupé", "réponse inattendue"}) {
        // This matches words inside the French error text, so rewording those messages where they
        // are written would turn this caption into "serveur injoignable".
        if (result.error.find(busy) != std::string::npos) {
            return "serveur occupé";
        }
    }
    return "serveur injoignable";
}

} // namespace orb
