#include "platform/Transfers.h"

#include "common/TextFile.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TestCertificate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace orb {
namespace {

TEST(Transfers, TimeoutsComeFromTheSettingsWithinBounds) {
    struct Case {
        const char* connect;
        const char* lowSpeed;
        long connectS;
        long lowSpeedS;
    };
    const Case cases[] = {
        {nullptr, nullptr, 15, 30}, {"5", "120", 5, 120}, {"600", "1", 600, 1},
        {"0", "601", 15, 30},       {"-3", "abc", 15, 30}, {"10s", " 20", 15, 30},
    };
    for (const Case& c : cases) {
        MemorySettings settings;
        if (c.connect) {
            settings.save("data", "DelaiConnexion", c.connect);
            settings.save("data", "DelaiLenteur", c.lowSpeed);
        }
        TransferRequest request;
        applyTimeoutSettings(settings, request);
        EXPECT_EQ(request.connectTimeoutS, c.connectS) << (c.connect ? c.connect : "none");
        EXPECT_EQ(request.lowSpeedTimeS, c.lowSpeedS) << (c.lowSpeed ? c.lowSpeed : "none");
    }
}

// The size a server announces is only its word: the time it earns is capped (about 15 minutes).
TEST(Transfers, TheTimeLimitGrowsWithTheAnnouncedSizeUpToACap) {
    struct Case {
        long totalS;
        long perMegabyteS;
        std::uint64_t announced;
        long expectedS;
    };
    const Case cases[] = {
        {60, 50, 0, 60},                 // nothing announced
        {60, 50, 5 << 20, 310},          // 60 + 5 x 50
        {60, 50, (5 << 20) + 1000, 310}, // whole megabytes only
        {60, 50, 64ull << 20, 900},      // the schedule's 64 MB would earn 54 minutes
        {60, 50, 250ull << 20, 900},     // 3.5 hours announced
        {60, 50, 8ull << 40, 900},       // absurd
        {60, 0, 250ull << 20, 60},       // not scaled
        {600, 50, 250ull << 20, 900},
    };
    for (const Case& c : cases) {
        const TransferRequest request{
            .url = {}, .totalTimeoutS = c.totalS, .secondsPerMegabyte = c.perMegabyteS};
        EXPECT_EQ(transferTimeLimitS(request, c.announced), c.expectedS) << c.announced;
    }
    const TransferRequest longer{
        .url = {}, .totalTimeoutS = 1200, .secondsPerMegabyte = 50, .maxTotalTimeoutS = 900};
    EXPECT_EQ(transferTimeLimitS(longer, 0), 1200) << "never shorter than the request's own total";
}

// A server announcing a large file and sending two bytes a second earns a long total time from
// that size; the mean rate (under about 1 kB/s over the low-speed time) ends it long before.
TEST(Transfers, ATrickleBelowTheMeanRateEnds) {
    test::TempDir served;
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    test::TempDir data;
    data.write("APT2613.zip", "old");
    const TransferResult r = downloadFile({.url = server.url("bigtrickle"),
                                           .lowSpeedTimeS = 3,
                                           .totalTimeoutS = 60,
                                           .secondsPerMegabyte = 50,
                                           .allowPlainHttp = true},
                                          data.path() / "APT2613.zip");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("délai dépassé"), std::string::npos) << r.error;
    EXPECT_EQ(readFileBytes(data.path() / "APT2613.zip"), "old");
    EXPECT_EQ(test::fileCount(data.path()), 1u);
}

// "HTTP://…" is an http:// address: taken when clear text is allowed, refused as http:// when it
// is not (never waved through, never "not supported").
TEST(Transfers, SchemesInAnyLetterCase) {
    test::TempDir served;
    served.write("Maj.txt", "list");
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    const std::string upper = "HTTP://127.0.0.1:" + std::to_string(server.port()) + "/Maj.txt";
    std::string text;
    TransferResult r = downloadText({.url = upper}, text);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("adresse http:// refusée"), std::string::npos) << r.error;
    r = downloadText({.url = upper, .allowPlainHttp = true}, text);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(text, "list");
    r = downloadText(
        {.url = "Http://127.0.0.1:" + std::to_string(server.port()) + "/to-http", .allowPlainHttp = true},
        text);
    EXPECT_NE(r.error.find("redirection refusée"), std::string::npos) << r.error;
    EXPECT_EQ(withLowerCaseScheme("FTPS://Host/Dossier"), "ftps://Host/Dossier");
    EXPECT_EQ(withLowerCaseScheme("pas une adresse"), "pas une adresse");
}

