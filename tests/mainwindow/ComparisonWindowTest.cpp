// The cycle comparison window as a user meets it: "Comparaison" on the sample's two cycles (the
// count, the new and removed aerodromes, a field's two columns, the ICAO search, a code handed to
// the main window), the fleet-status panel, and "Compare" on two runway exports.
#include "mainwindow/MainWindow.h"

#include "common/TextFile.h"
#include "common/TextNotices.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "comparison/ui/ComparisonWindow.h"
#include "comparison/ui/DeltaView.h"
#include "comparison/ui/LdaComparePanel.h"
#include "comparison/ui/StatusComparePanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "platform/Colors.h"
#include "suitability/RunwayExports.h"
#include "support/ListEntries.h"
#include "support/SampleDifferences.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <fstream>
#include <set>
#include <unordered_set>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kSample(ORBELINS_SAMPLE_DIR);

using test::sampleDifferences;

class ComparisonWindowTest : public ::testing::Test {
protected:
    void start(const std::filesystem::path& folder) {
        window = std::make_unique<MainWindow>(folder, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
    }
    void open(int menu) {
        window->Btn_Click(menu);
        form = window->findChild<ComparisonWindow*>(QStringLiteral("Form2"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isVisible());
    }
    template <typename T = QWidget> T* w(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& list, const QString& entry) {
        auto* box = w<QListWidget>(list);
        const auto items = box->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << entry.toStdString();
        box->scrollToItem(items.front());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(items.front()).center());
    }
    std::set<std::string> entrySet(const QString& list) const {
        const auto v = test::listEntries(w<QListWidget>(list));
        return std::set<std::string>(v.begin(), v.end());
    }
    bool red(const QString& label) const {
        return MainControlsWidget::foreColor(w(label)) == fromWindowsColor(255);
    }

    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    ComparisonWindow* form = nullptr;
};

TEST_F(ComparisonWindowTest, ComparesTheCurrentCycleWithTheNextOne) {
    const auto facts = sampleDifferences();
    ASSERT_FALSE(facts.empty());
    start(kSample);
    open(8);
    // Side 0 is fixed to the current cycle; side 1 offers both.
    EXPECT_TRUE(w(QStringLiteral("List2(0)"))->isHidden());
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label9"))->text(), "2612");
    EXPECT_EQ(test::listEntries(w<QListWidget>(QStringLiteral("List2(1)"))), (std::vector<std::string>{"2612", "2613"}));

    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    std::set<std::string> changed;
    for (const auto& [caption, codes] : facts.at("field")) {
        changed.insert(codes.begin(), codes.end());
    }
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("%1 terrains modifiés").arg(changed.size()));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label4(1)"))->text(), "2613");
    EXPECT_EQ(entrySet(QStringLiteral("List3(7)")), facts.at("field").at("Pistes"));
    EXPECT_EQ(entrySet(QStringLiteral("List3(1)")), facts.at("field").at("Nom"));

