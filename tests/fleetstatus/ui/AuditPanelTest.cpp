// The audit panel of the programme window on its own: the fleet boxes, "Aucun"/"Tous", "CSV" and
// "STOP", the catalogue check and the status versus programme audit through their buttons, and
// the double click on a code of the report.
#include "fleetstatus/ui/AuditPanel.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include "common/Windows1252.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace orb {
namespace {

// Programme double whose answers a test can change at any moment. familyUse ignores the family
// asked for, so all families share the same destinations and alternates.
struct MemoryProgramme : ProgrammeFamilies {
    bool exists = true;
    std::vector<std::string> codes;
    FamilyUse use;
    bool present() const override { return exists; }
    std::vector<std::string> typeCodes() const override { return codes; }
    std::vector<std::string> stations(std::string_view) const override { return {}; }
    FamilyUse familyUse(std::string_view) const override { return use; }
};

// The fixture's own documents handed to the panel as it holds them.
template <class T> std::shared_ptr<const T> unowned(const T& value) {
    // A shared_ptr built on an empty owner points at the object but never deletes it. The object
    // must therefore outlive each pointer made here.
    return {std::shared_ptr<const void>(), &value};
}

// Builds an opened panel on documents held in memory. The tests set fields of the fixture, click
// widgets by object name, then read the report, the progress label, the recorded files or the
// dialog messages.
class AuditPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        programme.codes = {"320", "77W", "772", "32A", "773"};
        // LFPG is a destination and LFPO an alternate. LFBO, at status 3 for ST320, is in neither
        // list and becomes the row of the status versus programme audit.
        programme.use = {{"LFPG"}, {"LFPO"}};
        // Both lines are built to be reported: LFPO has only status 1 for ST772, and LFML has
        // status 0 for ST320.
        catalogue.lines = {{"LFPG", "B772", "LFPO", 13.5}, {"LFML", "A320", "LFPG", 20}};
        AuditPanel::Inputs inputs;
        // The panel gets functions rather than values, so a test can change programme or withFms
        // after this setup and the next open or click uses the new state.
        inputs.statusFile = [this] { return unowned(status); };
        inputs.cycle = [] { return std::string("2612"); };
        // The files the audits check are there; what they give is the fixture's own documents.
        for (const char* name : {"Programme2612.csv", "StatusPPV2612.txt", "IGO34.csv"}) {
            folder.write(name, "x\r\n");
        }
        inputs.dataFolder = [this] { return folder.path(); };
        inputs.programme = [this] { return unowned<ProgrammeFamilies>(programme); };
        inputs.catalogue = [this] { return unowned(catalogue); };
        inputs.fmsContent = [this] { return withFms ? unowned(fms) : nullptr; };
        // Records the name and bytes instead of writing a file, and reports success.
        inputs.writeAndOpen = [this](const std::string& name, const std::string& bytes, bool) {
            written.emplace_back(name, bytes);
            return true;
        };
        panel = std::make_unique<AuditPanel>(std::move(inputs), dialogs);
        panel->open();
    }
    QCheckBox* box(const char* name) const { return panel->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    // A failed ASSERT leaves only this helper, not the test that called it. The click lands near
    // the left edge because the centre of a wide check box can lie outside the part that reacts to
    // the mouse.
    void click(const char* name) const {
        QWidget* w = panel->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QString report() const { return panel->report()->toPlainText(); }
    QString progress() const { return panel->findChild<QLabel*>("Label13")->text(); }

    StatusFileIndex status = StatusFileIndex::parse("LFPG|ST772-3|ST320-3\r\nLFPO|ST772-1\r\nLFML|ST320-0\r\n"
                                                    "LFBO|ST320-3\r\n");
    MemoryProgramme programme;
    AlternatesCatalogue catalogue;
    bool withFms = false;
    // Codes LFML for the 320 family although its status there is 0, so it can be listed as
    // superfluous FMS data. The panel sees it only when withFms is set.
    FmsContent fms{"[320-All]\r\nLFML=1\r\n"};
    std::vector<std::pair<std::string, std::string>> written;
    test::TempDir folder;
    test::ScriptedDialogs dialogs;
    // Declared last and so destroyed first, while the documents, folder and dialogs its callbacks
    // refer to still exist.
    std::unique_ptr<AuditPanel> panel;
};

TEST_F(AuditPanelTest, FleetBoxesFollowTheProgrammeTypes) {
    // The boxes follow the order of the programme. "77W" becomes "B773", and the code "773" is
    // shown without a prefix, which keeps the two captions apart.
    const char* captions[] = {"A320", "B773", "B772", "A32A", "773"};
    for (int i = 0; i < 5; ++i) {
        QCheckBox* b = box(QStringLiteral("Check8(%1)").arg(i).toLatin1().constData());
        EXPECT_FALSE(b->isHidden()) << i;
        EXPECT_EQ(b->text(), captions[i]);
    }
    // Five types use boxes 0 to 4. The next box exists but is hidden.
    EXPECT_TRUE(box("Check8(5)")->isHidden());
    // More than fourteen types: every one gets a box.
    programme.codes.clear();
    // The codes run from 310 to 325, so the last box, index 15, is captioned "A325". The second
    // open is what makes the panel read the new list.
    for (int i = 0; i < 16; ++i) {
        programme.codes.push_back("3" + std::to_string(10 + i));
    }
    panel->open();
    ASSERT_NE(box("Check8(15)"), nullptr);
    EXPECT_EQ(box("Check8(15)")->text(), "A325");
    EXPECT_FALSE(box("Check8(15)")->isHidden());
}

TEST_F(AuditPanelTest, AllNoneCsvAndStop) {
    // Command19(1) ticks the fleet and family boxes, Command19(0) clears them.
    click("Command19(1)");
    EXPECT_TRUE(box("Check8(13)")->isChecked()); // hidden boxes too
    EXPECT_TRUE(box("Check9(9)")->isChecked());
    EXPECT_FALSE(box("Check9(0)")->isChecked()); // the options keep their ticks
    click("Command19(0)");
    EXPECT_FALSE(box("Check8(0)")->isChecked());
    // Ticking Check9(8) ticks Check9(7) with it, but the link is one way: the second click clears
    // 8 and leaves 7 ticked.
    click("Check9(8)");
    EXPECT_TRUE(box("Check9(7)")->isChecked());
    click("Check9(8)");
    EXPECT_TRUE(box("Check9(7)")->isChecked());
    // Shown first, so that the hidden state below is the result of the click on STOP.
    panel->show();
    click("ChSTOP");
    EXPECT_TRUE(panel->isHidden());
    // Opening again must clear STOP, otherwise the tick from the last session would remain.
    panel->open();
    EXPECT_FALSE(box("ChSTOP")->isChecked());
}

TEST_F(AuditPanelTest, CatalogueCheckWithAndWithoutFleetFilter) {
    // With all fleets ticked both catalogue lines are reported. The distance 13.5 is rounded to 14
    // in the text.
    click("Command19(1)");
    click("Command30");
    EXPECT_TRUE(report().contains("LFML  A320"));
    EXPECT_TRUE(report().contains("LFPG le dégagement LFPO (14 Nm) est statut 1 en B772"));
    EXPECT_EQ(progress(), "Terminé");
    box("Check8(0)")->setChecked(false); // A320 out; A32A reads the 320 status key too
    box("Check8(3)")->setChecked(false);
    click("Command30");
    EXPECT_FALSE(report().contains("LFML  A320"));
    // Box 2, B772, is still ticked, so the filter removes only the A320 line.
    EXPECT_TRUE(report().contains("LFPO (14 Nm)"));
}

TEST_F(AuditPanelTest, SurnotationWritesTheCsvAndSaysAMissingProgramme) {
    box("Check9(2)")->setChecked(true); // 320 family
    click("Check9(8)");                 // CSV, and so "Poids FMS"
    click("Command25");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, "SurnotationManexiale.csv");
    // LFBO is the only row. There is no FMS content, so its level is "(RIEN)" and its weight
    // column is empty.
    EXPECT_EQ(written[0].second, encodeWindows1252("Surnotation Manexiale au cycle: 2612\r\n---- Famille 320 ----\r\n"
                                                   "Famille 320;LFBO;Infra3NoDestNoDeg;(RIEN);\r\n\r\n\r\n"));
    // The screen report shows the CSV form of the row with blanks in place of the semicolons.
    EXPECT_TRUE(report().contains("Famille 320 LFBO Infra3NoDestNoDeg (RIEN)"));
    EXPECT_EQ(progress(), "Terminé");

    // The programme file is still in the folder; only its content now counts as unreadable, which
    // is the case the message names.
    programme.exists = false;
    click("Command25");
    // Compares only what follows the first ": ", so the text that the scripted dialogs put in
    // front does not matter.
    EXPECT_EQ(dialogs.messages.join('\n').section(": ", 1),
              "Problème de fichier. Programme2612.csv : aucun enregistrement lisible.");
    // The audit gave up before writing, so the first file is still the only one recorded.
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(AuditPanelTest, InfoSupWritesTheFamilyPage) {
    click("Command26(2)"); // the 320 family, whether or not its box is ticked
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, "Comm320.html");
    // Without FMS content LFBO is still listed, marked as unknown to the FMS.
    EXPECT_NE(written[0].second.find("<li>LFBO  <i>(Rien: Terrain inconnu du FMS.)</i></li>"), std::string::npos);
    EXPECT_EQ(report(), "OK");
    // The button ticks both boxes itself, since nothing in this test ticked them.
    EXPECT_TRUE(box("Check9(7)")->isChecked());
    EXPECT_TRUE(box("Check9(8)")->isChecked());
}

