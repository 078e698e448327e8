/*
 * Fetches one address with libcurl into a file or a string and turns a failure into a French
 * sentence. Both downloads build a Sink and pass it to perform(), which checks the address and
 * runs performOnce() for each hop. During a hop libcurl calls back into writeBody(), keepReply()
 * and onProgress(), which share their findings with performOnce() through the Sink and the Watch.
 * The predicates such as timedOut() recognise a failure by its text, so a message and its
 * predicate must change together. Temporary files stay listed in one mutex-guarded set while their
 * download runs.
 */
#include "platform/Transfers.h"

#include "common/AtomicFile.h"
#include "platform/CurlLibrary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <system_error>

#include <unistd.h>

namespace orb {
namespace {

// Where the body goes: a file, or a text in memory when `file` is null.
struct Sink {
    std::FILE* file = nullptr;
    std::string* text = nullptr;
    // Counts the current hop only: resetSink() zeroes it, and performOnce() compares it with the
    // announced length.
    std::uint64_t bytes = 0;
    std::uint64_t maxBytes = 0;
    // This flag and the next two keep the cause of a stop in writeBody(), for which libcurl itself
    // reports just a general write error.
    bool tooLong = false;
    bool writeFailed = false;
    bool diskFull = false;
    std::string lastReply; // the server's last FTP reply line
};

// Keeps the last FTP reply line, to tell a busy server ("421") from one that does not answer.
size_t keepReply(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // libcurl does not end header data with a null, so the length is passed; at most 200 bytes are
    // kept.
    std::string line(data, std::min<size_t>(n, 200));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    // A line without a three-digit code, such as the inner text of a multi-line reply, leaves the
    // previous reply in place.
    if (line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
        std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2]))) {
        sink->lastReply = line;
    }
    // A count other than the one received would make libcurl abort, so a skipped line is reported
    // as consumed too.
    return n;
}

// What the progress callback watches: the abort flag and the total time allowed.
struct Watch {
    const TransferRequest* request = nullptr;
    const std::atomic<bool>* abort = nullptr;
    std::atomic<std::uint64_t>* received = nullptr;
    // Set once in perform(), before the first hop, so that a chain of redirects cannot restart the
    // clock.
    std::chrono::steady_clock::time_point start;
    bool aborted = false;
    bool outOfTime = false;
};

// libcurl calls this regularly, even while no data arrives, which is how an abort or the total
// time limit can end a stalled transfer. A non-zero return stops it.
int onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto* watch = static_cast<Watch*>(user);
    if (watch->received && downloadNow >= 0) {
        watch->received->store(static_cast<std::uint64_t>(downloadNow));
    }
    if (watch->abort && watch->abort->load()) {
        watch->aborted = true;
        return 1; // ends the transfer
    }
    // Worked out again at each call, because the total is 0 until the server's announcement is
    // known and the limit may grow then.
    const long allowed = transferTimeLimitS(
        *watch->request, downloadTotal > 0 ? static_cast<std::uint64_t>(downloadTotal) : 0);
    if (std::chrono::steady_clock::now() - watch->start > std::chrono::seconds(allowed)) {
        watch->outOfTime = true;
        return 1;
    }
    return 0;
}

// Empties what a redirect's answer wrote, before the next address is asked.
bool resetSink(Sink& sink) {
    sink.bytes = 0;
    if (sink.text) {
        sink.text->clear();
        return true;
    }
    // The order matters: flushing first sends the buffered bytes to the file so that the
    // truncation removes them too, and without the seek the next write would land at the old
    // offset, after a run of zeros.
    return std::fflush(sink.file) == 0 && ::ftruncate(::fileno(sink.file), 0) == 0 && std::fseek(sink.file, 0, SEEK_SET) == 0;
}

// The host of an address, lower-cased, without its port: what a redirect may not change.
std::string hostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    const std::size_t start = scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An IPv6 address has colons of its own, so its port is looked for after the bracket:
    // "[::1]:8443" gives "[::1]", and "Example.org:8080" ends as "example.org".
    const std::size_t port = host.starts_with("[") ? host.find(']') + 1 : host.find(':');
    if (port != std::string::npos && port <= host.size()) {
        host.resize(port);
    }
    for (char& c : host) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return host;
}

