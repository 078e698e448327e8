#include "updates/ui/CompanyFtpAccess.h"

#include "support/LocalFtpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <chrono>

namespace orb {
namespace {

constexpr const char* kUser = "CIE\\pilote00001";
constexpr const char* kPassword = "s3cr3tPa55w";

class CompanyFtpAccessTest : public ::testing::Test {
  protected:
    CompanyFtpAccessTest() : server(served.path(), kUser, kPassword) {
        served.write("Quelt-Ssim/MajSuiteDravik/AutorUsers", "DUPONT;PERFO|");
        served.write("Quelt-Ssim/MajSuiteDravik/Yes.txt", "yes");
        settings.save("data", "FtpSansChiffrement", "1"); // the local server has no TLS
        dialogs.answer = true;                             // and the user accepts a clear login
        settings.save("data", "FtpHote", "127.0.0.1");
        settings.save("data", "FtpPort", std::to_string(server.port()));
        settings.save("data", "FtpUtilisateur", kUser);
    }
    test::TempDir served;
    test::LocalFtpServer server;
    test::TempDir data;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    CompanyFtpAccess access{settings, dialogs, data.path()};
};

// The probe as the captions run it: the account taken (the password asked) first, then the probe
// in the background, waited for here (it ends by its own limits); false without an account, `why`
// then telling the reason.
bool probed(CompanyFtpAccess& access, std::string* why = nullptr) {
    const std::optional<CompanyFtpAccount> account = access.account();
    if (!account) {
        if (why) {
            *why = access.noAccountReason();
        }
        return false;
    }
    std::optional<CompanyFtpAccess::ProbeAnswer> answer;
    QObject context;
    access.probeInBackground(*account, 15, &context,
                             [&](const CompanyFtpAccess::ProbeAnswer& got) { answer = got; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_TRUE(answer) << "the probe never ended";
    if (why && answer) {
        *why = answer->why;
    }
    return answer && answer->answered;
}

// The user-role file as the background read hands it over (its transfer ends by its own limits).
std::optional<std::string> roleFileOf(CompanyFtpAccess& access) {
    std::optional<std::optional<std::string>> got;
    QObject context;
    access.fetchRoleFileInBackground(&context,
                                     [&](std::optional<std::string> text) { got = std::move(text); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_TRUE(got) << "the read never ended";
    return got.value_or(std::nullopt);
}

TEST_F(CompanyFtpAccessTest, PasswordAskedOnlyAfterTheStartupAndAgainAfterARefusal) {
    SKIP_WITHOUT_FTP_SERVER(server);
    dialogs.passwordAnswer = QStringLiteral("wrongPass99");
    EXPECT_FALSE(access.account()) << "the start-up never asks";
    EXPECT_FALSE(probed(access));
    EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());

    access.allowAsking();
    EXPECT_FALSE(probed(access));
    EXPECT_EQ(roleFileOf(access), std::nullopt);
    EXPECT_EQ(dialogs.passwordPrompts.size(), 2) << "each refusal asks again";
    EXPECT_TRUE(dialogs.passwordPrompts[0].contains(QString::fromLatin1(kUser)));

    // Refused: the next command asks again, and the right password is then kept.
    dialogs.passwordAnswer = QString::fromLatin1(kPassword);
    EXPECT_EQ(roleFileOf(access), std::optional<std::string>("DUPONT;PERFO|"));
    EXPECT_TRUE(probed(access));
    EXPECT_EQ(dialogs.passwordPrompts.size(), 3);

    // Another account is asked for its own password.
    settings.save("data", "FtpUtilisateur", "CIE\\autre000001");
    dialogs.passwordAnswer.reset(); // Cancel
    EXPECT_FALSE(probed(access));
    EXPECT_EQ(dialogs.passwordPrompts.size(), 4);
}

// What waits for a password (the start-up's probe, the roles) runs when one is learned, and again
// after a refusal: a wrong password typed first does not use up the hook.
TEST_F(CompanyFtpAccessTest, ThePasswordLearnedHookRunsAgainAfterARefusal) {
    SKIP_WITHOUT_FTP_SERVER(server);
    int learned = 0;
    access.setPasswordLearned([&] { ++learned; });
    access.allowAsking();
    dialogs.passwordAnswers = {QStringLiteral("wrongPass99"), QString::fromLatin1(kPassword)};
    std::string why;
    EXPECT_FALSE(probed(access, &why));
    EXPECT_EQ(why, "mot de passe refusé");
    EXPECT_EQ(learned, 1);
    EXPECT_TRUE(probed(access, &why));
    EXPECT_EQ(learned, 2);
    EXPECT_TRUE(probed(access, &why));
    EXPECT_EQ(learned, 2) << "nothing new learned";
    EXPECT_EQ(dialogs.passwordPrompts.size(), 2);

    // Refused and not given again (Cancel): the reason stays the refusal.
    settings.save("data", "FtpUtilisateur", "CIE\\autre000001");
    dialogs.passwordAnswers = {QStringLiteral("wrongPass99")};
    dialogs.passwordAnswer.reset();
    EXPECT_FALSE(probed(access, &why));
    EXPECT_EQ(why, "mot de passe refusé");
    EXPECT_FALSE(probed(access, &why));
    EXPECT_EQ(why, "mot de passe refusé");
}

// A refusal that comes back after another password was given (a read that set out with the old
// one) forgets nothing: the new password is kept and tried.
TEST_F(CompanyFtpAccessTest, ALateRefusalKeepsAPasswordGivenSince) {
    SKIP_WITHOUT_FTP_SERVER(server);
    access.allowAsking();
    access.storePassword("wrongPass99");
    const std::optional<CompanyFtpAccount> old = access.account();
    ASSERT_TRUE(old);
    access.storePassword(kPassword);
    access.loginRefused(*old);
    EXPECT_TRUE(probed(access));
    EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());
}

// A real message box runs an event loop of its own, where a timer (the roles, the start-up's
// probe again) may ask for the account: that call gets nothing and asks nothing, and what waited
// for the password runs only once every question is answered.
TEST_F(CompanyFtpAccessTest, NoSecondQuestionWhileOneIsOpen) {
    class NestingDialogs final : public Dialogs {
      public:
        CompanyFtpAccess* access = nullptr;
        int prompts = 0;
        int questions = 0;
        bool nestedGotNothing = false;
        void information(const QString&, const QString&) override {}
        void warning(const QString&, const QString&) override {}
        bool question(const QString&, const QString&) override {
            if (++questions == 1) {
                nestedGotNothing = !access->account().has_value();
            }
            return true;
        }
        std::optional<QString> passwordInput(const QString&, const QString&) override {
            ++prompts;
            return QString::fromLatin1(kPassword);
        }
    };
    NestingDialogs nesting;
    CompanyFtpAccess access(settings, nesting, data.path());
    nesting.access = &access;
    int learnedWithAnswers = -1;
    access.setPasswordLearned([&] { learnedWithAnswers = nesting.questions; });
    access.allowAsking();
    const std::optional<CompanyFtpAccount> account = access.account();
    ASSERT_TRUE(account);
    EXPECT_TRUE(account->clearAllowed);
    EXPECT_EQ(nesting.prompts, 1);
    EXPECT_EQ(nesting.questions, 1);
    EXPECT_TRUE(nesting.nestedGotNothing);
    EXPECT_EQ(learnedWithAnswers, 1);
    EXPECT_TRUE(access.account());
    EXPECT_EQ(nesting.questions, 1);
    EXPECT_EQ(nesting.prompts, 1);
}

TEST_F(CompanyFtpAccessTest, AWrongKeptPasswordIsAskedAgainAfterTheRefusal) {
    SKIP_WITHOUT_FTP_SERVER(server);
    access.storePassword("oldPassword");
    access.allowAsking();
    dialogs.passwordAnswer = QString::fromLatin1(kPassword);
    EXPECT_FALSE(probed(access));
    EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());
    EXPECT_TRUE(probed(access));
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1);
}

TEST_F(CompanyFtpAccessTest, KeptPasswordServesTheStartupAndNoServerMeansNoQuestion) {
    access.storePassword(kPassword);
    const std::optional<CompanyFtpAccount> account = access.account();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->password, kPassword);
    EXPECT_TRUE(account->clearAllowed) << "the user said yes to the clear login";
    EXPECT_EQ(dialogs.questions.size(), 1);