    // The new and removed aerodromes open by themselves.
    ASSERT_TRUE(w(QStringLiteral("Frame2"))->isVisible());
    EXPECT_EQ(entrySet(QStringLiteral("ListAbs(0)")), facts.at("removed").at(""));
    EXPECT_EQ(entrySet(QStringLiteral("ListAbs(1)")), facts.at("added").at(""));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label10(1)"))->text(),
              QStringLiteral("%1 dans 2612 et pas dans 2613").arg(facts.at("removed").at("").size()));
    // A click hands the code to the main window's search.
    const QString removed = QString::fromStdString(*facts.at("removed").at("").begin());
    click(QStringLiteral("ListAbs(0)"), removed);
    EXPECT_EQ(controls->Text2(0)->text(), removed);
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_FALSE(w(QStringLiteral("Frame2"))->isVisible());

    // A code under "Pistes" whose runway was added: the new line is blue on the right.
    std::string added;
    for (const std::string& code : facts.at("field").at("Nb Pistes")) {
        if (facts.at("pavement").at("RW99").contains(code)) {
            added = code;
            break;
        }
    }
    ASSERT_FALSE(added.empty());
    click(QStringLiteral("List3(7)"), QString::fromStdString(added));
    DeltaView* view = form->deltaView();
    EXPECT_EQ(view->label("Label3")->text(), QString::fromStdString(added));
    EXPECT_EQ(view->label("Label7")->text(), "Pistes");
    EXPECT_TRUE(red(QStringLiteral("Label2(7)")));
    EXPECT_TRUE(red(QStringLiteral("Label2(14)")));
    EXPECT_FALSE(red(QStringLiteral("Label2(1)")));
    int blue = 0;
    int redRows = 0;
    for (int i = 0; i < view->rowCount(); ++i) {
        blue += MainControlsWidget::foreColor(view->row(false, i)) == fromWindowsColor(0xFF0000) ? 1 : 0;
        redRows += MainControlsWidget::foreColor(view->row(true, i)) == fromWindowsColor(255) ? 1 : 0;
    }
    EXPECT_GE(blue, 1);
    EXPECT_EQ(redRows, 0);
    EXPECT_TRUE(view->row(false, 0)->text().startsWith("RW"));

    // "lfpg" in "Recherche OACI": its lowest changed field opens.
    auto* search = w<QLineEdit>(QStringLiteral("Text3"));
    QTest::keyClicks(search, "lfp");
    EXPECT_EQ(view->label("Label6")->text(), "Pas de modifications !");
    QTest::keyClicks(search, "g");
    EXPECT_EQ(view->label("Label3")->text(), "LFPG");
    EXPECT_EQ(view->label("Label7")->text(), QString::fromUtf8("Fréquences Com"));
    EXPECT_EQ(view->label("Label6")->text(), "Paris Charles De Gaulle");
    EXPECT_TRUE(red(QStringLiteral("Label2(9)")));
    EXPECT_TRUE(red(QStringLiteral("Label2(10)")));
    EXPECT_TRUE(view->row(true, 0)->text().endsWith("(H24)"));
    // A red caption switches the field; the approach added is blue and marked yellow.
    QTest::mouseClick(w(QStringLiteral("Label2(10)")), Qt::LeftButton);
    EXPECT_EQ(view->label("Label7")->text(), "Approches");
    bool yellow = false;
    for (int i = 0; i < view->rowCount(); ++i) {
        yellow = yellow || MainControlsWidget::backColor(view->row(false, i)) == fromWindowsColor(65535);
    }
    EXPECT_TRUE(yellow);
    // A black caption does nothing; the code goes to the main window.
    QTest::mouseClick(w(QStringLiteral("Label2(0)")), Qt::LeftButton);
    EXPECT_EQ(view->label("Label7")->text(), "Approches");
    QTest::mouseClick(view->label("Label3"), Qt::LeftButton);
    EXPECT_EQ(controls->Text2(0)->text(), "LFPG");
    // Scrolling: the approach list of LFPG runs past 14 rows.
    auto* up = w<QPushButton>(QStringLiteral("Command13(0)"));
    ASSERT_TRUE(up->isEnabled());
    const int home = view->panel()->y();
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_LT(view->panel()->y(), home);
    EXPECT_TRUE(w<QPushButton>(QStringLiteral("Command13(1)"))->isEnabled());
    EXPECT_TRUE(w(QStringLiteral("Label15"))->isVisible()); // "Faire défiler"
    // Under the status panel the hint stays hidden, also when the view is drawn again.
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command9")), Qt::LeftButton);
    EXPECT_FALSE(w(QStringLiteral("Label15"))->isVisible());
    QTest::mouseClick(w(QStringLiteral("Label2(10)")), Qt::LeftButton);
    EXPECT_FALSE(w(QStringLiteral("Label15"))->isVisible());
}

