#include "platform/CompanyFtp.h"

#include "support/LocalFtpServer.h"
#include "support/ScriptedFtpGreeter.h"
#include "support/TempDir.h"
#include "support/TestCertificate.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace orb {
namespace {

// Both the servers and the accounts use this pair, so a login succeeds unless a test changes one
// side. The failure test searches error texts for "pilote", a fragment of this name: keep the two
// in step.
constexpr const char* kUser = "CIE\\pilote00001";
constexpr const char* kPassword = "s3cr3tPa55w";

// A server holding the three company files, and an account that may use it in clear.
struct CompanyServer {
    // Declared before the server on purpose: members are destroyed in reverse order, so the server
    // goes before the folder it serves.
    test::TempDir served;
    std::unique_ptr<test::LocalFtpServer> server;

    // With false the folder stays empty: the login still works but the company paths are missing,
    // which is how the "missing folder" case gets its refusal.
    explicit CompanyServer(bool withFiles = true) {
        if (withFiles) {
            served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", "new schedule");
            served.write("Quelt-Ssim/MajSuiteDravik/Yes.txt", "yes");
            served.write("Quelt-Ssim/MajSuiteDravik/AutorUsers", "CIE\\dupont DUVUZU|");
        }
        server = std::make_unique<test::LocalFtpServer>(served.path(), kUser, kPassword);
    }
    // Each call builds a new account, so a test can spoil one field without touching the others.
    // The port is read from the running server. Clear FTP is allowed by default because this
    // server has no TLS.
    CompanyFtpAccount account(bool clearAllowed = true) const {
        CompanyFtpAccount a;
        a.host = "127.0.0.1";
        a.port = server->port();
        a.user = kUser;
        a.password = kPassword;
        a.clearAllowed = clearAllowed;
        a.connectTimeoutS = 5;
        a.lowSpeedTimeS = 5;
        return a;
    }
};

// The account of a TLS server of this machine, trusting the authorities given.
CompanyFtpAccount tlsAccount(const test::LocalFtpServer& server, bool clearAllowed,
                             const std::filesystem::path& trusted) {
    CompanyFtpAccount account;
    account.host = "127.0.0.1";
    account.port = server.port();
    account.user = kUser;
    account.password = kPassword;
    account.clearAllowed = clearAllowed;
    account.connectTimeoutS = 30;
    // Given the server's own certificate, the client accepts it; given another one, it must refuse
    // the server.
    account.trustedAuthorities = trusted;
    return account;
}

TEST(CompanyFtp, FetchesTheThreeFilesAndReplacesTheSchedule) {
    CompanyServer s;
    SKIP_WITHOUT_FTP_SERVER(*s.server);
    test::TempDir data;
    data.write("SSIM.txt", "old schedule");
    const TransferResult r = downloadSchedule(s.account(), data.path() / "SSIM.txt");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(test::readFile(data.path() / "SSIM.txt"), "new schedule");
    EXPECT_TRUE(testCompanyConnection(s.account()));
    EXPECT_EQ(fetchRoleFile(s.account()), std::optional<std::string>("CIE\\dupont DUVUZU|"));
    // One file means that the download replaced SSIM.txt in place and left no temporary file
    // beside it.
    EXPECT_EQ(test::fileCount(data.path()), 1u) << "the probe marker and the role file stay in memory";
}

// Every failure is run through all three operations, and the download twice: once into an empty
// folder, which must stay empty, and once over an old schedule, which must survive unchanged.
TEST(CompanyFtp, FailuresWriteNothingKeepTheOldFileAndHideTheAccount) {
    CompanyServer withFiles;
    CompanyServer empty(false);
    SKIP_WITHOUT_FTP_SERVER(*withFiles.server);
    // The skip above looks at the first server only; the "missing folder" case would fail for the
    // wrong reason if this one were not running.
    ASSERT_TRUE(empty.server->available());
    struct Case {
        const char* name;
        CompanyFtpAccount account;
        const char* why;
    };
    CompanyFtpAccount down = withFiles.account();
    down.port = 1;
    CompanyFtpAccount wrongPassword = withFiles.account();
    wrongPassword.password = "wrongPass99";
    CompanyFtpAccount noHost = withFiles.account();
    noHost.host.clear();
    CompanyFtpAccount badHost = withFiles.account();
    // In a URL, "/" and "?" end the host part, so this host would change the address being asked
    // for; it must be refused as invalid.
    badHost.host = "127.0.0.1/x?";
    const Case cases[] = {
        {"down server", down, "le serveur ne répond pas"},
        {"missing folder", empty.account(), "accès refusé par le serveur"},
        {"wrong password", wrongPassword, "compte ou mot de passe refusé"},
        {"no host", noHost, "n'est pas réglé"},
        {"bad host", badHost, "n'est pas valable"},
    };
    for (const Case& c : cases) {
        for (const bool oldFile : {false, true}) {
            test::TempDir data;
            if (oldFile) {
                data.write("SSIM.txt", "old schedule");
            }
            const TransferResult r = downloadSchedule(c.account, data.path() / "SSIM.txt");
            EXPECT_FALSE(r.ok) << c.name;
            EXPECT_NE(r.error.find(c.why), std::string::npos) << c.name << ": " << r.error;
            // All the secrets are searched for in every case, whichever account was used. A
            // fragment of the user name is enough to catch a name quoted in part.
            for (const std::string& secret : {std::string(kPassword), std::string("wrongPass99"), std::string("pilote")}) {
                EXPECT_EQ(r.error.find(secret), std::string::npos) << c.name << ": " << r.error;
            }
            EXPECT_EQ(test::fileCount(data.path()), oldFile ? 1u : 0u) << c.name;
            if (oldFile) {
                EXPECT_EQ(test::readFile(data.path() / "SSIM.txt"), "old schedule") << c.name;
            }
        }
        EXPECT_FALSE(testCompanyConnection(c.account)) << c.name;
        // The role file fetch returns an empty optional on failure, and the reason comes back
        // through this argument.
        TransferResult why;
        EXPECT_FALSE(fetchRoleFile(c.account, &why)) << c.name;
        EXPECT_NE(why.error.find(c.why), std::string::npos) << c.name << ": " << why.error;
    }
}

TEST(CompanyFtp, RequiredTlsFailsOnAPlainServerBeforeTheAccountIsSent) {
    CompanyServer s;
    SKIP_WITHOUT_FTP_SERVER(*s.server);
    test::TempDir data;
    data.write("SSIM.txt", "old schedule");
    const TransferResult r = downloadSchedule(s.account(false), data.path() / "SSIM.txt");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("connexion chiffrée (TLS)"), std::string::npos) << r.error;
    EXPECT_EQ(test::readFile(data.path() / "SSIM.txt"), "old schedule");
    EXPECT_FALSE(testCompanyConnection(s.account(false)));
    // Copied after the two refused attempts and before the clear one below, whose USER line would
    // break the checks that no login was sent.
    const std::string log = s.server->log();
    EXPECT_NE(log.find("<- AUTH"), std::string::npos) << log;
    EXPECT_EQ(log.find("<- USER"), std::string::npos) << log;
    EXPECT_EQ(log.find("<- PASS"), std::string::npos) << log;
    // Allowed in clear, the same server is used.
    EXPECT_TRUE(testCompanyConnection(s.account(true)));
    EXPECT_NE(s.server->log().find("<- USER"), std::string::npos);
}

