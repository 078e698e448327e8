// The company network as a user meets it: the start-up probe, the timed probe of the "OACI" and
// "IATA" captions, the password from the preferences or asked once, and the user-role file read
// from the company FTP server (a local server started by each test).
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Secrets.h"
#include "programme/ui/AlternateWindow.h"
#include "support/FileTimes.h"
#include "support/LocalFtpServer.h"
#include "support/NotesDatabase.h"
#include "support/OrlyRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedFtpGreeter.h"
#include "support/TempDir.h"
#include "updates/ui/CompanyFtpAccess.h"
#include "updates/ui/RoleNotesPanel.h"
#include "updates/ui/TimedProbeLabels.h"
#include "welcome/ui/SplashWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

constexpr const char* kUser = "CIE\\pilote00001";
constexpr const char* kPassword = "s3cr3tPa55w";

// A desktop whose keyring service does not answer.
class NoKeyring final : public Secrets {
  public:
    Entry read(const std::string&) override { return {Status::Unavailable, {}}; }
    bool write(const std::string&, const std::string&) override { return false; }
    bool remove(const std::string&) override { return false; }
};

class CompanyNetworkWindow : public ::testing::Test {
  protected:
    CompanyNetworkWindow() {
        served.write("Quelt-Ssim/MajSuiteDravik/Yes.txt", "yes");
        served.write("Quelt-Ssim/MajSuiteDravik/AutorUsers", "DUPONTA;ALL|\r\nDUPONT;PERFO|\r\n");
        server = std::make_unique<test::LocalFtpServer>(served.path(), kUser, kPassword);
        data.write("APT2601.txt", std::string("Fichier terrains 2601\r\n") + test::kOrlyRecord2601);
        settings.save("data", "last", "LFPO");
    }
    // The server in the settings; clear FTP allowed by the user's setting and answer (the local
    // server has no TLS) unless told.
    void configure(bool clearAllowed = true) {
        settings.save("data", "FtpHote", "127.0.0.1");
        settings.save("data", "FtpPort", std::to_string(server->port()));
        settings.save("data", "FtpUtilisateur", kUser);
        if (clearAllowed) {
            settings.save("data", "FtpSansChiffrement", "1");
            dialogs.answer = true;
        }
    }
    // The window, its secrets handed over as the program does, then the start-up.
    void start(std::unique_ptr<Secrets> secrets = std::make_unique<MemorySecrets>(), const char* keptPassword = nullptr) {
        window = std::make_unique<MainWindow>(data.path(), test::kJan15Morning, settings, dialogs);
        window->companyFtp().setSecrets(std::move(secrets));
        if (keptPassword) {
            window->companyFtp().storePassword(keptPassword);
        }
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
    }
    // The company documents folder with its notes database, and the option "Notes Back Office" on.
    void notesOn() {
        std::filesystem::create_directories(data.path() / "docs");
        test::makeNotesDatabase(data.path() / "docs");
        settings.save("Data", "Kelmora", (data.path() / "docs").string());
        settings.saveInt("data", "C91", 1);
    }
    QPlainTextEdit* noteBox(int i) const {
        return controls->element<QPlainTextEdit>(QStringLiteral("Text4"), i);
    }
    // Clicks a caption and waits for its probe's answer (the probe ends by its own limits).
    QString probeClick(int caption) const {
        QTest::mouseClick(controls->element(QStringLiteral("Label3"), caption), Qt::LeftButton);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (window->timedProbe()->probing() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        EXPECT_FALSE(window->timedProbe()->probing()) << "the probe never ended";
        return controls->T(2)->text();
    }
    static QRegularExpression timed(const QString& head) {
        return QRegularExpression(QStringLiteral("^%1\\d+%2\\d{3}$")
                                      .arg(QRegularExpression::escape(head), QRegularExpression::escape(QLocale().decimalPoint())));
    }

    test::TempDir served;
    std::unique_ptr<test::LocalFtpServer> server;
    test::TempDir data;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(CompanyNetworkWindow, StartupProbeSetsTheFlagWithoutAskingAPassword) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    struct Case {
        const char* name;
        bool configured;
        bool clearAllowed;
        const char* keptPassword;
        int expected;
    };
    const Case cases[] = {
        {"no server set", false, true, kPassword, 0},
        {"server answers", true, true, kPassword, -1},
        {"no password kept", true, true, nullptr, 0},
        {"TLS required on a plain server", true, false, kPassword, 0},
    };
    for (const Case& c : cases) {
        settings = MemorySettings();
        settings.save("data", "last", "LFPO");
        dialogs = test::ScriptedDialogs();
        if (c.configured) {
            configure(c.clearAllowed);
        }
        data.write("FtpSansChiffrement", ""); // a file planted in the data folder allows nothing
        dialogs.passwordAnswer = QString::fromLatin1(kPassword);
        start(std::make_unique<MemorySecrets>(), c.keptPassword);
        // The probe runs in the background and ends by its own limits.
        QTRY_VERIFY_WITH_TIMEOUT(!window->companyNetworkPending(), 120000);
        EXPECT_EQ(window->state().companyNetwork, c.expected) << c.name;
        EXPECT_TRUE(dialogs.passwordPrompts.isEmpty()) << c.name;
        // The clear login is asked once, only where it would go out.
        EXPECT_EQ(dialogs.questions.filter(QStringLiteral("en clair")).size(),
                  c.configured && c.clearAllowed && c.keptPassword ? 1 : 0)
            << c.name;
    }
}

// The start-up probe runs in the background: the window is ready and the aerodrome shown before a
// server slow to greet, or one that never answers, has said anything. Its answer then lands where
// it belongs: the flag, the KML option the user left unticked, the update status in the caption.
TEST_F(CompanyNetworkWindow, StartupProbeNeverDelaysTheStartup) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    test::LocalFtpServer slow(served.path(), kUser, kPassword, 3.0);
    test::ScriptedFtpGreeter silent("");
    ASSERT_TRUE(slow.available());
    ASSERT_GT(silent.port(), 0);
    struct Case {
        const char* name;
        int port;
        int expected;
        const char* caption;
    };
    const Case cases[] = {
        {"slow to greet", slow.port(), -1, "Orbelins. Fichiers à jour. Connecté !"},
        {"never answers", silent.port(), 0, "Orbelins. Fichiers à jour. Non connecté !"},
    };
    for (const Case& c : cases) {
        settings = MemorySettings();
        settings.save("data", "last", "LFPO");
        settings.save("Data", "C17", "0"); // the written KML files are not opened
        dialogs = test::ScriptedDialogs();
        configure();
        settings.save("data", "FtpPort", std::to_string(c.port));
        // The list fetched an hour before the window's clock: "Fichiers à jour".
        test::setFileTime(data.write("MAJ.TXT", "Surete.zip|01/01/2026|QV\r\n"),
                          test::kJan15Morning.now() - std::chrono::hours(1));

        start(std::make_unique<MemorySecrets>(), kPassword);
        EXPECT_TRUE(window->companyNetworkPending()) << c.name;
        EXPECT_EQ(window->state().shownIcao, "LFPO") << c.name;
        EXPECT_EQ(window->state().companyNetwork, 0) << c.name << ": absent until the probe answers";
        auto* check17 = controls->control<QCheckBox>("Check17");
        EXPECT_TRUE(check17->isHidden()) << c.name;
        // The splash's network picture says the company network answered: not before it did.
        auto* splash = window->findChild<SplashWindow*>();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->Image2()->isHidden()) << c.name;

