/*
 * Answers the status queries of the list tool window by turning a label index, or the ticked type
 * and status boxes, into a list of aerodrome codes. run chooses the query and prepares Text1, the
 * codes left there go to the query as a ListCodes, and finish appends what was found and writes
 * the count. The data files are read again for each query, so nothing is cached between two
 * clicks. A file that gave no record is reported only after the result has been written.
 */
#include "fleetstatus/ui/StatusQueryCommands.h"

#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/UnusableFile.h"
#include "common/ui/FilledText.h"
#include "common/ui/QtText.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusQueries.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <map>

namespace orb {
namespace {

// The tags of the tag query, by label.
const std::map<int, const char*>& tagOfLabel() {
    // The key is the label index given to run, the value the text looked for in the status file's
    // records. Labels 0, 2 and 3 have no tag because run answers them from other sources.
    static const std::map<int, const char*> tags = {{1, "|ETOY"},  {4, "|PPV0"},  {5, "|PPV1"}, {6, "|PPV2"},
                                                    {7, "|PPV3"},  {10, "|RECOB"}, {11, "|RECOC"}, {12, "|O2"},
                                                    {20, "(*)"}};
    return tags;
}

// ChAvion(i): the fleet code of the status key and the type code of the studies file.
struct TypeBox {
    int index;
    const char* fleet;
    const char* study;
};
// The two codes can differ: box 9 is "773" in a status key but "77W" in the studies file. An index
// that is not in this table, such as 5 or 7, is not looked at by GO.
constexpr TypeBox kTypeBoxes[] = {{0, "318", "318"}, {1, "319", "319"}, {2, "320", "320"},  {3, "321", "321"},
                                  {4, "330", "332"}, {6, "787", "789"}, {8, "772", "772"},  {9, "773", "77W"},
                                  {10, "77F", "77X"}, {12, "350", "359"}};
// Chstatus(i): the status code of the key; 4 is "IGO34".
const std::map<int, char> kStatusBoxes = {{0, '0'}, {1, '1'}, {2, '2'}, {3, '3'}, {5, 'R'}, {6, 'E'}};

// The bytes of a data file; empty when it is missing or unreadable (each reader decodes them).
std::string fileBytes(const SessionState& state, const std::string& name) {
    const auto path = resolveDataFile(state.dataFolder, name);
    const auto bytes = path ? readTextBytes(*path) : std::nullopt;
    return bytes.value_or(std::string());
}

// The current cycle's status file; empty when it is missing or unreadable.
StatusFileIndex currentStatusFile(const SessionState& state) {
    const auto path = resolveDataFile(state.dataFolder, statusFileName(state.currentCycle));
    // A missing file and an unreadable one both end as an empty index. Callers test size() for 0
    // and leave it to sayUnusable to tell the two cases apart.
    return (path ? StatusFileIndex::read(*path) : std::nullopt).value_or(StatusFileIndex{});
}

} // namespace

StatusQueryCommands::StatusQueryCommands(QWidget& window, const SessionState& state, Dialogs& dialogs,
                                         QObject* parent)
    : QObject(parent), window_(window), state_(state), dialogs_(dialogs) {
    // Either pointer may be null when the window lacks the control. startList, finish and GO use
    // them unchecked and rely on the test at the top of run.
    Text1_ = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    Label2_ = window.findChild<QLabel*>(QStringLiteral("Label2"));
    // One box ticked at most per row: a click unticks the others of its row.
    for (const char* array : {"ChAvion", "Chstatus"}) {
        for (QCheckBox* member : window.findChildren<QCheckBox*>()) {
            // The opening parenthesis is part of the test, so only members of the array match, not
            // another name that begins with the same letters.
            if (!member->objectName().startsWith(QLatin1String(array) + QLatin1Char('('))) {
                continue;
            }
            connect(member, &QCheckBox::clicked, this, [this, member, array](bool) {
                for (QCheckBox* other : window_.findChildren<QCheckBox*>()) {
                    if (other != member && other->objectName().startsWith(QLatin1String(array) + QLatin1Char('('))) {
                        // setChecked does not emit clicked, so unticking the others does not set
                        // off their own handlers.
                        other->setChecked(false);
                    }
                }
                // Clicking the box that is already ticked would untick it; this ticks it again, so
                // a click cannot leave the row empty.
                member->setChecked(true);
            });
        }
    }
}

// Has to stay in step with the branches of run: 0 to 3, the tag labels, 15 for GO and 17 for
// clearing.
const std::vector<int>& StatusQueryCommands::indexes() {
    static const std::vector<int> kIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 17, 20};
    return kIndexes;
}

// Builds the object name from its parts, so box("Chstatus", 4) looks for "Chstatus(4)"; null when
// there is no such box.
QCheckBox* StatusQueryCommands::box(const char* array, int index) const {
    return window_.findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

void StatusQueryCommands::startList(bool always) {
    const QCheckBox* add = window_.findChild<QCheckBox*>(QStringLiteral("Check2"));
    // A window without Check2 behaves as if it were unticked: the list starts empty.
    if (always || !(add && add->isChecked())) {
        Text1_->clear();
    }
}

void StatusQueryCommands::finish(const std::vector<std::string>& codes, bool zeroWhenNone) {
    QString text = Text1_->toPlainText();
    for (const std::string& code : codes) {
        // Text kept from before may lack a final line break; without this the first new code would
        // be glued to the last old one.
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
            text += QLatin1Char('\n');
        }
        text += QString::fromStdString(code) + QLatin1Char('\n');
    }
    Text1_->setPlainText(text);
    // Counts the codes of this query only, not the lines kept from earlier ones: 3 codes added to
    // a list of 10 show "3".
    Label2_->setText(codes.empty() && !zeroWhenNone ? QString() : QString::number(codes.size()));
}

