// The role notes as an office user meets them: rights from the user-role file, the "Back Office"
// mark, a note saved from the notes panel, and the role lists in List1.
#include "common/Twips.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "platform/NotesStore.h"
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

#include <sqlite3.h>

#include <chrono>
#include <functional>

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
    // "Délégués: " is 10 characters (12 bytes in UTF-8): with 49 more, 59 in all, the box is at
    // least 250 twips high; "IRIA: " and 200 more go past 180: at least 1100. Each shows its whole
    // note in the box's width, without scrolling: the heights are minimums.
    box(8)->setPlainText(QString(49, QLatin1Char('d')));
    click(67);
    box(9)->setPlainText(QStringLiteral("Piste 08 fermée de nuit, ") + QString(175, QLatin1Char('i')));
    click(68);
    box(10)->setPlainText(QStringLiteral("ILS 26R en panne")); // one short line
    click(69);
    click(65);
    click(65);
    ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
    QCoreApplication::processEvents();
    const std::pair<int, int> minimums[] = {{8, 250}, {9, 1100}, {10, 250}};
    for (const auto& [index, twips] : minimums) {
        QPlainTextEdit* note = box(index);
        EXPECT_GE(note->height(), twipsToPixels(twips)) << index;
        EXPECT_GE(note->height(), note->fontMetrics().lineSpacing() + 2 * note->frameWidth()) << index;
        EXPECT_FALSE(note->verticalScrollBar()->isVisible()) << index << ": " << note->height();
    }

    // A note at the cap is saved; one past it is not, and the user is told.
    dialogs.messages.clear();
    box(12)->setPlainText(QString(kMaxNoteCharacters, QLatin1Char('p')));
    click(82);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(controls->Btn(82)->isVisible()) << "saved: the command goes";
    box(11)->setPlainText(QString(kMaxNoteCharacters + 1, QLatin1Char('i')));
    click(70);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::number(kMaxNoteCharacters))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(controls->Btn(70)->isVisible()) << "not saved: the command stays";
    click(65);
    click(65);
    EXPECT_TRUE(box(11)->toPlainText().isEmpty());
}