        QTRY_VERIFY_WITH_TIMEOUT(!window->companyNetworkPending(), 120000);
        EXPECT_EQ(window->state().companyNetwork, c.expected) << c.name;
        EXPECT_EQ(!check17->isHidden(), c.expected != 0) << c.name;
        EXPECT_EQ(!splash->Image2()->isHidden(), c.expected != 0) << c.name;
        if (c.expected != 0) {
            EXPECT_EQ(check17->checkState(), Qt::Unchecked) << c.name;
        }
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(window->controls()->Label39()->text(), QStringLiteral("Fichiers à jour")) << c.name;
        window.reset();
    }
}

// No aerodrome file, and a company server slow to greet: the start-up lets no event run while the
// hand-over waits for the network's answer. Form_Load returns at once, nothing said yet; the
// program's event loop brings the answer, then the user is told and the program asked to end.
TEST_F(CompanyNetworkWindow, WithoutDataTheHandOverWaitsForTheNetworkFromTheEventLoop) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    test::LocalFtpServer slow(served.path(), kUser, kPassword, 3.0);
    ASSERT_TRUE(slow.available());
    std::filesystem::remove(data.path() / "APT2601.txt");
    configure();
    settings.save("data", "FtpPort", std::to_string(slow.port()));
    window = std::make_unique<MainWindow>(data.path(), test::kJan15Morning, settings, dialogs);
    window->companyFtp().setSecrets(std::make_unique<MemorySecrets>());
    window->companyFtp().storePassword(kPassword);
    bool ended = false;
    QObject::connect(window.get(), &MainWindow::noDataLeft, [&ended] { ended = true; });
    const QString noData = QString::fromUtf8("Mise a jour mal effectuée");
    EXPECT_FALSE(window->Form_Load());
    ASSERT_TRUE(window->handOverPending());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(dialogs.messages.filter(noData).isEmpty()) << dialogs.messages.join('\n').toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(ended, 120000);
    EXPECT_FALSE(window->handOverPending());
    EXPECT_EQ(window->state().companyNetwork, -1);
    EXPECT_EQ(dialogs.messages.filter(noData).size(), 1) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CompanyNetworkWindow, CaptionClickTimesTheProbeAndLeavesTheStartupFlag) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    configure();
    settings.save("data", "FtpPort", "1"); // the server does not answer at start-up
    start(std::make_unique<MemorySecrets>(), kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(!window->companyNetworkPending(), 120000);
    EXPECT_EQ(window->state().companyNetwork, 0);

    // It answers now: the caption's probe says so, the start-up's answer stays, even when a
    // password is given again (the start-up's probe did not fail for want of one).
    settings.save("data", "FtpPort", std::to_string(server->port()));
    EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(0)).hasMatch()) << controls->T(2)->text().toStdString();
    EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(1)).hasMatch()) << controls->T(2)->text().toStdString();
    window->companyFtp().storePassword(kPassword);
    QCoreApplication::processEvents(); // what a password learned sets off
    EXPECT_FALSE(window->companyNetworkProbeRunning()) << "the start-up's probe is not run again";
    EXPECT_EQ(window->state().companyNetwork, 0) << "a later probe never changes the start-up's answer";
    EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());

    server.reset(); // the network goes away
    EXPECT_TRUE(timed(QStringLiteral("Pas de connexion (serveur injoignable) ")).match(probeClick(0)).hasMatch())
        << controls->T(2)->text().toStdString();
}

