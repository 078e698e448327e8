// The role notes as an office user meets them: rights from the user-role file, the "Back Office"
// mark, a note saved from the notes panel, and the role lists in List1.
#include "common/Twips.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/NotesDatabase.h"
#include "support/OrlyRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "updates/RoleNotes.h"
#include "updates/ui/RoleNotesPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

const std::string kCycle = std::string("Fichier terrains 2601\r\n") + test::kOrlyRecord2601 +
    "liLFXN  cy2601noSANS PISTE@1.0\xB0Wal91'hoCA00Ylr0poN48000000E002000000\r\n";

class RoleNotesWindow : public ::testing::Test {
  protected:
    // The window on a company folder holding the notes database (made by `database` statements,
    // none: no database), the option "Notes Back Office" ticked.
    void start(const std::string& roleFile, const char* database = test::kNotesTable) {
        tmp.write("APT2601.txt", kCycle);
        std::filesystem::create_directories(tmp.path() / "docs");
        if (database) {
            test::makeNotesDatabase(tmp.path() / "docs", database);
        }
        settings.save("data", "last", "LFPO");
        settings.save("Data", "Kelmora", (tmp.path() / "docs").string());
        window = std::make_unique<MainWindow>(tmp.path(), test::kJan15Morning, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
        notes = window->roleNotesPanel();
        notes->setUserName("DUPONT");
        notes->setRoleFileFetcher(
            [roleFile](QObject*, std::function<void(std::optional<std::string>)> done) { done(roleFile); });
        // Offered in company mode, beside the other company-only options of the preferences.
        ASSERT_FALSE(controls->Check9(1)->isHidden());
        QTest::mouseClick(controls->Check9(1), Qt::LeftButton); // "Notes Back Office"
        ASSERT_EQ(notes->notesOpen(),
                  database != nullptr && dialogs.messages.filter(QStringLiteral("restent fermées"), Qt::CaseInsensitive).isEmpty())
            << dialogs.messages.join('\n').toStdString();
    }
    void click(int btn) const {
        ASSERT_TRUE(controls->Btn(btn)->isVisible()) << btn;
        QTest::mouseClick(controls->Btn(btn), Qt::LeftButton);
    }
    QPlainTextEdit* box(int i) const { return controls->element<QPlainTextEdit>(QStringLiteral("Text4"), i); }
    QColor back(int btn) const { return MainControlsWidget::backColor(controls->Btn(btn)); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    RoleNotesPanel* notes = nullptr;
};

TEST_F(RoleNotesWindow, APerfoUserSavesANoteThatMarksTheAerodromeAndListsIt) {
    start("DUPONTA;ALL|\r\nDUPONT;PERFO|\r\n");
    // Listed: "Back Office" shows, dark blue, at an aerodrome without notes.
    EXPECT_TRUE(controls->Btn(65)->isVisible());
    EXPECT_EQ(back(65), fromWindowsColor(0x400000));
    click(65);
    ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
    EXPECT_TRUE(controls->Btn(82)->isVisible());
    EXPECT_FALSE(controls->Btn(66)->isVisible());
    EXPECT_TRUE(box(7)->isReadOnly());
    EXPECT_EQ(MainControlsWidget::backColor(box(12)), fromWindowsColor(0xFFFFFF));
    EXPECT_EQ(MainControlsWidget::backColor(box(7)), fromWindowsColor(0xFAFAFA));
    EXPECT_EQ(controls->element<QLabel>(QStringLiteral("LabNote"), 12)->text(), "Perfos:");

    box(12)->setPlainText(QStringLiteral("  Masse: 64 t maxi  "));
    click(82);
    EXPECT_FALSE(controls->Btn(82)->isVisible()); // hidden until the panel opens again
    ASSERT_TRUE(window->showAerodrome("LFXN"));
    EXPECT_FALSE(controls->Fraregrou(9)->isVisible());
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    EXPECT_EQ(back(65), fromWindowsColor(0xC000)); // green: the aerodrome has notes
    click(65);
    EXPECT_EQ(box(12)->toPlainText(), "Masse: 64 t maxi"); // the whole note, its colon kept
    EXPECT_TRUE(controls->Btn(82)->isVisible());

    controls->Fraregrou(8)->show();
    click(71); // "Infos Back Office"
    ASSERT_TRUE(controls->Fraregrou(10)->isVisible());
    click(81); // "Perfos"
    ASSERT_EQ(controls->List1()->count(), 1);
    EXPECT_EQ(controls->List1()->item(0)->text(), "LFPO");
    EXPECT_EQ(MainControlsWidget::backColor(controls->List1()), fromWindowsColor(0xFF00FF));
    EXPECT_EQ(controls->Label30(9)->text(), QString::fromUtf8("1 résultats"));
    click(73); // "Manex C": none
    EXPECT_EQ(controls->List1()->count(), 0);
    EXPECT_EQ(controls->Label30(9)->text(), QString::fromUtf8("0 résultats"));
    click(79); // "Retour"
    EXPECT_GE(controls->List1()->count(), 2);
    EXPECT_NE(MainControlsWidget::backColor(controls->List1()), fromWindowsColor(0xFF00FF));
}

TEST_F(RoleNotesWindow, AnUnlistedUserReadsButCannotChange) {
    start("MARTIN;ALL|");
    EXPECT_FALSE(controls->Btn(65)->isVisible()); // no notes at LFPO, not listed
    for (int btn : {66, 67, 68, 69, 70, 82}) {
        EXPECT_FALSE(controls->Btn(btn)->isVisible()) << btn;
    }
    EXPECT_TRUE(box(12)->isReadOnly());
}

TEST_F(RoleNotesWindow, BoxHeightsCountCharactersAndLongNotesAreRefused) {
    start("DUPONT;ALL|\r\n");
    click(65);
    // "Délégués: " is 10 characters (12 bytes in UTF-8): with 49 more, 59 in all, the box is 250 twips high.
    box(8)->setPlainText(QString(49, QLatin1Char('d')));
    click(67);
    click(65);
    click(65);
    ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
    EXPECT_EQ(box(8)->height(), twipsToPixels(250));

    // A note past the cap is not saved, and the user is told.
    dialogs.messages.clear();
    box(9)->setPlainText(QString(kMaxNoteCharacters + 1, QLatin1Char('i')));
    click(68);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::number(kMaxNoteCharacters))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(controls->Btn(68)->isVisible()) << "not saved: the command stays";
    click(65);
    click(65);
    EXPECT_TRUE(box(9)->toPlainText().isEmpty());
}

// The program never creates the shared database: a folder without it has no notes, and nothing
// is said.
TEST_F(RoleNotesWindow, AFolderWithoutTheDatabaseHasNoNotes) {
    start("DUPONT;ALL|", nullptr);
    EXPECT_FALSE(notes->notesOpen());
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "docs" / "DuvuzU.db"));
    EXPECT_EQ(test::fileCount(tmp.path() / "docs"), 0u);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_FALSE(controls->Btn(71)->isVisible());
    EXPECT_FALSE(controls->Btn(65)->isVisible());
}

