// Which addresses may reach the web panel or the desktop, and the pages built from a code.
#include "platform/UrlPolicy.h"
#include "support/TempDir.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

TEST(UrlPolicy, OnlyWebPagesAndFilesOfTheDataFolderMayBeHandedOn) {
    test::TempDir tmp;
    const auto data = tmp.path() / "data";
    const auto report = tmp.write("data/EXP/LFPG.html", "<html></html>");
    const auto foreign = tmp.write("outside/run.sh", "#!/bin/sh\n");
    const auto sibling = tmp.write("database/LFPG.html", "<html></html>");
    std::filesystem::create_directory_symlink(tmp.path() / "outside", data / "link");
    const QString dataUrl = QUrl::fromLocalFile(QString::fromStdString(data.string())).toString();

    struct Case {
        const char* name;
        QString url;
        bool allowed;
    };
    const Case cases[] = {
        {"http", "http://example.org/page.html", true},
        {"https with a query", "https://example.org/page?icao=LFPG", true},
        {"file inside", QUrl::fromLocalFile(QString::fromStdString(report.string())).toString(), true},
        {"the data folder itself", dataUrl, true},
        {"the data folder itself, with a separator at its end", dataUrl + "/", true},
        {"a folder inside", dataUrl + "/EXP", true},
        {"the folder above, by \"..\"", dataUrl + "/..", false},
        {"file outside", QUrl::fromLocalFile(QString::fromStdString(foreign.string())).toString(), false},
        {"file of a folder whose name starts alike",
         QUrl::fromLocalFile(QString::fromStdString(sibling.string())).toString(), false},
        {"file escaping with ..", dataUrl + "/EXP/../../outside/run.sh", false},
        {"file escaping with encoded ..", dataUrl + "/EXP/%2E%2E/%2E%2E/outside/run.sh", false},
        {"file through a link leading out", dataUrl + "/link/run.sh", false},
        {"file missing inside", dataUrl + "/EXP/none.html", false},
        {"file on another host", "file://server" + QString::fromStdString(report.string()), false},
        {"javascript", "javascript:alert(1)", false},
        {"data", "data:text/html,<script>alert(1)</script>", false},
        {"other scheme", "ftp://example.org/x", false},
        {"http without a host", "http:///etc/passwd", false},
        {"empty", "", false},
        {"relative", "EXP/LFPG.html", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayHandToDesktop(QUrl(c.url), data), c.allowed);
    }
    const QUrl inside = QUrl::fromLocalFile(QString::fromStdString(report.string()));
    EXPECT_FALSE(mayHandToDesktop(inside, tmp.path() / "missing-data-folder"));
    EXPECT_FALSE(mayHandToDesktop(inside, {}));
}

TEST(UrlPolicy, AerodromeCodes) {
    struct Case {
        const char* text;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {"lfpg", "LFPG"}, {"LFPG", "LFPG"}, {"LF1A", "LF1A"}, {"LFP", std::nullopt},
        {"LFPGX", std::nullopt}, {"LF G", std::nullopt}, {"LF&G", std::nullopt}, {"", std::nullopt},
        {"LFé", std::nullopt}, // four bytes in UTF-8, not four letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(aerodromeCode(c.text), c.code);
    }
}

TEST(UrlPolicy, PagesOfACodeAreBuiltFromTheirSetting) {
    MemorySettings settings;
    EXPECT_EQ(infoPageUrl(settings, "LFPG").error, "L'adresse de la page d'information n'est pas configurée.");
    EXPECT_EQ(notamPageUrl(settings, "LFPG").error, "L'adresse de la page des NOTAM n'est pas configurée.");

    settings.save("data", kInfoPageKey, "https://meteo.example/tools/page.html?lang=fr");
    settings.save("data", kNotamPageKey, "http://notam.example/q");
    const PageAddress info = infoPageUrl(settings, "lfpg");
    ASSERT_TRUE(info.error.isEmpty());
    EXPECT_EQ(info.url.toString(), "https://meteo.example/tools/page.html?lang=fr&icao=LFPG");
    EXPECT_EQ(notamPageUrl(settings, "EGLL").url.toString(), "http://notam.example/q?icao=EGLL");

    // A code that is not one never reaches the address, whatever it carries.
    for (const char* bad : {"LF&x", "a=b", "LFPGX", "LF#G"}) {
        SCOPED_TRACE(bad);
        const PageAddress refused = infoPageUrl(settings, bad);
        EXPECT_TRUE(refused.url.isEmpty());
        EXPECT_EQ(refused.error, "Le code doit compter quatre lettres ou chiffres.");
    }
    // The base must be a web address.
    settings.save("data", kInfoPageKey, "javascript:alert(1)");
    EXPECT_TRUE(infoPageUrl(settings, "LFPG").url.isEmpty());
    EXPECT_FALSE(infoPageUrl(settings, "LFPG").error.isEmpty());
}