TEST_F(CompanyNetworkWindow, PasswordFromThePreferencesIsNeverWrittenToTheSettings) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    for (const bool keyring : {true, false}) {
        settings = MemorySettings();
        settings.save("data", "last", "LFPO");
        dialogs = test::ScriptedDialogs();
        dialogs.answer = true; // the clear login, once
        start(keyring ? std::unique_ptr<Secrets>(std::make_unique<MemorySecrets>()) : std::make_unique<NoKeyring>());
        const std::pair<const char*, std::string> fields[] = {{"FtpHote", "127.0.0.1"},
                                                              {"FtpPort", std::to_string(server->port())},
                                                              {"FtpUtilisateur", kUser}};
        for (const auto& [name, text] : fields) {
            auto* box = controls->control<QLineEdit>(QString::fromLatin1(name));
            box->setText(QString::fromStdString(text));
            emit box->editingFinished();
        }
        // Clear FTP only through the visible box, off by default.
        auto* clear = controls->control<QCheckBox>(QStringLiteral("FtpSansChiffrement"));
        ASSERT_NE(clear, nullptr);
        EXPECT_FALSE(clear->isChecked());
        clear->click();
        EXPECT_EQ(settings.read("data", "FtpSansChiffrement"), "1");
        auto* password = controls->control<QLineEdit>(QStringLiteral("FtpMotDePasse"));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        password->setText(QString::fromLatin1(kPassword));
        QTest::mouseClick(controls->control<QPushButton>(QStringLiteral("FtpEnregistrer")), Qt::LeftButton);
        EXPECT_TRUE(password->text().isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(keyring ? QStringLiteral("enregistré dans le trousseau")
                                                         : QStringLiteral("gardé en mémoire")))
            << dialogs.messages[0].toStdString();
        EXPECT_EQ(settings.read("data", "FtpHote"), "127.0.0.1");
        for (const auto& [key, value] : settings.values()) {
            EXPECT_EQ(value.find(kPassword), std::string::npos) << key;
        }
        EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(0)).hasMatch()) << controls->T(2)->text().toStdString();
        EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());
    }
}

