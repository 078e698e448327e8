/*
 * Drives the list translation window through child widgets found by object name and checks what it
 * writes back into them. A translation takes the codes of Text1, fills Text2 with one answer per
 * code and Text5 with "code:answer" pairs, and puts the number of codes in Label2. Starting it
 * returns only once it has ended, but events are handled meanwhile, so a test that acts on a
 * running translation queues a zero timer before the start. The dialogs are scripted and record
 * their messages, which lets a refusal or a missing file be checked without a box.
 */
#include "aerodromes/ui/ListToolWindow.h"

#include "support/SampleAerodromes.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orb {
namespace {

// Returned by value, so a test can change its own copy, as the missing file test does with the
// cycle. The window shows this cycle in Label6.
SessionState sampleState() {
    SessionState state;
    state.dataFolder = ORBELINS_SAMPLE_DIR;
    state.currentCycle = "2612";
    return state;
}

// findChild matches the type as well as the name, so W must be the control's class or a base of
// it. EXPECT is used because ASSERT needs a function returning void; the failure prints the name
// before the caller gets the null pointer.
template <class W> W* child(const QWidget& window, const char* name) {
    auto* w = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A list of `count` IATA codes of the sample, one per line with a final line end.
QString iataList(int count) {
    QString text;
    int taken = 0;
    for (const auto& r : test::sampleAerodromes().records()) {
        // Records without an IATA code are passed over and not counted, as they would give empty
        // lines. A sample with fewer than `count` such codes gives a shorter list.
        if (!r.iata.empty() && taken < count) {
            text += QString::fromStdString(r.iata) + "\n";
            ++taken;
        }
    }
    return text;
}

TEST(ListToolWindow, TranslatesIataCodesToIcaoAndSortsThem) {
    // Stops here if the sample did not load; otherwise the wrong translations below would hide the
    // cause.
    ASSERT_TRUE(test::sampleAerodromes().loadError().empty());
    const SessionState state = sampleState();
    // Declared before the window, like the state, so both are destroyed after it.
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show();
    EXPECT_EQ(window.objectName(), "NomTerrain");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Exportation des données"));
    EXPECT_EQ(child<QLabel>(window, "Label6")->text(), "Cycle 2612");
    // The count reads "---" until a translation has run.
    EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "---");
    EXPECT_TRUE(child<QRadioButton>(window, "Option1(1)")->isChecked());
    // isHidden() tells the control's own state, whereas isVisible() would also depend on its
    // parents.
    EXPECT_TRUE(child<QRadioButton>(window, "Option1(4)")->isHidden());
    EXPECT_TRUE(child<QLabel>(window, "Label1(19)")->isHidden());

    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    auto* text2 = child<QPlainTextEdit>(window, "Text2");
    auto* text5 = child<QPlainTextEdit>(window, "Text5");
    auto* label2 = child<QLabel>(window, "Label2");
    QTest::mouseClick(child<QRadioButton>(window, "Option1(0)"), Qt::LeftButton);
    EXPECT_EQ(window.mode(), ListToolMode::IataToIcao);

    // Typed in lower case, with an unknown code and an empty line.
    text1->setPlainText("ory\ncdg\n\nzzz\nlhr\n");
    QTest::mouseClick(child<QLabel>(window, "Image1"), Qt::LeftButton);
    // The list is rewritten in upper case, with its empty line and final line end kept.
    EXPECT_EQ(text1->toPlainText(), "ORY\nCDG\n\nZZZ\nLHR\n");
    // Five lines give four answers: the empty one is skipped, the unknown ZZZ gets four dashes in
    // place of an ICAO code, and no line end follows the last answer.
    EXPECT_EQ(text2->toPlainText(), "LFPO\nLFPG\n----\nEGLL");
    EXPECT_EQ(text5->toPlainText(), "ORY:LFPO\nCDG:LFPG\nZZZ:----\nLHR:EGLL");
    EXPECT_TRUE(text5->isHidden());
    EXPECT_FALSE(text2->isHidden());
    // Counts codes, not lines; the unknown one is included.
    EXPECT_EQ(label2->text(), "4");
    EXPECT_FALSE(child<QLabel>(window, "Label1(19)")->isHidden());

    // The translated codes, sorted.
    text1->setPlainText(text2->toPlainText());
    QTest::mouseClick(child<QLabel>(window, "Label7(1)"), Qt::LeftButton);
    // The dash sorts before the letters, so the unknown code comes first. Sorting ends each line,
    // the last one too, though the text put in had no final line end.
    EXPECT_EQ(text1->toPlainText(), "----\nEGLL\nLFPG\nLFPO\n");
    EXPECT_EQ(label2->text(), "4");

    // The default mode gives names.
    QTest::mouseClick(child<QRadioButton>(window, "Option1(1)"), Qt::LeftButton);
    text1->setPlainText("lfpg\nlfpo");
    QTest::mouseClick(child<QLabel>(window, "Image1"), Qt::LeftButton);
    EXPECT_EQ(text2->toPlainText(), "Paris Charles De Gaulle\nParis-orly");
    EXPECT_EQ(label2->text(), "2");
    // An unknown code is answered in the list and raises no message.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(ListToolWindow, StopEndsTheTranslationAndASecondStartIsRefused) {
    const SessionState state = sampleState();
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show();
    window.setMode(ListToolMode::IataToName);
    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    auto* text2 = child<QPlainTextEdit>(window, "Text2");
    auto* text5 = child<QPlainTextEdit>(window, "Text5");
    auto* image1 = child<QLabel>(window, "Image1");
    auto* stop = child<QCheckBox>(window, "ChSTOP");
    // Long enough for the stop to come before the end, which the upper bound on the answers below
    // relies on.
    text1->setPlainText(iataList(150));
    stop->setChecked(true); // a translation starts by unticking it

    // Set up before the start, because the signal is emitted before the click returns.
    QSignalSpy finished(&window, &ListToolWindow::translationFinished);
    bool sawRunning = false;
    QString progress;
    // Queued before the click, so it fires the first time the running translation handles events.
    // The locals captured by reference are still alive then, as the click has not returned.
    QTimer::singleShot(0, &window, [&] {
        sawRunning = window.translationRunning();
        // While the translation runs, Text2 shows a percentage instead of answers.
        progress = text2->toPlainText();
        QTest::mouseClick(image1, Qt::LeftButton); // refused while the first one runs
        window.Image1_Click();                     // by program too
        // Neither refused start has ended the first translation.
        EXPECT_EQ(finished.count(), 0);
        stop->setChecked(true);
    });
    QTest::mouseClick(image1, Qt::LeftButton);

    EXPECT_TRUE(sawRunning);
    EXPECT_TRUE(progress.endsWith('%')) << progress.toStdString();
    // ASSERT, since at(0) below needs a recorded signal.
    ASSERT_EQ(finished.count(), 1);
    // The signal's argument is true when the translation was stopped.
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(window.translationRunning());
    const QStringList lines = text2->toPlainText().split('\n');
    // Some answers but fewer than 150: the stop took effect midway and what was translated is
    // kept.
    EXPECT_GE(lines.size(), 2);
    EXPECT_LT(lines.size(), 150);
    EXPECT_EQ(text5->toPlainText().split('\n').size(), lines.size());
    // Compares whole lines, so a name holding a hyphen, such as "Paris-orly", does not match.
    EXPECT_FALSE(lines.contains("-")) << "every code of the list is in the sample";
    EXPECT_TRUE(image1->isEnabled());
}

// While a translation runs, its list and mode stay those of its answers: Text1 takes no typing, the
// modes are greyed, and "CLS" (a list source) is refused with the job's message.
TEST(ListToolWindow, TheListAndTheModeStayWhileATranslationRuns) {
    const SessionState state = sampleState();
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show();
    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    text1->setPlainText("LFPG\nLFPO\n");
    // Both flags start at the value that fails, so a timer that never fires cannot pass the test.
    bool readOnly = false;
    bool anyModeEnabled = true;
    QTimer::singleShot(0, &window, [&] {
        readOnly = text1->isReadOnly();
        anyModeEnabled = false;
        for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)"}) {
            anyModeEnabled = anyModeEnabled || child<QRadioButton>(window, name)->isEnabled();
        }
        QTest::mouseClick(child<QLabel>(window, "Label1(17)"), Qt::LeftButton); // "CLS"
    });
    window.Image1_Click();
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(anyModeEnabled);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith(QString::fromUtf8("La traduction de la liste est déjà en cours.")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(text1->toPlainText(), "LFPG\nLFPO\n");
    // Both codes were answered, so the refused "CLS" did not cut the translation short.
    EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "2");
    EXPECT_FALSE(text1->isReadOnly());
    EXPECT_TRUE(child<QRadioButton>(window, "Option1(0)")->isEnabled());
}

