#pragma once
// Downloading one file over HTTP(S) or FTP(S) with libcurl, loaded at the first transfer: into a
// temporary file beside the target, renamed over it only when it arrived whole and the caller
// accepted it. A failure leaves the target as it was and says why, in French, without the account
// or password.
#include "common/Settings.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace orb {

struct TransferRequest {
    std::string url;           // http://, https://, ftp:// or ftps:// (any letter case); no account inside
    std::string user = {};     // empty: anonymous
    std::string password = {}; // kept in memory by the caller, never written anywhere
    // ftp://: TLS required before the account is sent (ftps:// always). Otherwise TLS is still
    // tried first, and the account goes in clear only to a server that offers none.
    bool requireTls = false;
    long connectTimeoutS = 15;
    // A transfer slower than `lowSpeedBytesPerS` on average over this many seconds stops.
    long lowSpeedTimeS = 30;
    long lowSpeedBytesPerS = 1024;
    // The whole transfer, connection and redirects included, ends after this many seconds, plus
    // `secondsPerMegabyte` for every megabyte the server announces (files scaled by size), but
    // never later than `maxTotalTimeoutS`: an announced size is only the server's word.
    long totalTimeoutS = 60;
    long secondsPerMegabyte = 0;
    long maxTotalTimeoutS = 900;
    std::uint64_t maxBytes = 256ull << 20;
    bool allowPlainHttp = false; // http:// refused unless the user's setting allows it
    // Set from any thread (the stop click, the exit): the transfer ends at once.
    std::shared_ptr<const std::atomic<bool>> abort = {};
    // When set, the bytes received so far, for a progress shown while the transfer runs.
    std::shared_ptr<std::atomic<std::uint64_t>> received = {};
    // The certificate authorities to trust instead of the system's (a test's own): the server's
    // certificate and name are checked all the same. Empty: the system's.
    std::filesystem::path trustedAuthorities = {};
    // The libcurl to load at the first transfer, by its file name; empty: the system's
    // libcurl.so.4 (a test names one that is absent).
    std::string curlLibrary = {};
};

struct TransferResult {
    bool ok = false;
    std::string error; // French, empty when ok
    std::uint64_t bytes = 0;
};

// A transfer under way off the user-interface thread: its stop flag (set: the transfer ends at
// once) and the bytes received so far.
struct BackgroundTransfer {
    std::shared_ptr<std::atomic<bool>> stop;
    std::shared_ptr<const std::atomic<std::uint64_t>> received;
};

// Checks the downloaded temporary file before it replaces the target; returns an error text, or
// an empty text to accept it.
using DownloadCheck = std::function<std::string(const std::filesystem::path& temporary)>;

// Downloads `request.url` to `target`. An HTTP status other than 2xx, a body shorter or longer
// than the announced length, a body past maxBytes, a timeout, an abort or a refused check fail
// without touching `target`. A redirect is followed only to https:// on the same host, at most
// five times.
TransferResult downloadFile(const TransferRequest& request, const std::filesystem::path& target,
                            const DownloadCheck& check = {});

// The exit, once it has aborted every transfer: removes the temporary files of the downloads still
// under way, whose threads it does not wait for (each would remove its own, but the program may
// end first). A download whose file is removed meanwhile fails and leaves its target as it was.
void removeTransferTemporaries();

// Downloads `request.url` into `text` (the same checks, nothing on disk); `text` is left as it
// was on failure.
TransferResult downloadText(const TransferRequest& request, std::string& text);

// The connect, low-speed and total timeouts, in seconds, of section "data": "DelaiConnexion" (15
// when absent), "DelaiLenteur" (30 when absent) and "DelaiTotal" (the request's own when absent,
// and never longer than it); a value that is not a whole number from 1 to 600 is ignored.
void applyTimeoutSettings(const Settings& settings, TransferRequest& request);

// The seconds a transfer of `request` may last when the server announces `announcedBytes` (0:
// nothing announced): totalTimeoutS plus secondsPerMegabyte per whole megabyte, at most
// maxTotalTimeoutS (or totalTimeoutS when that is longer).
long transferTimeLimitS(const TransferRequest& request, std::uint64_t announcedBytes);

// The server refused the account or its password.
bool accountRefused(const TransferResult& result);
// The transfer ran out of time (connection, slowness or total).
bool timedOut(const TransferResult& result);
// The server answered but the encrypted connection did not come about: it refused to start TLS
// (an error answer to AUTH TLS) or the TLS handshake failed.
bool encryptionRefused(const TransferResult& result);
// The server's certificate was not trusted (not signed by a trusted authority, expired, or for
// another name): the program refused the encrypted connection.
bool certificateRefused(const TransferResult& result);
// The transfer was stopped through its abort flag.
bool aborted(const TransferResult& result);

// `url` with its scheme in lower case ("HTTPS://Host/x" gives "https://Host/x"): addresses are
// checked by their scheme whatever its letter case.
std::string withLowerCaseScheme(std::string url);

// The address without any account or password it may hold, for messages.
std::string addressForMessages(const std::string& url);

} // namespace orb