// A database whose ARP is an endless view: refused at once with a message, the notes stay closed,
// and the window goes on showing aerodromes; the option stays ticked for the next start, which
// refuses it the same way.
TEST_F(RoleNotesWindow, AHostileDatabaseIsRefusedAndTheWindowGoesOn) {
    const char* endlessView =
        "CREATE VIEW ARP AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
        "SELECT 'LFPO' AS OACI, '' AS InfoDELEGUE, '' AS InfoIRIA, '' AS InfoDUVUZU, '' AS InfoSIAR,"
        " '' AS InfoDISPATCH, '' AS InfoPERFO FROM n";
    start("DUPONT;ALL|", endlessView);
    EXPECT_FALSE(notes->notesOpen());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("DuvuzU.db est refusée")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("une vue"))) << dialogs.messages[0].toStdString();
    ASSERT_TRUE(window->showAerodrome("LFXN"));
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    EXPECT_EQ(controls->T(0)->text(), "LFPO");
    window->close();
    window.reset();

    dialogs.messages.clear();
    window = std::make_unique<MainWindow>(tmp.path(), test::kJan15Morning, settings, dialogs);
    ASSERT_TRUE(window->Form_Load());
    EXPECT_FALSE(window->roleNotesPanel()->notesOpen());
    EXPECT_EQ(dialogs.messages.filter(QStringLiteral("DuvuzU.db est refusée")).size(), 1);
}