TEST(ListToolWindow, OtherWindowsLookUpInTheSelectedMode) {
    const SessionState state = sampleState();
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show(); // a caller may also keep the window unseen
    EXPECT_EQ(window.NomAPT("LFPG"), "Paris Charles De Gaulle");
    QTest::mouseClick(child<QRadioButton>(window, "Option1(2)"), Qt::LeftButton);
    // The same code now gives its IATA code: the lookup follows the selected option at each call.
    EXPECT_EQ(window.NomAPT("LFPG"), "CDG");

    // " total" stays until the user clicks a visible option; no visible option shows it.
    window.setMode(ListToolMode::Total);
    EXPECT_EQ(window.NomAPT("LFPG"), "LFPG (CDG) Paris Charles De Gaulle");
    // An unknown code keeps its place in the total form, with three dashes for the IATA code and
    // one for the name.
    EXPECT_EQ(window.NomAPT("ZZZZ"), "ZZZZ (---) -");
    for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)"}) {
        EXPECT_FALSE(child<QRadioButton>(window, name)->isChecked()) << name;
    }
    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    text1->setPlainText("LFPO\n");
    window.Image1_Click();
    EXPECT_EQ(child<QPlainTextEdit>(window, "Text2")->toPlainText(), "LFPO (ORY) Paris-orly");
    QTest::mouseClick(child<QRadioButton>(window, "Option1(3)"), Qt::LeftButton);
    EXPECT_EQ(window.NomAPT("ORY"), "Paris-orly");
}

