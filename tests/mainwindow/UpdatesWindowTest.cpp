// The update commands of the main window against a local web site: "Mise A Jour" (Btn(27)),
// "Test" (Btn(28)), "QW" (Btn(47)), the company update tool, the status line Label39, the
// schedule archive at start-up and the new program version offered at the exit.
#include "common/AtomicFile.h"
#include "common/TextFile.h"
#include "common/ui/FixedLinesLabel.h"
#include "common/ui/FrenchTranslation.h"
#include "common/ui/MessageDialog.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "platform/Companion.h"
#include "platform/ZipArchive.h"
#include "support/CraftedZip.h"
#include "support/FileTimes.h"
#include "support/LayoutCheck.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/ShownBoxes.h"
#include "support/TempDir.h"
#include "updates/ui/UpdateCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <sys/stat.h>

namespace orb {
namespace {

const char* kCycle2612 = "Fichier terrains 2612\r\n"
                         "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n";

std::string zipOf(const std::string& name, const std::string& content) {
    test::TempDir dir;
    writeZipArchive(dir.path() / "a.zip", {{name, content}}, nullptr);
    return test::readFile(dir.path() / "a.zip");
}

// The bytes of an archive holding `entries` as given (any name, mode or content).
std::string crafted(const std::vector<test::CraftedEntry>& entries) {
    test::TempDir dir;
    test::craftArchive(dir.path() / "a.zip", entries);
    return test::readFile(dir.path() / "a.zip");
}

std::string sha256(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

class Updates : public ::testing::Test {
protected:
  Updates() : server(site.path()) { data.write("APT2612.txt", kCycle2612); }
  void SetUp() override {
      ASSERT_GT(server.port(), 0) << "the local web site did not start";
      // The local server is plain http: the user's own setting accepts it (with a warning per run).
      settings.save("data", kUpdateSiteKey, "http://127.0.0.1:" + std::to_string(server.port()));
      settings.save("data", kUpdateSitePlainHttpKey, "1");
      // Each test keeps the program's own time limits, but for the stalls it makes.
  }
    // Publishes `name` with `bytes` in the site's update folder.
    void publish(const std::string& name, const std::string& bytes) { site.write("Velanor/MajDravik/" + name, bytes); }
    void start(const std::string& computer = "PC-PERSO", Dialogs* boxes = nullptr) {
        window = std::make_unique<MainWindow>(data.path(), clock, settings, boxes ? *boxes : dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->updateCommands()->setComputerName([computer] { return computer; });
    }
    void click(int index) { QTest::mouseClick(controls->Btn(index), Qt::LeftButton); }
    // Clicks and waits until the run ended (its transfers end by their own limits).
    void run(int index) {
        bool ended = false;
        const auto connection = QObject::connect(window->updateCommands(), &UpdateCommands::updateFinished, [&] { ended = true; });
        click(index);
        QTRY_VERIFY_WITH_TIMEOUT(ended, 180000);
        QObject::disconnect(connection);
    }
    QString status() const { return controls->Label39()->text(); }
    int statusColour() const {
        const QColor c = MainControlsWidget::backColor(controls->Label39());
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }
    std::string dataFile(const std::string& name) const { return test::readFile(data.path() / name); }
    // The messages but the plain-http warning every run gives.
    QStringList notices() const {
        QStringList kept;
        for (const QString& m : dialogs.messages) {
            if (!m.contains(QStringLiteral("le site de mise à jour est en http://"))) {
                kept << m;
            }
        }
        return kept;
    }
    // `name` in the data folder with `bytes`, dated five years back.
    std::filesystem::file_time_type writeOld(const std::string& name, const std::string& bytes) {
        const auto path = data.write(name, bytes);
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(24 * 365 * 5));
        return std::filesystem::last_write_time(path);
    }
    std::filesystem::file_time_type dateOf(const std::string& name) const {
        return std::filesystem::last_write_time(data.path() / name);
    }

    test::TempDir site;
    test::LocalHttpServer server;
    test::TempDir data;
    FixedClock clock{makeLocalDateTime(2026, 12, 13, 10, 45, 50)};
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

// Every report the update commands write into the status line is read in the window, and the line
// keeps its height whatever the report, so that "Quitter" above it stays under the pointer. A report
// that two lines hold is read whole (no word wider than the line, nothing of the window laid over
// it); a longer one ends in "…" on the second line, and its tooltip gives it whole.
TEST_F(Updates, TheLongerStatusReportsFitTheStatusLine) {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QLabel* label = controls->Label39();
    const struct {
        const char* text;
        bool whole;
    } reports[] = {
        {"Mise à jour arrêtée : 12 fichier(s) installé(s)", true},
        {"Arrêt de la mise à jour demandé…", true},
        {"12 fichiers mis à jours, 3 fichier(s) non mis à jour", true},
        {"12 fichier(s) installés !, 3 fichier(s) non mis à jour", true},
        {"APT2613.zip : téléchargement (12/14)", true},
        {"Problèmes à la connexion !", true},
        {"Dernière MAJ il y a 12 jours", true},
        {"La liste des mises à jour est refusée", true},
        {"APT2613.zip (Inexistant)\nSurete.zip (Dates)", true},
        // The lines after the first go on the second one as far as it holds them.
        {"APT2613.zip (Inexistant)\nSurete.zip (Dates)\nFIR.zip (Dates)", true},
        {"APT2613.zip (Inexistant)\nSurete.zip (Dates)\nFIR.zip (Dates)\nNavaids2613.zip (Inexistant)",
         false},
    };
    const int height = label->height();
    const QRect quit(controls->Command12(1)->mapTo(window.get(), QPoint(0, 0)),
                     controls->Command12(1)->size());
    for (const auto& report : reports) {
        const QString text = QString::fromUtf8(report.text);
        label->setText(text);
        QApplication::processEvents();
        EXPECT_EQ(label->height(), height) << report.text;
        EXPECT_EQ(
            QRect(controls->Command12(1)->mapTo(window.get(), QPoint(0, 0)), controls->Command12(1)->size()),
            quit)
            << report.text << ": \"Quitter\" moved";
        const QRect room = label->contentsRect();
        for (const QString& word :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(word), room.width()) << report.text;
        }
        const auto* lines = dynamic_cast<const FixedLinesLabel*>(label);
        ASSERT_NE(lines, nullptr) << "a label of a fixed number of lines";
        const QStringList shown = lines->shownLines();
        EXPECT_LE(shown.size(), 2) << report.text;
        EXPECT_GE(room.height(), label->fontMetrics().height() * static_cast<int>(shown.size()))
            << report.text;
        if (report.whole) {
            EXPECT_EQ(shown.join(QLatin1Char(' ')).simplified(), text.simplified()) << report.text;
        } else {
            EXPECT_TRUE(shown.last().endsWith(QChar(0x2026))) << shown.join(QLatin1Char('|')).toStdString();
            QHelpEvent help(QEvent::ToolTip, label->rect().center(),
                            label->mapToGlobal(label->rect().center()));
            QApplication::sendEvent(label, &help);
            EXPECT_EQ(QToolTip::text(), text);
        }
        const QRect inView = test::layout_detail::visibleRect(label, window.get());
        EXPECT_EQ(inView.size(), label->size()) << report.text << ": a part of the line is out of view";
        for (const QString& fault : test::layoutFaults(window.get(), {})) {
            EXPECT_FALSE(fault.contains(QStringLiteral("Label39")))
                << report.text << ": " << fault.toStdString();
        }
    }
}

TEST_F(Updates, WebUpdateDownloadsUnpacksAndReports) {
    publish("Maj.txt", "APT2613.zip|01/12/2026 10:00:00|QV\r\n"
                       "Surete.zip|01/12/2026|QV\r\n"
                       "Decodeur.zip|01/12/2026|QW\r\n"); // the decoder's: not this update's
    publish("APT2613.zip", zipOf("APT2613.txt", "Fichier terrains 2613\r\n"));
    publish("Surete.zip", zipOf("Surete.txt", "LFPO;2\r\n"));
    publish("Decodeur.zip", zipOf("regles.ini", "x"));
    start();
    run(27);
    EXPECT_EQ(status(), "2 fichiers mis à jours");
    EXPECT_EQ(statusColour(), 65280);
    EXPECT_EQ(window->windowTitle(), "Orbelins... 2 fichiers mis à jours");
    EXPECT_EQ(dataFile("APT2613.txt"), "Fichier terrains 2613\r\n");
    EXPECT_EQ(dataFile("Surete.txt"), "LFPO;2\r\n");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Decodeur.zip"));
    EXPECT_NE(dataFile("MAJ.TXT").find("Surete.zip"), std::string::npos);

    // Everything current now; "Reset" downloads every entry again.
    run(27);
    EXPECT_EQ(status(), "Fichiers à jour");
    EXPECT_EQ(statusColour(), 0xFFFFFF);
    auto* reset = controls->control<QCheckBox>(QStringLiteral("Check20"));
    EXPECT_TRUE(reset->toolTip().startsWith(QStringLiteral("En cas de dysfonctionnements, assurez vous")));
    reset->setChecked(true);
    run(27);
    EXPECT_EQ(status(), "2 fichiers mis à jours");
    EXPECT_TRUE(notices().isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(dialogs.messages.size(), 3) << "the plain-http warning, every run";
}

TEST_F(Updates, ASecondClickStopsTheRunBeforeTheNextFile) {
    publish("Maj.txt", "APT2613.zip|01/12/2026|QV\r\n");
    publish("APT2613.zip", zipOf("APT2613.txt", "new"));
    start();
    bool ended = false;
    QObject::connect(window->updateCommands(), &UpdateCommands::updateFinished, [&] { ended = true; });
    click(27);
    EXPECT_TRUE(window->updateCommands()->running());
    // The banner while it runs, the information panel being closed.
    EXPECT_FALSE(controls->Fraregrou(23)->isHidden());
    EXPECT_TRUE(controls->RES(1)->toPlainText().contains(QStringLiteral("Mise à jour en cours !")));
    click(27); // while the list is on its way
    QTRY_VERIFY_WITH_TIMEOUT(ended, 180000);
    EXPECT_TRUE(controls->Fraregrou(23)->isHidden());
    EXPECT_TRUE(controls->RES(1)->toPlainText().isEmpty());
    EXPECT_EQ(status(), "Mise à jour arrêtée : 0 fichier(s) installé(s)");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "APT2613.zip"));
    EXPECT_FALSE(window->updateCommands()->running());
}

TEST_F(Updates, AListThatCannotBeHadChangesNothing) {
    struct Case {
        const char* what;
        std::string list; // "" leaves the site down
    };
    const Case cases[] = {
        {"site down", ""},
        {"web page", "<!DOCTYPE html><html><body>Maintenance</body></html>\r\n"},
        {"no entry", "nothing here\r\n"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto listDate = writeOld("MAJ.TXT", "old list");
        publish("Maj.txt", c.list);
        settings.save("data", kUpdateSiteKey, c.list.empty() ? "http://127.0.0.1:1"
                                                             : "http://127.0.0.1:" + std::to_string(server.port()));
        controls->Btn(47)->show();
        dialogs.messages.clear();
        dialogs.warnings.clear();
        run(27);
        EXPECT_EQ(dialogs.warnings, notices()) << "told as a failure";
        EXPECT_EQ(status(), "Problèmes à la mise à jour !");
        EXPECT_EQ(statusColour(), 255);
        EXPECT_TRUE(controls->Btn(47)->isHidden());
        EXPECT_EQ(dataFile("MAJ.TXT"), "old list");
        EXPECT_EQ(dateOf("MAJ.TXT"), listDate);
        ASSERT_EQ(notices().size(), 1);
        EXPECT_TRUE(notices()[0].contains(QStringLiteral("Maj.txt")) || notices()[0].contains(QStringLiteral("liste")))
            << notices()[0].toStdString();
    }
}

// One file of the list fails: its old copy, the data it unpacked and the list's date stay; the
// status says it in orange or red, and a box names the file and the reason.
class UpdateFailures : public Updates {
protected:
  void SetUp() override {
      Updates::SetUp();
      if (!HasFatalFailure()) {
          start();
      }
  }
    void expectKept(const std::string& name, const char* why) {
        const auto copyDate = writeOld(name, "old copy");
        const auto dataDate = writeOld("APT2613.txt", "old data");
        const auto listDate = writeOld("MAJ.TXT", "old list");
        dialogs.messages.clear();
        dialogs.warnings.clear();
        QString statusAtTheBox;
        dialogs.onInformation = [&](const QString&) { statusAtTheBox = status(); };
        run(27);
        dialogs.onInformation = nullptr;
        EXPECT_EQ(statusAtTheBox, "1 fichier(s) non mis à jour") << "the final status before the box";
        EXPECT_EQ(dataFile(name), "old copy");
        EXPECT_EQ(dateOf(name), copyDate) << "so that the next run tries again";
        EXPECT_EQ(dataFile("APT2613.txt"), "old data");
        EXPECT_EQ(dateOf("APT2613.txt"), dataDate);
        EXPECT_EQ(dataFile("MAJ.TXT"), "old list");
        EXPECT_EQ(dateOf("MAJ.TXT"), listDate);
        EXPECT_EQ(status(), "1 fichier(s) non mis à jour");
        EXPECT_EQ(statusColour(), 255);
        ASSERT_EQ(notices().size(), 1);
        EXPECT_EQ(dialogs.warnings, notices()) << "told as a failure";
        EXPECT_TRUE(notices()[0].contains(QString::fromStdString(name))) << notices()[0].toStdString();
        EXPECT_TRUE(notices()[0].contains(QString::fromUtf8(why))) << notices()[0].toStdString();
        EXPECT_TRUE(notices()[0].contains(QStringLiteral("La copie en place est gardée"))) << notices()[0].toStdString();
        EXPECT_TRUE(controls->Label39()->toolTip().contains(QString::fromUtf8(why)));
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
        }
    }
};

TEST_F(UpdateFailures, ServerMisbehaviours) {
    const std::string archive = zipOf("APT2613.txt", "new data");
    publish("page.zip", "<!DOCTYPE html><html><body>Erreur du proxy</body></html>");
    publish("APT2613.zip", archive);
    struct Case {
        std::string line;
        std::string file;
        const char* why;
        const char* totalLimitS; // a short limit only for the stalls; otherwise the program's own
    };
    const Case cases[] = {
        {"absent.zip|01/12/2026|QV", "absent.zip", "le serveur répond 404", ""},
        {"status500|01/12/2026|QV", "status500", "le serveur répond 500", ""},
        {"page.zip|01/12/2026|QV", "page.zip", "page web", ""},
        {"short|01/12/2026|QV", "short", "incomplet", ""},
        {"reset|01/12/2026|QV", "reset", "connexion coupée", ""},
        {"stall|01/12/2026|QV", "stall", "délai", "2"},
        {"trickle|01/12/2026|QV", "trickle", "délai total dépassé", "2"},
        {"huge|01/12/2026|QV", "huge", "plus long que prévu", ""},
        {"to-http|01/12/2026|QV", "to-http", "redirection refusée", ""},
        {"APT2613.zip|01/12/2026|QV|" + sha256("other"), "APT2613.zip", "empreinte SHA-256", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        settings.save("data", "DelaiTotal", c.totalLimitS);
        publish("Maj.txt", c.line + "\r\n");
        expectKept(c.file, c.why);
    }
}

TEST_F(UpdateFailures, CraftedArchives) {
    std::vector<test::CraftedEntry> manySmall;
    for (int i = 0; i < 200; ++i) {
        manySmall.push_back({"z" + std::to_string(i) + ".bin", std::string(60 << 10, '\0')});
    }
    const std::string good = zipOf("APT2613.txt", std::string(3000, 'n'));
    std::string garbage(3000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<char>((i * 7919) % 251);
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"path escape", crafted({{"APT2613.txt", "new"}, {"../evil.txt", "x"}}), "hors du dossier"},
        {"link", crafted({{"APT2613.txt", "new"}, {"lien", "/etc/passwd", 0120777}}), "lien"},
        {"file and folder", crafted({{"APT2613.txt", "new"}, {"x", "f"}, {"x/y.txt", "y"}}),
         "fichier et dossier"},
        {"case duplicates", crafted({{"APT2613.txt", "new"}, {"apt2613.TXT", "other"}}), "en double"},
        {"many small entries", crafted(manySmall), "ensemble de l'archive"},
        {"clear-FTP switch", crafted({{"APT2613.txt", "new"}, {"ftpsanschiffrement", ""}}), "nom réservé"},
        {"list and stamp", crafted({{"APT2613.txt", "new"}, {"maj.txt", "x"}}), "nom réservé"},
        {"garbage", garbage, "le fichier reçu n'est pas une archive zip"},
        {"empty", std::string("PK\x05\x06", 4) + std::string(18, '\0'), "aucun fichier"},
        {"cut short", good.substr(0, good.size() / 2), "n'a pas pu être ouverte"},
    };
    publish("Maj.txt", "APT2613.zip|01/12/2026|QV\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        publish("APT2613.zip", c.bytes);
        expectKept("APT2613.zip", c.why);
        EXPECT_FALSE(std::filesystem::exists(data.path() / "FtpSansChiffrement"));
        EXPECT_FALSE(std::filesystem::exists(data.path() / "ftpsanschiffrement"));
        EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "evil.txt"));
    }
}

