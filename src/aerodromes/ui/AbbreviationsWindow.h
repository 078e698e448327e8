#pragma once
// The abbreviations glossary window, form "ForAbrev": lists abrev.csv, filters it as the user types
// and shows the meaning and source of the chosen abbreviation.
#include "aerodromes/Abbreviations.h"

#include <QString>
#include <QWidget>

#include <filesystem>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orb {

// Reads the file once, in the constructor: the owner makes a new window for each opening.
// "Fermer" closes the window and emits closedByUser(); closing from the title bar does not.
class AbbreviationsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AbbreviationsWindow(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);

  signals:
    void closedByUser();

  private:
    void Text1_Change();
    void List1_Click(int row);
    void Command1_Click();
    void showList(const std::vector<ListedAbbreviation>& entries);

    AbbreviationGlossary glossary_;
    // Why a file that is there gave no abbreviation (read as nothing, empty), shown in place of a
    // meaning; empty when it gave some or is missing (a missing file is an empty glossary, unsaid).
    QString refusal_;
    // Line index of each entry of List1, row for row.
    std::vector<std::size_t> List2_;

    QListWidget* List1_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLabel* Label1_ = nullptr; // meaning
    QLabel* Label3_ = nullptr; // source
    QLabel* Image1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

} // namespace orb