// Runs for each block received, those of a redirect's answer included. The limit is tested before
// writing, so an oversized block is dropped whole. Returning a count other than the one given
// makes libcurl stop.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->bytes + n > sink->maxBytes) {
        sink->tooLong = true;
        return 0; // aborts the transfer
    }
    if (!sink->file) {
        sink->text->append(data, n);
    } else if (std::fwrite(data, 1, n, sink->file) != n) {
        sink->writeFailed = true;
        // errno is read straight after the failed write, before another call can change it. A full
        // disk sets both flags, so callers test diskFull first to give the more precise reason.
        sink->diskFull = errno == ENOSPC;
        return 0;
    }
    sink->bytes += n;
    return n;
}

// The French reason of a failure libcurl reports; empty for a code without one (libcurl's own
// text then says why).
std::string curlFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "serveur introuvable";
    case CURLE_COULDNT_CONNECT: return "le serveur ne répond pas";
    case CURLE_OPERATION_TIMEDOUT: return "délai dépassé";
    case CURLE_WEIRD_SERVER_REPLY: return "réponse inattendue du serveur (serveur occupé ?)";
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY: return "transfert refusé par le serveur (serveur occupé ?)";
    case CURLE_FILESIZE_EXCEEDED: return "fichier plus long que prévu";
    case CURLE_TOO_MANY_REDIRECTS: return "trop de redirections";
    case CURLE_LOGIN_DENIED: return "compte ou mot de passe refusé";
    case CURLE_REMOTE_FILE_NOT_FOUND: return "fichier absent du serveur";
    case CURLE_REMOTE_ACCESS_DENIED: return "accès refusé par le serveur";
    case CURLE_PARTIAL_FILE: return "fichier reçu incomplet";
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return "connexion coupée par le serveur";
    case CURLE_UNSUPPORTED_PROTOCOL: return "adresse non prise en charge";
    case CURLE_USE_SSL_FAILED: return "le serveur ne propose pas de connexion chiffrée (TLS)";
    case CURLE_PEER_FAILED_VERIFICATION: return "certificat du serveur refusé";
    case CURLE_SSL_CONNECT_ERROR: return "connexion chiffrée impossible";
    default: return {};
    }
}

} // namespace

// performOnce() reports these two texts, and aborted() and timedOut() search for them.
constexpr const char* kAborted = "transfert arrêté";
constexpr const char* kTotalTimeout = "délai total dépassé";

// A result carries no error code, so the cause is found again by searching the sentence failure()
// built for the text curlFailure() gives for that code.
bool accountRefused(const TransferResult& result) {
    return !result.ok && result.error.find(curlFailure(CURLE_LOGIN_DENIED)) != std::string::npos;
}

// Two clocks can run out: libcurl's own, for the connection and for slowness, and the total one
// that onProgress() keeps.
bool timedOut(const TransferResult& result) {
    return !result.ok && (result.error.find(curlFailure(CURLE_OPERATION_TIMEDOUT)) != std::string::npos ||
                          result.error.find(kTotalTimeout) != std::string::npos);
}

bool encryptionRefused(const TransferResult& result) {
    return !result.ok && (result.error.find(curlFailure(CURLE_USE_SSL_FAILED)) != std::string::npos ||
                          result.error.find(curlFailure(CURLE_SSL_CONNECT_ERROR)) != std::string::npos);
}

bool certificateRefused(const TransferResult& result) {
    return !result.ok && result.error.find(curlFailure(CURLE_PEER_FAILED_VERIFICATION)) != std::string::npos;
}

std::string withLowerCaseScheme(std::string url) {
    const std::size_t end = url.find("://");
    if (end == std::string::npos || !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(end),
                                                 [](unsigned char c) { return std::isalpha(c) != 0; })) {
        return url;
    }
    std::transform(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(end), url.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return url;
}

bool aborted(const TransferResult& result) { return !result.ok && result.error.find(kAborted) != std::string::npos; }

std::string addressForMessages(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return url;
    }
    const std::size_t hostStart = scheme + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    const std::size_t at = url.rfind('@', pathStart == std::string::npos ? url.size() : pathStart);
    if (at == std::string::npos || at < hostStart) {
        return url;
    }
    return url.substr(0, hostStart) + url.substr(at + 1);
}