TEST(ListToolWindow, FermerDuringATranslationClosesOnceItHasStopped) {
    const SessionState state = sampleState();
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show();
    // Long enough for the click on "Fermer" to meet a running translation.
    child<QPlainTextEdit>(window, "Text1")->setPlainText(iataList(150));
    QSignalSpy closed(&window, &ListToolWindow::closedByFermer);
    QSignalSpy finished(&window, &ListToolWindow::translationFinished);
    QTimer::singleShot(0, &window, [&] {
        QTest::mouseClick(child<QLabel>(window, "Label1(14)"), Qt::LeftButton);
        EXPECT_EQ(closed.count(), 0); // not under the running loop
    });
    window.Image1_Click();
    EXPECT_EQ(finished.count(), 1);
    // "Fermer" ended the translation as a stop does.
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(closed.count(), 0); // the window closes from the event loop, once the translation returned
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());

    // Without a translation, "Fermer" closes at once; the title bar's close says nothing.
    window.show();
    QTest::mouseClick(child<QLabel>(window, "Label1(14)"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 2);
    EXPECT_FALSE(window.isVisible());
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 2);
}

TEST(ListToolWindow, PanelsAndFeaturesNotBuiltYet) {
    const SessionState state = sampleState();
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show();
    auto* frame4 = child<QGroupBox>(window, "Frame4");
    auto* frame1 = child<QGroupBox>(window, "Frame1");
    EXPECT_TRUE(frame4->isHidden());
    // Shown first, so that its hiding when Frame4 opens can be seen.
    frame1->show();
    QTest::mouseClick(child<QLabel>(window, "Label8"), Qt::LeftButton);
    EXPECT_FALSE(frame4->isHidden());
    EXPECT_TRUE(frame1->isHidden());
    QTest::mouseClick(child<QLabel>(window, "Label8"), Qt::LeftButton);
    EXPECT_TRUE(frame4->isHidden());

    // "Dossier d'étiquettes" hands the list and its title to the main window.
    EXPECT_TRUE(child<QLabel>(window, "Label1(18)")->isEnabled());
    QSignalSpy folder(&window, &ListToolWindow::labelsFolderAsked);
    window.Label1_Click(18);
    EXPECT_EQ(folder.count(), 1);
    EXPECT_EQ(child<QLabel>(window, "Label1(16)")->text(), "Envoyer dans liste Principale ");
}

TEST(ListToolWindow, MissingAerodromeFileIsToldAndTheListKept) {
    SessionState state = sampleState();
    state.currentCycle = "9901";
    test::ScriptedDialogs dialogs;
    const AerodromeIndex missing = AerodromeIndex::load("/nonexistent/APT9901.txt");
    // The lambda hands out a reference to `missing`, which must therefore outlive the window. The
    // window is never shown here; the click handler is called directly.
    ListToolWindow window(state, [&]() -> const AerodromeIndex& { return missing; }, dialogs);
    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    text1->setPlainText("LFPG\n");
    window.Image1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("APT9901.txt")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(text1->toPlainText(), "LFPG\n");
    // The count was not touched, as no translation took place.
    EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "---");
    // A lookup still answers, with the dash of an unknown name.
    EXPECT_EQ(window.NomAPT("LFPG"), "-");
    EXPECT_FALSE(window.translationRunning());
}

} // namespace
} // namespace orb