// The list names "Surete.txt" and the site serves an archive holding "Surete.txt" (in any letter
// case): kept under the list's name, the archive would replace the text it unpacked with its own
// bytes. It is refused; the text in place stays.
TEST_F(UpdateFailures, AnArchiveHoldingAFileOfItsOwnNameIsRefused) {
    for (const char* inside : {"Surete.txt", "SURETE.TXT"}) {
        SCOPED_TRACE(inside);
        publish("Maj.txt", "Surete.txt|01/12/2026|QV\r\n");
        publish("Surete.txt", zipOf(inside, "LFPO;2\r\n"));
        expectKept("Surete.txt", "porte le nom de l'archive");
        EXPECT_FALSE(dataFile("Surete.txt").starts_with("PK"));
    }
}

// The lines of the list that cannot be read are told by their line number and name, apart from
// the files not installed; those meant for the decoder are not this update's. They are the site's
// fault, not the folder's: they count neither as files not installed nor against the colour, and
// the list is kept as MAJ.TXT once every file it could give is in place, so that its date says
// the folder is current (a one-field line held every update orange and brought the 10-day
// reminder back at every start).
TEST_F(UpdateFailures, RefusedListLinesAreShown) {
    const std::string list = "Liste du 14/12/2026\r\n"
                             "Surete.zip|01/12/2026|QV\r\n"
                             "../evil.zip|01/12/2026|QV\r\n"
                             "APT2613.zip|2026-12-01|QV\r\n"
                             "Decodeur.zip|2026|QW\r\n";
    publish("Maj.txt", list);
    publish("Surete.zip", zipOf("Surete.txt", "LFPO;2\r\n"));
    writeOld("MAJ.TXT", "old list");
    QString statusAtTheBox;
    dialogs.onInformation = [&](const QString&) { statusAtTheBox = status(); };
    run(27);
    EXPECT_EQ(dataFile("Surete.txt"), "LFPO;2\r\n");
    EXPECT_EQ(status(), "1 fichier mis à jours");
    EXPECT_EQ(statusColour(), 65280);
    EXPECT_EQ(statusAtTheBox, "1 fichier mis à jours") << "the final status before the box";
    EXPECT_EQ(dataFile("MAJ.TXT"), list) << "every file the list could give is installed";
    ASSERT_EQ(notices().size(), 1);
    const QString box = notices()[0];
    for (const char* line : {"ligne 1 (Liste du 14/12/2026) : moins de trois champs",
                             "ligne 3 (../evil.zip) : nom de fichier refusé", "ligne 4 (APT2613.zip) : date illisible",
                             "3 ligne(s) de la liste des mises à jour refusée(s), rien n'a été téléchargé"}) {
        EXPECT_TRUE(box.contains(QString::fromUtf8(line))) << line << "\n" << box.toStdString();
    }
    EXPECT_FALSE(box.contains(QStringLiteral("Decodeur.zip"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("non mis à jour"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("gardé"))) << box.toStdString();
    EXPECT_TRUE(controls->Label39()->toolTip().contains(QStringLiteral("ligne 1 (Liste du 14/12/2026)")));

    // Everything current now: white, the lines told again.
    dialogs.messages.clear();
    run(27);
    EXPECT_EQ(status(), "Fichiers à jour");
    EXPECT_EQ(statusColour(), 0xFFFFFF);
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices()[0].contains(QStringLiteral("ligne 1 (Liste du 14/12/2026)")));
    dialogs.onInformation = nullptr;
}

// A list entry naming a file the program keeps for itself is never downloaded: told with the
// refused lines, it holds neither the colour nor the list's date.
TEST_F(UpdateFailures, AListLineNamingAStateFileIsRefused) {
    publish("Maj.txt", "FtpSansChiffrement|01/12/2026|QV\r\n"
                       "Surete.zip|01/12/2026|QV\r\n");
    publish("FtpSansChiffrement", "");
    publish("Surete.zip", zipOf("Surete.txt", "LFPO;2\r\n"));
    writeOld("MAJ.TXT", "old list");
    run(27);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "FtpSansChiffrement"));
    EXPECT_EQ(dataFile("Surete.txt"), "LFPO;2\r\n");
    EXPECT_EQ(status(), "1 fichier mis à jours");
    EXPECT_EQ(statusColour(), 65280);
    EXPECT_NE(dataFile("MAJ.TXT").find("Surete.zip"), std::string::npos);
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices()[0].contains(QStringLiteral("FtpSansChiffrement : nom réservé au programme")))
        << notices()[0].toStdString();
    EXPECT_FALSE(notices()[0].contains(QStringLiteral("non mis à jour"))) << notices()[0].toStdString();
}