    settings.save("data", "FtpHote", "");
    access.allowAsking();
    EXPECT_FALSE(access.account());
    EXPECT_FALSE(probed(access));
    EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());
    // The schedule's fetch ends at once, saying why, and starts nothing.
    std::optional<TransferResult> r;
    QObject context;
    EXPECT_FALSE(access.fetchScheduleInBackground(data.path() / "SSIM.txt", {}, &context,
                                                  [&](const TransferResult& result) { r = result; }));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    EXPECT_NE(r->error.find("n'est pas réglé"), std::string::npos) << r->error;
    EXPECT_FALSE(std::filesystem::exists(data.path() / "SSIM.txt"));
}

// How many logins went out: the server logs every USER it received.
int logins(test::LocalFtpServer& server) {
    const std::string log = server.log();
    int count = 0;
    for (std::size_t at = log.find("<- USER"); at != std::string::npos; at = log.find("<- USER", at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(CompanyFtpAccessTest, NoClearLoginWithoutTheUsersSettingAndAnswer) {
    SKIP_WITHOUT_FTP_SERVER(server);
    access.storePassword(kPassword);
    access.allowAsking();
    // A file planted in the data folder (as a download could) gives no permission.
    settings.save("data", "FtpSansChiffrement", "0");
    data.write("FtpSansChiffrement", "");
    data.write("ftpsanschiffrement", "");
    EXPECT_FALSE(probed(access));
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(logins(server), 0);

    // The setting alone is not enough: the user is warned and says no, for the whole session.
    settings.save("data", "FtpSansChiffrement", "1");
    dialogs.answer = false;
    EXPECT_FALSE(probed(access));
    EXPECT_EQ(roleFileOf(access), std::nullopt);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("en clair")));
    EXPECT_EQ(logins(server), 0);

    // Another session: yes, asked once, and the login goes out.
    CompanyFtpAccess next(settings, dialogs, data.path());
    next.storePassword(kPassword);
    next.allowAsking();
    dialogs.questions.clear();
    dialogs.answer = true;
    EXPECT_TRUE(probed(next));
    EXPECT_TRUE(probed(next));
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(logins(server), 2);
}

} // namespace
} // namespace orb