// Six notes of a thousand short lines each (2,000 characters, the most a note holds): each box
// grows to about twelve lines and scrolls inside.
TEST_F(RoleNotesWindow, ALongNoteScrollsInsideItsBox) {
    std::string columns;
    std::string values;
    for (const char* column : {"InfoDUVUZU", "InfoDELEGUE", "InfoIRIA", "InfoSIAR", "InfoDISPATCH", "InfoPERFO"}) {
        columns += std::string(", ") + column;
        values += ", replace(printf('%.*c', 1000, 'x'), 'x', 'a' || char(10))";
    }
    start("DUPONT;ALL|", (std::string(test::kNotesTable) + "; INSERT INTO ARP(OACI" + columns + ") VALUES('LFPO'" +
                          values + ")")
                             .c_str());
    click(65);
    ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
    QCoreApplication::processEvents();
    for (int role = 0; role < kNoteRoleCount; ++role) {
        QPlainTextEdit* note = box(7 + role);
        ASSERT_EQ(note->toPlainText().size(), kMaxNoteCharacters) << role;
        EXPECT_LE(note->height(), 13 * note->fontMetrics().lineSpacing() + 2 * note->frameWidth() + 12) << role;
        EXPECT_GE(note->height(), 10 * note->fontMetrics().lineSpacing()) << role;
        EXPECT_TRUE(note->verticalScrollBar()->isVisible()) << role;
    }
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

// One note of the shared file longer than a note may be (a document pasted by another program):
// the aerodrome is marked, its panel shows every other note and, in that role's box, read-only and
// without "Ok", why the note is not read; another role saves its own note (refused with why when
// the long note is past what the database hands over: its row cannot be written again), and the
// long note and the others are unchanged. The role lists count it as a note, and the search says
// it cannot read it.
TEST_F(RoleNotesWindow, ANoteTooLongIsShownAsUnreadAndNeverOverwritten) {
    struct Case {
        const char* what;
        const char* column;
        int role;
        const char* value;
        const char* why;
        bool rowWritable;
    };
    const Case cases[] = {
        {"5 000 characters", "InfoSIAR", 3, "printf('%.*c', 5000, 's')", "note illisible : 5 000 caractères", true},
        {"1 MB", "InfoIRIA", 2, "printf('%.*c', 1000000, 'x')", "note illisible : plus de 46 096 octets", false},
        {"20 MB", "InfoDUVUZU", 0, "printf('%.*c', 20000000, 'x')", "note illisible : plus de 46 096 octets", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        dialogs = test::ScriptedDialogs();
        std::filesystem::remove(tmp.path() / "docs" / "DuvuzU.db");
        start("DUPONT;ALL|", (std::string(test::kNotesTable) + "; INSERT INTO ARP(OACI, InfoPERFO, " + c.column +
                              ") VALUES('LFPO', 'Piste 06 fermée la nuit', " + c.value +
                              "); INSERT INTO ARP(OACI, InfoDISPATCH) VALUES('LFXN', 'Piste courte')")
                                 .c_str());
        EXPECT_EQ(back(65), fromWindowsColor(0xC000)); // LFPO has notes
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

        click(65);
        ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
        QPlainTextEdit* refused = box(7 + c.role);
        EXPECT_EQ(refused->toPlainText(), QString::fromUtf8(c.why));
        EXPECT_TRUE(refused->isReadOnly());
        EXPECT_FALSE(controls->Btn(c.role == 5 ? 82 : 66 + c.role)->isVisible());
        EXPECT_EQ(box(12)->toPlainText(), QString::fromUtf8("Piste 06 fermée la nuit"));
        EXPECT_FALSE(box(12)->isReadOnly());

        // The Délégués user saves a note of LFPO.
        box(8)->setPlainText(QStringLiteral("Contact escale"));
        click(67);
        if (c.rowWritable) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("ne peut pas être réécrite")))
                << dialogs.messages[0].toStdString();
        }
        click(65);
        click(65);
        EXPECT_EQ(box(8)->toPlainText(), c.rowWritable ? QStringLiteral("Contact escale") : QString());
        EXPECT_EQ(box(12)->toPlainText(), QString::fromUtf8("Piste 06 fermée la nuit"));
        EXPECT_EQ(box(7 + c.role)->toPlainText(), QString::fromUtf8(c.why));
        click(65);

        // The role lists: the unread note is a note of its role; the search names it.
        controls->Fraregrou(8)->show();
        click(71);
        click(78); // "Tous"
        ASSERT_EQ(controls->List1()->count(), 2);
        click(c.role == 5 ? 81 : 73 + c.role);
        ASSERT_EQ(controls->List1()->count(), 1);
        EXPECT_EQ(controls->List1()->item(0)->text(), "LFPO");
        dialogs.messages.clear();
        controls->Text2(8)->setText(QStringLiteral("piste"));
        click(80); // "Cherche"
        EXPECT_EQ(controls->List1()->count(), 2);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Une note de LFPO n'est pas lue")))
            << dialogs.messages[0].toStdString();

        // Notes-list mode: each aerodrome opens its panel at once.
        click(78);
        controls->List1()->setCurrentRow(1);
        EXPECT_EQ(controls->T(0)->text(), "LFXN");
        ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
        EXPECT_TRUE(box(11)->toPlainText().contains(QStringLiteral("Piste courte")));
        controls->List1()->setCurrentRow(0);
        EXPECT_EQ(controls->T(0)->text(), "LFPO");
        EXPECT_TRUE(controls->Fraregrou(9)->isVisible());
    }
}

// The Perfos note changed by another computer while the panel shows it: the Perfos user's "Ok"
// is refused with why, and the other computer's note stays; opened again, the panel shows it and
// the save goes through.
TEST_F(RoleNotesWindow, ANoteChangedElsewhereSinceItWasShownIsNotOverwritten) {
    start("DUPONT;PERFO|", (std::string(test::kNotesTable) +
                             "; INSERT INTO ARP(OACI, InfoPERFO) VALUES('LFPO', 'Piste 06 fermée la nuit')")
                                .c_str());
    click(65);
    ASSERT_EQ(box(12)->toPlainText(), QString::fromUtf8("Piste 06 fermée la nuit"));
    test::makeNotesDatabase(tmp.path() / "docs", "UPDATE ARP SET InfoPERFO = 'Piste 06 rouverte' WHERE OACI = 'LFPO'");
    box(12)->setPlainText(QStringLiteral("Nouvelle consigne"));
    click(82);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("a changé depuis qu'elle est affichée")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(controls->Btn(82)->isVisible()); // not saved: the command stays
    click(65);
    click(65);
    EXPECT_EQ(box(12)->toPlainText(), QStringLiteral("Piste 06 rouverte"));
    box(12)->setPlainText(QStringLiteral("Nouvelle consigne"));
    click(82);
    EXPECT_EQ(dialogs.messages.size(), 1);
    click(65);
    click(65);
    EXPECT_EQ(box(12)->toPlainText(), QStringLiteral("Nouvelle consigne"));
}