// A file that fails and was never in the folder is said to be missing still, not kept; beside a
// refused line, each is told for what became of it.
TEST_F(UpdateFailures, EachProblemSaysWhatBecameOfIt) {
    publish("Maj.txt", "absent.zip|01/12/2026|QV\r\n"
                       "Liste du 14/12/2026\r\n");
    const auto listDate = writeOld("MAJ.TXT", "old list");
    run(27);
    EXPECT_EQ(status(), "1 fichier(s) non mis à jour");
    EXPECT_EQ(statusColour(), 255);
    EXPECT_EQ(dateOf("MAJ.TXT"), listDate) << "a file of the list is not in place";
    ASSERT_EQ(notices().size(), 1);
    const QString box = notices()[0];
    EXPECT_TRUE(box.contains(QStringLiteral("1 fichier(s) non mis à jour :\nabsent.zip : "))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("le serveur répond 404. Aucune copie n'était en place."))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("1 ligne(s) de la liste des mises à jour refusée(s)"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("gardé"))) << box.toStdString();
}

// 97 files the site does not have and 3 refused lines of the list, the box on screen: it stands
// inside the 1600 x 1000 screen with its button, names under their heads and counts the 3 refused
// lines (the sign of a tampered list), first and in view whatever the failures' length, then the
// first 20 files not installed and how many more; every file is in its details. Label39's tooltip
// says both parts the same way and fits the screen.
TEST_F(Updates, TheFailureBoxNamesTheRefusedLinesInView) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    std::string list;
    QStringList absent;
    for (int i = 1; i <= 97; ++i) {
        const QString name = QStringLiteral("absent%1.zip").arg(i, 2, 10, QLatin1Char('0'));
        list += name.toStdString() + "|01/12/2026|QV\r\n";
        absent << name;
    }
    list += "../evil.zip|01/12/2026|QV\r\nListe du 14/12/2026\r\nAPT2613.zip|2026-12-01|QV\r\n";
    publish("Maj.txt", list);
    MessageDialog boxes;
    test::ShownBoxes shown;
    start("PC-PERSO", &boxes);
    boxes.setParent(window.get()); // as the program's boxes: in the window's font
    window->show();
    run(27);

    const test::ShownBoxes::Box* box = shown.find(QStringLiteral("non mis à jour"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->screen, QRect(0, 0, 1600, 1000));
    EXPECT_TRUE(box->fits()) << box->frame.y() << " " << box->frame.height();
    EXPECT_TRUE(box->headInView);
    const QStringList lines = box->text.split('\n');
    ASSERT_FALSE(lines.isEmpty());
    const QString refusedHead =
        QStringLiteral("3 ligne(s) de la liste des mises à jour refusée(s), rien n'a été "
                       "téléchargé pour elles :");
    ASSERT_EQ(lines.front(), refusedHead) << box->text.toStdString();
    const QStringList refused = lines.mid(1, 3);
    ASSERT_EQ(refused.size(), 3) << box->text.toStdString();
    EXPECT_TRUE(refused[0].contains(QStringLiteral("../evil.zip")));
    EXPECT_TRUE(refused[1].contains(QStringLiteral("Liste du 14/12/2026")));
    EXPECT_TRUE(refused[2].contains(QStringLiteral("APT2613.zip")));
    // In view as the box stands, however many lines the failures under them take.
    EXPECT_EQ(box->linesInView.mid(0, 4), lines.mid(0, 4)) << box->linesInView.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("97 fichier(s) non mis à jour :"))) << box->text.toStdString();
    EXPECT_TRUE(box->linesInView.contains(QStringLiteral("97 fichier(s) non mis à jour :")))
        << box->linesInView.join('\n').toStdString();
    for (int i = 0; i < 97; ++i) {
        const bool named = std::any_of(lines.begin(), lines.end(),
                                       [&](const QString& line) { return line.startsWith(absent[i] + " : "); });
        EXPECT_EQ(named, i < 20) << absent[i].toStdString();
        EXPECT_TRUE(box->details.contains(absent[i] + " : ")) << absent[i].toStdString();
    }
    EXPECT_TRUE(lines.contains(QString::fromUtf8("… et 77 autres."))) << box->text.toStdString();

    // The status line's tooltip, shown over it, within the screen.
    QLabel* label = controls->Label39();
    EXPECT_EQ(label->toolTip(), box->text);
    QToolTip::showText(label->mapToGlobal(QPoint(2, 2)), label->toolTip(), label);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            tip = top;
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(tip->frameGeometry())) << tip->frameGeometry().height();
    QToolTip::hideText();
}

