// Every status and study remark reaches the view the user reads it in, on a copy of the sample:
// ESSA's remark with its "£" line break (a destination), EDLV's remark (an alternate) and DABB's
// official remark (an alternate), through the programme report and its summary, the studies view,
// the balloons of the status map and of the fleet files, the cycle map and the global synthesis.
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "fleetstatus/ui/GlobalSynthesisRunner.h"
#include "kml/ui/KmlFileWriter.h"
#include "mainwindow/SampleMainWindow.h"
#include "platform/Colors.h"
#include "programme/ui/ProgrammePanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

namespace orb {
namespace {

using namespace statuscolour;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The three aerodromes of the sample and their remarks as the status file writes them.
const char* const kEssaRemark =
    "Piste contaminée fréquente l'hiver : consulter le NOTAM.£Freinage médiocre signalé.";
const char* const kEdlvRemark = "Relief : approche à vue interdite de nuit.";
const char* const kDabbOffRemark = "Stationnement éloigné, prévoir bus";

// The programme report's remark lines: the remark in capitals, then each word's first letter kept
// and the rest in lower case; "£" a new line whose first word's letters all go lower case.
const char* const kEssaRemarkLine =
    "- Piste Contaminée Fréquente L'hiver : Consulter Le Notam. \r\nfreinage Médiocre Signalé.";
const char* const kEdlvRemarkLine = "- Relief : Approche À Vue Interdite De Nuit.";
const char* const kDabbRemarkLine = "- Remarque Off: Stationnement Éloigné, Prévoir Bus";

// What the programme panel shows of each: ESSA is a destination of four types (its first flights
// are past), EDLV the third alternate of Düsseldorf's 318 and 320, DABB the fifth of Tunis's 319,
// 320 and 321.
struct ReportRow {
    const char* icao;
    std::string res0;
    int res0Colour;
    std::string res1;
    std::vector<QString> roles; // List26
    std::string summary;        // the summary's four pieces joined by "|"
};

const std::vector<ReportRow>& reportRows() {
    static const std::vector<ReportRow> rows = {
        {"ESSA",
         std::string("- Destinations: 319 320 321 32A \r\n") + kEssaRemarkLine,
         32768,
         "",
         {"A319", "A320", "A321", "A32A"},
         std::string("319 320 321 32A |||") +
             "Piste contaminée fréquente l'hiver : consulter le NOTAM. \r\nFreinage médiocre signalé."},
        {"EDLV",
         kEdlvRemarkLine,
         12583104,
         "- Dégagements: 318-(N°3) 320-(N°3) \r\n\r\n- (Dégagement de  DUS)",
         {"B318 3", "B320 3"},
         std::string("|318-(N°3) 320-(N°3) | DUS|") + kEdlvRemark},
        {"DABB",
         kDabbRemarkLine,
         12583104,
         "- Dégagements: 319-(N°5) 320-(N°5) 321-(N°5) \r\n\r\n- (Dégagement de  TUN)",
         {"B319 5", "B320 5", "B321 5"},
         std::string("|319-(N°5) 320-(N°5) 321-(N°5) | TUN|Remarque Off: ") + kDabbOffRemark},
    };
    return rows;
}

// A text box shows the report's CR LF as line breaks.
QString boxText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text of `code`'s placemark in a KML text: from its "<Placemark><name>" to its end.
std::string placemarkOf(const std::string& kml, const std::string& code) {
    const std::size_t start = kml.find("<Placemark><name>" + code);
    if (start == std::string::npos) {
        return {};
    }
    return kml.substr(start, kml.find("</Placemark>", start) - start);
}

class RemarksWindow : public ::testing::Test, public test::SampleMainWindow {
  protected:
    RemarksWindow() : SampleMainWindow(kDec13, nullptr) {}
    // `prepare` changes the copied sample before the start.
    explicit RemarksWindow(const std::function<void(SampleMainWindow&)>& prepare)
        : SampleMainWindow(kDec13, nullptr, prepare) {}
    void SetUp() override {
        ASSERT_TRUE(loaded);
        window->kmlWriter().setOpener([this](const std::filesystem::path& file) {
            opened.push_back(file);
            return true;
        });
        window->globalSynthesis()->setFileOpener(
            [this](const QString& path) { opened.emplace_back(path.toStdString()); });
        ASSERT_TRUE(controls->Check9(0)->isChecked()); // "Informations compagnie", as every start leaves it
    }
    // The code typed in the search box, as a user shows an aerodrome.
    void type(const char* icao) {
        QTest::mouseClick(controls->Text2(0), Qt::LeftButton);
        controls->Text2(0)->clear();
        QTest::keyClicks(controls->Text2(0), QString::fromLatin1(icao));
        ASSERT_EQ(window->state().shownIcao, icao);
    }
    void click(QWidget* w) const {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QColor back(const QWidget* w) const { return MainControlsWidget::backColor(w); }
    QColor fore(const QWidget* w) const { return MainControlsWidget::foreColor(w); }
    // The files of the data folder whose name starts with `start` and holds `piece`.
    std::vector<std::filesystem::path> files(const std::string& start, const std::string& piece) const {
        std::vector<std::filesystem::path> out;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(start, 0) == 0 && name.find(piece) != std::string::npos) {
                out.push_back(entry.path());
            }
        }
        return out;
    }
    // The map-export panel on the globe flavour, its runs limited to the aerodromes whose code
    // starts with `prefix`.
    void openMapExport(const char* prefix) {
        window->Btn_Click(17); // "Maps.Me"
        ASSERT_FALSE(controls->frame("Frame19")->isHidden());
        controls->Option4(0)->click();
        auto* limit = controls->control<QLineEdit>("Text11");
        limit->clear();
        QTest::keyClicks(limit, QString::fromLatin1(prefix));
    }
    void expectReport(const ReportRow& row) {
        EXPECT_EQ(controls->RES(0)->toPlainText(), boxText(row.res0));
        EXPECT_EQ(fore(controls->RES(0)), fromWindowsColor(row.res0Colour));
        EXPECT_EQ(controls->RES(1)->toPlainText(), boxText(row.res1));
        EXPECT_EQ(fore(controls->RES(1)), fromWindowsColor(33023));
        EXPECT_TRUE(controls->RES(0)->isVisible());
        EXPECT_TRUE(controls->RES(1)->isVisible());
        EXPECT_FALSE(controls->RES(2)->isVisible());
        EXPECT_TRUE(controls->Fraregrou(23)->isVisible());
        EXPECT_FALSE(controls->Frame24(1)->isVisible());
        EXPECT_TRUE(controls->Btn(46)->isVisible()); // "Details": each has a role
        EXPECT_EQ(controls->control<QLabel>(QStringLiteral("Label38"))->text(),
                  QStringLiteral("Programme du 01 déc. 26 au 27 mars 27"));
        EXPECT_FALSE(controls->Image5(4)->isVisible()); // none is on the security list
        EXPECT_FALSE(controls->Image5(5)->isVisible());
        QStringList roles;
        const auto* workingList = controls->control<QListWidget>(QStringLiteral("List26"));
        for (int i = 0; i < workingList->count(); ++i) {
            roles << workingList->item(i)->text();
        }
        EXPECT_EQ(roles, QStringList(row.roles.begin(), row.roles.end()));
    }

