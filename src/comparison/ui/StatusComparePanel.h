#pragma once
// The fleet-status panels of the comparison window: Frame6 with the sixteen options Check3(k),
// "Comparer" (Command10) and "Exporter" (Command11), and Frame5 with the result list List5(0) and
// its text form Text4. Compares StatusPPV<cycle>.txt of the window's two cycles
// (comparison/StatusComparison.h).
#include "common/ui/JobSlot.h"
#include "comparison/StatusComparison.h"

#include <QObject>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orb {

class StatusComparePanel : public QObject {
    Q_OBJECT
public:
    // `cycles` gives the window's two cycle codes; `countLabel` is the window's Label1.
    StatusComparePanel(QWidget* window, std::filesystem::path dataFolder,
                       std::function<std::array<std::string, 2>()> cycles, QLabel* countLabel, Dialogs& dialogs);

    // "Statut PPV": shows or hides both frames together.
    void Command9_Click();
    void Check3_Click(int index);
    void Command10_Click();
    void Command11_Click();

    bool shown() const;
    bool optionsShown() const;
    StatusOptions options() const;

private:
    std::filesystem::path dataFolder_;
    std::function<std::array<std::string, 2>()> cycles_;
    QLabel* countLabel_;
    Dialogs& dialogs_;
    JobSlot* slot_ = nullptr; // the comparison, which lets the window paint its wait cursor
    QGroupBox* Frame5_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QListWidget* List5_ = nullptr;
    QPlainTextEdit* Text4_ = nullptr;
    std::array<QCheckBox*, 16> Check3_{};
    QPushButton* Command11_ = nullptr;
    QLabel* Label14_ = nullptr;
};

} // namespace orb
