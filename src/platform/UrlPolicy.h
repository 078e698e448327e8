#pragma once
// Which addresses the program shows in its web panel or hands to the desktop, and the addresses
// of the pages about an aerodrome, built from a checked code with a query builder.
#include "common/Settings.h"

#include <QString>
#include <QUrl>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// Settings keys (section "data") of the outside pages. Empty by default: no service is assumed.
inline constexpr const char* kInfoPageKey = "PageInfoAero"; // weather and NOTAM page of a code
inline constexpr const char* kNotamPageKey = "PageNotam";   // NOTAM page of a code
inline constexpr const char* kHelpPageKey = "AideUrl";      // the program's help page
inline constexpr const char* kCompanyInfoPageKey = "PageInfoCie"; // the company-information page

// True for an http: or https: address with a host, and for a file: address of an existing file
// or folder whose canonical path (links and ".." resolved) lies inside the canonical
// `dataFolder`, or is that folder itself (the folder shown to the user). Everything else is refused:
// javascript:, data:, other schemes, a file elsewhere, a file on another host, a relative or empty address,
// and any address when `dataFolder` does not exist.
bool mayHandToDesktop(const QUrl& url, const std::filesystem::path& dataFolder);

// The code in upper case when `text` is exactly four ASCII letters or digits ("lfpg" gives
// "LFPG"); nullopt for any other length or character (a blank, an accent, a "&").
std::optional<std::string> aerodromeCode(std::string_view text);

// An address built for the web panel: `url` when `error` is empty, else the French message to
// show the user.
struct PageAddress {
    QUrl url;
    QString error;
    // The setting (section "data") to fill when the error is that the address is missing or is
    // not a web address; empty for any other error and when `settingKey` was not given.
    QString settingKey;
};

// `baseAddress` (an http: or https: address, possibly with its own query) with "icao=" and the
// checked code appended to its query, which is otherwise kept as written. An empty base gives
// `unconfigured` as the error; a base that is not an http(s) address, or a code that is not four
// letters or digits, gives their own message. `settingKey` names the setting of the address.
PageAddress aerodromePageUrl(std::string_view baseAddress, std::string_view code, const QString& unconfigured,
                             const char* settingKey = nullptr);

// The weather and NOTAM page of `code` (setting "data"/"PageInfoAero").
PageAddress infoPageUrl(const Settings& settings, std::string_view code);
// The NOTAM page of `code` (setting "data"/"PageNotam").
PageAddress notamPageUrl(const Settings& settings, std::string_view code);
// The program's help page (setting "data"/"AideUrl"), with "zq=1" appended to its query when
// `companyInformation` (the option "Informations compagnie") is ticked.
PageAddress helpPageUrl(const Settings& settings, bool companyInformation);
// The company-information page (setting "data"/"PageInfoCie").
PageAddress companyInfoPageUrl(const Settings& settings);

} // namespace orb