TEST_F(ComparisonWindowTest, FleetStatusPanelComparesTheStatusFiles) {
    const auto facts = sampleDifferences();
    start(kSample);
    open(8);
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command9")), Qt::LeftButton);
    ASSERT_TRUE(w(QStringLiteral("Frame5"))->isVisible());
    ASSERT_TRUE(w(QStringLiteral("Frame6"))->isVisible());
    // With the status panel shown, the cycle choice loads the files without the record comparison.
    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), "---");
    // "Tous Avions" leaves A350 as it was.
    auto* all = w<QCheckBox>(QStringLiteral("Check3(13)"));
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2)); // on its box
    EXPECT_FALSE(w<QCheckBox>(QStringLiteral("Check3(0)"))->isChecked());
    EXPECT_FALSE(w<QCheckBox>(QStringLiteral("Check3(6)"))->isChecked());
    EXPECT_TRUE(w<QCheckBox>(QStringLiteral("Check3(15)"))->isChecked());
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2)); // on its box
    EXPECT_TRUE(w<QCheckBox>(QStringLiteral("Check3(0)"))->isChecked());

    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label14"))->text(), "2613 Vs 2612");
    const auto& status = facts.at("status");
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(),
              QStringLiteral("%1 changements").arg(status.at("changed").size() + status.at("NEW").size()));
    const auto entries = test::listEntries(w<QListWidget>(QStringLiteral("List5(0)")));
    ASSERT_FALSE(entries.empty());
    for (const std::string& code : status.at("ABSENT")) {
        EXPECT_NE(std::find(entries.begin(), entries.end(), code + "  *********** ABSENT ********** "), entries.end()) << code;
    }
    // "Exporter" shows the list as text, then hides and empties it.
    auto* text = w<QPlainTextEdit>(QStringLiteral("Text4"));
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->toPlainText().startsWith(QString::fromStdString(entries.front())));
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    // "Comparer les LDAs" closes the status panel before it opens its own.
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command6")), Qt::LeftButton);
    EXPECT_FALSE(w(QStringLiteral("Frame5"))->isVisible());
    EXPECT_FALSE(w(QStringLiteral("Frame6"))->isVisible());
    EXPECT_TRUE(w(QStringLiteral("Frame4"))->isVisible());
}

// The runway exports of both sample cycles over the aerodromes the facts name, as the
// landing-distance export writes them (every aerodrome at PPV level 1).
std::string sampleExport(const char* aptName, const std::set<std::string>& codes) {
    const AerodromeIndex index = AerodromeIndex::load(kSample / aptName);
    std::string text = runwayExportHead(RunwayExportKind::RunwayLda, LengthTable::Algo2016);
    for (const std::string& code : codes) {
        if (const AerodromeRecord* record = index.find(code)) {
            text += runwayExportRows(RunwayExportKind::RunwayLda, runwayExportAerodrome(index.recordText(*record), 800), "1",
                                     LengthTable::Algo2016, 0, [](const std::string&, const std::string&) { return ""; });
        }
    }
    return encodeWindows1252(text + "\r\n");
}