TEST_F(Updates, StopAndExitNeverWaitOnAStalledTransfer) {
    // Every limit at its longest (ten minutes): only the stop can end the stall within the wait.
    settings.save("data", "DelaiTotal", "600");
    settings.save("data", "DelaiLenteur", "600");
    publish("Maj.txt", "stall|01/12/2026|QV\r\n");
    start();
    bool ended = false;
    QObject::connect(window->updateCommands(), &UpdateCommands::updateFinished, [&] { ended = true; });
    click(27);
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("stall : téléchargement")), 180000);
    QTest::qWait(300); // the body has begun, then stalls
    auto clicked = std::chrono::steady_clock::now();
    click(27);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 180000);
    EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(180));
    EXPECT_EQ(status(), "Mise à jour arrêtée : 0 fichier(s) installé(s)");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "stall"));

    // "Quitter" during the stalled transfer: the window goes without waiting for it.
    click(27);
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("stall : téléchargement")), 180000);
    clicked = std::chrono::steady_clock::now();
    window->close();
    window.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(180));
}

// "Quitter" while a file after an accepted program package downloads (it stalls): the exit offers
// the package, by its path, and leaves no temporary file of the download in the data folder.
TEST_F(Updates, AnExitAfterAnAcceptedPackageOffersItAndLeavesNoTemporary) {
    settings.save("data", "DelaiTotal", "600");
    settings.save("data", "DelaiLenteur", "600");
    const std::string package = "program bytes";
    publish("Soft_Orbelins.exe", package);
    publish("Maj.txt", "Soft_Orbelins.exe|01/12/2026|QV|" + sha256(package) + "\r\nstall|01/12/2026|QV\r\n");
    start();
    click(27);
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("stall : téléchargement")), 180000);
    const auto downloading = [this] {
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            if (entry.path().filename().string().starts_with(".stall.tmp")) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(downloading(), 180000); // the stalled download has its temporary
    ASSERT_TRUE(std::filesystem::exists(data.path() / "Soft_Orbelins.exe"));
    dialogs.questions.clear();
    dialogs.answer = false;
    window->close(); // "Quitter"
    const QStringList offered = dialogs.questions.filter(QStringLiteral("nouvelle version"));
    ASSERT_EQ(offered.size(), 1) << dialogs.questions.join('\n').toStdString();
    EXPECT_TRUE(offered[0].contains(QString::fromStdString((data.path() / "Soft_Orbelins.exe").string())))
        << offered[0].toStdString();
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    window.reset();
}