// A row of the shared table whose code is a whole text (another program's mistake), first of the
// table: the mark, the panel, a save and every list of LFPO work; the lists name the row passed over.
TEST_F(RoleNotesWindow, ARowWithAnUnreadableCodeLeavesTheOthersWorking) {
    start("DUPONT;ALL|", (std::string(test::kNotesTable) +
                          "; INSERT INTO ARP(OACI, InfoIRIA) VALUES(printf('%.*c', 60000, 'K'), 'long');"
                          "INSERT INTO ARP(OACI, InfoPERFO) VALUES('LFPO', 'Piste 06 fermée la nuit')")
                             .c_str());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(back(65), fromWindowsColor(0xC000));
    click(65);
    EXPECT_EQ(box(12)->toPlainText(), QString::fromUtf8("Piste 06 fermée la nuit"));
    box(7)->setPlainText(QStringLiteral("Manex revu"));
    click(66);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    controls->Fraregrou(8)->show();
    click(71);
    for (int command : {78, 73, 81}) {
        dialogs.messages.clear();
        click(command);
        ASSERT_EQ(controls->List1()->count(), 1) << command;
        EXPECT_EQ(controls->List1()->item(0)->text(), "LFPO");
        ASSERT_EQ(dialogs.messages.size(), 1) << command;
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Code d'aérodrome illisible")))
            << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("(1)"))) << dialogs.messages[0].toStdString();
    }
}