    std::vector<std::filesystem::path> opened;
};

// The report shows the remark alone in purple, or after the roles on a line of its own; the
// official remark with its title. "Fermer" then "Programme", and "Details" twice, show it again
// once, not twice.
TEST_F(RemarksWindow, TheProgrammeReportShowsEachRemark) {
    for (const ReportRow& row : reportRows()) {
        SCOPED_TRACE(row.icao);
        type(row.icao);
        expectReport(row);
        click(controls->Btn(24)); // "Fermer"
        EXPECT_FALSE(controls->Fraregrou(23)->isVisible());
        click(controls->Btn(25)); // "Programme"
        expectReport(row);
        click(controls->Btn(46)); // "Details": the listing
        EXPECT_TRUE(controls->RES(2)->isVisible());
        click(controls->Btn(46)); // back to the report
        expectReport(row);
    }
}

// A Windows-1252 status file whose remark has an accented capital right before its "£" line break
// (the two bytes of "É£" are also those of "ɣ" in UTF-8), typed in on a copy of the sample: the
// report shows "Fermé", then the rest on a new line; the summary the fleet files read breaks the
// line there too; nothing calls the file mixed.
TEST(RemarksOfAWindows1252StatusFile, ACapitalBeforeTheLineBreakReadsAsWritten) {
    test::SampleMainWindow sample(kDec13, nullptr, [](test::SampleMainWindow& s) {
        std::string bytes = test::readFile(s.tmp.path() / "StatusPPV2612.txt");
        const std::size_t essa = bytes.find("\r\nESSA|");
        const std::size_t remark = bytes.find("|REM", essa) + 4;
        const std::size_t end = bytes.find("\r\n", remark);
        ASSERT_TRUE(essa != std::string::npos && remark < end && end != std::string::npos);
        bytes.replace(remark, end - remark,
                      "PISTE 05 FERM\xC9\xA3"
                      "CONSULTER LE NOTAM.");
        s.tmp.write("StatusPPV2612.txt", bytes);
    });
    ASSERT_TRUE(sample.loaded);
    QTest::mouseClick(sample.controls->Text2(0), Qt::LeftButton);
    sample.showInMain("ESSA");
    ASSERT_EQ(sample.window->state().shownIcao, "ESSA");
    EXPECT_EQ(sample.controls->RES(0)->toPlainText().toStdString(),
              "- Destinations: 319 320 321 32A \n- Piste 05 Ferm\u00E9 \nconsulter Le Notam.");
    EXPECT_TRUE(sample.controls->RES(0)->isVisible());
    const QString bar = sample.window->statusBar()->currentMessage();
    EXPECT_FALSE(bar.contains(QStringLiteral("StatusPPV2612.txt"))) << bar.toStdString();
    const auto* notices = sample.window->findChild<QLabel*>(QStringLiteral("TextNotices"));
    ASSERT_NE(notices, nullptr);
    EXPECT_TRUE(notices->isHidden()) << notices->text().toStdString();
    const auto summary = sample.window->programmePanel()->InfoProgramme();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->joined(), "319 320 321 32A |||PISTE 05 FERM\u00C9 \r\nCONSULTER LE NOTAM.");
}

