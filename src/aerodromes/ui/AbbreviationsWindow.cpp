/*
 * Builds the glossary window and keeps its list, meaning and source in step with the search box.
 * The constructor reads the glossary once and lists it whole; each change of the search text then
 * runs a new search over that glossary and refills the list through showList. Rows of List1_ lead
 * back to glossary lines through List2_, so the two have to be filled together. A refusal message
 * set at construction takes the place of the meaning for as long as the window lives.
 */
#include "aerodromes/ui/AbbreviationsWindow.h"

#include "common/DataFiles.h"
#include "common/UnusableFile.h"
#include "common/ui/ListClicks.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace orb {
namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kDarkBlue(0, 0, 128);

// A bold label on white in the given text colour.
void paintValueLabel(QLabel* label, const QColor& textColour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    // A QLabel does not paint its own background by default, so the white set above would not show
    // without this.
    label->setAutoFillBackground(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

} // namespace

AbbreviationsWindow::AbbreviationsWindow(const std::filesystem::path& dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("ForAbrev");
    setWindowTitle(QString::fromUtf8("Abréviations"));

    List1_ = new QListWidget(this);
    List1_->setObjectName("List1");
    List1_->setFixedWidth(140);

    auto* searchCaption = new QLabel("Recherche", this);
    searchCaption->setObjectName("Label2(0)");
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setFixedWidth(110);

    auto* sourceCaption = new QLabel("Source: ", this);
    sourceCaption->setObjectName("Label2(1)");
    QPalette captionPalette = sourceCaption->palette();
    captionPalette.setColor(QPalette::WindowText, kDarkGreen);
    sourceCaption->setPalette(captionPalette);
    Label3_ = new QLabel(this);
    Label3_->setObjectName("Label3");
    paintValueLabel(Label3_, kDarkGreen);

    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    paintValueLabel(Label1_, kDarkBlue);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setMinimumHeight(66);
    Label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1_->setMargin(4);

    Image1_ = new QLabel(this);
    Image1_->setObjectName("Image1");
    Image1_->setAlignment(Qt::AlignCenter);
    Image1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Command1_ = new QPushButton("Fermer", this);
    Command1_->setObjectName("Command1");

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(sourceCaption);
    sourceRow->addWidget(Label3_, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(searchCaption);
    right->addWidget(Text1_);
    right->addLayout(sourceRow);
    right->addWidget(Label1_);
    right->addWidget(Image1_, 1);
    right->addWidget(Command1_, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List1_);
    layout->addLayout(right, 1);
    resize(517, 394);

    connect(Text1_, &QLineEdit::textChanged, this, &AbbreviationsWindow::Text1_Change);
    connectListHandlers(List1_, this, {.click = [this] { List1_Click(List1_->currentRow()); }});
    connect(Command1_, &QPushButton::clicked, this, &AbbreviationsWindow::Command1_Click);

    glossary_ = readAbbreviations(dataFolder);
    // An empty glossary is explained only if the file can be found. The reason is worked out once
    // here and kept, because Text1_Change needs it again after each keystroke.
    if (glossary_.listed.empty()) {
        if (const auto file = resolveDataFile(dataFolder, "abrev.csv")) {
            refusal_ = QStringLiteral("Le fichier abrev.csv n'est pas lu : %1.")
                           .arg(QString::fromStdString(unusableFileReason(*file)));
        }
    }
    showList(glossary_.listed);
    Label1_->setText(refusal_);
    Text1_->setFocus();
}

// Replaces the rows of List1_ and their line indexes in one pass, so that row n of the list and
// List2_[n] mean the same entry. Adding, removing or sorting rows elsewhere would make a click
// show the wrong meaning. Repainting is held off until the list is complete.
void AbbreviationsWindow::showList(const std::vector<ListedAbbreviation>& entries) {
    List1_->setUpdatesEnabled(false);
    List1_->clear();
    List2_.clear();
    for (const auto& entry : entries) {
        List1_->addItem(QString::fromStdString(entry.abbreviation));
        List2_.push_back(entry.lineIndex);
    }
    List1_->setUpdatesEnabled(true);
}

void AbbreviationsWindow::Text1_Change() {
    Label1_->clear();
    Label3_->clear();
    const auto found = searchAbbreviations(glossary_, Text1_->text().toStdString());
    showList(found.matches);
    Label1_->setText(refusal_.isEmpty() ? QString::fromStdString(found.meaning) : refusal_);
    Label3_->setText(QString::fromStdString(found.source));
    if (found.selectsSingleMatch) {
        List1_->setCurrentRow(0);
        // Called directly because selecting a row in code is not a mouse click. It must come after
        // showList, since it looks the row up in the new List2_.
        List1_Click(0); // the one match found is shown as a click shows it
    }
}

void AbbreviationsWindow::List1_Click(int row) {
    // currentRow() is -1 when nothing is selected; the sign is tested first because the cast would
    // turn -1 into a huge index.
    if (row < 0 || static_cast<std::size_t>(row) >= List2_.size()) {
        return;
    }
    // The row counts only the entries now listed, so it has to be translated into a glossary line:
    // the first match of a search is row 0 whatever its line in the file.
    const Abbreviation entry = abbreviationAt(glossary_, List2_[static_cast<std::size_t>(row)]);
    Label1_->setText(QString::fromStdString(entry.meaning));
    Label3_->setText(QString::fromStdString(entry.source));
}

void AbbreviationsWindow::Command1_Click() {
    // The window is already closed when the slots of closedByUser() run.
    close();
    emit closedByUser();
}

} // namespace orb