TEST_F(CompanyNetworkWindow, RoleFileComesFromTheServerAndNoCopyStays) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    configure();
    std::filesystem::create_directories(data.path() / "docs");
    test::makeNotesDatabase(data.path() / "docs");
    settings.save("Data", "Kelmora", (data.path() / "docs").string());
    data.write("AutorUsers", "DUPONT;ALL|"); // left by an earlier version: never read
    start(std::make_unique<MemorySecrets>(), kPassword);
    window->roleNotesPanel()->setUserName("DUPONT");
    // Offered in company mode, beside the other company-only options of the preferences.
    ASSERT_FALSE(controls->Check9(1)->isHidden());
    QTest::mouseClick(controls->Check9(1), Qt::LeftButton); // "Notes Back Office"
    ASSERT_TRUE(window->roleNotesPanel()->notesOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!window->roleNotesPanel()->readingRoles(), 120000); // read in the background
    EXPECT_TRUE(controls->Btn(65)->isVisible()) << "listed";
    // The role of the server's file, not of the stale copy: Perfos only.
    EXPECT_FALSE(controls->element<QPlainTextEdit>(QStringLiteral("Text4"), 12)->isReadOnly());
    EXPECT_TRUE(controls->element<QPlainTextEdit>(QStringLiteral("Text4"), 7)->isReadOnly());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "AutorUsers"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Yes.txt"));
}

TEST_F(CompanyNetworkWindow, RolesAreReadOnceThePasswordIsKnown) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    configure();
    notesOn(); // the start-up reads the roles
    dialogs.passwordAnswer = QString::fromLatin1(kPassword);
    start(std::make_unique<NoKeyring>()); // no keyring: the start-up had no password to read them
    window->roleNotesPanel()->setUserName("DUPONT");
    ASSERT_TRUE(window->roleNotesPanel()->notesOpen());
    auto* perfos = controls->element<QPlainTextEdit>(QStringLiteral("Text4"), 12);
    EXPECT_TRUE(perfos->isReadOnly());

    // The first command that needs the server asks the password; the roles then follow.
    EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(0)).hasMatch()) << controls->T(2)->text().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(!perfos->isReadOnly(), 120000);
    EXPECT_TRUE(controls->element<QPlainTextEdit>(QStringLiteral("Text4"), 7)->isReadOnly());
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1);
}