// One note of the shared file far past what the program writes (a document pasted by another
// program): the mark, the notes panel and the role lists each end at once with a message naming
// the aerodrome, no box takes more than a note's cap, and the other aerodromes are listed and
// shown as before, in notes-list mode too.
TEST_F(RoleNotesWindow, OneLargeNoteEndsEachReadWithAMessage) {
    struct Case {
        const char* what;
        const char* column;
        const char* value;
    };
    const Case cases[] = {
        {"1 MB", "InfoIRIA", "printf('%.*c', 1000000, 'x')"},
        {"20 MB", "InfoDUVUZU", "printf('%.*c', 20000000, 'x')"},
        {"past the cap", "InfoSIAR", "printf('%.*c', 5000, 's')"},
    };
    const auto refusals = [this] { return dialogs.messages.filter(QStringLiteral("Les notes de LFPO ne sont pas lues")); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        dialogs = test::ScriptedDialogs();
        std::filesystem::remove(tmp.path() / "docs" / "DuvuzU.db");
        start("DUPONT;ALL|", (std::string(test::kNotesTable) + "; INSERT INTO ARP(OACI, " + c.column + ") VALUES('LFPO', " +
                              c.value + "); INSERT INTO ARP(OACI, InfoIRIA) VALUES('LFXN', 'Piste courte')")
                                 .c_str());
        // The mark of the aerodrome shown (LFPO), once.
        EXPECT_EQ(refusals().size(), 1) << dialogs.messages.join('\n').toStdString();

        // The panel: its own message, and no box beyond the cap.
        click(65);
        ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
        EXPECT_EQ(refusals().size(), 2) << dialogs.messages.join('\n').toStdString();
        for (int role = 0; role < kNoteRoleCount; ++role) {
            EXPECT_LE(box(7 + role)->toPlainText().size(), kMaxNoteCharacters) << role;
        }
        click(65);

        // The role lists: "Tous" lists it, a role's list leaves it out and says so.
        controls->Fraregrou(8)->show();
        click(71);
        click(78); // "Tous"
        ASSERT_EQ(controls->List1()->count(), 2);
        EXPECT_EQ(controls->Label30(9)->text(), QString::fromUtf8("2 résultats"));
        dialogs.messages.clear();
        click(75); // "IRIA"
        ASSERT_EQ(controls->List1()->count(), 1);
        EXPECT_EQ(controls->List1()->item(0)->text(), "LFXN");
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Les notes de LFPO ne sont pas lues")))
            << dialogs.messages[0].toStdString();

        // Notes-list mode: LFXN opens its panel at once; LFPO's refusal keeps it closed.
        click(78);
        controls->List1()->setCurrentRow(1);
        EXPECT_EQ(controls->T(0)->text(), "LFXN");
        ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
        EXPECT_TRUE(box(9)->toPlainText().contains(QStringLiteral("Piste courte")));
        controls->List1()->setCurrentRow(0);
        EXPECT_EQ(controls->T(0)->text(), "LFPO");
        EXPECT_FALSE(controls->Fraregrou(9)->isVisible());
    }
}

} // namespace
} // namespace orb