TEST(UrlPolicy, HelpPageCarriesTheCompanyFlag) {
    MemorySettings settings;
    EXPECT_EQ(helpPageUrl(settings, false).error, "L'adresse de la page d'aide n'est pas configurée.");
    settings.save("data", kHelpPageKey, "https://aide.example/orbelins");
    EXPECT_EQ(helpPageUrl(settings, false).url.toString(), "https://aide.example/orbelins");
    EXPECT_EQ(helpPageUrl(settings, true).url.toString(), "https://aide.example/orbelins?zq=1");
    settings.save("data", kHelpPageKey, "https://aide.example/orbelins?v=2");
    EXPECT_EQ(helpPageUrl(settings, true).url.toString(), "https://aide.example/orbelins?v=2&zq=1");

    // The address's own query is kept as written, whatever its separators; a fragment stays last.
    const std::pair<const char*, const char*> kept[] = {
        {"https://aide.example/a.php?a=1;b=2", "https://aide.example/a.php?a=1;b=2&zq=1"},
        {"https://aide.example/a.php?x=%2B%26y&page", "https://aide.example/a.php?x=%2B%26y&page&zq=1"},
        {"https://aide.example/a.php?v=2#opti", "https://aide.example/a.php?v=2&zq=1#opti"},
        {"https://aide.example/a.php?", "https://aide.example/a.php?zq=1"},
    };
    for (const auto& [base, expected] : kept) {
        settings.save("data", kHelpPageKey, base);
        EXPECT_EQ(helpPageUrl(settings, true).url.toString(QUrl::FullyEncoded).toStdString(), expected);
    }
    settings.save("data", kInfoPageKey, "https://meteo.example/p?a=1;b=2");
    EXPECT_EQ(infoPageUrl(settings, "LFPG").url.toString(QUrl::FullyEncoded).toStdString(),
              "https://meteo.example/p?a=1;b=2&icao=LFPG");
}

TEST(UrlPolicy, AnAddressFaultNamesItsSetting) {
    MemorySettings settings;
    EXPECT_EQ(infoPageUrl(settings, "LFPG").settingKey, "PageInfoAero");
    EXPECT_EQ(notamPageUrl(settings, "LFPG").settingKey, "PageNotam");
    EXPECT_EQ(helpPageUrl(settings, true).settingKey, "AideUrl");
    EXPECT_EQ(companyInfoPageUrl(settings).error, "L'adresse de la page d'informations compagnie n'est pas configurée.");
    EXPECT_EQ(companyInfoPageUrl(settings).settingKey, "PageInfoCie");
    settings.save("data", kCompanyInfoPageKey, "file:///etc/passwd");
    EXPECT_EQ(companyInfoPageUrl(settings).settingKey, "PageInfoCie");
    EXPECT_TRUE(companyInfoPageUrl(settings).url.isEmpty());
    settings.save("data", kCompanyInfoPageKey, "https://cie.example/InfoCie.php");
    EXPECT_EQ(companyInfoPageUrl(settings).url.toString(), "https://cie.example/InfoCie.php");
    EXPECT_TRUE(companyInfoPageUrl(settings).error.isEmpty());

    // A code that is not one is the user's input, not the setting's fault.
    settings.save("data", kInfoPageKey, "https://meteo.example/p");
    EXPECT_TRUE(infoPageUrl(settings, "LF&G").settingKey.isEmpty());
    EXPECT_FALSE(infoPageUrl(settings, "LF&G").error.isEmpty());
}

} // namespace
} // namespace orb