TEST_F(ComparisonWindowTest, CompareOpensTheLandingDistancePanelAndWritesItsCsv) {
    const auto facts = sampleDifferences();
    std::set<std::string> codes;
    for (const auto& [detail, set] : facts.at("field")) {
        codes.insert(set.begin(), set.end());
    }
    for (const char* kind : {"added", "removed"}) {
        codes.insert(facts.at(kind).at("").begin(), facts.at(kind).at("").end());
    }
    test::TempDir tmp;
    std::filesystem::copy_file(kSample / "APT2612.txt", tmp.path() / "APT2612.txt");
    tmp.write("PISTES2612.csv", sampleExport("APT2612.txt", codes));
    tmp.write("PISTES2613.csv", sampleExport("APT2613.txt", codes));
    start(tmp.path());
    open(64);
    ASSERT_TRUE(w(QStringLiteral("Frame4"))->isVisible());
    QString opened;
    form->ldaPanel()->setFileOpener([&](const QString& path) { opened = path; });
    click(QStringLiteral("File2(0)"), QStringLiteral("PISTES2612.csv"));
    click(QStringLiteral("File2(1)"), QStringLiteral("PISTES2613.csv"));
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command7")), Qt::LeftButton);
    const QStringList lines = w<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label11"))->text(), QStringLiteral("%1 Lignes").arg(lines.size()));
    const auto& fields = facts.at("field");
    for (const QString& line : lines) {
        const std::string code = line.left(4).toStdString();
        if (line.endsWith(QString::fromUtf8("Nouveau QFU"))) {
            EXPECT_TRUE(fields.at("Nb Pistes").contains(code) || facts.at("added").at("").contains(code)) << line.toStdString();
        } else if (line.endsWith(QString::fromUtf8("QFU supprimé"))) {
            EXPECT_TRUE(fields.at("Nb Pistes").contains(code) || facts.at("removed").at("").contains(code)) << line.toStdString();
        } else {
            // A verdict changes with a runway's length or the aerodrome's elevation.
            EXPECT_TRUE(fields.at("Pistes").contains(code) || fields.at("Altitude").contains(code)) << line.toStdString();
        }
    }
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command8")), Qt::LeftButton);
    EXPECT_EQ(opened, QString::fromStdString((tmp.path() / "ComparaisonLDAs.csv").string()));
    const auto csv = readFileBytes(tmp.path() / "ComparaisonLDAs.csv");
    ASSERT_TRUE(csv);
    EXPECT_EQ(splitLines(decodeWindows1252(*csv)).front(), Replace(Replace(lines.front().toStdString(), "  ", " "), " ", ";"));
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command12")), Qt::LeftButton);
    EXPECT_FALSE(w(QStringLiteral("Frame4"))->isVisible());
}

TEST_F(ComparisonWindowTest, ClosingDropsTheWindowAndTheNextOpeningStartsAfresh) {
    test::TempDir tmp;
    for (const char* name : {"APT2612.txt", "APT2613.txt"}) {
        std::filesystem::copy_file(kSample / name, tmp.path() / name);
    }
    start(tmp.path());
    open(8);
    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    EXPECT_NE(w<QLabel>(QStringLiteral("Label1"))->text(), "---");
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<ComparisonWindow*>(QStringLiteral("Form2")), nullptr);
    open(8);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), "---");
    EXPECT_TRUE(w<QListWidget>(QStringLiteral("List3(7)"))->count() == 0);
}

// Two records of the current cycle, for small cycle files.
const std::string kOrly =
    "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n";
const std::string kRoissy =
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1\xB0" "Eal392'hoCA60Ylr13829poN49005900E002332800\r\n";