// The "Info Sup" button nearest each family box writes that family's page.
TEST_F(AuditPanelTest, InfoSupButtonBesideEachFamilyBox) {
    // The test depends on real positions, so the panel gets a size, is shown and has its events
    // processed before anything is measured.
    panel->resize(1100, 600);
    panel->show();
    QCoreApplication::processEvents();
    // Centres are converted to panel coordinates so that widgets with different parents can be
    // compared.
    const auto centre = [this](QWidget* w) { return w->mapTo(panel.get(), w->rect().center()); };
    const QList<QPushButton*> buttons =
        panel->findChildren<QPushButton*>(QRegularExpression("^Command26\\(\\d\\)$"));
    // Also guarantees that the search for the nearest button below has something to return.
    ASSERT_EQ(buttons.size(), 6);
    const struct {
        const char* box;
        const char* page;
    } families[] = {{"Check9(2)", "Comm320.html"}, {"Check9(3)", "Comm330-340.html"},
                    {"Check9(4)", "Comm380.html"}, {"Check9(5)", "Comm777.html"},
                    {"Check9(6)", "Comm787.html"}, {"Check9(9)", "Comm350.html"}};
    for (const auto& family : families) {
        const QPoint boxCentre = centre(box(family.box));
        QPushButton* nearest =
            *std::min_element(buttons.begin(), buttons.end(), [&](QPushButton* a, QPushButton* b) {
                return (centre(a) - boxCentre).manhattanLength() < (centre(b) - boxCentre).manhattanLength();
            });
        // Cleared for each family, so the single entry expected after the click belongs to this
        // button.
        written.clear();
        QTest::mouseClick(nearest, Qt::LeftButton);
        ASSERT_EQ(written.size(), 1u) << family.box;
        EXPECT_EQ(written[0].first, family.page) << family.box;
    }
}