TEST(Transfers, DownloadsWholeAndReplacesTheTarget) {
    test::TempDir served;
    served.write("SSIM-export.txt", std::string(5000, '3'));
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    test::TempDir data;
    data.write("SSIM-export.txt", "old");
    const TransferResult r =
        downloadFile({.url = server.url("SSIM-export.txt"), .allowPlainHttp = true}, data.path() / "SSIM-export.txt");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes, 5000u);
    EXPECT_EQ(readFileBytes(data.path() / "SSIM-export.txt"), std::string(5000, '3'));
}

// An update and a schedule refresh may download at the same moment, on two threads, beside one
// target: each writes a temporary file of its own, both arrive whole, the target holds one of
// them whole, and no temporary is left.
TEST(Transfers, TwoDownloadsAtOnceBesideOneTarget) {
    test::TempDir served;
    served.write("a.bin", std::string(60000, 'a'));
    served.write("b.bin", std::string(90000, 'b'));
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    test::TempDir data;
    const auto target = data.path() / "SSIM.zip";
    TransferResult results[2];
    {
        // Each body comes in pieces over about three seconds: the two transfers overlap.
        std::jthread first([&] {
            results[0] = downloadFile({.url = server.url("slow-a.bin"), .allowPlainHttp = true}, target);
        });
        std::jthread second([&] {
            results[1] = downloadFile({.url = server.url("slow-b.bin"), .allowPlainHttp = true}, target);
        });
    }
    EXPECT_TRUE(results[0].ok) << results[0].error;
    EXPECT_TRUE(results[1].ok) << results[1].error;
    const auto kept = readFileBytes(target);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(*kept == std::string(60000, 'a') || *kept == std::string(90000, 'b')) << kept->size();
    EXPECT_EQ(test::fileCount(data.path()), 1u) << "no temporary left";
}

TEST(Transfers, FailuresLeaveTheTargetAndSayWhy) {
    test::TempDir served;
    served.write("SSIM-export.txt", "1 schedule");
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    const DownloadCheck refuseHtml = [](const std::filesystem::path& temporary) -> std::string {
        return readFileBytes(temporary).value_or("").starts_with("<html") ? "page HTML reçue" : "";
    };
    struct Case {
        std::string url;
        const char* why;
        const char* curlLibrary = ""; // the standard one
    };
    const Case cases[] = {
        {"http://127.0.0.1:1/SSIM-export.txt", "le serveur ne répond pas"},
        {server.url("missing.txt"), "le serveur répond 404"},
        {server.url("error.html"), "page HTML reçue"},
        {server.url("short"), "incomplet"},
        {"file:///etc/passwd", "adresse non prise en charge"},
        {"http://user:secret@127.0.0.1:1/x", "compte"},
        {server.url("reset"), "connexion coupée"},
        {server.url("status500"), "le serveur répond 500"},
        // A total timeout of 2 s: a stalled or trickling body ends there, whatever the low-speed rule.
        {server.url("stall"), "délai"},
        {server.url("trickle"), "délai total dépassé"},
        // Past the size cap: an announced size fails before the body, an endless one while it comes.
        {server.url("huge"), "plus long que prévu"},
        {server.url("endless"), "plus long que prévu"},
        // Redirects only to https:// on the same server.
        {server.url("to-http"), "redirection refusée vers http://127.0.0.1"},
        {server.url("to-other-host"), "redirection refusée vers https://localhost"},
        // libcurl is loaded at the first transfer: one that is absent, or a library that is not
        // libcurl, fails the transfer like any other failure and names the library.
        {server.url("SSIM-export.txt"),
         "bibliothèque de transfert libcurl-absente.so.4 introuvable : libcurl-absente.so.4: ",
         "libcurl-absente.so.4"},
        {server.url("SSIM-export.txt"),
         "fonction curl_global_init absente de la bibliothèque de transfert libz.so.1 : ", "libz.so.1"},
    };
    for (const Case& c : cases) {
        test::TempDir data;
        data.write("SSIM-export.txt", "old");
        const TransferResult r = downloadFile({.url = c.url,
                                               .connectTimeoutS = 5,
                                               .lowSpeedTimeS = 5,
                                               .totalTimeoutS = 2,
                                               .maxBytes = 1 << 20,
                                               .allowPlainHttp = true,
                                               .curlLibrary = c.curlLibrary},
                                              data.path() / "SSIM-export.txt", refuseHtml);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("secret"), std::string::npos);
        EXPECT_EQ(readFileBytes(data.path() / "SSIM-export.txt"), "old") << c.url;
        EXPECT_EQ(test::fileCount(data.path()), 1u) << "no temporary file left for " << c.url;
    }
}