// A next-cycle file that holds no aerodrome (empty, random bytes, a lone "li") is named and not
// compared: the count, the cycle shown and the list stay as they were.
TEST_F(ComparisonWindowTest, ACycleFileWithoutAerodromeIsNamedAndNotCompared) {
    test::TempDir tmp;
    tmp.write("APT2612.txt", "Fichier terrains 2612\r\n" + kRoissy + kOrly);
    tmp.write("APT2613.txt", "Fichier terrains 2613\r\n" + kRoissy + Replace(kOrly, "PARIS ORLY", "ORLY"));
    tmp.write("APT2614.txt", "");
    std::string noise(200'000, '\0');
    std::mt19937 random(2614);
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }
    tmp.write("APT2615.txt", noise);
    tmp.write("APT2616.txt", "li");
    ComparisonWindow::Inputs inputs;
    inputs.dataFolder = tmp.path();
    inputs.currentCycle = "2612";
    ComparisonWindow direct(inputs, dialogs);
    const auto label = [&direct](const char* name) {
        return direct.findChild<QLabel*>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(direct.chooseCycle(1, QStringLiteral("2613")));
    ASSERT_EQ(label("Label1")->text(), QStringLiteral("1 terrains modifiés"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    const struct {
        const char* cycle;
        const char* why;
    } cases[] = {
        {"2614", "ne contient aucun terrain : il est vide."},
        {"2615", "ne contient aucun terrain"},
        {"2616", "ne contient aucun terrain : 1 ligne lue, 1 enregistrement ignoré :\nligne 1 :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        dialogs.messages.clear();
        ASSERT_TRUE(direct.chooseCycle(1, QString::fromLatin1(c.cycle)));
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QString& message = dialogs.messages[0];
        EXPECT_TRUE(message.contains(QStringLiteral("APT%1.txt").arg(QString::fromLatin1(c.cycle))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(
            QStringLiteral("Le cycle %1 n'est pas comparé.").arg(QString::fromLatin1(c.cycle))));
        EXPECT_EQ(label("Label1")->text(), QStringLiteral("1 terrains modifiés"));
        EXPECT_EQ(label("Label4(1)")->text(), QStringLiteral("2613"));
        EXPECT_EQ(direct.findChild<QListWidget*>(QStringLiteral("List2(1)"))->currentItem()->text(),
                  QStringLiteral("2613"));
    }
}

// A cycle file the text reader refuses is not compared, and "Comparaison" says why in the reader's
// own words, as the start-up's notice does: the cycle compared before stays.
TEST_F(ComparisonWindowTest, ARefusedCycleFileIsNamedWithTheReadersReason) {
    test::TempDir tmp;
    tmp.write("APT2612.txt", "Fichier terrains 2612\r\n" + kRoissy + kOrly);
    tmp.write("APT2613.txt", "Fichier terrains 2613\r\n" + kRoissy + Replace(kOrly, "PARIS ORLY", "ORLY"));
    tmp.write("APT2614.txt", std::string(4096, '\0'));
    settings.save("data", "last", "LFPG");
    start(tmp.path());
    open(8);
    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    ASSERT_EQ(w<QLabel>(QStringLiteral("Label4(1)"))->text(), QStringLiteral("2613"));
    dialogs.messages.clear();
    click(QStringLiteral("List2(1)"), QStringLiteral("2614"));
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Orbelins: Le fichier APT2614.txt ne peut pas être lu : ") +
                                       QString::fromUtf8(kNulBytesOnlyReason) +
                                       QStringLiteral(".\nLe cycle 2614 n'est pas comparé."));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label4(1)"))->text(), QStringLiteral("2613"));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("1 terrains modifiés"));
}

// A file holding aerodromes is compared even when its reader kept a record without position or
// left out a line it could not read, the current cycle's own file included: the window names
// those lines, then compares the rest. Through "Comparaison" of the main window.
TEST_F(ComparisonWindowTest, OddRecordsAreNamedAndTheCyclesStillCompared) {
    test::TempDir tmp;
    // Line 4 of the current cycle has no position; line 3 of the next starts no readable record.
    const std::string bourget = "liLFPBiaLBGcy2612noPARIS LE BOURGET@1\xB0" "Eal218'hoCA60Ylr9711\r\n";
    tmp.write("APT2612.txt", "Fichier terrains 2612\r\n" + kRoissy + kOrly + bourget);
    tmp.write("APT2613.txt", "Fichier terrains 2613\r\n" + kRoissy + "liLF\r\n" +
                                 Replace(kOrly, "PARIS ORLY", "ORLY") + Replace(bourget, "LE BOURGET", "BOURGET"));
    start(tmp.path());
    dialogs.messages.clear(); // the start names the current cycle's odd record too
    open(8);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("APT2612.txt")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("ligne 4 : position absente")));
    // Kept and compared: not said to be left out, nor to count as absent.
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral(
        "1 terrain sans position lisible est gardé : montré, cherché et comparé, il n'est placé nulle part.")))
        << dialogs.messages[0].toStdString();
    EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("comme absent"))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith(QString::fromUtf8("Le cycle 2612 est comparé malgré tout.")));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label9"))->text(), "2612");
    EXPECT_TRUE(w(QStringLiteral("List2(0)"))->isHidden());

    dialogs.messages.clear();
    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("APT2613.txt")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("ligne 3 : ligne li sans code OACI lisible")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral(
        "1 ligne li sans code OACI lisible : cet enregistrement est ignoré et compte comme absent du cycle 2613.")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral(
        "1 terrain sans position lisible est gardé : montré, cherché et comparé, il n'est placé nulle part.")))
        << dialogs.messages[0].toStdString();
    // Both names changed: LFPB, kept without its position, is compared too.
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("2 terrains modifiés"));
    EXPECT_EQ(entrySet(QStringLiteral("List3(1)")), (std::set<std::string>{"LFPB", "LFPO"}));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label4(1)"))->text(), "2613");
}

