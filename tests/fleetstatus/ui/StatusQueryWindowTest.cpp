// The status query of the list tool window on the sample data, driven through its labels and boxes.
#include "aerodromes/ui/ListToolWindow.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "session/SessionState.h"
#include "support/SampleAerodromes.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

// Looks a widget up by its Qt object name and its class. A wrong name or a widget of another class
// is recorded as a failure carrying the name, and null is handed back.
template <class W> W* child(const QWidget& window, const QString& name) {
    auto* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// The sample's status lines holding the text, by their code.
QStringList sampleCodesHolding(const char* text) {
    // The expected lists are worked out from the sample file itself, so the tests name no codes
    // and follow the sample when its status lines change.
    QStringList codes;
    const auto lines = readTextLines(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "StatusPPV2612.txt");
    for (const std::string& line : *lines) {
        // The first four characters of a line are its code. A code found on several lines is kept
        // once, at its first place, so the result can be compared in order with the text of the
        // window.
        if (line.find(text) != std::string::npos && !codes.contains(QString::fromStdString(line.substr(0, 4)))) {
            codes << QString::fromStdString(line.substr(0, 4));
        }
    }
    return codes;
}

// One window serves all the steps, and its ticked boxes and text carry over from one query to the
// next, so the order of the clicks is part of the test. The 772 box is clicked once and serves
// each later GO.
TEST(StatusQueryWindow, TypeAndStatusGoTagsAndSecurity) {
    SessionState state;
    state.dataFolder = ORBELINS_SAMPLE_DIR;
    state.currentCycle = "2612";
    test::ScriptedDialogs dialogs;
    // The written return type makes the lambda hand out a reference; a deduced one would return a
    // copy of the index.
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    window.show();
    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    auto* count = child<QLabel>(window, "Label2");
    // Reads the text afresh at each call. Skipping empty parts drops the one after a final line
    // break, and turns an empty text into an empty list.
    const auto lines = [&] { return text1->toPlainText().split('\n', Qt::SkipEmptyParts); };

    QTest::mouseClick(child<QLabel>(window, "Label8"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(window, "ChAvion(8)"), Qt::LeftButton); // 772
    QTest::mouseClick(child<QLabel>(window, "Label1(15)"), Qt::LeftButton);   // GO: no status box yet
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    QTest::mouseClick(child<QCheckBox>(window, "Chstatus(6)"), Qt::LeftButton); // ERA
    QTest::mouseClick(child<QLabel>(window, "Label1(15)"), Qt::LeftButton);
    const QStringList era = sampleCodesHolding("|ST772-E");
    // Without a match in the sample, an empty list would equal an empty list and the comparison
    // below would prove nothing.
    ASSERT_FALSE(era.isEmpty());
    EXPECT_EQ(lines(), era);
    EXPECT_EQ(count->text(), QString::number(era.size()));

    // The box is checked before GO is clicked, so the unticking is seen to come from the other box
    // and not from the query.
    QTest::mouseClick(child<QCheckBox>(window, "Chstatus(1)"), Qt::LeftButton); // Infra 1 unticks ERA
    EXPECT_FALSE(child<QCheckBox>(window, "Chstatus(6)")->isChecked());
    QTest::mouseClick(child<QLabel>(window, "Label1(15)"), Qt::LeftButton);
    EXPECT_EQ(lines(), sampleCodesHolding("|ST772-1"));

    // This label runs its query by itself, with no GO, and leaves its name in Text4(0).
    QTest::mouseClick(child<QLabel>(window, "Label1(7)"), Qt::LeftButton); // Infra 3
    EXPECT_EQ(lines(), sampleCodesHolding("|PPV3"));
    EXPECT_EQ(child<QLineEdit>(window, "Text4(0)")->text(), "Infra 3");
    // Added to the list: the same query again adds nothing, and the count is empty.
    QTest::mouseClick(child<QCheckBox>(window, "Check2"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(window, "Label1(7)"), Qt::LeftButton);
    EXPECT_EQ(lines(), sampleCodesHolding("|PPV3"));
    EXPECT_EQ(count->text(), "");

    // The second click unticks Check2 again. Left ticked, the Infra 3 codes would stay in the text
    // and the comparison with the red codes would fail.
    QTest::mouseClick(child<QCheckBox>(window, "Check2"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(window, "Label1(2)"), Qt::LeftButton); // Security RED
    const auto security = readTextLines(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "Surete.txt");
    QStringList red;
    for (const std::string& line : *security) {
        // Only a line made of a bare code counts as red: "LFPG" has four characters and is kept,
        // "LFPO-OR" has seven and is passed over.
        if (line.size() == 4) {
            red << QString::fromStdString(line);
        }
    }
    EXPECT_EQ(lines(), red);

    QTest::mouseClick(child<QLabel>(window, "Label1(17)"), Qt::LeftButton); // CLS
    EXPECT_TRUE(text1->toPlainText().isEmpty());
}

TEST(StatusQueryWindow, MainListCopiedWhole) {
    SessionState state;
    state.dataFolder = ORBELINS_SAMPLE_DIR;
    state.currentCycle = "2612";
    // The lower-case entry shows that codes are copied as written, neither put in capitals nor
    // dropped.
    state.lists.icaoCodes = {"LFPG", "LFPO", "lfpb"};
    test::ScriptedDialogs dialogs;
    ListToolWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, dialogs);
    auto* text1 = child<QPlainTextEdit>(window, "Text1");
    text1->setPlainText("LFPG\n");
    child<QCheckBox>(window, "Check2")->setChecked(true); // plays no part here
    window.Label1_Click(0);
    EXPECT_EQ(text1->toPlainText(), "LFPG\nLFPO\nlfpb\n");
    EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "3");
    EXPECT_EQ(child<QLineEdit>(window, "Text4(0)")->text(), "Liste PPale");
    // The window reads the session's list at each click, so clearing it here is enough. The text
    // must end empty even with Check2 ticked, where adding to the list would have left the three
    // codes.
    state.lists.icaoCodes.clear();
    window.Label1_Click(0);
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "0");
}

} // namespace
} // namespace orb
