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
    write([] {});
    const std::optional<std::string> undisturbed = readFileBytes(tmp.path() / "Programme2612.csv");
    ASSERT_TRUE(undisturbed);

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

} // namespace
} // namespace orb