TEST_F(Updates, APlainHttpSiteNeedsTheUsersSetting) {
    settings.save("data", kUpdateSitePlainHttpKey, "");
    // The scheme in capitals is the same address.
    settings.save("data", kUpdateSiteKey, "HTTP://127.0.0.1:" + std::to_string(server.port()));
    publish("Maj.txt", "Surete.zip|01/12/2026|QV\r\n");
    publish("Surete.zip", zipOf("Surete.txt", "LFPO;2\r\n"));
    start();
    click(27);
    EXPECT_FALSE(window->updateCommands()->running());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("réglage SiteMaj)")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("SiteMajHttp")));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Surete.txt"));

    // The visible box of the preferences, off by default, accepts it; every run then warns.
    auto* box = controls->control<QCheckBox>(QStringLiteral("SiteMajHttp"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    box->click();
    dialogs.messages.clear();
    run(27);
    EXPECT_EQ(status(), "1 fichier mis à jours");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("sans chiffrement")));
}

TEST_F(Updates, ProgramPackagesNeedTheirDigestOrTheUsersYes) {
    const std::string package = "program bytes";
    struct Case {
        const char* what;
        std::string digest;
        bool answer;
        bool installed;
        int questions;
    };
    const Case cases[] = {
        {"matching digest", sha256(package), false, true, 0},
        {"wrong digest", sha256("other"), true, false, 0},
        {"no digest, no", "", false, false, 1},
        {"no digest, yes", "", true, true, 1},
    };
    publish("Soft_Orbelins.exe", package);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(data.path() / "Soft_Orbelins.exe");
        publish("Maj.txt", "Soft_Orbelins.exe|01/12/2026|QV|" + c.digest + "\r\n");
        dialogs.questions.clear();
        dialogs.answer = c.answer;
        start();
        run(27);
        ASSERT_EQ(dialogs.questions.size(), c.questions) << dialogs.questions.join('\n').toStdString();
        if (c.questions > 0) {
            EXPECT_NE(dialogs.questions[0].indexOf("Soft_Orbelins.exe"), -1);
            EXPECT_NE(dialogs.questions[0].indexOf(QString::number(package.size()) + " octets"), -1);
            EXPECT_NE(dialogs.questions[0].indexOf("127.0.0.1"), -1);
        }
        EXPECT_EQ(std::filesystem::exists(data.path() / "Soft_Orbelins.exe"), c.installed);
        EXPECT_EQ(window->state().downloadedProgram.empty(), !c.installed);
        EXPECT_EQ(status(), c.installed ? "1 fichier mis à jours" : "1 fichier(s) non mis à jour");
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
        // The exit offers the new version only after asking.
        dialogs.questions.clear();
        dialogs.answer = false;
        window->Form_Unload();
        EXPECT_EQ(dialogs.questions.filter("nouvelle version").size(), c.installed ? 1 : 0);
        window.reset();
    }
}

// A download under way writes into a temporary of the data folder: a write of the program into
// that folder meanwhile (the position cache, the programme file…) leaves it alone, and the file
// arrives.
TEST_F(Updates, AWriteIntoTheDataFolderDuringADownloadLeavesItAlone) {
    publish("Surete.zip", zipOf("Surete.txt", "LFPO;2\r\n" + std::string(2000, '#')));
    publish("Maj.txt", "slow-Surete.zip|01/12/2026|QV\r\n");
    start();
    bool ended = false;
    QObject::connect(window->updateCommands(), &UpdateCommands::updateFinished, [&] { ended = true; });
    click(27);
    const auto temporary = [this] {
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            if (entry.path().filename().string().starts_with(".slow-Surete.zip.tmp")) {
                return entry.path();
            }
        }
        return std::filesystem::path();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!temporary().empty() || ended, 180000);
    ASSERT_FALSE(ended) << status().toStdString();
    const auto live = temporary();
    std::string error;
    ASSERT_TRUE(writeFileAtomically(data.path() / "Info.txt", "LFPO|48.72|2.37\r\n", &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(live)) << "the download's temporary was taken for a stale one";
    QTRY_VERIFY_WITH_TIMEOUT(ended, 180000);
    EXPECT_EQ(status(), "1 fichier mis à jours") << controls->Label39()->toolTip().toStdString();
    EXPECT_TRUE(dataFile("Surete.txt").starts_with("LFPO;2\r\n"));
}

// What a run killed during an unpacking or a download left (a staging folder, a temporary) goes at
// the next start; what another program on the same folder is writing now stays.
TEST_F(Updates, TheStartClearsWhatAKilledRunLeft) {
    const auto stagedFile = data.write(".unzip.tmpAb3dE9/f0", std::string(5000, 'x'));
    const auto download = data.write(".APT2613.zip.tmpQwErTy", "half a download");
    for (const auto& path : {stagedFile, stagedFile.parent_path(), download}) {
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) - std::chrono::minutes(30));
    }
    data.write(".unzip.tmpZzZzZz/f0", "being read by another program");
    start();
    EXPECT_FALSE(std::filesystem::exists(stagedFile.parent_path()));
    EXPECT_FALSE(std::filesystem::exists(download));
    EXPECT_TRUE(std::filesystem::exists(data.path() / ".unzip.tmpZzZzZz" / "f0"));
}

