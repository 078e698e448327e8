/*
 * Fills a panel of clickable labels at run time and turns a click on one of them into text in the
 * window's working list. Label5_Click reads the two files of the current cycle, keeps the
 * resulting sets in sets_ and makes one label for each; the label's press handler calls
 * BTNDATA_Click with its position, which must stay in step with sets_. Widgets are looked up by
 * object name at each use, so the names here have to match those of the window.
 */
#include "fmscontent/ui/FmsDataSetsBinding.h"

#include "aerodromes/ui/ListToolWindow.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/UnusableFile.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "fleetstatus/SecurityList.h"
#include "fmscontent/FmsLists.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orb {
namespace {

// A file that is not found and one that cannot be read both come back as an empty string, which is
// why Label5_Click resolves the path again before it reports anything.
std::string fileText(const SessionState& state, const std::string& name) {
    const auto path = resolveDataFile(state.dataFolder, name);
    const auto bytes = path ? readTextBytes(*path) : std::nullopt;
    return bytes ? decodeTextFile(*bytes) : std::string();
}

} // namespace

// The window is the QObject parent and deletes this binding, so window_ cannot dangle; state and
// dialogs are held by reference and must outlive it.
FmsDataSetsBinding::FmsDataSetsBinding(ListToolWindow& window, const SessionState& state, Dialogs& dialogs)
    : QObject(&window), window_(window), state_(state), dialogs_(dialogs) {
    connect(&window_, &ListToolWindow::navDatabaseAsked, this, &FmsDataSetsBinding::Label5_Click);
}

QWidget* FmsDataSetsBinding::find(const QString& name) const { return window_.findChild<QWidget*>(name); }

void FmsDataSetsBinding::Label5_Click() {
    // Once built, a click just shows the panel again and leaves the text alone, so it is let
    // through while the window is busy.
    if (!built_ && window_.listBusy()) {
        return; // the first click empties the working list
    }
    QWidget* frame = find(QStringLiteral("Frame3"));
    frame->show();
    if (QWidget* status = find(QStringLiteral("Frame4"))) {
        status->hide();
    }
    if (built_) {
        return;
    }
    // Set before the files are read, so a load that gives no sets is not repeated by later clicks.
    built_ = true;
    qobject_cast<QPlainTextEdit*>(find(QStringLiteral("Text1")))->clear();
    const FmsLists content = loadFmsLists(fileText(state_, "ZQ" + state_.currentCycle + ".ini"));
    const std::string performanceName = performanceFileName(state_.currentCycle);
    const std::string performance = fileText(state_, performanceName);
    sets_ = fmsDataSets(content, performance);
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        // Captured by value in the press handler, since the loop has ended by the time a label is
        // pressed.
        const int index = static_cast<int>(i) + 1;
        auto* label = new QLabel(q(sets_[i].caption), frame);
        label->setCursor(Qt::PointingHandCursor);
        connectLabelClicks(label, this, {.press = [this, index] { BTNDATA_Click(index); }});
        label->setObjectName(QStringLiteral("BTNDATA(%1)").arg(index));
        frame->layout()->addWidget(label);
    }
    const auto performancePath = resolveDataFile(state_.dataFolder, performanceName);
    if (performancePath && readPerformanceList(performance).empty()) {
        dialogs_.information(window_.windowTitle(),
                             q(unusableFileHeading(performanceName, unusableFile(*performancePath))));
    }
}

void FmsDataSetsBinding::BTNDATA_Click(int index) {
    // The lower bound also protects the conversion below: index 0 would become -1 and then a huge
    // unsigned position.
    if (index < 1 || index > static_cast<int>(sets_.size()) || window_.listBusy()) {
        return;
    }
    const FmsDataSet& set = sets_[static_cast<std::size_t>(index - 1)];
    fillLineEdit(qobject_cast<QLineEdit*>(find(QStringLiteral("Text4(0)"))), q(set.caption));
    qobject_cast<QLineEdit*>(find(QStringLiteral("Text4(1)")))->clear();
    auto* workingList = qobject_cast<QPlainTextEdit*>(find(QStringLiteral("Text1")));
    const auto* add = qobject_cast<QCheckBox*>(find(QStringLiteral("Check2")));
    // The edit box gives bare line feeds while workingListWith is handed CR LF text with its last
    // line ended: "A\nB" goes in as "A\r\nB\r\n". An empty box stays empty, without a blank first
    // line.
    QString current = workingList->toPlainText();
    current.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!current.isEmpty() && !current.endsWith(QStringLiteral("\r\n"))) {
        current += QStringLiteral("\r\n");
    }
    QString out = q(workingListWith(current.toStdString(), set, add && add->isChecked()));
    // Back to the box's own line ends; one final line end is dropped so that no empty last line
    // shows.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (out.endsWith(QLatin1Char('\n'))) {
        out.chop(1);
    }
    workingList->setPlainText(out);
    // Shows the size of the clicked set, which can differ from the number of lines in the list
    // after adding.
    qobject_cast<QLabel*>(find(QStringLiteral("Label2")))->setText(QString::number(set.codes.size()));
}

} // namespace orb
