// The programme file as a long job of the programme window: while it is written, the window's
// events run and its waiting panel Frame7 answers, the rest of the window waits; the panel shows
// under the window's commands, so that "Actualiser le programme" turns into "STOP" under the
// pointer that clicked it.
#include "common/TextFile.h"
#include "mainwindow/ProgrammeWindowFixture.h"
#include "support/LocalFtpServer.h"
#include "support/ScriptedFtpGreeter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace orb {
namespace {

using namespace test;
using ProgrammeFileJob = ProgrammeWindowFixture;

bool inside(const QWidget* w, const QWidget* frame) {
    return frame->isAncestorOf(w);
}

// What the window shows outside its waiting panel: one line per named control in sight, with its
// text, state and rows.
QStringList shownBeside(const QWidget* window, const QWidget* panel) {
    QStringList lines;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")) || w == panel || inside(w, panel)) {
            continue;
        }
        QString line = w->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            line += QStringLiteral(" label ") + label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            line += QStringLiteral(" button ") + button->text() +
                    (button->isChecked() ? QStringLiteral(" ticked") : QString());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            line += QStringLiteral(" box ") + edit->text();
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
            line += QStringLiteral(" text ") + text->toPlainText();
        } else if (const auto* rows = qobject_cast<const QListWidget*>(w)) {
            line += QStringLiteral(" list ") + test::listTexts(rows).join('|') +
                    QStringLiteral(" at %1").arg(rows->currentRow());
        }
        lines << line;
    }
    return lines;
}

// The data folder's files with their bytes.
std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            out[entry.path().filename().string()] = readFileBytes(entry.path()).value_or("");
        }
    }
    return out;
}

// "Créer un fichier Programme" with the delta and the file choice open. At the first turn of the
// events the writing lets run (after its header): the file choice and the delta are closed, the
// waiting panel is in sight with its draw button; five clicks on the button draw five one-liners;
// then every other control in sight of the window is clicked, each list on its first row and each
// box typed into: none of them acts, the window shows outside its panel what it showed, nothing
// is said and no other file is written. The file written is the one an undisturbed writing gives.
TEST_F(ProgrammeFileJob, WhileTheFileIsWrittenOnlyTheWaitingPanelAnswers) {
    openFixture();
    const auto write = [this](const std::function<void()>& duringTheWriting) {
        click("Command21"); // "Delta"
        click("Command6");  // "Fichiers"
        ASSERT_TRUE(w(QStringLiteral("Frame8"))->isVisible());
        ASSERT_TRUE(w(QStringLiteral("Frame1"))->isVisible());
        std::filesystem::remove(tmp.path() / "Programme2612.csv");
        bool acted = false;
        QTimer::singleShot(0, form, [&acted, duringTheWriting] {
            acted = true;
            duringTheWriting();
        });
        click("Command10");
        ASSERT_TRUE(acted) << "the writing let no event run";
    };
    // The window is given back before the writing says what it wrote.
    bool givenBackWhenSaid = false;
    dialogs.onInformation = [&](const QString& said) {
        if (said.contains(QStringLiteral("Programme2612.csv écrit."))) {
            givenBackWhenSaid =
                w(QStringLiteral("Command21"))->isEnabled() && w(QStringLiteral("List1"))->isEnabled();
        }
    };
    write([] {});
    EXPECT_TRUE(givenBackWhenSaid);
    dialogs.onInformation = {};
    const std::optional<std::string> undisturbed = readFileBytes(tmp.path() / "Programme2612.csv");
    ASSERT_TRUE(undisturbed);
    // Three stations (KJFK, LFMN, LFPG): the last share shown was 2 of 3.
    auto* progress = w<QLabel>(QStringLiteral("Label16"));
    ASSERT_EQ(progress->text(), QStringLiteral("66%"));

    QWidget* panel = w(QStringLiteral("Frame7"));
    auto* draw = w<QPushButton>(QStringLiteral("Command24"));
    auto* oneLiners = w<QPlainTextEdit>(QStringLiteral("TexQZ"));
    const qsizetype drawnBefore = oneLiners->toPlainText().split('\n', Qt::SkipEmptyParts).size();
    QStringList before;
    QStringList after;
    std::map<std::string, std::string> filesBefore;
    qsizetype said = 0;
    QStringList clicked;
    write([&] {
        EXPECT_EQ(progress->text(), QStringLiteral("0%")) << "before its first station, the last run's share";
        EXPECT_FALSE(w(QStringLiteral("Frame1"))->isVisible());
        EXPECT_FALSE(w(QStringLiteral("Frame8"))->isVisible());
        ASSERT_TRUE(panel->isVisible());
        ASSERT_TRUE(draw->isVisible());
        for (int n = 0; n < 5; ++n) {
            QTest::mouseClick(draw, Qt::LeftButton);
        }
        before = shownBeside(form, panel);
        filesBefore = filesOf(tmp.path());
        said = dialogs.messages.size() + dialogs.questions.size();
        dialogs.answer = true; // every question answered yes: the boldest user
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_")) || inside(control, panel)) {
                continue;
            }
            if (auto* rows = qobject_cast<QListWidget*>(control)) {
                if (rows->count() > 0) {
                    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                      rows->visualItemRect(rows->item(0)).center());
                    clicked << control->objectName();
                }
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                QTest::keyClicks(edit, "LFMN");
                clicked << control->objectName();
            } else if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) {
                QTest::mouseClick(control, Qt::LeftButton);
                clicked << control->objectName();
            }
        }
        after = shownBeside(form, panel);
        EXPECT_EQ(filesOf(tmp.path()), filesBefore);
        EXPECT_EQ(dialogs.messages.size() + dialogs.questions.size(), said)
            << (dialogs.messages + dialogs.questions).join('\n').toStdString();
    });
    EXPECT_TRUE(clicked.contains(QStringLiteral("Command21"))) << clicked.join(' ').toStdString();
    EXPECT_TRUE(clicked.contains(QStringLiteral("List1")));
    EXPECT_TRUE(clicked.contains(QStringLiteral("Text2")));
    EXPECT_EQ(after, before);
    EXPECT_EQ(oneLiners->toPlainText().split('\n', Qt::SkipEmptyParts).size(), drawnBefore + 5);
    EXPECT_EQ(readFileBytes(tmp.path() / "Programme2612.csv"), undisturbed);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(w(QStringLiteral("Command21"))->isEnabled()); // the window given back
}

