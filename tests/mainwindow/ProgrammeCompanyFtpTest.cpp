// The programme window's schedule from the company FTP server: "Actualiser le programme" over a
// local server, and "Téléchargement Pruvel" handing the data folder and the intranet page to the
// desktop.
#include "common/TextFile.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "programme/ScheduleFixture.h"
#include "programme/ui/AlternateWindow.h"
#include "updates/ui/CompanyFtpAccess.h"
#include "support/LocalFtpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <chrono>

namespace orb {
namespace {

// Runs the real main window on a temporary data folder and checks what the refresh and intranet
// buttons do to files, dialogs and desktop calls. Both tests start with open(), which writes the
// data files, saves the settings, loads the window and finds the alternate window that click()
// then works on. The served folder starts empty, so a test decides when a schedule is there to
// fetch.
const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kAerodromes = "Fichier terrains 2612\r\n"
                          "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                          "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                          "liLFMNiaNCEcy2612noNICE COTE D'AZUR@1°Eal12'hoCA60Ylr9711poN43395100E007123900\r\n";

// The header record is padded to 200 characters: 35 of text plus 165 spaces. With no legs the
// result is the header and carrier lines alone. A different created date is enough to make two
// schedules differ.
std::string schedule(std::string_view created, const std::vector<test::LegSpec>& legs) {
    std::string text = "1AIRLINE STANDARD SCHEDULE DATA SET" + std::string(165, ' ') + "\r\n" +
                       test::ssimCarrier("27MAR27", created) + "\r\n";
    for (const test::LegSpec& leg : legs) {
        text += test::ssimLeg(leg) + "\r\n";
    }
    return text;
}

const test::LegSpec kCdgNce{.number = "12", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "NCE", .type = "320"};
const test::LegSpec kNceCdg{.number = "13", .first = "01DEC26", .last = "27MAR27", .from = "NCE", .to = "CDG", .type = "320"};

class ProgrammeCompanyFtp : public ::testing::Test {
  protected:
    // The account given here must match the user saved in open() and the password answer set by
    // the refresh test.
    ProgrammeCompanyFtp() : server(served.path(), "CIE\\pilote00001", "s3cr3tPa55w") {}
    void open() {
        data.write("APT2612.txt", kAerodromes);
        data.write("SSIM.txt", schedule("01DEC26", {kCdgNce}));
        data.write("FtpSansChiffrement", ""); // the local server has no TLS
        // The age is counted from the machine's file clock, not from kDec13.
        std::filesystem::last_write_time(data.path() / "SSIM.txt",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
        settings.save("data", "last", "LFPO");
        settings.save("data", "FtpHote", "127.0.0.1");
        settings.save("data", "FtpPort", std::to_string(server.port()));
        settings.save("data", "FtpUtilisateur", "CIE\\pilote00001");
        window = std::make_unique<MainWindow>(data.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        // Set after Form_Load, so that loading cannot overwrite it, and before the button that
        // opens the alternate window.
        window->state().companyNetwork = -1;
        window->show();
        QTest::mouseClick(window->controls()->Btn(39), Qt::LeftButton);
        form = window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
        ASSERT_NE(form, nullptr);
    }
    void click(const char* name) const {
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Declaration order matters: served exists before the server that takes its path, and the
    // folder, settings and dialogs outlive the window using them.
    test::TempDir served;
    test::LocalFtpServer server;
    test::TempDir data;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    // Found among the window's children and not owned here, so it is valid only while window
    // lives.
    AlternateWindow* form = nullptr;
};

TEST_F(ProgrammeCompanyFtp, RefreshFetchesTheScheduleFromTheServer) {
    SKIP_WITHOUT_FTP_SERVER(server);
    dialogs.passwordAnswer = QStringLiteral("s3cr3tPa55w");
    open();
    const auto before = readFileBytes(data.path() / "SSIM.txt");

    // Not on the server yet: nothing changes, and the user is told.
    dialogs.messages.clear();
    // The password is asked for on this click, even though nothing is fetched; the later click
    // must reuse it.
    click("Command18");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Le programme n'a pas changé.")));
    EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("s3cr3tPa55w")));
    EXPECT_EQ(readFileBytes(data.path() / "SSIM.txt"), before);
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1);

    const std::string fetched = schedule("10DEC26", {kCdgNce, kNceCdg});
    // The served file has one extra line before the header and one after the last leg. SSIM.txt
    // must equal the text between them, so the refresh has to drop both.
    served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", "0000\r\n" + fetched + "5 ZQ\r\n");
    click("Command18");
    // The replaced schedule is kept byte for byte as the old one.
    EXPECT_EQ(readFileBytes(data.path() / "SSIMOLD.txt"), before);
    EXPECT_EQ(readFileBytes(data.path() / "SSIM.txt"), fetched);
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1) << "asked once per session";
}

TEST_F(ProgrammeCompanyFtp, IntranetButtonOpensTheDataFolderAndThePage) {
    open();
    std::vector<std::string> opened;
    form->setDesktopOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    auto* button = form->findChild<QPushButton*>(QStringLiteral("Command12"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Téléchargement Pruvel"));
    const std::string folder = QUrl::fromLocalFile(QString::fromStdString(data.path().string()) + "/").toString().toStdString();

    dialogs.messages.clear();
    click("Command12");
    // Without a page address the folder still opens, and the single message names the missing
    // setting.
    EXPECT_EQ(opened, std::vector<std::string>{folder});
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("IntranetProgramme")));

    opened.clear();
    // Saved while the window is already open: the next click must read it afresh, then open the
    // folder first and the page second.
    settings.save("data", "IntranetProgramme", "https://intranet.cie.example/programme");
    click("Command12");
    EXPECT_EQ(opened, (std::vector<std::string>{folder, "https://intranet.cie.example/programme"}));
}

} // namespace
} // namespace orb
