/*
 * Decides which addresses may leave the program and builds the page addresses from settings. The
 * page builders pass their setting through webBase, which yields a parsed web address or fills a
 * PageAddress with the error and the setting to correct. Where a page takes a parameter,
 * withQueryItem then adds it to the query already there. mayHandToDesktop is separate: it shares
 * the web address test, and for files compares canonical paths against the data folder.
 */
#include "platform/UrlPolicy.h"

#include <QFileInfo>

namespace orb {
namespace {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The canonical path of an existing file or folder, empty when it does not exist.
QString canonical(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath(); }

// `url` with `item` ("key=value", ASCII letters, digits and "=" only) appended to its query.
// The query the address already has is kept exactly as written: a query builder would re-encode
// what it does not parse as pairs (a ";" separator, a second "=").
PageAddress withQueryItem(QUrl url, const QString& item) {
    const QString query = url.query(QUrl::FullyEncoded);
    // With the query "a=1;b=2" and the item "icao=LFPG" the result is "a=1;b=2&icao=LFPG"; without
    // a query the item stands alone, with no leading "&".
    url.setQuery(query.isEmpty() ? item : query + QLatin1Char('&') + item, QUrl::StrictMode);
    return {url, {}, {}};
}

// The base address of a setting, or why it cannot be used.
std::optional<QUrl> webBase(std::string_view address, const QString& unconfigured, const char* settingKey,
                            PageAddress& failure) {
    // Set before the checks, so that both failures below carry the key; on success the callers
    // don't read `failure`.
    if (settingKey) {
        failure.settingKey = QString::fromLatin1(settingKey);
    }
    if (address.empty()) {
        failure.error = unconfigured;
        return std::nullopt;
    }
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        failure.error = QStringLiteral("L'adresse configurée n'est pas une adresse web valide : ") +
                        QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
        return std::nullopt;
    }
    return url;
}

} // namespace

bool mayHandToDesktop(const QUrl& url, const std::filesystem::path& dataFolder) {
    if (isWebAddress(url)) {
        return true;
    }
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty()) {
        return false;
    }
    // Both sides are resolved before comparing, so a link inside the folder that leads elsewhere
    // is judged by where it leads.
    const QString folder = canonical(QString::fromStdString(dataFolder.string()));
    const QString target = canonical(url.toLocalFile());
    if (folder.isEmpty() || target.isEmpty()) {
        return false;
    }
    // The closing slash keeps a sibling out: with the folder "/data/orb", the target
    // "/data/orb2/x" would match the bare prefix. The root "/" already ends with one and must not
    // get a second.
    const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return target == folder || target.startsWith(inside);
}

std::optional<std::string> aerodromeCode(std::string_view text) {
    // The length is in bytes: "lfé" is four bytes in UTF-8, so it passes here and is refused by
    // the character test below.
    if (text.size() != 4) {
        return std::nullopt;
    }
    std::string code;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return std::nullopt;
        }
        code.push_back(c);
    }
    return code;
}

PageAddress aerodromePageUrl(std::string_view baseAddress, std::string_view code, const QString& unconfigured,
                             const char* settingKey) {
    PageAddress failure;
    const std::optional<QUrl> base = webBase(baseAddress, unconfigured, settingKey, failure);
    if (!base) {
        return failure;
    }
    const std::optional<std::string> checked = aerodromeCode(code);
    if (!checked) {
        // No setting key here: the base address was accepted, so changing the setting would not
        // help.
        return {{}, QStringLiteral("Le code doit compter quatre lettres ou chiffres."), {}};
    }
    return withQueryItem(*base, QStringLiteral("icao=") + QString::fromStdString(*checked));
}

PageAddress infoPageUrl(const Settings& settings, std::string_view code) {
    return aerodromePageUrl(settings.read("data", kInfoPageKey), code,
                            QStringLiteral("L'adresse de la page d'information n'est pas configurée."),
                            kInfoPageKey);
}

PageAddress notamPageUrl(const Settings& settings, std::string_view code) {
    return aerodromePageUrl(settings.read("data", kNotamPageKey), code,
                            QStringLiteral("L'adresse de la page des NOTAM n'est pas configurée."),
                            kNotamPageKey);
}

PageAddress helpPageUrl(const Settings& settings, bool companyInformation) {
    PageAddress failure;
    const std::optional<QUrl> base =
        webBase(settings.read("data", kHelpPageKey),
                QStringLiteral("L'adresse de la page d'aide n'est pas configurée."), kHelpPageKey, failure);
    if (!base) {
        return failure;
    }
    return companyInformation ? withQueryItem(*base, QStringLiteral("zq=1")) : PageAddress{*base, {}, {}};
}

PageAddress companyInfoPageUrl(const Settings& settings) {
    PageAddress failure;
    const std::optional<QUrl> base =
        webBase(settings.read("data", kCompanyInfoPageKey),
                QStringLiteral("L'adresse de la page d'informations compagnie n'est pas configurée."),
                kCompanyInfoPageKey, failure);
    return base ? PageAddress{*base, {}, {}} : failure;
}

} // namespace orb