// "Quitter" while an archive is being unpacked: the window stops the unpacking and waits for it,
// so the data folder holds the old files or all the new ones, and no staging folder, neither at
// once nor at the next start.
TEST_F(Updates, AnExitDuringAnUnpackingLeavesNoStagingFolder) {
    // Forty files of a megabyte that do not compress: long enough to be seen being unpacked.
    std::mt19937 random(48);
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 40; ++i) {
        std::string bytes(1 << 20, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() & 0xFF);
        }
        entries.push_back({"Carte" + std::to_string(100 + i) + ".bin", std::move(bytes)});
    }
    test::TempDir built;
    std::string error;
    ASSERT_TRUE(writeZipArchive(built.path() / "Cartes.zip", entries, &error)) << error;
    publish("Cartes.zip", test::readFile(built.path() / "Cartes.zip"));
    publish("Maj.txt", "Cartes.zip|01/12/2026|QV\r\n");
    data.write("Carte100.bin", "old");
    const auto staging = [this] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            if (entry.path().filename().string().starts_with(kStagingFolderPrefix)) {
                found.push_back(entry.path().filename().string());
            }
        }
        return found;
    };
    start();
    bool ended = false;
    QObject::connect(window->updateCommands(), &UpdateCommands::updateFinished, [&] { ended = true; });
    click(27);
    // Watched without a pause: the unpacking lasts a fraction of a second.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (staging().empty() && !ended && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(staging().empty()) << "the unpacking was not seen under way: " << status().toStdString();

    window->close(); // "Quitter"
    window.reset();
    EXPECT_TRUE(staging().empty()) << staging().front();
    const bool old = dataFile("Carte100.bin") == "old";
    for (const ZipEntry& entry : entries) {
        const bool there = std::filesystem::exists(data.path() / entry.name);
        if (old) {
            EXPECT_EQ(there, entry.name == "Carte100.bin") << entry.name << ": half an archive in place";
        } else {
            EXPECT_TRUE(there && dataFile(entry.name) == entry.bytes)
                << entry.name << ": half an archive in place";
        }
    }

    start(); // the next start finds nothing to sweep either
    EXPECT_TRUE(staging().empty());
}

TEST_F(Updates, CompanyComputersHandOverToASafeTool) {
    test::TempDir suite;
    const auto tool = suite.write("MajDravik", "#!/bin/sh\necho \"$1\" > started.txt\n");
    ::chmod(tool.c_str(), 0755);
    settings.save("data", kUpdateToolKey, tool.string());
    start("zqr-poste12");
    window->state().companyNetwork = -1;
    click(27);
    EXPECT_EQ(status(), "OK");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "MAJAPT.TXT"));
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(dataFile("started.txt")), QStringLiteral("S\n"), 120000);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A tool that others could have replaced is not started: no stamp, no "OK".
    std::filesystem::remove(data.path() / "MAJAPT.TXT");
    std::filesystem::remove(data.path() / "started.txt");
    ::chmod(tool.c_str(), 0777);
    click(27);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_NE(dialogs.messages[0].indexOf("n'est pas lancé"), -1);
    EXPECT_EQ(status(), " : Non Connecté !");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "MAJAPT.TXT"));
    QTest::qWait(200);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "started.txt"));
}

// The update tool that someone else could have changed is never started: not by "Mise A Jour",
// not at the exit, where the user is told which one was left out and why.
TEST_F(Updates, AnUnsafeToolIsNamedAndNeverStarted) {
    test::TempDir suite;
    const auto tool = [&](const std::string& relative) {
        const auto path = suite.write(relative, "#!/bin/sh\necho \"$1\" > started.txt\n");
        ::chmod(path.c_str(), 0755);
        return path;
    };
    tool("ouvert/MajDravik");
    tool("partage/bin/MajDravik");
    ::chmod((suite.path() / "ouvert").c_str(), 0777);
    ::chmod((suite.path() / "partage").c_str(), 0777);
    std::filesystem::create_directories(suite.path() / "sur");
    std::filesystem::create_symlink(suite.path() / "ouvert" / "MajDravik",
                                    suite.path() / "sur" / "MajDravik");
    const std::pair<std::filesystem::path, std::filesystem::path> cases[] = {
        {suite.path() / "sur" / "MajDravik", suite.path() / "ouvert"}, // a link to a tool in an open folder
        {suite.path() / "partage" / "bin" / "MajDravik",
         suite.path() / "partage"}, // an open folder further up
    };
    for (const auto& [path, open] : cases) {
        SCOPED_TRACE(path);
        settings.save("data", kUpdateToolKey, path.string());
        start("ZQR0042");
        window->state().companyNetwork = -1;
        dialogs.messages.clear();
        click(27);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_NE(dialogs.messages[0].indexOf("n'est pas lancé"), -1) << dialogs.messages[0].toStdString();
        EXPECT_NE(dialogs.messages[0].indexOf(QString::fromStdString(open.string())), -1)
            << dialogs.messages[0].toStdString();
        EXPECT_FALSE(std::filesystem::exists(data.path() / "MAJAPT.TXT"));

        dialogs.messages.clear();
        window->Form_Unload();
        const QStringList told = dialogs.messages.filter(QStringLiteral("n'est pas lancé"));
        ASSERT_EQ(told.size(), 1) << dialogs.messages.join('\n').toStdString();
        EXPECT_NE(told[0].indexOf(QString::fromStdString(open.string())), -1) << told[0].toStdString();
        window.reset();
    }
    QTest::qWait(200);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "started.txt"));
}

TEST_F(Updates, TestComparesWithoutDownloading) {
    publish("Maj.txt", "APT2612.txt|01/12/2026|QV\r\n"
                       "Surete.zip|01/12/2026|QV\r\n");
    publish("Surete.zip", zipOf("Surete.txt", "x"));
    start();
    dialogs.answer = false;
    run(28);
    EXPECT_EQ(status(), "Surete.zip (Inexistant)");
    EXPECT_EQ(statusColour(), 33023);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_NE(dialogs.questions[0].indexOf("Il y a un problème sur 1 fichier(s)"), -1);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Surete.zip"));

    // On the company network the update tool's folder is compared, and missing files are only counted.
    test::TempDir suite;
    suite.write("MajDravik", "#!/bin/sh\n");
    suite.write("APT2612.txt", "x");
    suite.write("Surete.zip", "x");
    settings.save("data", kUpdateToolKey, (suite.path() / "MajDravik").string());
    window->state().companyNetwork = -1;
    dialogs.questions.clear();
    run(28);
    EXPECT_EQ(status(), "OK ! 2 Fichiers à jour");
    EXPECT_EQ(statusColour(), 0xFFFFFF);
    EXPECT_TRUE(dialogs.questions.isEmpty());

    settings.save("data", kUpdateSiteKey, "http://127.0.0.1:1");
    run(28);
    EXPECT_EQ(status(), "Problèmes à la connexion !");
    EXPECT_EQ(statusColour(), 255);
}