// "Actualiser le programme" clicked: the fetch begins, the waiting panel shows, and the button,
// now "STOP", is where it was clicked; no command of the window is pushed down.
TEST_F(ProgrammeFileJob, TheWaitingPanelMovesNoCommandWhenItShows) {
    test::ScriptedFtpGreeter stalled("220 Serveur de la compagnie");
    ASSERT_GT(stalled.port(), 0);
    useCompanyServer(stalled.port());
    openFixture(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::map<QString, QPoint> places;
    for (const QPushButton* button : form->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            places[button->objectName()] = button->mapTo(form, QPoint(0, 0));
        }
    }
    auto* refresh = w<QPushButton>(QStringLiteral("Command18"));
    ASSERT_TRUE(places.contains(QStringLiteral("Command18")));
    QSignalSpy ended(form, &AlternateWindow::refreshEnded);
    click("Command18");
    ASSERT_TRUE(form->refreshRunning());
    ASSERT_TRUE(w(QStringLiteral("Frame7"))->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(refresh->text(), QStringLiteral("STOP"));
    EXPECT_EQ(refresh->mapTo(form, QPoint(0, 0)), places[QStringLiteral("Command18")]);
    for (const auto& [name, place] : places) {
        EXPECT_EQ(w<QPushButton>(name)->mapTo(form, QPoint(0, 0)).y(), place.y()) << name.toStdString();
    }
    click("Command18"); // "STOP"
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
}

// What the user does while "Actualiser le programme" fetches a schedule.
enum class DuringTheFetch {
    Nothing,
    // "Créer un fichier Programme" clicked (from "Fichiers"), and the fetch ends while that
    // writing runs.
    WritingWhenItEnds,
    // The same, and then the window is closed during that writing.
    WritingThenClose,
    // The same, and then "Quitter" during that writing.
    WritingThenQuit,
};
struct RefreshRow {
    const char* name;
    DuringTheFetch during;
};

void PrintTo(const RefreshRow& row, std::ostream* out) {
    *out << row.name;
}

class RefreshAndProgrammeFile : public ProgrammeFileJob, public ::testing::WithParamInterface<RefreshRow> {};

// The stations of a programme file, field 0 of its rows.
QStringList stationsOf(const std::optional<std::string>& file) {
    QStringList out;
    if (!file) {
        return out;
    }
    const QStringList lines = QString::fromLatin1(*file).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        out << line.section(QLatin1Char(';'), 0, 0);
    }
    out.removeDuplicates();
    return out;
}

