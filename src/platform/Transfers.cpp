#include "platform/Transfers.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <system_error>

namespace orb {
namespace {

// Where the body goes: a file, or a text in memory when `file` is null.
struct Sink {
    std::FILE* file = nullptr;
    std::string* text = nullptr;
    std::uint64_t bytes = 0;
    std::uint64_t maxBytes = 0;
    bool tooLong = false;
    bool writeFailed = false;
};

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
        return 0;
    }
    sink->bytes += n;
    return n;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    const char* letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += letters[random() % 36];
    }
    return target.parent_path() / ("." + target.filename().string() + ".tmp" + suffix);
}

std::string curlFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "serveur introuvable";
    case CURLE_COULDNT_CONNECT: return "le serveur ne répond pas";
    case CURLE_OPERATION_TIMEDOUT: return "délai dépassé";
    case CURLE_LOGIN_DENIED: return "compte ou mot de passe refusé";
    case CURLE_REMOTE_FILE_NOT_FOUND: return "fichier absent du serveur";
    case CURLE_REMOTE_ACCESS_DENIED: return "accès refusé par le serveur";
    case CURLE_PARTIAL_FILE: return "fichier reçu incomplet";
    case CURLE_UNSUPPORTED_PROTOCOL: return "adresse non prise en charge";
    case CURLE_USE_SSL_FAILED: return "le serveur ne propose pas de connexion chiffrée (TLS)";
    case CURLE_PEER_FAILED_VERIFICATION: return "certificat du serveur refusé";
    case CURLE_SSL_CONNECT_ERROR: return "connexion chiffrée impossible";
    default: return curl_easy_strerror(code);
    }
}

} // namespace

bool accountRefused(const TransferResult& result) {
    return !result.ok && result.error.find(curlFailure(CURLE_LOGIN_DENIED)) != std::string::npos;
}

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

// What one transfer left: the French reason of a failure (empty when the body arrived whole).
std::string perform(const TransferRequest& request, Sink& sink) {
    const bool http = request.url.starts_with("http://") || request.url.starts_with("https://");
    const bool ftp = request.url.starts_with("ftp://") || request.url.starts_with("ftps://");
    if (!http && !ftp) {
        return "adresse non prise en charge";
    }
    if (addressForMessages(request.url) != request.url) {
        return "l'adresse ne doit pas contenir de compte";
    }
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURL* curl = initialised ? curl_easy_init() : nullptr;
    if (!curl) {
        return "bibliothèque de transfert indisponible";
    }
    sink.maxBytes = request.maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.lowSpeedTimeS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // TLS before the account is sent: a server without it fails the transfer before USER.
    if (request.url.starts_with("ftps://") || (ftp && request.requireTls)) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, CURLUSESSL_ALL);
    }
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L); // passive mode
    if (!request.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_cleanup(curl);
    if (sink.tooLong) {
        return "fichier plus long que prévu";
    }
    if (sink.writeFailed) {
        return "écriture impossible";
    }
    if (code != CURLE_OK) {
        return curlFailure(code);
    }
    if (http && (status < 200 || status > 299)) {
        return "le serveur répond " + std::to_string(status);
    }
    if (announced >= 0 && static_cast<std::uint64_t>(announced) != sink.bytes) {
        return "fichier reçu incomplet";
    }
    return {};
}

TransferResult failure(const TransferRequest& request, const std::string& why) {
    TransferResult result;
    result.error = "Téléchargement de " + addressForMessages(request.url) + " impossible : " + why + ".";
    return result;
}

} // namespace

TransferResult downloadFile(const TransferRequest& request, const std::filesystem::path& target,
                            const DownloadCheck& check) {
    const std::filesystem::path temporary = temporaryBeside(target);
    Sink sink;
    sink.file = std::fopen(temporary.c_str(), "wb");
    if (!sink.file) {
        return failure(request, "fichier temporaire impossible à créer dans " + target.parent_path().string());
    }
    std::string why = perform(request, sink);
    const bool closed = std::fclose(sink.file) == 0;
    if (sink.writeFailed || (why.empty() && !closed)) {
        why = "écriture impossible dans " + target.parent_path().string();
    }
    if (why.empty() && check) {
        why = check(temporary);
    }
    std::error_code ignored;
    if (!why.empty()) {
        std::filesystem::remove(temporary, ignored);
        return failure(request, why);
    }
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

void applyTimeoutSettings(const Settings& settings, TransferRequest& request) {
    const auto seconds = [&settings](const char* key, long fallback) {
        const std::string text = settings.read("data", key);
        long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool whole = error == std::errc() && end == text.data() + text.size();
        return whole && value >= 1 && value <= 600 ? value : fallback;
    };
    request.connectTimeoutS = seconds("DelaiConnexion", TransferRequest{}.connectTimeoutS);
    request.lowSpeedTimeS = seconds("DelaiLenteur", TransferRequest{}.lowSpeedTimeS);
}

} // namespace orb