namespace {

// One request to `url` into `sink`: the French reason of a failure (empty when the body arrived
// whole), or the address a redirect names in `redirect`.
std::string performOnce(const TransferRequest& request, const std::string& url, Sink& sink, Watch& watch,
                        std::string& redirect) {
    // These prefix tests count on perform() having put the scheme in lower case.
    const bool http = url.starts_with("http://") || url.starts_with("https://");
    const bool ftp = url.starts_with("ftp://") || url.starts_with("ftps://");
    const CurlLibrary& library =
        curlLibrary(request.curlLibrary.empty() ? kCurlLibraryName : request.curlLibrary);
    if (!library.error.empty()) {
        return library.error;
    }
    const CurlFunctions& lib = library.functions;
    // Once the handle exists, nothing returns before easyCleanup(); an early return added in
    // between would leak it.
    CURL* curl = lib.easyInit();
    if (!curl) {
        return "bibliothèque de transfert indisponible";
    }
    lib.easySetopt(curl, CURLOPT_URL, url.c_str());
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    lib.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L); // redirects are checked here, one by one
    // Without this libcurl may use signals to time out name resolution, which does not suit a
    // program with several threads.
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutS);
    lib.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, request.lowSpeedBytesPerS);
    lib.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, request.lowSpeedTimeS);
    // Lets libcurl refuse a size announced as too large before the body arrives; writeBody()
    // applies the same limit when no size is announced.
    lib.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    // Only an FTP server's replies feed the "421" test further down.
    if (ftp) {
        lib.easySetopt(curl, CURLOPT_HEADERFUNCTION, keepReply);
        lib.easySetopt(curl, CURLOPT_HEADERDATA, &sink);
    }
    // libcurl leaves the progress callback off by default; without this line neither the abort
    // flag nor the total time would be watched.
    lib.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib.easySetopt(curl, CURLOPT_XFERINFODATA, &watch);
    // TLS before the account is sent: required, a server without it fails the transfer before
    // USER; allowed in clear, TLS is still tried first and a server that has it gets no clear login.
    if (url.starts_with("ftps://") || (ftp && request.requireTls)) {
        lib.easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    } else if (ftp) {
        lib.easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    }
    lib.easySetopt(curl, CURLOPT_FTP_USE_EPSV, 1L); // passive mode
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host that was asked for.
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedAuthorities.empty()) {
        lib.easySetopt(curl, CURLOPT_CAINFO, request.trustedAuthorities.c_str());
    }
    if (!request.user.empty()) {
        lib.easySetopt(curl, CURLOPT_USERNAME, request.user.c_str());
        lib.easySetopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    const CURLcode code = lib.easyPerform(curl);
    long status = 0;
    // libcurl also gives -1 when the length is unknown, and the length comparison below is then
    // skipped.
    curl_off_t announced = -1;
    const char* location = nullptr;
    lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib.easyGetinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // With redirects not followed by libcurl, this gives the address it would have gone to, made
    // absolute even when the server sent a relative one.
    lib.easyGetinfo(curl, CURLINFO_REDIRECT_URL, &location);
    // The text behind `location` belongs to the handle, so it is copied before easyCleanup() frees
    // it.
    redirect = http && status >= 300 && status <= 399 && location ? location : "";
    lib.easyCleanup(curl);
    // Causes noted by the callbacks are tested before `code`, which would only say that a callback
    // stopped the transfer or that a write failed.
    if (watch.aborted) {
        return kAborted;
    }
    if (watch.outOfTime) {
        return kTotalTimeout;
    }
    if (sink.tooLong) {
        return "fichier plus long que prévu";
    }
    if (sink.diskFull) {
        return "disque plein";
    }
    if (sink.writeFailed) {
        return "écriture impossible";
    }
    // A busy server can surface under several libcurl codes, so its own reply is looked at before
    // the code is translated.
    if (code != CURLE_OK && ftp && sink.lastReply.starts_with("421")) {
        return "serveur occupé, il refuse la connexion pour l'instant";
    }
    if (code != CURLE_OK) {
        const std::string why = curlFailure(code);
        return why.empty() ? lib.easyStrerror(code) : why;
    }
    // Comes before the status test, which refuses every 3xx. A 3xx that names no address falls
    // through to that test and fails.
    if (!redirect.empty()) {
        return {};
    }
    if (http && (status < 200 || status > 299)) {
        return "le serveur répond " + std::to_string(status);
    }
    // Catches a length that differs although libcurl reported success, for example 1000 bytes
    // announced and 998 stored.
    if (announced >= 0 && static_cast<std::uint64_t>(announced) != sink.bytes) {
        return "fichier reçu incomplet";
    }
    return {};
}

