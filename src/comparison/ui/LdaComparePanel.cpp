/*
 * Lets the user pick two runway exports from the data folder, compares them and saves the result
 * as a CSV file. toggle() refreshes the two lists and flips the panel; Command7_Click() reads the
 * chosen files, holds the shared job slot while compareLdas() runs, and puts the resulting lines
 * in Text1_. Command8_Click() writes its file from that text box, not from a stored result, so it
 * refuses to run while the slot is busy. A stop, from the user or from the slot, goes through the
 * Check1_ box, which the running comparison polls.
 */
#include "comparison/ui/LdaComparePanel.h"

#include "common/ui/QtText.h"
#include "comparison/ui/Placement.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/UnusableFile.h"
#include "common/Windows1252.h"
#include "common/ui/JobProgress.h"
#include "comparison/LdaComparison.h"
#include "platform/OpenPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>
#include <optional>

namespace orb {
namespace {

// Does not match the PISTES*.CSV pattern of listExports(), so a saved result is not offered as an
// export to compare.
constexpr const char* kCsvName = "ComparaisonLDAs.csv";
const LongJob kLdaComparison("La comparaison des LDA");

} // namespace

// The slot's stop callback ticks Check1_, which exists only once the body below has run.
LdaComparePanel::LdaComparePanel(QWidget* window, std::filesystem::path dataFolder, Dialogs& dialogs)
    : QObject(window), dataFolder_(std::move(dataFolder)), dialogs_(dialogs),
      openFile_([this](const QString& path) { openDataFile(path.toStdString(), dataFolder_); }),
      slot_(new JobSlot(window, [this] { requestStop(); })) {
    Frame4_ = new QGroupBox(window);
    Frame4_->setObjectName(QStringLiteral("Frame4"));
    Frame4_->setAutoFillBackground(true);
    placeTwips(Frame4_, 15, 45, 12300, 5300);
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(i == 0 ? QStringLiteral("Référence") : QStringLiteral("Comparaison"), Frame4_);
        caption->setObjectName(QStringLiteral("Label13(%1)").arg(i));
        placeTwips(caption, 120 + i * 2400, 120, 2300, 255);
        File2_[i] = new QListWidget(Frame4_);
        File2_[i]->setObjectName(QStringLiteral("File2(%1)").arg(i));
        placeTwips(File2_[i], 120 + i * 2400, 400, 2300, 2600);
    }
    // The three buttons share one size: at 1500 wide and 1580 apart (120, 1700, 3280), they leave
    // 80 twips between them.
    const auto button = [this](const char* name, const QString& text, int left, int top, void (LdaComparePanel::*action)()) {
        auto* b = new QPushButton(text, Frame4_);
        b->setObjectName(QString::fromLatin1(name));
        placeTwips(b, left, top, 1500, 375);
        connect(b, &QPushButton::clicked, this, action);
    };
    button("Command7", QStringLiteral("Compare"), 120, 3100, &LdaComparePanel::Command7_Click);
    button("Command8", QStringLiteral("Fichier CSV"), 1700, 3100, &LdaComparePanel::Command8_Click);
    button("Command12", QStringLiteral("Fermer"), 3280, 3100, &LdaComparePanel::Command12_Click);
    Check2_ = new QCheckBox(QStringLiteral("Inclure les Statuts 0"), Frame4_);
    Check2_->setObjectName(QStringLiteral("Check2"));
    placeTwips(Check2_, 120, 3600, 2600, 300);
    Check1_ = new QCheckBox(QStringLiteral("Stop"), Frame4_);
    Check1_->setObjectName(QStringLiteral("Check1"));
    placeTwips(Check1_, 2800, 3600, 1000, 300);
    Label12_ = new QLabel(Frame4_);
    Label12_->setObjectName(QStringLiteral("Label12"));
    placeTwips(Label12_, 120, 4000, 2000, 255);
    Label11_ = new QLabel(QStringLiteral("--"), Frame4_);
    Label11_->setObjectName(QStringLiteral("Label11"));
    placeTwips(Label11_, 2200, 4000, 2000, 255);
    Text1_ = new QPlainTextEdit(Frame4_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    placeTwips(Text1_, 4920, 120, 7260, 5060);
    Frame4_->hide();
}

// Tests isHidden() rather than isVisible(), which would also be false whenever the parent window
// itself is not on screen.
bool LdaComparePanel::shown() const { return !Frame4_->isHidden(); }

void LdaComparePanel::requestStop() { Check1_->setChecked(true); }

// Fills both lists with the same sorted names and keeps each side's selection if its file is still
// there. A folder that cannot be opened leaves both lists empty.
void LdaComparePanel::listExports() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && globMatchIgnoreCase("PISTES*.CSV", name)) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified, so the names are sorted, character by character:
    // PISTES10.CSV comes before PISTES2.CSV.
    std::sort(names.begin(), names.end());
    for (QListWidget* list : File2_) {
        // The name is copied before clear(), which deletes the items. With no selection it is
        // empty and matches no file name, so nothing gets selected.
        const QString kept = list->currentItem() ? list->currentItem()->text() : QString();
        list->clear();
        for (const std::string& name : names) {
            list->addItem(q(name));
        }
        const auto again = list->findItems(kept, Qt::MatchExactly);
        if (!again.isEmpty()) {
            list->setCurrentItem(again.front());
        }
    }
}

