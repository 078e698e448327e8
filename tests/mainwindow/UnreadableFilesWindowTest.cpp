// A file that could not be read, or that gives no record where records are needed, is answered
// where it is used as a missing file is: the window the user is in says why, naming the file, and
// nothing is computed, shown, written or replaced from it. Each row breaks one file of a copy of
// the sample (absent, empty, of NUL bytes, its header alone) and takes the user's way to the place
// that needs it: the message, what the place shows, and every file of the data folder byte for
// byte as before the action.
#include "aerodromeinfo/StatusPanelView.h"
#include "aerodromeinfo/ui/EgpwsPanel.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "common/ui/TextNoticeLabel.h"
#include "comparison/ui/ComparisonWindow.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "mainwindow/SampleMainWindow.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/ListClicks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

enum class Break { Absent, Empty, NulBytes, HeaderAlone };

const char* breakName(Break b) {
    switch (b) {
    case Break::Absent:
        return "Absent";
    case Break::Empty:
        return "Empty";
    case Break::NulBytes:
        return "NulBytes";
    case Break::HeaderAlone:
        return "HeaderAlone";
    }
    return "";
}

// The reason a place gives for each break, in the words of the readers' notices.
QString reason(Break b) {
    switch (b) {
    case Break::Absent:
        return QStringLiteral("fichier absent");
    case Break::Empty:
        return QStringLiteral("fichier vide");
    case Break::NulBytes:
        return QStringLiteral("octets nuls, fichier illisible");
    case Break::HeaderAlone:
        break;
    }
    return QStringLiteral("aucun enregistrement lisible");
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> folderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).generic_string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

using Window = test::SampleMainWindow;

// The readers' notices of the main window's status bar that name the file, one a line: where a
// file read at the start or for the display is answered as a missing one, the notice says why.
QString noticesOn(const Window& s, const char* file) {
    QCoreApplication::processEvents(); // the notices of the files read on other threads
    const auto* notices = s.window->findChild<TextNoticeLabel*>(QStringLiteral("TextNotices"));
    return notices ? notices->notices().filter(QString::fromLatin1(file) + " : ").join('\n')
                   : QStringLiteral("(no notices)");
}

// The notice a break gets there: a file of NUL bytes is named by its reader; an absent, empty or
// header-only file is no file to the place, which says nothing of a missing one.
QString noticeSaid(const char* file, Break b) {
    return b == Break::NulBytes ? QString::fromLatin1(file) + " : octets nuls, fichier illisible."
                                : QString();
}

// The heading a place that needs records gives a broken file: "illisible" only for what cannot be
// read; an empty file or a header alone is said as it is.
QString heading(const char* file, Break b) {
    const QString name = QString::fromLatin1(file);
    switch (b) {
    case Break::Absent:
        return "Fichier absent : " + name;
    case Break::Empty:
        return "Fichier vide : " + name;
    case Break::NulBytes:
        return "Fichier illisible : " + name + " (octets nuls, fichier illisible)";
    case Break::HeaderAlone:
        break;
    }
    return "Aucun enregistrement lisible : " + name;
}

const char* kListTool = "NomTerrain";

// What the list tool window says of a list its query needs that gives nothing; of a missing one,
// nothing (the query lists no code, as ever).
QString listToolRefusal(const char* file, Break b) {
    return b == Break::Absent ? QString() : QStringLiteral("Exportation des données: ") + heading(file, b);
}

template <class W> W* child(const Window& s, const char* windowName, const char* name) {
    W* found = s.in<W>(windowName, name);
    EXPECT_NE(found, nullptr) << windowName << " " << name;
    return found;
}