// The whole transfer, redirects included.
std::string perform(const TransferRequest& request, Sink& sink) {
    std::string url = withLowerCaseScheme(request.url);
    const bool http = url.starts_with("http://") || url.starts_with("https://");
    const bool ftp = url.starts_with("ftp://") || url.starts_with("ftps://");
    if (!http && !ftp) {
        return "adresse non prise en charge";
    }
    if (url.starts_with("http://") && !request.allowPlainHttp) {
        return "adresse http:// refusée, une adresse https:// est demandée";
    }
    // addressForMessages() changes an address only by taking an account out, so a difference means
    // that one was present.
    if (addressForMessages(url) != url) {
        return "l'adresse ne doit pas contenir de compte";
    }
    sink.maxBytes = request.maxBytes;
    Watch watch;
    watch.request = &request;
    // Plain pointers are enough: the request shares ownership of both flags and outlives the
    // Watch.
    watch.abort = request.abort.get();
    watch.received = request.received.get();
    watch.start = std::chrono::steady_clock::now();
    for (int hop = 0;; ++hop) {
        std::string redirect;
        const std::string why = performOnce(request, url, sink, watch, redirect);
        // An empty reason together with an address in `redirect` is neither success nor failure,
        // but one more hop to make.
        if (!why.empty() || redirect.empty()) {
            return why;
        }
        redirect = withLowerCaseScheme(redirect);
        // Only to https:// on the same server: never down to clear text, never elsewhere.
        if (!redirect.starts_with("https://") || hostOf(redirect) != hostOf(request.url) ||
            addressForMessages(redirect) != redirect) {
            return "redirection refusée vers " + addressForMessages(redirect);
        }
        if (hop == 4) {
            return curlFailure(CURLE_TOO_MANY_REDIRECTS);
        }
        // The redirect's own body went through writeBody(); left there, it would precede the real
        // one and falsify its byte count.
        if (!resetSink(sink)) {
            return "écriture impossible";
        }
        url = redirect;
    }
}

// The temporary files of the downloads under way, of every thread. Never destroyed: a download may
// still run on its thread as the program's static objects go.
struct InFlight {
    std::mutex mutex;
    std::set<std::filesystem::path> files;
};
InFlight& inFlight() {
    // The first caller creates the set, and the language guarantees that this happens once even
    // when several threads arrive together.
    static InFlight* const files = new InFlight;
    return *files;
}

// A temporary file counted among the downloads under way for as long as it lives.
class InFlightFile {
  public:
    explicit InFlightFile(std::filesystem::path file) : file_(std::move(file)) {
        const std::lock_guard lock(inFlight().mutex);
        inFlight().files.insert(file_);
    }
    ~InFlightFile() {
        const std::lock_guard lock(inFlight().mutex);
        // Harmless when removeTransferTemporaries() has already emptied the set.
        inFlight().files.erase(file_);
    }
    // A copy's destructor would take the file off the list while the original still needs it
    // there.
    InFlightFile(const InFlightFile&) = delete;
    InFlightFile& operator=(const InFlightFile&) = delete;

  private:
    std::filesystem::path file_;
};

// Names the address of the request, even when a later hop failed. It goes through
// addressForMessages() because an address refused for holding an account also ends up here.
TransferResult failure(const TransferRequest& request, const std::string& why) {
    TransferResult result;
    result.error = "Téléchargement de " + addressForMessages(request.url) + " impossible : " + why +
                   (why.ends_with('.') ? "" : ".");
    return result;
}

} // namespace