// The start-up reads the roles in the background: a server that sends the user-role file two
// bytes a second holds neither the window nor "Quitter", which ends the transfer at once.
TEST_F(CompanyNetworkWindow, ATricklingRoleFileHoldsNeitherTheWindowNorTheExit) {
    served.write("Quelt-Ssim/MajSuiteDravik/AutorUsers", "DUPONT;PERFO|\r\n" + std::string(4000, ' '));
    test::LocalFtpServer slow(served.path(), kUser, kPassword, {.sendBytesPerS = 2});
    SKIP_WITHOUT_FTP_SERVER(*server);
    ASSERT_TRUE(slow.available());
    configure();
    settings.save("data", "FtpPort", std::to_string(slow.port()));
    settings.save("data", "DelaiLenteur", "600"); // only the exit ends the read, not its slowness
    notesOn();
    start(std::make_unique<MemorySecrets>(), kPassword);
    RoleNotesPanel* notes = window->roleNotesPanel();
    ASSERT_TRUE(notes->notesOpen());
    EXPECT_TRUE(notes->readingRoles()) << "the start-up waited for the user-role file";
    EXPECT_TRUE(noteBox(12)->isReadOnly());
    // The window answers meanwhile: the caption's probe, on the same server.
    EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(0)).hasMatch())
        << controls->T(2)->text().toStdString();
    EXPECT_TRUE(notes->readingRoles());

    QTest::mouseClick(controls->Command12(1), Qt::LeftButton); // "Quitter"
    EXPECT_FALSE(window->isVisible());
    // The transfer ends with the window: the server sees it cut, long before the file is sent.
    QTRY_VERIFY_WITH_TIMEOUT(slow.log().find("AutorUsers completed=0") != std::string::npos, 120000);
    QTRY_VERIFY_WITH_TIMEOUT(!notes->readingRoles(), 120000);
    EXPECT_TRUE(noteBox(12)->isReadOnly()) << "no right applied after the exit";
}

// "Quitter" while the start-up's probe and its read of the roles wait on a server that never
// greets: both end with the window, and their ending is no answer. The stamp of the last
// hand-over to the update tool stays, no network is applied, and the read of the roles asked for
// meanwhile never starts (it would remove a copy of the user-role file left in the data folder).
TEST_F(CompanyNetworkWindow, QuitterLeavesTheStartupsReadsUnanswered) {
    test::ScriptedFtpGreeter silent("");
    ASSERT_GT(silent.port(), 0);
    configure();
    settings.save("data", "FtpPort", std::to_string(silent.port()));
    notesOn();
    test::setFileTime(data.write("MAJAPT.TXT", "14/01/2026 08:00:00\r\n"), makeLocalDateTime(2026, 1, 14, 8, 0, 0));
    start(std::make_unique<MemorySecrets>(), kPassword);
    RoleNotesPanel* notes = window->roleNotesPanel();
    ASSERT_TRUE(window->companyNetworkProbeRunning());
    ASSERT_TRUE(notes->readingRoles());
    // "Notes Back Office" unticked and ticked again: a fresh read is due once this one is in.
    QTest::mouseClick(controls->Check9(1), Qt::LeftButton);
    QTest::mouseClick(controls->Check9(1), Qt::LeftButton);
    ASSERT_TRUE(controls->Check9(1)->isChecked());
    data.write("AutorUsers", "DUPONT;ALL|"); // left by an earlier version

    QTest::mouseClick(controls->Command12(1), Qt::LeftButton); // "Quitter"
    ASSERT_FALSE(window->isVisible());
    // The exit ends both transfers; what they hand back comes later, on this thread.
    QTRY_VERIFY_WITH_TIMEOUT(!window->companyNetworkProbeRunning() && !notes->readingRoles(), 120000);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "MAJAPT.TXT"));
    EXPECT_TRUE(window->companyNetworkPending()) << "no network applied during the exit";
    EXPECT_EQ(window->state().companyNetwork, 0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "AutorUsers")) << "no read of the roles after the exit";
    EXPECT_TRUE(noteBox(12)->isReadOnly()) << "no right applied after the exit";
}

// The caption's probe against a server that never greets runs in the background: the click
// returns at once, the window stays in use, and "Quitter" ends the program and the probe, whose
// ending writes nothing.
TEST_F(CompanyNetworkWindow, QuitterEndsTheTimedProbeAtOnce) {
    test::ScriptedFtpGreeter silent("");
    ASSERT_GT(silent.port(), 0);
    configure();
    settings.save("data", "FtpPort", std::to_string(silent.port()));
    start(std::make_unique<MemorySecrets>(), kPassword);
    const QString before = controls->T(2)->text();
    QTest::mouseClick(controls->element(QStringLiteral("Label3"), 0), Qt::LeftButton);
    ASSERT_TRUE(window->timedProbe()->probing()) << "the click waited for the server";
    EXPECT_EQ(controls->T(2)->text(), before);

    QTest::mouseClick(controls->Command12(1), Qt::LeftButton); // "Quitter"
    EXPECT_FALSE(window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window->timedProbe()->probing(), 120000);
    EXPECT_EQ(controls->T(2)->text(), before) << "nothing written after the exit";
}