// A server that speaks TLS and refuses any login in clear: with clear FTP allowed, TLS is still
// tried first, so the account never goes out in clear to a server that has TLS.
TEST(CompanyFtp, ClearAllowedStillTriesTlsFirst) {
    test::TestCertificate certificate;
    if (!certificate.available()) {
        GTEST_SKIP() << "needs openssl to make a test certificate";
    }
    test::TempDir served;
    served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", "new schedule");
    served.write("Quelt-Ssim/MajSuiteDravik/Yes.txt", "yes");
    served.write("Quelt-Ssim/MajSuiteDravik/AutorUsers", "CIE\\dupont DUVUZU|");
    test::LocalFtpServer server(served.path(), kUser, kPassword,
                                {.certificate = certificate.certificate(), .key = certificate.key()});
    // A server without TLS, used only for the skip: no FTP server at all skips the test, while an
    // FTP server that lacks only its TLS support fails at the assertion below.
    const CompanyServer plain(false);
    SKIP_WITHOUT_FTP_SERVER(*plain.server);
    ASSERT_TRUE(server.available()) << "the TLS server needs Python's OpenSSL module (python3-openssl)";
    for (const bool clearAllowed : {true, false}) {
        SCOPED_TRACE(clearAllowed ? "clear allowed" : "TLS required");
        CompanyFtpAccount account = tlsAccount(server, clearAllowed, certificate.certificate());
        TransferResult why;
        EXPECT_TRUE(testCompanyConnection(account, &why)) << why.error;
        EXPECT_EQ(fetchRoleFile(account, &why), std::optional<std::string>("CIE\\dupont DUVUZU|"))
            << why.error;
        test::TempDir data;
        const TransferResult r = downloadSchedule(account, data.path() / "SSIM.txt");
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(test::readFile(data.path() / "SSIM.txt"), "new schedule");
    }
    const std::string log = server.log();
    EXPECT_EQ(log.find("SSL/TLS required"), std::string::npos) << log;
    // Compares first positions in the log. A missing AUTH gives npos, the largest value, so the
    // check fails then too.
    EXPECT_LT(log.find("<- AUTH"), log.find("<- USER")) << log;
}