void LdaComparePanel::toggle() {
    listExports();
    Frame4_->setVisible(Frame4_->isHidden());
    if (shown()) {
        Frame4_->raise();
    }
}

// Hides the panel without asking a running comparison to stop; the lists and the text stay as they
// are.
void LdaComparePanel::Command12_Click() { Frame4_->hide(); }

namespace {

// Why an export is not compared, naming it, as the comparison window names a cycle's file.
QString exportRefusal(const std::filesystem::path& file) {
    return q(file.filename().string() + " n'est pas comparé : " + unusableFileReason(file) + ".");
}

} // namespace

// Compares the two selected exports. The busy test comes first because clearing Check1_ during a
// run would cancel a stop already asked for. Without a selection on both sides it returns with no
// message.
void LdaComparePanel::Command7_Click() {
    if (slot_->busy(dialogs_)) {
        return;
    }
    Check1_->setChecked(false);
    std::optional<std::string> texts[2];
    for (int i = 0; i < 2; ++i) {
        QListWidgetItem* item = File2_[i]->currentItem();
        if (!item) {
            return;
        }
        const std::filesystem::path file = dataFolder_ / item->text().toStdString();
        const auto bytes = readTextBytes(file);
        // An unreadable file becomes an empty text, so it is refused by the same row check as a
        // file without runways.
        texts[i] = bytes ? decodeTextFile(*bytes) : std::string();
        if (!ldaExportHasRows(*texts[i])) {
            // A side without a runway row is no export: every runway would seem removed.
            dialogs_.information(QStringLiteral("Orbelins"), exportRefusal(file));
            return;
        }
    }
    // Taken only after both files are accepted, so a refusal does not occupy the slot. The slot
    // can still decline here. The hold lives until the function returns, runFinished included.
    const std::optional<JobSlot::Hold> hold = slot_->take(kLdaComparison, dialogs_);
    if (!hold) {
        return;
    }
    // Qt stacks override cursors, so this one needs its restoreOverrideCursor() below; a return
    // added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Label11_->clear();
    Text1_->clear();
    // The first callback shows the percentage, the second tells the comparison whether Check1_ has
    // been ticked since the run began.
    JobProgress sink(
        *hold, [this](int percent) { Label12_->setText(QStringLiteral("%1%").arg(percent)); },
        [this] { return Check1_->isChecked(); });
    const LdaComparisonResult result = compareLdas(*texts[0], *texts[1], Check2_->isChecked(), sink);
    QStringList lines;
    for (const std::string& line : result.lines) {
        lines << q(line);
    }
    // Ends the last line too: lines A and B give "A\nB\n", while an empty result gives an empty
    // box and not a lone line break.
    Text1_->setPlainText(lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Label11_->setText(QStringLiteral("%1 Lignes").arg(result.lines.size()));
    Label12_->clear();
    QApplication::restoreOverrideCursor();
    emit runFinished();
}

void LdaComparePanel::Command8_Click() {
    if (slot_->busy(dialogs_)) {
        return; // the comparison is still filling the text the file is written from
    }
    // Takes what the box holds now, including anything typed into it, and turns its line feeds
    // into CR LF: "A\nB\n" becomes "A\r\nB\r\n".
    const std::string text = Text1_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    const std::filesystem::path target = dataFolder_ / kCsvName;
    std::string error;
    // On failure the user is told the reason and the function returns, so the file is opened only
    // after a successful write.
    if (!writeFileAtomically(target, encodeWindows1252(ldaComparisonCsv(text)), &error)) {
        dialogs_.information(QStringLiteral("Orbelins"),
                             QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2").arg(q(kCsvName), q(error)));
        return;
    }
    openFile_(q(target.string()));
}

} // namespace orb