// The sample's status file saved as UTF-8, with and without the mark, EDLV's remark holding the
// narrow no-break space French puts before ":" (a character Windows-1252 lacks), typed in on a
// copy of the sample: the report shows the remark as written, its words capitalised; nothing
// calls the file mixed.
TEST(RemarksOfAUtf8StatusFile, ANarrowNoBreakSpaceReadsAsWritten) {
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without the mark" : "with the mark");
        test::SampleMainWindow sample(kDec13, nullptr, [&mark](test::SampleMainWindow& s) {
            std::string text = decodeWindows1252(test::readFile(s.tmp.path() / "StatusPPV2612.txt"));
            const std::size_t edlv = text.find("\r\nEDLV|");
            const std::size_t remark = text.find("|REM", edlv) + 4;
            const std::size_t end = text.find("\r\n", remark);
            ASSERT_TRUE(edlv != std::string::npos && remark < end && end != std::string::npos);
            text.replace(remark, end - remark, "Piste 05 ferm\u00E9e\u202F: consulter le NOTAM");
            s.tmp.write("StatusPPV2612.txt", mark + text);
        });
        ASSERT_TRUE(sample.loaded);
        QTest::mouseClick(sample.controls->Text2(0), Qt::LeftButton);
        sample.showInMain("EDLV");
        ASSERT_EQ(sample.window->state().shownIcao, "EDLV");
        EXPECT_EQ(sample.controls->RES(0)->toPlainText().toStdString(),
                  "- Piste 05 Ferm\u00E9e\u202F: Consulter Le Notam");
        const QString bar = sample.window->statusBar()->currentMessage();
        EXPECT_FALSE(bar.contains(QStringLiteral("StatusPPV2612.txt"))) << bar.toStdString();
        const auto* notices = sample.window->findChild<QLabel*>(QStringLiteral("TextNotices"));
        ASSERT_NE(notices, nullptr);
        EXPECT_TRUE(notices->isHidden()) << notices->text().toStdString();
    }
}