bool StatusQueryCommands::run(int index) {
    if (!Text1_ || !Label2_) {
        return false;
    }
    const auto tag = tagOfLabel().find(index);
    // The tag table covers label 1 and those above 3; the second test lets in 0, 2 and 3, which
    // have no tag.
    if (tag != tagOfLabel().end() || index <= 3) {
        // Label 20 leaves both title fields as they are.
        if (index != 20) { // the list title: the button's caption
            const auto* caption = window_.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(index));
            if (auto* title = window_.findChild<QLineEdit*>(QStringLiteral("Text4(0)")); title && caption) {
                fillLineEdit(title, caption->text());
            }
            if (auto* title = window_.findChild<QLineEdit*>(QStringLiteral("Text4(1)"))) {
                title->clear();
            }
        }
        if (index == 0) { // "Liste PPale": the main aerodrome list, as it stands
            if (auto* stop = window_.findChild<QCheckBox*>(QStringLiteral("ChSTOP"))) {
                stop->setChecked(false);
            }
            // Clears even when Check2 is ticked, so the main list is never added to another.
            startList(true);
            finish(state_.lists.icaoCodes, true);
            return true;
        }
        startList();
        // Built after startList, so that it holds only the codes that really stay in Text1.
        ListCodes list(Text1_->toPlainText().toStdString());
        if (index == 2 || index == 3) {
            const SecurityList security = SecurityList::parseBytes(fileBytes(state_, kSecurityFileName));
            finish(securityCodes(security, index == 3, list), true);
            // Tests what the file holds, not what the query found: a list with codes but nothing
            // to add shows 0 without a message.
            if (security.redCodes().empty() && security.orangeCodes().empty()) {
                sayUnusable(kSecurityFileName);
            }
        } else {
            // repaint draws at once, where update would wait for the event loop, which does not
            // run during the read.
            window_.repaint(); // the cleared panel painted before the status file is read
            const StatusFileIndex status = currentStatusFile(state_);
            finish(recordsHolding(status, tag->second, list), false);
            if (status.size() == 0) {
                sayUnusable(statusFileName(state_.currentCycle));
            }
        }
        return true;
    }
    if (index == 15) {
        GO();
        return true;
    }
    if (index == 17) {
        // Empties list and count whatever Check2 says.
        Text1_->clear();
        Label2_->clear();
        return true;
    }
    return false;
}

void StatusQueryCommands::sayUnusable(const std::string& fileName) {
    const auto path = resolveDataFile(state_.dataFolder, fileName);
    if (!path) {
        return; // a missing list is no list: nothing to say, as ever
    }
    // The file is examined again here to find the reason, as the readers above return only an
    // empty result.
    dialogs_.information(window_.windowTitle(), q(unusableFileHeading(fileName, unusableFile(*path))));
}

// Chstatus(4) sends the query to the studies file; any other status box is combined with the type
// into a key for the status file.
void StatusQueryCommands::GO() {
    const QCheckBox* add = window_.findChild<QCheckBox*>(QStringLiteral("Check2"));
    if (!(add && add->isChecked())) {
        Text1_->clear();
        // The count is cleared here too, unlike in startList, because GO can return without
        // reaching finish and would leave an old number beside an empty list.
        Label2_->clear();
    }
    ListCodes list(Text1_->toPlainText().toStdString());
    const QCheckBox* studies = box("Chstatus", 4);
    if (studies && studies->isChecked()) {
        const StudiesFile file = StudiesFile::parseBytes(fileBytes(state_, kStudiesFileName));
        std::vector<std::string> codes;
        bool asked = false;
        for (const TypeBox& type : kTypeBoxes) {
            if (const QCheckBox* b = box("ChAvion", type.index); b && b->isChecked()) {
                const auto found = favourableStudies(file, type.study, list);
                codes.insert(codes.end(), found.begin(), found.end());
                // Keeps the message below for a real query: with no type ticked, an empty studies
                // file is not mentioned.
                asked = true;
            }
        }
        finish(codes, false);
        if (asked && file.lines().empty()) {
            sayUnusable(kStudiesFileName);
        }
        return;
    }
    const char* fleet = nullptr;
    for (const TypeBox& type : kTypeBoxes) {
        if (const QCheckBox* b = box("ChAvion", type.index); b && b->isChecked()) {
            // No break, so if several boxes were ticked the last one in the table would count,
            // whereas the studies branch above gathers the codes of each.
            fleet = type.fleet;
        }
    }
    char code = 0;
    for (const auto& [index, c] : kStatusBoxes) {
        if (const QCheckBox* b = box("Chstatus", index); b && b->isChecked()) {
            code = c;
        }
    }
    // A key needs both parts; with one missing nothing is searched and no message appears.
    if (!fleet || !code) {
        return;
    }
    const StatusFileIndex status = currentStatusFile(state_);
    // Box 9 with Chstatus(5) looks for "ST773-R", box 2 with Chstatus(2) for "ST320-2".
    finish(recordsHolding(status, std::string("ST") + fleet + "-" + code, list), false);
    if (status.size() == 0) {
        sayUnusable(statusFileName(state_.currentCycle));
    }
}

} // namespace orb