// Without a keyring the start-up's probe had no password: once one is typed, the probe runs again
// and the company network it finds is applied as at a start-up: the programme window offers
// "Actualiser le programme", the caption says so, and the exit will hand over to the update tool.
TEST_F(CompanyNetworkWindow, APasswordTypedLaterFindsTheCompanyNetwork) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    configure();
    dialogs.passwordAnswer = QString::fromLatin1(kPassword);
    // The list fetched an hour before the window's clock: the status reads "Fichiers à jour".
    test::setFileTime(data.write("MAJ.TXT", "Surete.zip|01/01/2026|QV\r\n"),
                      test::kJan15Morning.now() - std::chrono::hours(1));
    start(std::make_unique<NoKeyring>());
    QTRY_VERIFY_WITH_TIMEOUT(!window->companyNetworkPending(), 120000);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orbelins. Fichiers à jour. Non connecté !"));
    EXPECT_EQ(window->state().companyNetwork, 0);
    QTest::mouseClick(controls->Btn(39), Qt::LeftButton); // the programme window, opened meanwhile
    auto* programme = window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
    ASSERT_NE(programme, nullptr);
    auto* refresh = programme->findChild<QPushButton*>(QStringLiteral("Command18"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isHidden());

    EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(0)).hasMatch())
        << controls->T(2)->text().toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(window->state().companyNetwork, -1, 120000);
    EXPECT_FALSE(refresh->isHidden());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orbelins. Fichiers à jour. Connecté !"));
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1);
}

// A wrong password typed first: the probe's caption says it was refused, timed on the probe alone,
// without asking again; the roles are not lost: the right password typed next reads them, and the
// start-up's probe then finds the network.
TEST_F(CompanyNetworkWindow, AWrongThenTheRightPasswordWithTheNotesOn) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    configure();
    notesOn();
    dialogs.passwordAnswers = {QStringLiteral("wrongPass99"), QString::fromLatin1(kPassword)};
    start(std::make_unique<NoKeyring>());
    window->roleNotesPanel()->setUserName("DUPONT");
    ASSERT_TRUE(window->roleNotesPanel()->notesOpen());

    EXPECT_TRUE(
        timed(QStringLiteral("Pas de connexion (mot de passe refusé) ")).match(probeClick(0)).hasMatch())
        << controls->T(2)->text().toStdString();
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1) << "asked once for one click";
    QTRY_VERIFY_WITH_TIMEOUT(!window->roleNotesPanel()->readingRoles(), 120000);
    EXPECT_TRUE(noteBox(12)->isReadOnly());

    EXPECT_TRUE(timed(QStringLiteral("OK ")).match(probeClick(0)).hasMatch())
        << controls->T(2)->text().toStdString();
    EXPECT_EQ(dialogs.passwordPrompts.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!noteBox(12)->isReadOnly(), 120000);
    EXPECT_TRUE(noteBox(7)->isReadOnly());
    QTRY_COMPARE_WITH_TIMEOUT(window->state().companyNetwork, -1, 120000);
}

TEST_F(CompanyNetworkWindow, AWrongPasswordIsNamedInTheProbesCaption) {
    SKIP_WITHOUT_FTP_SERVER(*server);
    configure();
    dialogs.passwordAnswer = QStringLiteral("wrongPass99");
    start(std::make_unique<NoKeyring>());
    EXPECT_TRUE(timed(QStringLiteral("Pas de connexion (mot de passe refusé) ")).match(probeClick(0)).hasMatch())
        << controls->T(2)->text().toStdString();
}

} // namespace
} // namespace orb