// A next cycle saved as UTF-8, with or without a byte order mark, reads as the same text as the
// sample's Windows-1252 file: only the aerodromes that changed count, and nothing is said. A file
// whose lines mix both (lines re-saved as UTF-8 by another tool) reads each line in its own and is
// named before the count, with the first line of each.
TEST_F(ComparisonWindowTest, AFileSavedAsUtf8ComparesAsTheSameText) {
    const auto facts = sampleDifferences();
    std::set<std::string> changed;
    for (const auto& [caption, codes] : facts.at("field")) {
        changed.insert(codes.begin(), codes.end());
    }
    const std::string windows1252 = test::readFile(kSample / "APT2613.txt");
    ASSERT_FALSE(isAscii(windows1252));
    // The lines up to the first one that holds an accent or a degree sign re-saved as UTF-8.
    const std::size_t firstHigh =
        static_cast<std::size_t>(std::find_if(windows1252.begin(), windows1252.end(),
                                              [](char c) { return static_cast<unsigned char>(c) > 127; }) -
                                 windows1252.begin());
    const std::size_t cut = windows1252.find('\n', firstHigh) + 1;
    const std::size_t nextHigh = static_cast<std::size_t>(
        std::find_if(windows1252.begin() + static_cast<std::ptrdiff_t>(cut), windows1252.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 127; }) -
        windows1252.begin());
    const auto lineOf = [&windows1252](std::size_t at) {
        return std::count(windows1252.begin(), windows1252.begin() + static_cast<std::ptrdiff_t>(at), '\n') +
               1;
    };
    const std::string utf8 = decodeWindows1252(windows1252);
    struct Case {
        const char* name;
        std::string bytes;
        QString note; // said before the count (the box's title, then its text)
    };
    const Case cases[] = {
        {"UTF-8 without the mark", utf8, {}},
        {"UTF-8 with the mark", "\xEF\xBB\xBF" + utf8, {}},
        {"lines of both", decodeWindows1252(windows1252.substr(0, cut)) + windows1252.substr(cut),
         QString::fromUtf8(
             "Orbelins: APT2613.txt : lignes en UTF-8 (dès la ligne %1) et en Windows-1252 (dès la ligne %2) "
             "mêlées : chaque ligne est lue dans son codage.\n\nLe cycle 2613 est comparé malgré tout.")
             .arg(lineOf(firstHigh))
             .arg(lineOf(nextHigh))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir tmp;
        std::filesystem::copy_file(kSample / "APT2612.txt", tmp.path() / "APT2612.txt");
        tmp.write("APT2613.txt", c.bytes);
        start(tmp.path());
        open(8);
        dialogs.messages.clear();
        click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
        EXPECT_EQ(dialogs.messages, c.note.isEmpty() ? QStringList{} : QStringList{c.note});
        EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("%1 terrains modifiés").arg(changed.size()));
        EXPECT_EQ(entrySet(QStringLiteral("List3(1)")), facts.at("field").at("Nom"));
        form->close();
        window.reset();
    }
}