// "Actualiser le programme" with the delta and the file choice open, the schedule loaded flying
// to New York (KJFK) and the one served flying to Beauvais (BVA) instead. The fetch closes both
// frames as it starts. Whatever the user did meanwhile, the refresh ends with SSIM.txt the
// schedule served, the one before it in SSIMOLD.txt, and Programme2612.csv written from the
// schedule served (LFMN, LFOB, LFPG, no KJFK), the delta listing "CDG BVA en 320" and no start
// refused. A close of the window or "Quitter" during a writing stops the refresh as a stop does:
// both schedules and the programme file stay as they were, and nothing more is said.
TEST_P(RefreshAndProgrammeFile, TheFileARefreshLeavesIsTheOneOfTheScheduleItFetched) {
    const RefreshRow row = GetParam();
    const LegSpec toBeauvais{
        .number = "30", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "BVA", .type = "320"};
    test::TempDir served;
    const std::string fetched = schedule("10DEC26", {kCdgNce, kNceCdg, toBeauvais});
    served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", fetched);
    // The server greets the fetch only once the test lets it: the fetch is under way for as long as
    // the row needs.
    test::TempDir gate;
    const std::filesystem::path go = gate.path() / "go";
    test::LocalFtpServer server(served.path(), "CIE\\pilote00001", "s3cr3tPa55w",
                                test::LocalFtpServer::Options{.greetOnceExists = go});
    SKIP_WITHOUT_FTP_SERVER(server);
    useCompanyServer(server.port());
    settings.save("data", "FtpSansChiffrement", "1"); // the local server has no TLS
    openFixture(true);
    const std::filesystem::path programmeFile = tmp.path() / "Programme2612.csv";
    std::filesystem::remove(programmeFile);
    const auto before = readFileBytes(tmp.path() / "SSIM.txt");
    const auto oldBefore = readFileBytes(tmp.path() / "SSIMOLD.txt");

    // The delta in sight (a refresh of a schedule fetched today shows it alone), then the file
    // choice; the schedule dated two days back again, to be fetched.
    test::setFileTime(tmp.path() / "SSIM.txt", kDec13.now() - std::chrono::hours(1));
    refresh();
    ASSERT_TRUE(w(QStringLiteral("Frame8"))->isVisible());
    test::setFileTime(tmp.path() / "SSIM.txt", kDec13.now() - std::chrono::hours(48));
    click("Command6"); // "Fichiers"
    ASSERT_TRUE(w(QStringLiteral("Frame1"))->isVisible());

    dialogs.answers = {true}; // the first fetch warns of the clear login: accepted
    dialogs.messages.clear();
    QSignalSpy ended(form, &AlternateWindow::refreshEnded);
    click("Command18");
    ASSERT_TRUE(form->fetchRunning());
    EXPECT_FALSE(w(QStringLiteral("Frame1"))->isVisible());
    EXPECT_FALSE(w(QStringLiteral("Frame8"))->isVisible());

    qsizetype saidAtClose = -1;
    if (row.during == DuringTheFetch::Nothing) {
        gate.write("go", "");
    } else {
        click("Command6"); // "Fichiers", where "Créer un fichier Programme" is
        bool staged = false;
        QTimer::singleShot(0, form, [&] {
            staged = form->fetchRunning();
            // The panel shows the writing's share, which the bytes received, counted on a timer
            // while the fetch waits, do not overwrite.
            QTest::qWait(600);
            EXPECT_EQ(w<QLabel>(QStringLiteral("Label16"))->text(), QStringLiteral("0%"));
            gate.write("go", "");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form->fetchRunning(); }, 60000))
                << "the fetch never ended";
            if (row.during == DuringTheFetch::WritingThenClose) {
                saidAtClose = dialogs.messages.size();
                form->close();
            } else if (row.during == DuringTheFetch::WritingThenQuit) {
                saidAtClose = dialogs.messages.size();
                window->close();
            }
        });
        const QPointer<AlternateWindow> shown = form;
        click("Command10");
        ASSERT_TRUE(staged) << "the fetch had ended before the writing let events run";
        if (saidAtClose >= 0) {
            QTRY_VERIFY_WITH_TIMEOUT(!shown || !shown->isVisible(), 60000);
            QTest::qWait(200); // what the refresh would still do after the close
            EXPECT_EQ(dialogs.messages.size(), saidAtClose) << dialogs.messages.join('\n').toStdString();
            EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), before);
            EXPECT_EQ(readFileBytes(tmp.path() / "SSIMOLD.txt"), oldBefore);
            EXPECT_FALSE(std::filesystem::exists(programmeFile));
            return;
        }
    }
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(60000));
    }
    EXPECT_FALSE(form->refreshRunning());
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), fetched);
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIMOLD.txt"), before);
    EXPECT_EQ(stationsOf(readFileBytes(programmeFile)).join(' ').toStdString(), "LFMN LFOB LFPG");
    EXPECT_TRUE(w(QStringLiteral("Frame8"))->isVisible());
    EXPECT_EQ(test::listTexts(list("List17")), (QStringList{QStringLiteral("CDG BVA en 320")}));
    for (const QString& said : dialogs.messages) {
        EXPECT_FALSE(said.contains(QStringLiteral("déjà en cours"))) << said.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefreshAndProgrammeFile,
    ::testing::Values(RefreshRow{"NothingClicked", DuringTheFetch::Nothing},
                      RefreshRow{"WritingWhenTheFetchEnds", DuringTheFetch::WritingWhenItEnds},
                      RefreshRow{"WindowClosedInThatWriting", DuringTheFetch::WritingThenClose},
                      RefreshRow{"QuitterInThatWriting", DuringTheFetch::WritingThenQuit}),
    [](const ::testing::TestParamInfo<RefreshRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orb