// "Test" over a list holding lines its reader refuses: the status line says how many, in orange,
// after the all-current report, or first, before the files it lists (127 files missing here); its
// tooltip names them and the files under their heads, 20 of each and how many more, within the
// screen, and nothing of what an earlier run said there (a file not installed).
TEST_F(Updates, TheTestSaysItsRefusedLinesAndBoundsItsTooltip) {
    publish("Maj.txt", "absent.zip|01/12/2026|QV\r\n");
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    run(27);
    ASSERT_TRUE(controls->Label39()->toolTip().contains(QStringLiteral("absent.zip : ")));

    const std::string refused =
        "../evil.zip|01/12/2026|QV\r\nListe du 14/12/2026\r\nAPT2613.zip|2026-12-01|QV\r\n";
    const QStringList refusedNamed = {
        QStringLiteral("Maj.txt, ligne 1 (../evil.zip) : nom de fichier refusé"),
        QStringLiteral("Maj.txt, ligne 2 (Liste du 14/12/2026) : moins de trois champs"),
        QStringLiteral("Maj.txt, ligne 3 (APT2613.zip) : date illisible")};
    publish("Maj.txt", refused + "APT2612.txt|01/01/2000|QV\r\n");
    run(28);
    EXPECT_EQ(status(), QStringLiteral("OK ! 1 Fichiers à jour, 3 lignes refusées"));
    EXPECT_EQ(statusColour(), 33023);
    EXPECT_EQ(controls->Label39()->toolTip(),
              "3 ligne(s) de la liste des mises à jour refusée(s) :\n" + refusedNamed.join('\n'));
    EXPECT_TRUE(dialogs.questions.isEmpty());

    std::string list = refused;
    QStringList missing;
    for (int i = 1; i <= 127; ++i) {
        const QString name = QStringLiteral("manque%1.zip").arg(i, 3, 10, QLatin1Char('0'));
        list += name.toStdString() + "|01/12/2026|QV\r\n";
        missing << name + " (Inexistant)";
    }
    publish("Maj.txt", list);
    dialogs.answer = false;
    run(28);
    EXPECT_EQ(status(), "3 lignes refusées\n" + missing.join('\n'));
    EXPECT_EQ(statusColour(), 33023);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_NE(dialogs.questions[0].indexOf("Il y a un problème sur 127 fichier(s)"), -1);
    QLabel* label = controls->Label39();
    const QStringList expected =
        QStringList{QStringLiteral("3 ligne(s) de la liste des mises à jour refusée(s) :")}
        << refusedNamed << QString() << QStringLiteral("Il y a un problème sur 127 fichier(s) :")
        << missing.mid(0, 20) << QString::fromUtf8("… et 107 autres.");
    EXPECT_EQ(label->toolTip().split('\n'), expected);

    // Shown over the line, whole and within the screen.
    QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &help);
    EXPECT_EQ(QToolTip::text(), label->toolTip());
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            tip = top;
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(tip->frameGeometry())) << tip->frameGeometry().height();
    QToolTip::hideText();

    // Every file current and no refused line: white, and no tooltip left of the run before.
    publish("Maj.txt", "APT2612.txt|01/01/2000|QV\r\n");
    run(28);
    EXPECT_EQ(status(), QStringLiteral("OK ! 1 Fichiers à jour"));
    EXPECT_EQ(statusColour(), 0xFFFFFF);
    EXPECT_TRUE(label->toolTip().isEmpty()) << label->toolTip().toStdString();
}

TEST_F(Updates, CompanyComputersOffTheNetworkAskBeforeTheWebUpdate) {
    publish("Maj.txt", "Surete.zip|01/12/2026|QV\r\n");
    publish("Surete.zip", zipOf("Surete.txt", "LFPO;2\r\n"));
    clock.set(makeLocalDateTime(2027, 6, 1, 10, 0, 0)); // the only cycle on file has expired
    start("ZQR0042");
    ASSERT_TRUE(controls->InfoCYC()->text().startsWith("Information Périmée")) << controls->InfoCYC()->text().toStdString();
    dialogs.answers = {false};
    click(27);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_NE(dialogs.questions[0].indexOf("La faire quand même ?"), -1);
    EXPECT_FALSE(window->updateCommands()->running());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Surete.txt"));

    dialogs.answers = {true};
    run(27);
    EXPECT_EQ(status(), "1 fichier mis à jours");
    EXPECT_EQ(dataFile("Surete.txt"), "LFPO;2\r\n");
}

TEST_F(Updates, DecoderUpdateGoesToTheDecodersFolder) {
    test::TempDir decoderFolder;
    const auto decoder = decoderFolder.write("DravikDecoder", "#!/bin/sh\n");
    ::chmod(decoder.c_str(), 0755);
    settings.save("data", kDecoderKey, decoder.string());
    const std::string archive = zipOf("regles.ini", "a=1");
    publish("Maj.txt", "Decodeur.zip|01/12/2026|QW|" + sha256(archive) + "\r\n"
                       "AirportFILES.zip|01/12/2026|QW\r\n"
                       "Outils.zip|01/12/2026|QW\r\n");
    publish("Decodeur.zip", archive);
    publish("AirportFILES.zip", zipOf("files.txt", "x"));
    publish("Outils.zip", zipOf("outils.ini", "b=2"));
    start();
    dialogs.answer = false; // Outils.zip has no digest: asked, refused
    run(47);
    EXPECT_EQ(status(), "1 fichier(s) installés !, 1 fichier(s) non mis à jour");
    EXPECT_EQ(statusColour(), 33023);
    EXPECT_EQ(test::readFile(decoderFolder.path() / "regles.ini"), "a=1");
    EXPECT_FALSE(std::filesystem::exists(decoderFolder.path() / "AirportFILES.zip"));
    EXPECT_FALSE(std::filesystem::exists(decoderFolder.path() / "outils.ini"));
    EXPECT_EQ(dialogs.questions.filter("Outils.zip").size(), 1);

    // On the company's computers the user is asked first.
    window.reset();
    dialogs.questions.clear();
    start("ZQR0042");
    const QString before = status();
    click(47);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_NE(dialogs.questions[0].indexOf("fortement déconseillée, continuer"), -1);
    EXPECT_EQ(status(), before);
}