// A text's UTF-16 bytes, low byte first or high byte first.
std::string utf16Bytes(const std::string& utf8, bool lowFirst) {
    std::string bytes;
    for (const char16_t unit : QString::fromStdString(utf8).toStdU16String()) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += lowFirst ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The sample's status file against copies of it saved otherwise, as side 1. A copy in UTF-8 or in
// UTF-16 with its mark reads as the original, with nothing to say; one whose first accented line was
// typed in Windows-1252 reads as the original too, each line in its own encoding, and the file is
// named in a box before the count. A copy in which no line reads (UTF-16 without its mark: NUL
// bytes) is named in Label14 and not compared: the comparison shown before stays.
TEST_F(ComparisonWindowTest, AStatusFileSavedOtherwiseIsNamedBeforeTheCountOrNotCompared) {
    test::TempDir tmp;
    for (const char* name : {"APT2612.txt", "APT2613.txt", "StatusPPV2612.txt", "StatusPPV2613.txt"}) {
        std::filesystem::copy_file(kSample / name, tmp.path() / name);
    }
    const std::string next = test::readFile(tmp.path() / "StatusPPV2613.txt");
    const std::string utf8 = decodeTextBytes(test::readFile(tmp.path() / "StatusPPV2612.txt"));
    ASSERT_TRUE(!isAscii(utf8) && isWellFormedUtf8(utf8)); // the sample's remarks carry accents
    // Its first "é" typed as the Windows-1252 byte: that line (the first) holds no other letter
    // outside ASCII, and the next line that holds one is UTF-8.
    const std::size_t e = utf8.find("\u00E9");
    ASSERT_NE(e, std::string::npos);
    const std::string mixed = utf8.substr(0, e) + "\xE9" + utf8.substr(e + 2);
    const auto lineOf = [&utf8](std::size_t at) {
        return 1 + std::count(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    };
    const std::size_t eLineEnd = utf8.find('\n', e);
    const auto nextAccented = std::find_if(utf8.begin() + static_cast<std::ptrdiff_t>(eLineEnd), utf8.end(),
                                           [](char c) { return (c & 0x80) != 0; });
    ASSERT_EQ(std::find_if(utf8.begin() + static_cast<std::ptrdiff_t>(e) + 2, utf8.begin() + static_cast<std::ptrdiff_t>(eLineEnd),
                           [](char c) { return (c & 0x80) != 0; }),
              utf8.begin() + static_cast<std::ptrdiff_t>(eLineEnd));
    struct Case {
        const char* name;
        std::string bytes;
        QString said;    // the box before the count, when compared; empty: none
        QString refusal; // Label14, when not compared
    };
    const Case cases[] = {
        {"UTF-8", utf8, {}, {}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, {}, {}},
        {"UTF-8 with a Windows-1252 line",
         mixed,
         QString::fromUtf8("Orbelins: StatusPPV2613.txt : lignes en UTF-8 (dès la ligne %1) et en Windows-1252 (dès la "
                           "ligne %2) mêlées : chaque ligne est lue dans son codage.")
             .arg(lineOf(static_cast<std::size_t>(nextAccented - utf8.begin())))
             .arg(lineOf(e)),
         {}},
        {"UTF-16 with its mark, low byte first", "\xFF\xFE" + utf16Bytes(utf8, true), {}, {}},
        {"UTF-16 with its mark, high byte first", "\xFE\xFF" + utf16Bytes(utf8, false), {}, {}},
        // Read by its shape (NULs on alternate bytes), compared as the file it is, and named.
        {"UTF-16 without mark", utf16Bytes(utf8, false),
         QString::fromUtf8("Orbelins: StatusPPV2613.txt : lu en UTF-16 sans marque."), {}},
    };
    start(tmp.path());
    open(8);
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command9")), Qt::LeftButton);
    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample's two cycles compared first: what a refusal must leave shown.
        tmp.write("StatusPPV2613.txt", next);
        QTest::mouseClick(w<QPushButton>(QStringLiteral("Command10")), Qt::LeftButton);
        const auto listBefore = test::listEntries(w<QListWidget>(QStringLiteral("List5(0)")));
        const QString countBefore = w<QLabel>(QStringLiteral("Label1"))->text();
        ASSERT_FALSE(listBefore.empty());

        tmp.write("StatusPPV2613.txt", c.bytes);
        dialogs.messages.clear();
        QString countWhenNamed;
        dialogs.onInformation = [&](const QString&) {
            countWhenNamed = w<QLabel>(QStringLiteral("Label1"))->text();
        };
        QTest::mouseClick(w<QPushButton>(QStringLiteral("Command10")), Qt::LeftButton);
        dialogs.onInformation = nullptr;
        if (!c.refusal.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
            EXPECT_EQ(w<QLabel>(QStringLiteral("Label14"))->text(), c.refusal);
            EXPECT_EQ(test::listEntries(w<QListWidget>(QStringLiteral("List5(0)"))), listBefore);
            EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), countBefore);
            continue;
        }
        if (c.said.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
            EXPECT_EQ(dialogs.messages[0], c.said);
            EXPECT_EQ(countWhenNamed, countBefore);
        }
        EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), "0 changements");
        EXPECT_TRUE(test::listEntries(w<QListWidget>(QStringLiteral("List5(0)"))).empty());
        EXPECT_EQ(w<QLabel>(QStringLiteral("Label14"))->text(), "2613 Vs 2612");
    }

    // The same UTF-8 text against a file that differs in one accented remark: that change is listed
    // with its accents read right.
    tmp.write("StatusPPV2613.txt", utf8);
    tmp.write("StatusPPV2612.txt", encodeWindows1252(Replace(utf8, "DABB|AAE|", "DABB|AAE|REMarrivée tardive|")));
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), "1 changements");
    const auto entries = test::listEntries(w<QListWidget>(QStringLiteral("List5(0)")));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "DABB arrivée tardive  (2612)");

    // The window closed while the comparison lets its events run: the window goes once the
    // comparison has returned, and the UTF-8 file is not named.
    dialogs.messages.clear();
    const QPointer<ComparisonWindow> closing(form);
    QTimer::singleShot(0, form, [this] { form->close(); });
    QTest::mouseClick(w<QPushButton>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(closing->isHidden());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

// Opened from the main window in company documentation mode (its picture Image7 shown), the
// comparison takes only the aerodromes of the company's list: those of the status file's lines.
TEST_F(ComparisonWindowTest, OpenedInCompanyModeItComparesTheCompanysAerodromesOnly) {
    const auto facts = sampleDifferences();
    std::set<std::string> listed; // the first four characters of each line of the status file
    {
        std::ifstream in(kSample / "StatusPPV2612.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (line.size() >= 4) {
                listed.insert(line.substr(0, 4));
            }
        }
    }
    std::set<std::string> changed;
    std::set<std::string> changedListed;
    for (const auto& [caption, codes] : facts.at("field")) {
        for (const std::string& code : codes) {
            changed.insert(code);
            if (listed.contains(code)) {
                changedListed.insert(code);
            }
        }
    }
    ASSERT_LT(changedListed.size(), changed.size()); // the list leaves some changes out
    settings.save("Data", "Terrains8", "1");
    start(kSample);
    ASSERT_TRUE(controls->Image7()->isVisible());
    open(8);
    click(QStringLiteral("List2(1)"), QStringLiteral("2613"));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(),
              QStringLiteral("%1 terrains modifiés").arg(changedListed.size()));
    std::set<std::string> runways = facts.at("field").at("Pistes");
    std::erase_if(runways, [&listed](const std::string& code) { return !listed.contains(code); });
    EXPECT_EQ(entrySet(QStringLiteral("List3(7)")), runways);
}

TEST_F(ComparisonWindowTest, InCompanyModeOnlyTheListedAerodromesAreCompared) {
    const auto facts = sampleDifferences();
    for (const auto& [codes, expected] :
         std::vector<std::pair<std::unordered_set<std::string>, QString>>{
             {{}, QStringLiteral("Aucun terrain dans la liste : rien à comparer")},
             {{"LFPG", "LFPO"}, QStringLiteral("1 terrains modifiés")}}) {
        ComparisonWindow::Inputs inputs;
        inputs.dataFolder = kSample;
        inputs.currentCycle = "2612";
        inputs.companyCodes = [codes = codes]() { return std::optional<std::unordered_set<std::string>>(codes); };
        ComparisonWindow direct(inputs, dialogs);
        EXPECT_TRUE(direct.findChild<QLabel*>(QStringLiteral("Image1"))->isVisibleTo(&direct));
        ASSERT_TRUE(direct.chooseCycle(1, QStringLiteral("2613")));
        EXPECT_EQ(direct.findChild<QLabel*>(QStringLiteral("Label1"))->text(), expected);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
} // namespace orb
