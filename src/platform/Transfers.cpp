#include "platform/Transfers.h"

#include <curl/curl.h>

#include <cstdio>
#include <random>
#include <system_error>

namespace orb {
namespace {

struct Sink {
    std::FILE* file = nullptr;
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
    if (std::fwrite(data, 1, n, sink->file) != n) {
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
    default: return curl_easy_strerror(code);
    }
}

} // namespace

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

TransferResult downloadFile(const TransferRequest& request, const std::filesystem::path& target,
                            const DownloadCheck& check) {
    TransferResult result;
    const std::string shown = addressForMessages(request.url);
    auto fail = [&](const std::string& why) {
        result.ok = false;
        result.error = "Téléchargement de " + shown + " impossible : " + why + ".";
        return result;
    };
    const bool http = request.url.starts_with("http://") || request.url.starts_with("https://");
    const bool ftp = request.url.starts_with("ftp://") || request.url.starts_with("ftps://");
    if (!http && !ftp) {
        return fail("adresse non prise en charge");
    }
    if (shown != request.url) {
        return fail("l'adresse ne doit pas contenir de compte");
    }
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURL* curl = initialised ? curl_easy_init() : nullptr;
    if (!curl) {
        return fail("bibliothèque de transfert indisponible");
    }
    const std::filesystem::path temporary = temporaryBeside(target);
    Sink sink;
    sink.maxBytes = request.maxBytes;
    sink.file = std::fopen(temporary.c_str(), "wb");
    if (!sink.file) {
        curl_easy_cleanup(curl);
        return fail("fichier temporaire impossible à créer dans " + target.parent_path().string());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.lowSpeedTimeS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    if (request.url.starts_with("ftps://")) {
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
    const bool closed = std::fclose(sink.file) == 0;
    std::error_code ignored;
    auto discard = [&](const std::string& why) {
        std::filesystem::remove(temporary, ignored);
        return fail(why);
    };
    if (sink.tooLong) {
        return discard("fichier plus long que prévu");
    }
    if (sink.writeFailed || !closed) {
        return discard("écriture impossible dans " + target.parent_path().string());
    }
    if (code != CURLE_OK) {
        return discard(curlFailure(code));
    }
    if (http && (status < 200 || status > 299)) {
        return discard("le serveur répond " + std::to_string(status));
    }
    if (announced >= 0 && static_cast<std::uint64_t>(announced) != sink.bytes) {
        return discard("fichier reçu incomplet");
    }
    if (check) {
        if (const std::string refused = check(temporary); !refused.empty()) {
            return discard(refused);
        }
    }
    std::filesystem::rename(temporary, target, ignored);
    if (ignored) {
        std::filesystem::remove(temporary, ignored);
        return fail("le fichier reçu n'a pas pu remplacer " + target.filename().string());
    }
    result.ok = true;
    result.bytes = sink.bytes;
    return result;
}

} // namespace orb