// SSIM.ZIP at start-up, when SSIM.txt is missing: unpacked in the background with the checks and
// limits of the update's archives; a refused archive writes nothing and says why.
TEST_F(Updates, ScheduleArchiveIsUnpackedAtStartUpWhenSafe) {
    const auto unpacked = [this] {
        QTRY_VERIFY_WITH_TIMEOUT(!window->updateCommands()->unpackingSchedule(), 120000);
    };
    data.write("SSIM.ZIP", zipOf("SSIM.txt", "1AIRLINE\r\n"));
    start();
    unpacked();
    EXPECT_EQ(dataFile("SSIM.txt"), "1AIRLINE\r\n");
    EXPECT_TRUE(dialogs.messages.filter("décompressé").isEmpty());
    window.reset();

    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"path escape", crafted({{"SSIM.txt", "evil"}, {"../a.txt", "x"}}), "hors du dossier"},
        {"the update list", crafted({{"SSIM.txt", "1AIRLINE\r\n"}, {"maj.txt", "x"}}), "nom réservé"},
        {"the clear-FTP switch", crafted({{"SSIM.txt", "1AIRLINE\r\n"}, {"FtpSansChiffrement", ""}}), "nom réservé"},
        {"its own name", crafted({{"ssim.zip", "x"}, {"SSIM.txt", "1AIRLINE\r\n"}}), "porte le nom de l'archive"},
        {"a name too long", crafted({{"SSIM.txt", "1AIRLINE\r\n"}, {std::string(300, 'n') + ".txt", "x"}}),
         "nom trop long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(data.path() / "SSIM.txt");
        data.write("SSIM.ZIP", c.bytes);
        dialogs.messages.clear();
        start();
        unpacked();
        EXPECT_FALSE(std::filesystem::exists(data.path() / "SSIM.txt"));
        EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "a.txt"));
        EXPECT_FALSE(std::filesystem::exists(data.path() / "MAJ.TXT"));
        EXPECT_FALSE(std::filesystem::exists(data.path() / "FtpSansChiffrement"));
        ASSERT_EQ(dialogs.messages.filter("décompressé").size(), 1) << dialogs.messages.join('\n').toStdString();
        EXPECT_NE(dialogs.messages.filter("décompressé")[0].indexOf("refusée"), -1);
        EXPECT_NE(dialogs.messages.filter("décompressé")[0].indexOf(QString::fromUtf8(c.why)), -1)
            << dialogs.messages.filter("décompressé")[0].toStdString();
        window.reset();
    }
}

TEST_F(Updates, StatusLineByTheAgeOfTheLastList) {
    const auto list = data.write("MAJ.TXT", "A.zip|01/12/2026|QV\r\n");
    struct Case {
        std::chrono::hours age;
        const char* label;
        const char* caption;
        int reminders;
    };
    const Case cases[] = {
        {std::chrono::hours(60), "Dernière MAJ il y a 2 jours", "Orbelins. Dernière MAJ il y a 2 jours. Non connecté !", 0},
        {std::chrono::hours(5), "Fichiers à jour", "Orbelins. Fichiers à jour. Non connecté !", 0},
        // Past 3 days the company update runs: off the network it says so and silences the reminder.
        {std::chrono::hours(24 * 12), " : Non Connecté !", "Orbelins.  : Non Connecté !", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clock.set(*fileModifiedLocal(list) + c.age);
        dialogs.messages.clear();
        start();
        EXPECT_EQ(status(), c.label);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(dialogs.messages.filter("10 jours").size(), c.reminders);
        window.reset();
    }
}

// The caption the age of the last list gives the window, on each side of each day's end: up to 1
// day "Orbelins.", up to 2 days "Orbelins..", up to 3 "Orbelins...", up to 4 "Orbelins....", older
// none; past 3 days the company update runs and its caption follows. The captions are those the
// window takes during the start-up, before the status's own.
TEST_F(Updates, TheCaptionByTheAgeOfTheLastListAtEachDaysEnd) {
    using std::chrono::days;
    using std::chrono::seconds;
    const QStringList byAge = {"Orbelins.", "Orbelins..", "Orbelins...", "Orbelins...."};
    struct Case {
        seconds age;
        const char* caption; // of byAge, empty for none
        const char* label;
        const char* last;
    };
    const Case cases[] = {
        {days(1), "Orbelins.", "Dernière MAJ il y a 1 jour", "Orbelins. Dernière MAJ il y a 1 jour. Non connecté !"},
        {days(1) + seconds(1), "Orbelins..", "Dernière MAJ il y a 1 jour",
         "Orbelins. Dernière MAJ il y a 1 jour. Non connecté !"},
        {days(2), "Orbelins..", "Dernière MAJ il y a 2 jours", "Orbelins. Dernière MAJ il y a 2 jours. Non connecté !"},
        {days(2) + seconds(1), "Orbelins...", "Dernière MAJ il y a 2 jours",
         "Orbelins. Dernière MAJ il y a 2 jours. Non connecté !"},
        {days(3), "Orbelins...", "Dernière MAJ il y a 3 jours", "Orbelins. Dernière MAJ il y a 3 jours. Non connecté !"},
        // Past 3 days the company update runs: off the network it says so.
        {days(3) + seconds(1), "Orbelins....", " : Non Connecté !", "Orbelins.  : Non Connecté !"},
        {days(4), "Orbelins....", " : Non Connecté !", "Orbelins.  : Non Connecté !"},
        {days(4) + seconds(1), "", " : Non Connecté !", "Orbelins.  : Non Connecté !"},
    };
    test::dateFilesFrom(data.path(), clock.now() - days(1));
    const auto list = data.write("MAJ.TXT", "A.zip|01/12/2026|QV\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age.count());
        test::setFileTime(list, clock.now() - c.age);
        window = std::make_unique<MainWindow>(data.path(), clock, settings, dialogs);
        QStringList captions;
        QObject::connect(window.get(), &QWidget::windowTitleChanged, [&](const QString& title) {
            if (byAge.contains(title)) {
                captions << title;
            }
        });
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        captions.removeDuplicates(); // the status runs at the start and again in the initialisation
        EXPECT_EQ(captions.join(" | ").toStdString(), c.caption);
        EXPECT_EQ(status(), c.label);
        EXPECT_EQ(window->windowTitle(), c.last);
        window.reset();
    }
}

TEST_F(Updates, AnOldHandOverStampRunsTheStatusOncePerRun) {
    start();
    // The stamp of a hand-over 5 days old (the start-up removed any stamp off the network).
    const auto stamp = data.write("MAJAPT.TXT", "01/12/2026 10:00:00\r\n");
    clock.set(*fileModifiedLocal(stamp) + std::chrono::hours(24 * 5));
    controls->Label39()->setText("---");
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    EXPECT_EQ(status(), " : Non Connecté !"); // no list yet: the company update, off the network
    controls->Label39()->setText("---");
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    EXPECT_EQ(status(), "---");
}

} // namespace
} // namespace orb