TEST_F(AuditPanelTest, InfoSupPageEndsWithTheFmsPart) {
    // Both are needed here: the FMS content itself and the box that asks for the superfluous data.
    withFms = true;
    box("Check10")->setChecked(true); // "Inclure les données superflues FMS"
    click("Command26(2)");
    ASSERT_EQ(written.size(), 1u);
    const std::string& page = written[0].second;
    const std::size_t fmsPart = page.find("Liste des terrains STS 1 qui n'ont pas de procédure en FMS");
    ASSERT_NE(fmsPart, std::string::npos);
    // The lists by status come before the FMS part.
    EXPECT_LT(page.find("Liste des terrains en statut 2"), fmsPart);
    // LFML is at status 0 for the family and coded in its FMS categories.
    EXPECT_NE(page.find("Liste des terrains STS 0 qui sont en FMS:</b><BR>\r\nLFML  (Toutes procédures.)<BR>", fmsPart),
              std::string::npos);
    // "</html>" and the line end make nine characters. The FMS part must be placed before the
    // closing tag, not appended after it.
    EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
}

TEST_F(AuditPanelTest, DoubleClickOnACodeAsksForTheAerodrome) {
    panel->resize(900, 600);
    panel->show();
    // Positions count characters, with the line break as one: "LFPO" covers 19 to 22, "ORY" 24 to
    // 26 and "lfpo" 28 to 31.
    panel->report()->setPlainText("LFPG le dégagement LFPO\nORY lfpo 1234");
    // A code of four letters is expected on the first signal, one of three letters on the second.
    QSignalSpy icao(panel.get(), &AuditPanel::aerodromeRequested);
    QSignalSpy iata(panel.get(), &AuditPanel::stationRequested);
    const auto doubleClickAt = [this](int position) {
        QTextCursor cursor(panel->report()->document());
        cursor.setPosition(position);
        // The cursor stands between two characters; two pixels to the right puts the point on the
        // character that follows.
        const QPoint point = panel->report()->cursorRect(cursor).center() + QPoint(2, 0);
        // A text edit receives mouse events on its viewport, so the double click is sent there.
        QTest::mouseDClick(panel->report()->viewport(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
    };
    doubleClickAt(20); // in "LFPO"
    doubleClickAt(25); // in "ORY"
    doubleClickAt(30); // in "lfpo"
    // One signal of each kind after three double clicks: the lower-case "lfpo" asks for nothing.
    ASSERT_EQ(icao.size(), 1);
    EXPECT_EQ(icao[0][0].toString(), "LFPO");
    ASSERT_EQ(iata.size(), 1);
    EXPECT_EQ(iata[0][0].toString(), "ORY");
}

} // namespace
} // namespace orb