// Over https, with a certificate the test trusts: a redirect to https:// on the same server is
// followed; one down to http://, to another host or to a server whose certificate is not trusted
// is refused, and the target stays as it was.
TEST(Transfers, HttpsRedirectsStayOnTheSameServer) {
    test::TestCertificate certificate;
    if (!certificate.available()) {
        GTEST_SKIP() << "needs openssl to make a test certificate";
    }
    test::TempDir served;
    served.write("SSIM-export.txt", "1 schedule");
    test::LocalHttpServer server(served.path(), certificate.certificate(), certificate.key());
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(server.url("x").starts_with("https://"));
    struct Case {
        std::string url;
        bool trusted;
        const char* why; // nullptr: the file arrives
    };
    const Case cases[] = {
        {server.url("SSIM-export.txt"), true, nullptr},
        {server.url("to-same-SSIM-export.txt"), true, nullptr},
        {server.url("to-same-to-same-SSIM-export.txt"), true, nullptr},
        {server.url("to-same-missing.txt"), true, "le serveur répond 404"},
        {server.url("to-http"), true, "redirection refusée vers http://127.0.0.1"},
        {server.url("to-other-host"), true, "redirection refusée vers https://localhost"},
        {server.url("SSIM-export.txt"), false, "certificat du serveur refusé"},
    };
    for (const Case& c : cases) {
        test::TempDir data;
        data.write("SSIM-export.txt", "old");
        TransferRequest request{.url = c.url, .connectTimeoutS = 5, .lowSpeedTimeS = 5, .totalTimeoutS = 10};
        if (c.trusted) {
            request.trustedAuthorities = certificate.certificate();
        }
        const TransferResult r = downloadFile(request, data.path() / "SSIM-export.txt");
        EXPECT_EQ(r.ok, c.why == nullptr) << c.url << ": " << r.error;
        if (c.why) {
            EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
        }
        EXPECT_EQ(readFileBytes(data.path() / "SSIM-export.txt"), c.why ? "old" : "1 schedule") << c.url;
        EXPECT_EQ(test::fileCount(data.path()), 1u) << "no temporary file left for " << c.url;
    }
}

TEST(Transfers, PlainHttpOnlyWhenAllowed) {
    test::TempDir served;
    served.write("Maj.txt", "list");
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    std::string text = "kept";
    TransferResult r = downloadText({.url = server.url("Maj.txt")}, text);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("https://"), std::string::npos) << r.error;
    EXPECT_EQ(text, "kept");
    r = downloadText({.url = server.url("Maj.txt"), .allowPlainHttp = true}, text);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(text, "list");
}

TEST(Transfers, TheAbortFlagEndsAStalledTransferAtOnce) {
    test::TempDir served;
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::thread stopper([stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        *stop = true;
    });
    test::TempDir data;
    data.write("Maj.txt", "old");
    // Every limit far away: only the flag can end it (the reason says which ended it).
    const TransferResult r = downloadFile({.url = server.url("stall"),
                                           .lowSpeedTimeS = 600,
                                           .totalTimeoutS = 600,
                                           .allowPlainHttp = true,
                                           .abort = stop},
                                          data.path() / "Maj.txt");
    stopper.join();
    EXPECT_TRUE(aborted(r)) << r.error;
    EXPECT_EQ(readFileBytes(data.path() / "Maj.txt"), "old");
    EXPECT_EQ(test::fileCount(data.path()), 1u);
}

} // namespace
} // namespace orb