TEST(CompanyFtp, TheProbeSaysWhyItFailed) {
    CompanyServer s;
    SKIP_WITHOUT_FTP_SERVER(*s.server);
    test::ScriptedFtpGreeter busy("421 Too many connections, try again later");
    test::ScriptedFtpGreeter silent("");
    // It says yes to AUTH TLS, then answers the handshake in clear.
    test::ScriptedFtpGreeter noHandshake("220 Serveur de la compagnie",
                                         {"234 AUTH TLS successful", "500 Command not understood."});
    ASSERT_GT(busy.port(), 0);
    ASSERT_GT(silent.port(), 0);
    ASSERT_GT(noHandshake.port(), 0);
    CompanyFtpAccount wrongPassword = s.account();
    wrongPassword.password = "wrongPass99";
    CompanyFtpAccount atBusy = s.account();
    atBusy.port = busy.port();
    CompanyFtpAccount atSilent = s.account();
    atSilent.port = silent.port();
    // Bounds the whole exchange to one second, so the case ends quickly as a timeout.
    atSilent.totalTimeoutS = 1;
    CompanyFtpAccount down = s.account();
    down.port = 1;
    // The server runs without TLS: it answers AUTH TLS with an error.
    const CompanyFtpAccount tlsRequired = s.account(false);
    CompanyFtpAccount atNoHandshake = s.account(false);
    atNoHandshake.port = noHandshake.port();
    CompanyFtpAccount downTlsRequired = s.account(false);
    // Requiring TLS must not turn an unreachable server into a refusal of encryption: the reason
    // stays the same as for the clear account.
    downTlsRequired.port = 1;
    const std::pair<CompanyFtpAccount, const char*> cases[] = {
        {wrongPassword, "mot de passe refusé"},
        {atBusy, "serveur occupé"},
        {atSilent, "délai dépassé"},
        {tlsRequired, "le serveur refuse le chiffrement"},
        {atNoHandshake, "le serveur refuse le chiffrement"},
        {down, "serveur injoignable"},
        {downTlsRequired, "serveur injoignable"},
    };
    for (const auto& [account, reason] : cases) {
        TransferResult result;
        EXPECT_FALSE(testCompanyConnection(account, &result)) << reason;
        // Compared whole, not searched for as a fragment: the short reason must be exactly this
        // text.
        EXPECT_EQ(probeFailureReason(result), reason) << result.error;
    }
}