// A remark typed in lower case in a UTF-8 status file, with letters Windows-1252 lacks at the head
// of its words: the report capitalises each word's first letter, those letters included.
TEST(RemarksOfAUtf8StatusFile, EachWordsFirstLetterIsCapitalisedOutsideTheCodePageToo) {
    test::SampleMainWindow sample(kDec13, nullptr, [](test::SampleMainWindow& s) {
        std::string text = decodeWindows1252(test::readFile(s.tmp.path() / "StatusPPV2612.txt"));
        const std::size_t edlv = text.find("\r\nEDLV|");
        const std::size_t remark = text.find("|REM", edlv) + 4;
        const std::size_t end = text.find("\r\n", remark);
        ASSERT_TRUE(edlv != std::string::npos && remark < end && end != std::string::npos);
        text.replace(remark, end - remark, "voir łódź et şanlıurfa, ängelholm, αθήνα");
        s.tmp.write("StatusPPV2612.txt", text);
    });
    ASSERT_TRUE(sample.loaded);
    QTest::mouseClick(sample.controls->Text2(0), Qt::LeftButton);
    sample.showInMain("EDLV");
    ASSERT_EQ(sample.window->state().shownIcao, "EDLV");
    EXPECT_EQ(sample.controls->RES(0)->toPlainText().toStdString(),
              "- Voir Łódź Et Şanlıurfa, Ängelholm, Αθήνα");
}

// The summary the fleet files read gives the status remark as the report leaves it: "|O2"
// dropped, "£" a new line, the official remark after it.
TEST_F(RemarksWindow, TheProgrammeSummaryEndsWithTheRemark) {
    for (const ReportRow& row : reportRows()) {
        SCOPED_TRACE(row.icao);
        type(row.icao);
        const auto summary = window->programmePanel()->InfoProgramme();
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->joined(), row.summary);
        EXPECT_EQ(controls->RES(0)->toPlainText(), QString()); // the summary empties the report's boxes
    }
}