// Each way a save is refused, by "Ok" in the panel: the warning says once that the note is not
// saved, and why.
TEST_F(RoleNotesWindow, ARefusedSaveSaysOnceThatTheNoteIsNotSaved) {
    struct Case {
        const char* what;
        const char* database;              // what ARP holds when the panel opens
        std::function<sqlite3*()> meanwhile; // done by another computer before "Ok"; its connection
        const char* said;
    };
    const std::string lfpo = std::string(test::kNotesTable) + "; INSERT INTO ARP(OACI, InfoPERFO) VALUES('LFPO', "
                                                              "'Piste 06 fermée la nuit')";
    const std::string large = std::string(test::kNotesTable) +
                              "; INSERT INTO ARP(OACI, InfoPERFO, InfoIRIA) VALUES('LFPO', 'Piste 06 fermée la nuit', "
                              "printf('%.*c', 1000000, 'x'))";
    const auto open = [this] {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open((tmp.path() / "docs" / NotesStore::kFileName).string().c_str(), &other), SQLITE_OK);
        return other;
    };
    const Case cases[] = {
        {"the database locked by another computer", lfpo.c_str(),
         [&open] {
             sqlite3* other = open();
             EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE ARP SET InfoIRIA = 'autre poste'", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
             return other;
         },
         "Notes Back Office: La note de LFPO n'a pas pu être enregistrée : la base des notes ne répond pas à "
         "temps (occupée par un autre poste, ou trop lente)"},
        {"the note changed by another computer", lfpo.c_str(),
         [&open] {
             sqlite3* other = open();
             EXPECT_EQ(sqlite3_exec(other, "UPDATE ARP SET InfoPERFO = 'Piste 06 rouverte'", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             return other;
         },
         "Notes Back Office: La note Perfos de LFPO a changé depuis qu'elle est affichée (un autre poste l'a "
         "enregistrée) : rien n'est enregistré. Rouvrez les notes pour la lire avant de la remplacer."},
        {"a row that cannot be written again", large.c_str(), [] { return nullptr; },
         "Notes Back Office: La note de LFPO n'a pas pu être enregistrée : sa note IRIA dépasse 46 096 octets, "
         "et la ligne qui la porte ne peut pas être réécrite."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        dialogs = test::ScriptedDialogs();
        std::filesystem::remove(tmp.path() / "docs" / "DuvuzU.db");
        start("DUPONT;ALL|", c.database);
        click(65);
        ASSERT_TRUE(controls->Fraregrou(9)->isVisible());
        sqlite3* other = c.meanwhile();
        box(12)->setPlainText(QStringLiteral("Nouvelle consigne"));
        click(82);
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        EXPECT_EQ(dialogs.messages.join('\n').toStdString(), c.said);
        EXPECT_EQ(dialogs.warnings, dialogs.messages); // with the warning icon
        EXPECT_TRUE(controls->Btn(82)->isVisible()); // not saved: the command stays
    }
}

// A notes table of more rows than a list shows, each with an IRIA note: "Tous" and "IRIA" say so;
// a table locked by another computer cannot be read. Each leaves List1 as it was, the aerodrome
// list or a notes list: its colour (the mode), its entries and their count.
TEST_F(RoleNotesWindow, AListRefusedOrNotReadLeavesList1AsItWas) {
    // Reading 50,001 rows takes a slow build on a busy machine past the store's time limit: the
    // size cases have all the time they need, the locked table the limit the program has.
    constexpr std::chrono::minutes kAmple{10};
    struct LimitKept {
        ~LimitKept() { NotesStore::setStatementLimit(NotesStore::kStatementLimit); }
    } limitKept;
    NotesStore::setStatementLimit(kAmple);
    start("DUPONT;ALL|", (std::string(test::kNotesTable) +
                          "; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          std::to_string(kMaxNotesListed) +
                          ") INSERT INTO ARP(OACI, InfoIRIA) SELECT printf('Z%06d', i), 'note ' || i FROM n")
                             .c_str());
    controls->Fraregrou(8)->show();
    sqlite3* other = nullptr;
    const auto aerodromeList = [this] {
        if (!controls->Fraregrou(10)->isVisible()) {
            click(71); // "Infos Back Office"
        }
        click(79); // "Retour": the aerodrome list, the panel hidden
        click(71);
    };
    const auto notesList = [this] {
        controls->Text2(8)->setText(QStringLiteral("note 5000"));
        click(80); // "Cherche": "note 5000" and "note 50000"
        ASSERT_EQ(controls->List1()->count(), 2);
    };
    const QString tooMany =
        QString::fromUtf8("La liste compterait plus des 50 000 terrains qu'elle peut montrer");
    struct Case {
        const char* what;
        std::function<void()> before;
        int command;
        QString said;
    };
    const Case cases[] = {
        {"Tous over the aerodrome list", aerodromeList, 78, tooMany},
        {"IRIA over the aerodrome list", aerodromeList, 75, tooMany},
        {"Tous over a notes list", notesList, 78, tooMany},
        {"Manex C on a locked table, over the aerodrome list",
         [&] {
             aerodromeList();
             NotesStore::setStatementLimit(NotesStore::kStatementLimit);
             ASSERT_EQ(sqlite3_open((tmp.path() / "docs" / NotesStore::kFileName).string().c_str(), &other),
                       SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE ARP SET InfoIRIA = 'autre poste'",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         73, QString::fromUtf8("ne répond pas à temps")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        QListWidget* list = controls->List1();
        const QColor colour = MainControlsWidget::backColor(list);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) {
            entries << list->item(i)->text();
        }
        const QString count = controls->Label30(9)->text();
        dialogs.messages.clear();
        click(c.command);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(c.said)) << dialogs.messages[0].toStdString();
        EXPECT_EQ(MainControlsWidget::backColor(list), colour);
        QStringList after;
        for (int i = 0; i < list->count(); ++i) {
            after << list->item(i)->text();
        }
        EXPECT_EQ(after, entries);
        EXPECT_EQ(controls->Label30(9)->text(), count);
    }
    EXPECT_EQ(MainControlsWidget::backColor(controls->List1()), fromWindowsColor(0xFFFFFF));
    EXPECT_GE(controls->List1()->count(), 2); // the aerodromes of the cycle
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    NotesStore::setStatementLimit(kAmple);

    // Read again, a list that fits is shown.
    dialogs.messages.clear();
    notesList();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(MainControlsWidget::backColor(controls->List1()), fromWindowsColor(0xFF00FF));
    EXPECT_EQ(controls->Label30(9)->text(), QString::fromUtf8("2 résultats"));
}

} // namespace
} // namespace orb