void removeTransferTemporaries() {
    // Held during the removals, so a download that starts or ends meanwhile waits to change the
    // set.
    const std::lock_guard lock(inFlight().mutex);
    for (const std::filesystem::path& file : inFlight().files) {
        // A listed file may already be gone: its entry lasts until the InFlightFile is destroyed,
        // which comes after the rename.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    inFlight().files.clear();
}

// The steps run in the order create, receive, sync, close, check, rename, and only the last one
// touches the target.
TransferResult downloadFile(const TransferRequest& request, const std::filesystem::path& target,
                            const DownloadCheck& check) {
    // A name of its own, created exclusively: two downloads beside one target (an update and a
    // schedule refresh run together) never share a file.
    std::filesystem::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    Sink sink;
    sink.file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!sink.file) {
        // When fdopen() fails it leaves the descriptor open, so both the descriptor and the new
        // file are disposed of here.
        if (fd >= 0) {
            ::close(fd);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
        return failure(request, "fichier temporaire impossible à créer dans " + target.parent_path().string());
    }
    const InFlightFile underWay(temporary);
    std::string why = perform(request, sink);
    // On disk before it replaces the target, as every written file: a crash after the rename
    // never leaves an empty or partial file under the target's name.
    const bool flushed = std::fflush(sink.file) == 0 && ::fsync(::fileno(sink.file)) == 0;
    // fclose() stands first so that it runs even after a failed flush; with the operands swapped,
    // the stream would leak in that case.
    const bool closed = std::fclose(sink.file) == 0 && flushed;
    // These texts replace the shorter ones from perform() in order to name the directory. A failed
    // flush or close counts only when nothing failed earlier, so it does not hide the first cause.
    if (sink.diskFull) {
        why = "disque plein dans " + target.parent_path().string();
    } else if (sink.writeFailed || (why.empty() && !closed)) {
        why = "écriture impossible dans " + target.parent_path().string();
    }
    // The check gets a file already closed and synced, and a text it returns is handled like any
    // other failure.
    if (why.empty() && check) {
        why = check(temporary);
    }
    std::error_code ignored;
    if (!why.empty()) {
        std::filesystem::remove(temporary, ignored);
        return failure(request, why);
    }
    // The temporary lies beside the target, so the rename can replace it in one step: a reader
    // finds the old file or the new one. Despite its name, `ignored` is tested next.
    std::filesystem::rename(temporary, target, ignored);
    if (ignored) {
        std::filesystem::remove(temporary, ignored);
        return failure(request, "le fichier reçu n'a pas pu remplacer " + target.filename().string());
    }
    TransferResult result;
    result.ok = true;
    result.bytes = sink.bytes;
    return result;
}

TransferResult downloadText(const TransferRequest& request, std::string& text) {
    // perform() may append part of a body before it fails, so a local string receives it and is
    // moved out only on success.
    std::string body;
    Sink sink;
    sink.text = &body;
    if (const std::string why = perform(request, sink); !why.empty()) {
        return failure(request, why);
    }
    text = std::move(body);
    TransferResult result;
    result.ok = true;
    result.bytes = sink.bytes;
    return result;
}

long transferTimeLimitS(const TransferRequest& request, std::uint64_t announcedBytes) {
    // The shift drops a partial megabyte: 2621440 bytes (2.5 MB) count as 2.
    const std::uint64_t megabytes = announcedBytes >> 20;
    const long cap = std::max(request.totalTimeoutS, request.maxTotalTimeoutS);
    const std::uint64_t scaled =
        static_cast<std::uint64_t>(std::max(request.secondsPerMegabyte, 0L)) * megabytes;
    // Compared before the conversion to long and the addition, so a very large scaled value gives
    // the cap.
    if (scaled >= static_cast<std::uint64_t>(cap)) {
        return cap;
    }
    // With 60 s in total, 2 s per megabyte and a cap of 900 s, 100 MB gives 60 + 200 = 260 s,
    // while 430 MB gives 920 s, cut to 900.
    return std::min(cap, request.totalTimeoutS + static_cast<long>(scaled));
}

void applyTimeoutSettings(const Settings& settings, TransferRequest& request) {
    const auto seconds = [&settings](const char* key, long fallback) {
        const std::string text = settings.read("data", key);
        long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars() stops at the first character it cannot use, so `end` must reach the end of
        // the text: "30s" is refused, as are " 30" and an empty text.
        const bool whole = error == std::errc() && end == text.data() + text.size();
        return whole && value >= 1 && value <= 600 ? value : fallback;
    };
    // The fallback comes from a default request, not from the one passed in, so a connection or
    // low-speed time already set there is overwritten.
    request.connectTimeoutS = seconds("DelaiConnexion", TransferRequest{}.connectTimeoutS);
    request.lowSpeedTimeS = seconds("DelaiLenteur", TransferRequest{}.lowSpeedTimeS);
    // The setting can only shorten the total: against a request of 60 s, 20 gives 20 and 600
    // leaves 60.
    request.totalTimeoutS = std::min(request.totalTimeoutS, seconds("DelaiTotal", request.totalTimeoutS));
}

} // namespace orb