// "IGO34": every box the studies view fills, the remark box under the study lines included.
TEST_F(RemarksWindow, TheStudiesViewShowsTheFirstStudyRemark) {
    const struct {
        const char* icao;
        QStringList lines;      // List10
        std::set<int> green;    // labAvion(i) a favourable study names
        int statusColour220;    // labAvion(8) keeps the status view's colour unless green
        QString remark;         // Text2(4): the first remark, its words' first letters kept
        std::map<int, int> fms; // LabFMS(i) colours
    } cases[] = {
        {"ESSA",
         {"321 Favorable", "332 Aucune étude", "359 Périmé", "772 Favorable", "77W Périmé", "773 Favorable",
          "789 Défavorable", "220 Favorable"},
         {0, 8, 10},
         kTeal,
         "Etude en cours de révision",
         {{0, kYellow},
          {1, kYellow},
          {2, kYellow},
          {3, kYellow},
          {5, kRed},
          {6, kRed},
          {7, kRed},
          {8, kSilver}}},
        {"EDLV",
         {"320 Périmé", "220 Aucune étude"},
         {},
         kTeal,
         "Voir consignes équipage",
         {{0, kRed}, {1, kYellow}, {2, kRed}, {3, kRed}, {5, kRed}, {6, kRed}, {7, kRed}, {8, kSilver}}},
        {"DABB",
         {"220 Favorable"},
         {8},
         kYellow,
         "Voir consignes équipage",
         {{0, kRed}, {1, kYellow}, {2, kRed}, {3, kRed}, {5, kRed}, {6, kRed}, {7, kRed}, {8, kSilver}}},
    };
    const std::map<int, const char*> captions = {{0, "IGO"}, {2, "34"},  {3, "IGO34"},
                                                 {5, "IGO"}, {6, "IGO"}, {7, "34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icao);
        type(c.icao);
        EXPECT_EQ(back(controls->labAvion(8)), fromWindowsColor(c.statusColour220));
        click(controls->Btn(55)); // "IGO34"
        ASSERT_TRUE(window->fleetStatusPanel()->studiesViewShown());
        QStringList lines;
        for (int i = 0; i < controls->List10()->count(); ++i) {
            lines << controls->List10()->item(i)->text();
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(controls->List10()->isVisible());
        EXPECT_TRUE(controls->List10()->font().bold());
        EXPECT_EQ(back(controls->List10()), fromWindowsColor(12648447));
        auto* remark = controls->element<QPlainTextEdit>(QStringLiteral("Text2"), 4);
        EXPECT_EQ(remark->toPlainText(), c.remark);
        EXPECT_TRUE(remark->isVisible());
        EXPECT_EQ(controls->Label2(25)->text(), "IGO34:");
        EXPECT_TRUE(controls->Label2(25)->isVisible());
        for (int i : {0, 2, 3, 5, 7, 8, 9, 10, 12, 13, 14}) {
            const bool green = c.green.count(i) > 0;
            EXPECT_EQ(back(controls->labAvion(i)), fromWindowsColor(green    ? kGreen
                                                                    : i == 8 ? c.statusColour220
                                                                             : kRed))
                << i;
            EXPECT_EQ(controls->labAvion(i)->toolTip(),
                      green ? QStringLiteral("OK") : QStringLiteral("Pas d'IGO34"))
                << i;
        }
        for (const auto& [i, colour] : c.fms) {
            EXPECT_EQ(back(controls->LabFMS(i)), fromWindowsColor(colour)) << i;
        }
        for (const auto& [i, caption] : captions) {
            EXPECT_EQ(controls->LabFMS(i)->text(), caption) << i;
        }
        EXPECT_FALSE(controls->Fraregrou(23)->isVisible());
        EXPECT_TRUE(controls->Frame24(1)->isVisible());
        click(controls->Btn(55)); // back to the status view
        EXPECT_FALSE(remark->isVisible());
    }
}

// The status map's balloon ends with the remarks block: the report's two boxes, each followed by
// CR LF, in orange.
TEST_F(RemarksWindow, TheStatusMapBalloonEndsWithTheReportsRemarks) {
    for (const ReportRow& row : reportRows()) {
        SCOPED_TRACE(row.icao);
        opened.clear();
        openMapExport(row.icao);
        controls->Option3(7)->click(); // "Manex"
        click(controls->element("Image11", 0));
        ASSERT_EQ(opened.size(), 1u);
        const std::string placemark = placemarkOf(test::readFile(opened[0]), row.icao);
        ASSERT_FALSE(placemark.empty());
        std::string remarks = row.res0 + "\r\n";
        if (!row.res1.empty()) {
            remarks += row.res1 + "\r\n";
        }
        EXPECT_NE(
            placemark.find("<BR/><B><font color='#041038'>Remarques :</font><BR/><font color='#FF6600'>" +
                           remarks + "</font></B>]]></description>"),
            std::string::npos)
            << placemark;
    }
}

// The fleet files' balloons: the programme roles, then the remark as the summary gives it.
TEST_F(RemarksWindow, TheFleetBalloonsCarryTheRemark) {
    const struct {
        const char* icao;
        std::string programme;
    } cases[] = {
        {"ESSA", "<br><B>Destination :</B> 319 320 321 32A <br><B>Remarques :</B> Piste contaminée fréquente "
                 "l'hiver : "
                 "consulter le NOTAM. \r\nFreinage médiocre signalé."},
        {"EDLV", std::string("<br><B>Degagements :</B> 318-(N°3) 320-(N°3)  de  DUS<br><B>Remarques :</B> ") +
                     kEdlvRemark},
        {"DABB",
         std::string("<br><B>Degagements :</B> 319-(N°5) 320-(N°5) 321-(N°5)  de  TUN<br><B>Remarques :</B> "
                     "Remarque Off: ") +
             kDabbOffRemark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icao);
        openMapExport(c.icao);
        if (!controls->Fraregrou(27)->isVisible()) {
            click(controls->Label2(22)); // "Faire tous les fichiers": the fleet files' panel
        }
        click(controls->Label2(31)); // "Manex (Cat C)"
        const auto written = files("MANEX", std::string("Limit-") + c.icao);
        ASSERT_EQ(written.size(), 1u);
        const std::string placemark = placemarkOf(test::readFile(written[0]), c.icao);
        const std::size_t at = placemark.find(c.programme);
        ASSERT_NE(at, std::string::npos) << placemark;
        EXPECT_EQ(placemark.substr(at + c.programme.size(), 1), "<"); // the frequencies follow
    }
}

// EDLV's remark written with a "|" in the status file.
class RemarkWithABar : public RemarksWindow {
  protected:
    RemarkWithABar()
        : RemarksWindow([](SampleMainWindow& s) {
              const std::filesystem::path file = s.tmp.path() / "StatusPPV2612.txt";
              std::string bytes = test::readFile(file);
              const std::string from = "REMRelief : approche";
              const std::size_t at = bytes.find(from);
              ASSERT_NE(at, std::string::npos);
              bytes.replace(at, from.size(), "REMRelief | approche");
              std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
          }) {}
};

// The fleet files' balloon gives the remark whole, "|" and what follows it included.
TEST_F(RemarkWithABar, TheFleetBalloonKeepsTheWholeRemark) {
    openMapExport("EDLV");
    if (!controls->Fraregrou(27)->isVisible()) {
        click(controls->Label2(22)); // "Faire tous les fichiers": the fleet files' panel
    }
    click(controls->Label2(31)); // "Manex (Cat C)"
    const auto written = files("MANEX", "Limit-EDLV");
    ASSERT_EQ(written.size(), 1u);
    const std::string placemark = placemarkOf(test::readFile(written[0]), "EDLV");
    EXPECT_NE(placemark.find("<br><B>Degagements :</B> 318-(N°3) 320-(N°3)  de  DUS<br><B>Remarques :</B> "
                             "Relief | approche à vue interdite de nuit.<"),
              std::string::npos)
        << placemark;
}

// The cycle map's description holds the status remark, "£" made a blank, between the runway text
// and the ILS list; an official remark is not part of it.
TEST_F(RemarksWindow, TheCycleMapDescriptionHoldsTheStatusRemark) {
    controls->OP(14)->click();
    ASSERT_EQ(opened.size(), 1u);
    const std::string kml = test::readFile(opened[0]);
    const auto description = [&kml](const char* icao) {
        const std::string placemark = placemarkOf(kml, icao);
        const std::string start = "<SimpleData name='Description'><![CDATA[";
        const std::size_t at = placemark.find(start);
        return at == std::string::npos
                   ? std::string()
                   : placemark.substr(at + start.size(), placemark.find("]]>", at) - at - start.size());
    };
    EXPECT_NE(description("ESSA").find(
                  " Piste contaminée fréquente l'hiver : consulter le NOTAM. Freinage médiocre signalé. "),
              std::string::npos)
        << description("ESSA");
    EXPECT_NE(description("EDLV").find(std::string(" ") + kEdlvRemark + " "), std::string::npos)
        << description("EDLV");
    ASSERT_FALSE(description("DABB").empty());
    EXPECT_EQ(description("DABB").find("Stationnement"), std::string::npos) << description("DABB");
}

// The global synthesis: the status remark (line ends made blanks) and the study lines, remarks
// included, of each aerodrome.
TEST_F(RemarksWindow, TheGlobalSynthesisHoldsTheStatusAndStudyRemarks) {
    window->Btn_Click(36); // "Fichier Global", from its menu
    ASSERT_EQ(opened.size(), 1u);
    const std::string table = decodeWindows1252(test::readFile(tmp.path() / "Global2612.csv"));
    const auto fields = [&table](const char* icao) {
        const std::size_t at = table.find(std::string("\r\n") + icao + ";");
        return at == std::string::npos
                   ? std::vector<std::string>()
                   : Split(table.substr(at + 2, table.find("\r\n", at + 2) - at - 2), ";");
    };
    const struct {
        const char* icao;
        std::string remark;               // field 35
        std::vector<std::string> studies; // fields 36 to 47
    } cases[] = {
        {"ESSA",
         kEssaRemark,
         {"ARN 321 Favorable Etude en cours de révision",
          "\"ARN 332 Aucune étude \"\"Piste unique  prudence\"\"\"", "ARN 359 PÉRIMÉ ",
          "ARN 772 Favorable Etude en cours de révision", "ARN 77W PÉRIMÉ ", "ARN 773 Favorable ",
          "ARN 789 Défavorable ", "ARN 220 Favorable Voir consignes équipage", "", "", "", ""}},
        {"EDLV",
         kEdlvRemark,
         {"NRN 320 PÉRIMÉ ", "NRN 220 Aucune étude Voir consignes équipage", "", "", "", "", "", "", "", "",
          "", ""}},
        {"DABB",
         "",
         {"AAE 220 Favorable Voir consignes équipage", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icao);
        const std::vector<std::string> row = fields(c.icao);
        ASSERT_EQ(row.size(), 63u);
        EXPECT_EQ(row[34], c.remark);
        EXPECT_EQ(std::vector<std::string>(row.begin() + 35, row.begin() + 47), c.studies);
    }
}

} // namespace
} // namespace orb
