#pragma once
// Downloading one file over HTTP(S) or FTP(S) with libcurl: into a temporary file beside the
// target, renamed over it only when it arrived whole and the caller accepted it. A failure leaves
// the target as it was and says why, in French, without the account or password.
#include "common/Settings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace orb {

struct TransferRequest {
    std::string url;      // http://, https://, ftp:// or ftps://; no account inside
    std::string user = {};     // empty: anonymous
    std::string password = {}; // kept in memory by the caller, never written anywhere
    bool requireTls = false;   // ftp://: TLS required before the account is sent (ftps:// always)
    long connectTimeoutS = 15;
    long lowSpeedTimeS = 30;          // a transfer slower than 1 byte/s for this long stops
    std::uint64_t maxBytes = 256ull << 20;
};

struct TransferResult {
    bool ok = false;
    std::string error; // French, empty when ok
    std::uint64_t bytes = 0;
};

// Checks the downloaded temporary file before it replaces the target; returns an error text, or
// an empty text to accept it.
using DownloadCheck = std::function<std::string(const std::filesystem::path& temporary)>;

// Downloads `request.url` to `target`. An HTTP status other than 2xx, a body shorter or longer
// than the announced length, a body past maxBytes, a timeout or a refused check fail without
// touching `target`.
TransferResult downloadFile(const TransferRequest& request, const std::filesystem::path& target,
                            const DownloadCheck& check = {});

// Downloads `request.url` into `text` (the same checks, nothing on disk); `text` is left as it
// was on failure.
TransferResult downloadText(const TransferRequest& request, std::string& text);

// The connect and low-speed timeouts, in seconds, of section "data": "DelaiConnexion" (15 when
// absent) and "DelaiLenteur" (30 when absent); a value that is not a whole number from 1 to 600
// keeps its default.
void applyTimeoutSettings(const Settings& settings, TransferRequest& request);

// The server refused the account or its password.
bool accountRefused(const TransferResult& result);

// The address without any account or password it may hold, for messages.
std::string addressForMessages(const std::string& url);

} // namespace orb
