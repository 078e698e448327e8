#include "platform/Transfers.h"

#include "common/TextFile.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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

TEST(Transfers, DownloadsWholeAndReplacesTheTarget) {
    test::TempDir served;
    served.write("SSIM-export.txt", std::string(5000, '3'));
    test::LocalHttpServer server(served.path());
    ASSERT_GT(server.port(), 0);
    test::TempDir data;
    data.write("SSIM-export.txt", "old");
    const TransferResult r = downloadFile({.url = server.url("SSIM-export.txt")}, data.path() / "SSIM-export.txt");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes, 5000u);
    EXPECT_EQ(readFileBytes(data.path() / "SSIM-export.txt"), std::string(5000, '3'));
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
    };
    const Case cases[] = {
        {"http://127.0.0.1:1/SSIM-export.txt", "le serveur ne répond pas"},
        {server.url("missing.txt"), "le serveur répond 404"},
        {server.url("error.html"), "page HTML reçue"},
        {server.url("short"), "incomplet"},
        {"file:///etc/passwd", "adresse non prise en charge"},
        {"http://user:secret@127.0.0.1:1/x", "compte"},
    };
    for (const Case& c : cases) {
        test::TempDir data;
        data.write("SSIM-export.txt", "old");
        const TransferResult r = downloadFile({.url = c.url, .connectTimeoutS = 5, .lowSpeedTimeS = 5},
                                              data.path() / "SSIM-export.txt", refuseHtml);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("secret"), std::string::npos);
        EXPECT_EQ(readFileBytes(data.path() / "SSIM-export.txt"), "old") << c.url;
        EXPECT_EQ(test::fileCount(data.path()), 1u) << "no temporary file left for " << c.url;
    }
}

} // namespace
} // namespace orb
