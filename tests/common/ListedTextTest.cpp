// The one bound on a message that names many things.
#include "common/ListedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orb {
namespace {

// The one bound on a message naming many things: 20 lines, then how many more, every one in the
// details.
TEST(ListedText, TwentyLinesThenHowManyMoreEveryOneInTheDetails) {
    const auto lines = [](int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) {
            out.push_back("ligne " + std::to_string(i));
        }
        return out;
    };
    const auto joined = [](int from, int to) {
        std::string out;
        for (int i = from; i <= to; ++i) {
            out += "\nligne " + std::to_string(i);
        }
        return out;
    };
    const struct {
        int lines;
        std::string text; // after the head
        bool detailed;
    } cases[] = {
        {0, "", false},
        {1, joined(1, 1), false},
        {20, joined(1, 20), false},
        {21, joined(1, 20) + "\n… et 1 autre.", true},
        {22, joined(1, 20) + "\n… et 2 autres.", true},
        {400, joined(1, 20) + "\n… et 380 autres.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const ListedText listed = listedText("Tête :", lines(c.lines));
        EXPECT_EQ(listed.text, "Tête :" + c.text);
        EXPECT_EQ(listed.details, c.detailed ? joined(1, c.lines).substr(1) : "");
    }
    EXPECT_EQ(listedText("", lines(2)).text, "ligne 1\nligne 2"); // no head: no empty first line
}

// A question is kept apart from the list, whole, however long the list; the whole text reads the
// list and then the question.
TEST(ListedText, TheQuestionStaysWholeUnderTheList) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 45; ++i) {
        lines.push_back("ligne " + std::to_string(i));
    }
    const ListedText asked = listedText("Ces lignes changeront :", lines, "Enregistrer quand même ?");
    EXPECT_EQ(asked.question, "Enregistrer quand même ?");
    EXPECT_EQ(asked.text.substr(asked.text.rfind('\n') + 1), "… et 25 autres.");
    EXPECT_EQ(wholeText(asked), asked.text + "\nEnregistrer quand même ?");
    EXPECT_EQ(wholeText(listedText("", {}, "Continuer ?")), "Continuer ?");
    EXPECT_EQ(wholeText(listedText("Fini.", {})), "Fini.");
}

// Several kinds of things, each under its head with its own bound; the details name every item
// under its head when any section left some out, and nothing when all are shown.
TEST(ListedText, EachSectionKeepsItsHeadAndItsBound) {
    std::vector<std::string> failures;
    for (int i = 1; i <= 45; ++i) {
        failures.push_back("F" + std::to_string(i));
    }
    const std::vector<std::string> refused = {"../evil.zip", "ligne 7", "ligne 9"};
    const ListedText both = listedSections({{"45 échecs :", failures}, {"3 refusées :", refused}, {"", {}}});
    std::string shown = "45 échecs :";
    for (int i = 1; i <= 20; ++i) {
        shown += "\nF" + std::to_string(i);
    }
    EXPECT_EQ(both.text, shown + "\n… et 25 autres.\n\n3 refusées :\n../evil.zip\nligne 7\nligne 9");
    std::string all = "45 échecs :";
    for (int i = 1; i <= 45; ++i) {
        all += "\nF" + std::to_string(i);
    }
    EXPECT_EQ(both.details, all + "\n\n3 refusées :\n../evil.zip\nligne 7\nligne 9");
    EXPECT_EQ(both.question, "");

    const ListedText few = listedSections({{"", {}}, {"3 refusées :", refused}}, "Continuer ?");
    EXPECT_EQ(few.text, "3 refusées :\n../evil.zip\nligne 7\nligne 9");
    EXPECT_EQ(few.details, "");
    EXPECT_EQ(few.question, "Continuer ?");
}

} // namespace
} // namespace orb