// A server speaking TLS with a certificate the program does not trust (signed by no authority it
// was given): the probe says the certificate was refused. Trusted, the same server answers.
TEST(CompanyFtp, TheProbeSaysWhenItRefusesTheServersCertificate) {
    test::TestCertificate certificate;
    // Valid in itself but unrelated to the server's, it serves as the wrong authority.
    test::TestCertificate another;
    if (!certificate.available() || !another.available()) {
        GTEST_SKIP() << "needs openssl to make a test certificate";
    }
    test::TempDir served;
    served.write("Quelt-Ssim/MajSuiteDravik/Yes.txt", "yes");
    test::LocalFtpServer server(served.path(), kUser, kPassword,
                                {.certificate = certificate.certificate(), .key = certificate.key()});
    const CompanyServer plain(false);
    SKIP_WITHOUT_FTP_SERVER(*plain.server);
    ASSERT_TRUE(server.available()) << "the TLS server needs Python's OpenSSL module (python3-openssl)";
    // Clear FTP allowed is tried as well: a refused certificate must not lead to a login in clear.
    for (const bool clearAllowed : {false, true}) {
        SCOPED_TRACE(clearAllowed ? "clear allowed" : "TLS required");
        CompanyFtpAccount account = tlsAccount(server, clearAllowed, another.certificate());
        TransferResult result;
        EXPECT_FALSE(testCompanyConnection(account, &result));
        EXPECT_EQ(probeFailureReason(result), "certificat du serveur refusé") << result.error;
        // Only the trusted authority changes, so the success that follows is due to it alone.
        account.trustedAuthorities = certificate.certificate();
        EXPECT_TRUE(testCompanyConnection(account, &result)) << result.error;
    }
    // The account went out only once the certificate was trusted: once per trusted probe.
    const std::string log = server.log();
    // Two rounds with one trusted probe each give 2. A login sent during a single refused probe
    // would make it 3.
    std::size_t logins = 0;
    for (std::size_t at = log.find("<- USER"); at != std::string::npos; at = log.find("<- USER", at + 1)) {
        ++logins;
    }
    EXPECT_EQ(logins, 2u) << log;
}

TEST(CompanyFtp, SettingsAndTheClearFtpPermission) {
    struct Case {
        const char* port;
        int expected;
    };
    // Ports out of range or not wholly numeric fall back to 21: 70000 is not wrapped to 4464, and
    // 65535 is still accepted.
    for (const Case& c : {Case{"", 21}, Case{"2121", 2121}, Case{"65535", 65535}, Case{"0", 21}, Case{"70000", 21},
                          Case{"21x", 21}}) {
        MemorySettings settings;
        settings.save("data", "FtpHote", "ftp.cie.example");
        settings.save("data", "FtpUtilisateur", kUser);
        // An empty port is not saved at all, so the first case covers a setting that is absent.
        if (*c.port) {
            settings.save("data", "FtpPort", c.port);
        }
        test::TempDir data;
        const CompanyFtpAccount account = companyFtpSettings(settings);
        EXPECT_EQ(account.port, c.expected) << c.port;
        EXPECT_EQ(account.host, "ftp.cie.example");
        EXPECT_EQ(account.user, kUser);
        EXPECT_TRUE(account.password.empty());
        EXPECT_FALSE(account.clearAllowed);
        // A file of the data folder has no say (a download could plant it); only the user's setting.
        data.write("FtpSansChiffrement", "");
        EXPECT_FALSE(companyFtpSettings(settings).clearAllowed);
        settings.save("data", "FtpSansChiffrement", "1");
        EXPECT_TRUE(companyFtpSettings(settings).clearAllowed);
    }
    // No port is set here, so the :21 in the address is the account's default. The escaped slash
    // %2F makes the path start at the server's root instead of the login folder.
    CompanyFtpAccount account;
    account.host = "ftp.cie.example";
    EXPECT_EQ(companyFileUrl(account, CompanyFile::ProbeMarker),
              "ftp://ftp.cie.example:21/%2FQuelt-Ssim/MajSuiteDravik/Yes.txt");
}

} // namespace
} // namespace orb
