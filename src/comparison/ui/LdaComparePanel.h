#pragma once
// The landing-distance panel of the comparison window (Frame4): two runway exports PISTES*.CSV
// of the data folder picked in File2(0) ("Référence") and File2(1) ("Comparaison"), compared by
// "Compare" (Command7) into Text1, written by "Fichier CSV" (Command8) as ComparaisonLDAs.csv
// (comparison/LdaComparison.h).
#include "common/JobRunner.h"
#include "common/ui/JobSlot.h"
#include "platform/Dialogs.h"

#include <QObject>

#include <filesystem>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace orb {

class LdaComparePanel : public QObject {
    Q_OBJECT
public:
    LdaComparePanel(QWidget* window, std::filesystem::path dataFolder, Dialogs& dialogs);

    // "Comparer les LDAs": lists the exports again and shows or hides the panel.
    void toggle();
    void Command7_Click();
    void Command8_Click();
    void Command12_Click();

    // Ticks "Stop", as the user would.
    void requestStop();
    bool shown() const;
    bool running() const { return slot_->held(); }
    // How the written file is handed to the desktop (tests replace it).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

signals:
    void runFinished();

private:
    void listExports();

    std::filesystem::path dataFolder_;
    Dialogs& dialogs_;
    std::function<void(const QString&)> openFile_;
    JobSlot* slot_ = nullptr; // the comparison and its "Stop" box Check1
    QGroupBox* Frame4_ = nullptr;
    QListWidget* File2_[2] = {nullptr, nullptr};
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QPlainTextEdit* Text1_ = nullptr;
    QLabel* Label11_ = nullptr;
    QLabel* Label12_ = nullptr;
};

} // namespace orb