void clickButton(const Window& s, const char* windowName, const char* name) {
    QPushButton* button = child<QPushButton>(s, windowName, name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickEntry(const Window& s, const char* windowName, const char* list, const char* entry) {
    QListWidget* box = child<QListWidget>(s, windowName, list);
    ASSERT_NE(box, nullptr);
    box->show();
    test::clickText(box, QString::fromLatin1(entry));
}

QStringList entries(const Window& s, const char* windowName, const char* list) {
    return Window::entries(child<QListWidget>(s, windowName, list));
}

// A good runway export of one runway, beside the one broken.
const char* kGoodExport =
    "Longueurs utilisables \xE2\x80\x94 cycle 2612\r\nLFPO;3;Paris-Orly;x;06;-;-;-;-;-;-;-;-;-;-;-;-;-\r\n";

// The schedule's header record alone, 200 characters as every record.
const std::string kScheduleHeader = std::string("1AIRLINE STANDARD SCHEDULE DATA SET").append(165, ' ') + "\r\n";

// One place that needs a file: the file broken, its header where records are wanted, whether the
// place can be reached with the file absent, the user's way to it (before the folder's bytes are
// taken), the action on the broken file, what the window says and where, and what must stay.
struct Place {
    const char* name;
    const char* file;
    const char* header; // null: the file has no header
    bool absentReachable;
    std::function<void(Window&)> prepare; // before the start, beside the broken file
    std::function<void(Window&)> before;
    std::function<void(Window&)> act;
    std::function<QString(Break)> said;
    // Where it is said; the messages shown during the action, one a line, when null.
    std::function<QString(Window&)> shown;
    // What the place shows that must stay as before the action, as text.
    std::function<QString(Window&)> kept;
};

const char* kFms = "ForFMS";
const char* kProgramme = "Alternate";
const char* kPavement = "PCNForm";
const char* kComparison = "Form2";

void openFms(Window& s) {
    QTest::mouseClick(s.controls->Btn(51), Qt::LeftButton);
    ASSERT_NE(s.window->findChild<FmsContentWindow*>(QString::fromLatin1(kFms)), nullptr);
}

// What the FMS window shows of the file in use: CYCLE, the path, the first column's codes.
QString fmsKept(Window& s) {
    const auto* column = s.in<QListWidget>(kFms, "Lis(0)");
    return child<QLabel>(s, kFms, "CYCLE")->text() + "|" +
           QString::fromStdString(s.window->state().fmsContentFile.string()) + "|" +
           (column ? Window::entries(column).join(',') : QStringLiteral("(no column)"));
}

// The fleet labels of the aerodrome panel as painted: each one's caption and colour.
QString fleetLabels(Window& s) {
    QString labels;
    for (int i = 0; i < static_cast<int>(kFleetLabelCount); ++i) {
        const QLabel* label = s.controls->labAvion(i);
        labels += (label ? label->text() + "=" + ControlTree::backColor(label).name() : QString()) + ";";
    }
    return labels;
}

std::vector<Place> places() {
    return {
        {"ProgrammeReport",
         "Programme2612.csv",
         "Destination;01/12/2026x27/03/2027;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types "
         "avion;;;;;;;;;;;;;;\r\n",
         true,
         {},
         {},
         [](Window& s) { s.clickMenu(25); }, // "Programme", for LFPG shown
         [](Break b) {
             // A missing file hides the panel and says nothing.
             return b == Break::Absent
                        ? QString()
                        : "Orbelins: Le fichier Programme2612.csv n'est pas lu : " + reason(b) + ".";
         },
         {},
         [](Window& s) {
             return QString(s.controls->Fraregrou(23)->isHidden() ? "hidden" : "shown") + "|" +
                    s.controls->element<QPlainTextEdit>(QStringLiteral("RES"), 0)->toPlainText() + "|" +
                    s.controls->element<QPlainTextEdit>(QStringLiteral("RES"), 1)->toPlainText();
         }},
        {"ProgrammeLists",
         "Programme2612.csv",
         "Destination;01/12/2026x27/03/2027;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types "
         "avion;;;;;;;;;;;;;;\r\n",
         true,
         {},
         [](Window& s) { ASSERT_NE(s.window->openListTool(), nullptr); },
         [](Window& s) { // "Programme" of the list tool
             QLabel* programme = child<QLabel>(s, "NomTerrain", "Label3");
             ASSERT_NE(programme, nullptr);
             QTest::mouseClick(programme, Qt::LeftButton);
         },
         [](Break b) {
             // A missing file leaves the count as it was.
             return b == Break::Absent ? QStringLiteral("---")
                                       : "Le fichier Programme2612.csv n'est pas lu : " + reason(b) + ".";
         },
         [](Window& s) { return child<QLabel>(s, "NomTerrain", "Label2")->text(); },
         [](Window& s) {
             return QString(child<QWidget>(s, "NomTerrain", "Frame1")->isHidden() ? "hidden" : "shown") +
                    "|" + child<QPlainTextEdit>(s, "NomTerrain", "TDesti(0)")->toPlainText();
         }},
        {"AbbreviationsWindow",
         "abrev.csv",
         nullptr, // no header: every line is an abbreviation
         true,
         {},
         {},
         [](Window& s) {
             s.clickMenu(58);
             auto* search = s.in<QLineEdit>("ForAbrev", "Text1");
             ASSERT_NE(search, nullptr);
             QTest::keyClicks(search, QStringLiteral("AD"));
         },
         [](Break b) {
             // A missing file is an empty glossary, unsaid.
             return b == Break::Absent ? QString() : "Le fichier abrev.csv n'est pas lu : " + reason(b) + ".";
         },
         [](Window& s) { return child<QLabel>(s, "ForAbrev", "Label1")->text(); },
         [](Window& s) {
             const auto* list = s.in<QListWidget>("ForAbrev", "List1");
             return list ? Window::entries(list).join(',') : QString();
         }},
        {"FirList",
         "DravikDecodeur/FIRs2612.txt",
         nullptr,
         true,
         [](Window& s) {
             s.settings.save("data", "DravikDecoder",
                             (s.dataFolder / "DravikDecodeur" / "DravikDecoder.exe").string());
         },
         [](Window& s) {
             s.controls->frame(QStringLiteral("Frame17"))->show();
             s.controls->List28()->addItem(QStringLiteral("LFFF Paris"));
         },
         [](Window& s) { QTest::mouseClick(s.controls->Command28(4), Qt::LeftButton); }, // "FIRs"
         [](Break b) {
             return b == Break::Absent
                        ? QStringLiteral("Orbelins: Fichier absent ou Dravik Decoder Absent")
                        : "Orbelins: Le fichier FIRs2612.txt n'est pas lu : " + reason(b) + ".";
         },
         {},
         [](Window& s) {
             return Window::entries(s.controls->List28()).join(',') +
                    (s.controls->List28()->isHidden() ? "|hidden" : "|shown");
         }},
        {"BinderReport",
         "listing2612.csv",
         nullptr,
         false, // without a binder file, "Classeurs Carto" does not show
         {},
         [](Window& s) { s.window->Btn_Click(3); },  // "Modules": the binder file found
         [](Window& s) { s.window->Btn_Click(11); }, // "Classeurs Carto"
         [](Break b) {
             return "Orbelins: Le fichier %DATA%/listing2612.csv n'a pas pu être lu : " + reason(b) + ".";
         },
         {},
         [](Window& s) { return s.desktop.opened.join(',') + "|" + s.controls->Btn(11)->text(); }},
        {"FleetStatusPanel",
         "StatusPPV2612.txt",
         "Statuts PPV du cycle 2612\r\n",
         true,
         {},
         {},
         [](Window& s) { s.showInMain("LFPO"); },
         [](Break b) {
             return b == Break::Absent
                        ? QStringLiteral("Fichier StatusPPV2612.txt absent : aucun statut de flotte")
                        : "Fichier StatusPPV2612.txt (" + reason(b) + ") : aucun statut de flotte";
         },
         [](Window& s) { return s.window->statusBar()->currentMessage(); },
         // LFPG before and LFPO after, both without a status.
         fleetLabels},
        {"FmsFileLoaded",
         "ZQ2613.ini",
         "; Contenu FMS du cycle 2613\r\n",
         false,
         {},
         [](Window& s) {
             openFms(s);
             clickEntry(s, kFms, "File1", "ZQ2612.ini");
         },
         [](Window& s) {
             clickEntry(s, kFms, "File1", "ZQ2613.ini");
             // "Enregistrer" onto the cycle of the file clicked.
             s.dialogs.inputAnswer = QStringLiteral("2613");
             clickButton(s, kFms, "Command2");
         },
         [](Break b) { return "Contenu FMS: Le fichier ZQ2613.ini n'est pas chargé : " + reason(b) + "."; },
         {},
         fmsKept},
        {"FmsFileCompared",
         "ZQ2613.ini",
         "; Contenu FMS du cycle 2613\r\n",
         false,
         {},
         [](Window& s) {
             openFms(s);
             clickEntry(s, kFms, "File1", "ZQ2612.ini");
         },
         [](Window& s) {
             clickEntry(s, kFms, "File2", "ZQ2613.ini");
             clickButton(s, kFms, "Command3");
         },
         [](Break b) { return "Contenu FMS: Le fichier ZQ2613.ini n'est pas chargé : " + reason(b) + "."; },
         {},
         [](Window& s) {
             return fmsKept(s) + "|" + child<QPlainTextEdit>(s, kFms, "Text2")->toPlainText() + "|" +
                    (child<QPushButton>(s, kFms, "Command3")->isHidden() ? "hidden" : "shown");
         }},
        {"FmsFileInUseTested",
         "ZQ2612.ini",
         "; Contenu FMS du cycle 2612\r\n",
         true,
         {},
         openFms,
         [](Window& s) { clickButton(s, kFms, "Command12"); },
         [](Break b) { return "Contenu FMS: Le fichier ZQ2612.ini n'est pas chargé : " + reason(b) + "."; },
         {},
         fmsKept},
        {"SimulatorRequirements",
         "EXIGENCE_SIMU.TXT",
         nullptr,
         true,
         {},
         openFms,
         [](Window& s) { clickButton(s, kFms, "Command12"); },
         [](Break b) { return "Contenu FMS: Problème de fichier. EXIGENCE_SIMU.TXT : " + reason(b) + "."; },
         {},
         fmsKept},
        {"RaasCheck",
         "EGPWS.csv",
         "OACI;PISTES RAAS\r\n",
         false,
         {},
         [](Window& s) { s.showInMain("LFPG"); },
         [](Window& s) { QTest::mouseClick(s.controls->Label2(41), Qt::LeftButton); },
         [](Break b) { return "EGPWS: Problème de fichier. EGPWS.csv : " + reason(b) + "."; },
         {},
         [](Window& s) {
             QString runways;
             for (int i = 0; i < 4; ++i) {
                 runways += (s.controls->SD(i) ? s.controls->SD(i)->text() : QString()) + ";";
             }
             return runways + (s.controls->Fraregrou(23)->isHidden() ? "hidden" : "shown") + "|" +
                    s.controls->RES(1)->toPlainText();
         }},
        {"RaasBatch",
         "EGPWS.csv",
         "OACI;PISTES RAAS\r\n",
         true,
         {},
         {},
         [](Window& s) { s.clickMenu(83); },
         [](Break b) { return "EGPWS: Problème de fichier. EGPWS.csv : " + reason(b) + "."; },
         {},
         [](Window& s) { return s.desktop.opened.join(',') + "|" + s.controls->Btn(83)->text(); }},
        {"PavementCompared",
         "APT2613.txt",
         "Fichier terrains ORBELINS - AIRAC 2613\r\n",
         true,
         {},
         [](Window& s) { s.window->Btn_Click(57); },
         [](Window& s) { clickButton(s, kPavement, "Command4"); },
         [](Break b) {
             return b == Break::Absent
                        ? QStringLiteral("Aucun autre cycle à comparer au cycle 2612.")
                        : QStringLiteral("Fichier APT2613.txt vide ou illisible : aucune comparaison.");
         },
         [](Window& s) { return child<QLabel>(s, kPavement, "Label9")->text(); },
         [](Window& s) {
             // No list shows, and none holds a code.
             QString lists;
             for (const char* name : {"List5", "List6", "List7"}) {
                 auto* list = child<QListWidget>(s, kPavement, name);
                 lists += QString::number(list->count()) + (list->isVisible() ? "s" : "h") + ";";
             }
             return lists;
         }},
        {"LandingDistancesCompared",
         "PISTES2613.csv",
         "Longueurs utilisables \xE2\x80\x94 cycle 2613\r\n",
         false,
         [](Window& s) { s.tmp.write("PISTES2612.csv", encodeWindows1252(kGoodExport)); },
         [](Window& s) {
             s.window->Btn_Click(64);
             clickEntry(s, kComparison, "File2(0)", "PISTES2612.csv");
             clickEntry(s, kComparison, "File2(1)", "PISTES2613.csv");
         },
         [](Window& s) { clickButton(s, kComparison, "Command7"); },
         [](Break b) { return "Orbelins: PISTES2613.csv n'est pas comparé : " + reason(b) + "."; },
         {},
         [](Window& s) {
             return child<QPlainTextEdit>(s, kComparison, "Text1")->toPlainText() + "|" +
                    child<QLabel>(s, kComparison, "Label11")->text();
         }},
        {"AlternatesCatalogue",
         "alterCasse.csv",
         "Destination;IATA;Type;Degagement;IATA;Distance(Nm)\r\n",
         false,
         {},
         [](Window& s) {
             QTest::mouseClick(s.controls->Btn(39), Qt::LeftButton);
             ASSERT_NE(s.window->findChild<AlternateWindow*>(QString::fromLatin1(kProgramme)), nullptr);
             clickButton(s, kProgramme, "Command6");
         },
         [](Window& s) { clickEntry(s, kProgramme, "File1", "alterCasse.csv"); },
         [](Break b) {
             return "Programme et dégagements: Le catalogue de dégagements alterCasse.csv n'est pas chargé "
                    "(" +
                    reason(b) + ") : le catalogue affiché est conservé.";
         },
         {},
         [](Window& s) {
             return entries(s, kProgramme, "List1").join(',') + "|" +
                    entries(s, kProgramme, "List4").join(',') + "|" +
                    QString::fromStdString(s.settings.read("data", "AltF1"));
         }},
        {"Schedule",
         "SSIMcasse.txt",
         kScheduleHeader.c_str(),
         false,
         {},
         [](Window& s) {
             QTest::mouseClick(s.controls->Btn(39), Qt::LeftButton);
             ASSERT_NE(s.window->findChild<AlternateWindow*>(QString::fromLatin1(kProgramme)), nullptr);
             clickButton(s, kProgramme, "Command6");
         },
         [](Window& s) { clickEntry(s, kProgramme, "File3", "SSIMcasse.txt"); },
         [](Break b) {
             const QString kept = QStringLiteral(" : le programme affiché est conservé.");
             switch (b) {
             case Break::Empty:
                 return "Programme et dégagements: Le programme SSIMcasse.txt est vide" + kept;
             case Break::HeaderAlone:
                 return "Programme et dégagements: Le programme SSIMcasse.txt ne contient aucun vol lisible "
                        "de la compagnie" +
                        kept;
             default:
                 return "Programme et dégagements: Le programme SSIMcasse.txt ne peut pas être lu (" +
                        reason(b) + ")" + kept;
             }
         },
         {},
         [](Window& s) {
             return child<QLabel>(s, kProgramme, "Label11")->text() + "|" +
                    entries(s, kProgramme, "List6").join(',') + "|" +
                    QString::fromStdString(s.settings.read("data", "AltF3"));
         }},
        {"ERmArchives",
         "StatusPPV2613.txt",
         "Statuts PPV du cycle 2613\r\n",
         true,
         [](Window& s) { s.dialogs.threeWayAnswer = Dialogs::Answer::Yes; },
         {},
         [](Window& s) { s.clickMenu(48); },
         [](Break b) {
             return b == Break::Absent
                        ? QStringLiteral(
                              "Orbelins: Problème de fichier. Le cycle prochain ne semble pas prêt.")
                        : "Orbelins: Problème de fichier. StatusPPV2613.txt : " + reason(b) + ".";
         },
         {},
         [](Window& s) {
             return s.desktop.opened.join(',') + "|" + s.dialogs.questions.filter("Manex").join(',');
         }},
        {"EwasTable",
         "StatusPPV2612.txt",
         "Statuts PPV du cycle 2612\r\n",
         true,
         {},
         {},
         [](Window& s) { s.clickMenu(54); },
         [](Break b) {
             return b == Break::Absent
                        ? QStringLiteral("Orbelins: Fichier absent.")
                        : "Orbelins: Problème de fichier. StatusPPV2612.txt : " + reason(b) + ".";
         },
         {},
         [](Window& s) { return s.desktop.opened.join(','); }},
        {"MinimaPanel",
         "MINIMA2612-C-.txt",
         nullptr,
         true,
         {},
         [](Window& s) {
             s.showInMain("LFPG");
             s.window->Btn_Click(60); // the approach types in the runway labels
         },
         [](Window& s) { QTest::mouseClick(s.controls->Piste(0), Qt::LeftButton); },
         [](Break b) { return heading("MINIMA2612-C-.txt", b); },
         [](Window& s) { return s.controls->Label2(9)->text(); },
         [](Window& s) { return QString::number(s.controls->element<QListWidget>("List25", 2)->count()); }},
        {"NavaidsListed",
         "Navaids2612.txt",
         nullptr,
         true,
         {},
         {},
         // "Navaids" ticked: the display runs again and lists the navaids around LFPG.
         [](Window& s) { s.click(s.controls->control<QCheckBox>(QStringLiteral("Check2"))); },
         [](Break b) { return noticeSaid("Navaids2612.txt", b) + "|Pas de Navaids dans la carte."; },
         [](Window& s) {
             QLabel* none = s.controls->Label14(5);
             return noticesOn(s, "Navaids2612.txt") + "|" + (none->isHidden() ? QString() : none->text());
         },
         [](Window& s) { return Window::entries(s.controls->List12()).join(','); }},
        {"StudiesOffered",
         "IGO34.csv",
         "Code;Type;Etat;Remarques\r\n",
         true,
         {},
         {},
         // LFPG has studies in the sample: "IGO34" is offered for it with the file whole.
         [](Window& s) { s.showInMain("LFPG"); },
         [](Break b) { return noticeSaid("IGO34.csv", b) + "|IGO34 hidden"; },
         [](Window& s) {
             return noticesOn(s, "IGO34.csv") + "|IGO34 " +
                    (s.controls->Btn(55)->isHidden() ? "hidden" : "shown");
         },
         [](Window& s) { return s.controls->Btn(55)->toolTip(); }},
        {"SecurityIcons",
         "Surete.txt",
         "# Liste de s\xC3\xBBret\xC3\xA9 du 12/12\r\n",
         true,
         {},
         {},
         // EBBR is on the sample's red list.
         [](Window& s) { s.showInMain("EBBR"); },
         [](Break b) { return noticeSaid("Surete.txt", b); },
         [](Window& s) { return noticesOn(s, "Surete.txt"); },
         [](Window& s) {
             return QString::fromLatin1(s.controls->Image5(4)->isHidden() ? "-" : "red") + "|" +
                    (s.controls->Image5(5)->isHidden() ? "-" : "orange");
         }},
        {"PerformanceView",
         "ACMS2612.txt",
         nullptr,
         false,
         {},
         {},
         [](Window& s) { QTest::mouseClick(s.controls->Label2(40), Qt::LeftButton); },
         [](Break b) { return heading("ACMS2612.txt", b); },
         [](Window& s) { return s.window->statusBar()->currentMessage(); },
         [](Window& s) {
             QString cells;
             for (int i = 0; i < 9; ++i) {
                 cells += s.controls->element<QLabel>(QStringLiteral("LabFMS"), i)->text() + ";";
             }
             return cells + s.controls->Label2(13)->text() + "|" + s.controls->Label2(25)->text();
         }},
        {"PavementOffered",
         "ResPistes.csv",
         "Avion;MRW;Press Roues;Masse Ref;ACN F A;ACN F B;ACN F C;ACN F D;ACN R A;ACN R B;ACN R C;ACN R "
         "D;OEW\r\n",
         true,
         {},
         {},
         [](Window&) {}, // the menu as the start leaves it: "ACN/PCN" is offered for aircraft only
         [](Break b) { return noticeSaid("ResPistes.csv", b) + "|ACN/PCN hidden"; },
         [](Window& s) {
             return noticesOn(s, "ResPistes.csv") + "|ACN/PCN " +
                    (s.controls->Btn(57)->isHidden() ? "hidden" : "shown");
         },
         [](Window& s) { return QString::fromStdString(s.settings.read("data", "last")); }},
        {"SecurityListQueried",
         "Surete.txt",
         "# Liste de s\xC3\xBBret\xC3\xA9 du 12/12\r\n",
         true,
         {},
         [](Window& s) { s.clickMenu(35); },
         [](Window& s) { QTest::mouseClick(child<QLabel>(s, kListTool, "Label1(2)"), Qt::LeftButton); },
         [](Break b) { return listToolRefusal("Surete.txt", b); },
         {},
         [](Window& s) { return child<QPlainTextEdit>(s, kListTool, "Text1")->toPlainText(); }},
        {"StudiesQueried",
         "IGO34.csv",
         "Code;Type;Etat;Remarques\r\n",
         true,
         {},
         [](Window& s) {
             s.clickMenu(35);
             QTest::mouseClick(child<QLabel>(s, kListTool, "Label8"), Qt::LeftButton); // "Statut / Avion"
             child<QCheckBox>(s, kListTool, "ChAvion(12)")->click();                   // 350
             child<QCheckBox>(s, kListTool, "Chstatus(4)")->click();                   // "IGO34"
         },
         [](Window& s) { QTest::mouseClick(child<QLabel>(s, kListTool, "Label1(15)"), Qt::LeftButton); },
         [](Break b) { return listToolRefusal("IGO34.csv", b); },
         {},
         [](Window& s) { return child<QPlainTextEdit>(s, kListTool, "Text1")->toPlainText(); }},
        {"PavementWindow",
         "ResPistes.csv",
         "Avion;MRW;Press Roues;Masse Ref;ACN F A;ACN F B;ACN F C;ACN F D;ACN R A;ACN R B;ACN R C;ACN R "
         "D;OEW\r\n",
         true,
         // The file breaks while the program runs: "ACN/PCN" was offered at the start.
         [](Window& w) {
             const fs::path file = w.dataFolder / "ResPistes.csv";
             if (fs::exists(file)) {
                 fs::rename(file, w.dataFolder / "ResPistes.broken");
             }
             fs::copy_file(fs::path(ORBELINS_SAMPLE_DIR) / "ResPistes.csv", file);
         },
         [](Window& s) {
             const fs::path file = s.dataFolder / "ResPistes.csv";
             fs::remove(file);
             if (fs::exists(s.dataFolder / "ResPistes.broken")) {
                 fs::rename(s.dataFolder / "ResPistes.broken", file);
             }
         },
         [](Window& s) { s.clickMenu(57); },
         [](Break b) { return b == Break::Absent ? QString() : heading("ResPistes.csv", b); },
         [](Window& s) {
             const auto* summary = s.in<QLabel>(kPavement, "LabBilan");
             return summary && !summary->isHidden() ? summary->text() : QString();
         },
         [](Window& s) {
             // The aircraft rows of the window, none before it opens.
             const QWidget* form = s.window->findChild<QWidget*>(QString::fromLatin1(kPavement));
             return QString::number(
                 form ? form->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^PR\\("))).size() : 0);
         }},
        {"PerformanceDataSets",
         "ACMS2612.txt",
         nullptr,
         true,
         {},
         [](Window& s) { s.clickMenu(35); },
         // "Nav Database": the sets of the FMS content file, then one per fleet of the list.
         [](Window& s) { QTest::mouseClick(child<QLabel>(s, kListTool, "Label5"), Qt::LeftButton); },
         [](Break b) { return listToolRefusal("ACMS2612.txt", b); },
         {},
         [](Window& s) {
             // The performance list's sets among the panel's labels.
             QStringList sets;
             for (const QLabel* label : s.in<QWidget>(kListTool, "Frame3")->findChildren<QLabel*>()) {
                 if (label->text().startsWith(QStringLiteral("ZIRPEL"))) {
                     sets << label->text();
                 }
             }
             return sets.join(',');
         }},
    };
}

struct Row {
    std::size_t place;
    Break broken;
};

std::vector<Row> rows() {
    std::vector<Row> all;
    const std::vector<Place> list = places();
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (Break b : {Break::Absent, Break::Empty, Break::NulBytes, Break::HeaderAlone}) {
            if ((b == Break::Absent && !list[i].absentReachable) ||
                (b == Break::HeaderAlone && !list[i].header)) {
                continue;
            }
            all.push_back({i, b});
        }
    }
    return all;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << places()[row.place].name << " " << breakName(row.broken);
}

class UnreadableFiles : public ::testing::TestWithParam<Row> {};

TEST_P(UnreadableFiles, AreRefusedWhereTheyAreUsed) {
    const Place place = places()[GetParam().place];
    const Break broken = GetParam().broken;
    Window s(kDec13, "LFPG", [&](Window& w) {
        const fs::path file = w.dataFolder / place.file;
        switch (broken) {
        case Break::Absent:
            fs::remove(file);
            break;
        case Break::Empty:
            w.tmp.write(place.file, "");
            break;
        case Break::NulBytes:
            w.tmp.write(place.file, std::string(64, '\0'));
            break;
        case Break::HeaderAlone:
            w.tmp.write(place.file, encodeWindows1252(place.header));
            break;
        }
        if (place.prepare) {
            place.prepare(w);
        }
    });
    ASSERT_TRUE(s.loaded);
    if (place.before) {
        place.before(s);
    }
    const std::map<std::string, std::string> bytes = folderBytes(s.dataFolder);
    const QString kept = place.kept(s);
    const auto settings = s.settings.values();
    s.dialogs.messages.clear();

    place.act(s);

    QString expected = place.said(broken);
    expected.replace(QStringLiteral("%DATA%"), QString::fromStdString(s.dataFolder.generic_string()));
    EXPECT_EQ((place.shown ? place.shown(s) : s.dialogs.messages.join('\n')).toStdString(),
              expected.toStdString());
    EXPECT_EQ(place.kept(s).toStdString(), kept.toStdString());
    EXPECT_EQ(s.settings.values(), settings);
    const std::map<std::string, std::string> after = folderBytes(s.dataFolder);
    std::vector<std::string> changed;
    for (const auto& [name, content] : after) {
        const auto was = bytes.find(name);
        if (was == bytes.end() || was->second != content) {
            changed.push_back(name);
        }
    }
    for (const auto& [name, content] : bytes) {
        if (!after.contains(name)) {
            changed.push_back(name);
        }
    }
    EXPECT_EQ(changed, std::vector<std::string>{}) << "files written, replaced or removed";
}

INSTANTIATE_TEST_SUITE_P(Places, UnreadableFiles, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(places()[info.param.place].name) + "_" +
                                    breakName(info.param.broken);
                         });

} // namespace
} // namespace orb
