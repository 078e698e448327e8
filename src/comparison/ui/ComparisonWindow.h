#pragma once
// The comparison window, form "Form2" ("Modifications"): two AIRAC cycles side by side. Side 0
// is the current cycle when its aerodrome file is there, side 1 the cycle the user picks; the
// window lists the aerodromes changed field by field, the new and removed ones, shows one
// aerodrome's field of both cycles in two columns, and holds the fleet-status and
// landing-distance panels.
#include "common/JobRunner.h"
#include "common/ui/JobSlot.h"
#include "comparison/CycleRecords.h"
#include "comparison/RecordComparison.h"
#include "platform/Dialogs.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orb {

class DeltaView;
class LdaComparePanel;
class StatusComparePanel;

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::filesystem::path dataFolder;
        std::string currentCycle;
        // In company mode (the main window's Image7 shown), the codes of its aerodrome list, which
        // alone are compared; nullopt otherwise.
        std::function<std::optional<std::unordered_set<std::string>>()> companyCodes;
        QPixmap companyPicture;
    };
    ComparisonWindow(Inputs inputs, Dialogs& dialogs, QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    // The cycle choice of side 0 or 1 (the line picked in List2(side)).
    void List2_Click(int side);
    // Picks `cycle` in List2(side) as a user's click would; false when the list does not offer it.
    bool chooseCycle(int side, const QString& cycle);
    // New and removed aerodromes: shows or hides the panel, computing its lists when empty.
    void Command3_Click();
    void Command4_Click();
    void ListAbs_Click(int index);
    // The per-aerodrome report of the code selected in List3(field).
    void List3_Click(int field);
    void Label2_Click(int field);
    void Text3_Change();
    void Label3_Click();
    void Command2_Click();
    // The fleet-status and landing-distance panels.
    void Command9_Click();
    void Command6_Click();

    DeltaView* deltaView() const { return delta_; }
    StatusComparePanel* statusPanel() const { return status_; }
    LdaComparePanel* ldaPanel() const { return lda_; }
    bool comparing() const { return slot_->held(); }

signals:
    // A code to show in the main window (its search box Text2(0)).
    void searchRequested(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildFieldLists();
    void buildNewAndRemovedPanel();
    // Reads a side's aerodrome file; false, with the file named to the user, when it cannot be read
    // or holds no record. A file read with lines left out or incomplete, or in UTF-8 without a
    // byte order mark, is compared, and the user is told so first.
    bool loadSide(int side, const std::string& cycle);
    // List2(side) shows the cycle in use on that side again (none when there is none).
    void showCycleInUse(int side);
    void runRecordComparison();
    void setNewAndRemovedCaptions();
    void markFields(const std::string& code, int lastField);

    Inputs inputs_;
    Dialogs& dialogs_;
    std::array<std::string, 2> cycle_;  // Label4(0), Label4(1): empty until chosen
    std::array<CycleRecords, 2> records_;
    JobSlot* slot_ = nullptr; // the record comparison and its "Stop" box ChSTOP
    JobRunner runner_;

    std::array<QListWidget*, 2> List2_{};
    QLabel* Label9_ = nullptr;
    QLabel* Label1_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QCheckBox* ChSTOP_ = nullptr;
    QLabel* LabAV_ = nullptr;
    std::array<QLabel*, kRecordFieldCount> Label2_{};
    std::array<QListWidget*, kRecordFieldCount> List3_{};
    QLineEdit* Text3_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::array<QListWidget*, 2> ListAbs_{};
    std::array<QLabel*, 2> Label10_{};
    QLabel* Image1_ = nullptr;
    DeltaView* delta_ = nullptr;
    StatusComparePanel* status_ = nullptr;
    LdaComparePanel* lda_ = nullptr;
};

} // namespace orb
