#pragma once
// The FMS content window, form "ForFMS" ("Contenu FMS"): loads a cycle's ZQ<cycle>.ini into one
// column per category (label LAB(i), list Lis(i), count PCB(i)) under type labels TypAv(j),
// edits the lists, looks a code up in the file and saves the lists back. While a file is loaded
// the session's FMS content path names it; closing the window points it back at the current
// cycle's file.
#include "aerodromes/AerodromeFile.h"
#include "common/FileCache.h"
#include "common/JobRunner.h"
#include "common/ui/JobSlot.h"
#include "common/Settings.h"
#include "fleetstatus/FmsFleetStatus.h"
#include "fleetstatus/StatusFile.h"
#include "aerodromes/ListTool.h"
#include "fmscontent/FmsCaptions.h"
#include "fmscontent/FmsLists.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace orb {

class CommandInputs;

class FmsContentWindow : public QWidget {
    Q_OBJECT
  public:
    // `aerodromes` gives the current cycle's index (names of the codes); `mainList` the codes of
    // the main window's aerodrome list; `settings` the decoder's folder.
    FmsContentWindow(SessionState& state, std::function<const AerodromeIndex&()> aerodromes, Dialogs& dialogs,
                     const Settings& settings, std::function<std::vector<std::string>()> mainList,
                     QWidget* parent = nullptr);
    // How written files are opened (the desktop's program by default).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

    // Handlers, as the controls run them.
    void FILFIC_Change();
    void File1_Click(const QString& fileName);
    void Command2_Click(); // "Enregistrer"
    void Command6_Click(); // "Fermer"
    void LAB_Click(int index);
    void Lis_Click(int index);
    // The cycle in use changed: the status shown for the aerodrome last clicked is read again from
    // that cycle's status file, and Label6 names it.
    void showCycle();
    void Command10_Click(); // "?"
    // The aerodrome's name: the code of Text1 handed to the main window's search.
    void Label4_Click();
    void File2_Click(const QString& fileName); // the file to compare with
    void Command3_Click();                     // "Comparer": shows or hides the report
    void Command11_Click();                    // "Fichier Simu 777": opens the requirements file
    void Command12_Click();                    // "Test simu 777"
    // Every category label white.
    void EffaceCouleursLAB();
    // A type label: its status tables (and with "Tableau" their file), else its type list.
    void TypAv_Click(int index);
    void Command5_Click(); // "Tous les avions"
    void Check5_Click();   // "CSV" ticks "Tableau"
    void Command4_Click(); // "Filtre": the filter frame on or off
    void Command7_Click(int index); // a data set's filter file
    void Command9_Click(); // "Manex"
    void Command1_Click(); // "Hors Manex"
    void List2_Click();

    // The status tables built so far, by category index.
    const std::map<int, StatusColumn>& statusTables() const { return tables_; }

    const FmsLists& lists() const { return lists_; }
    bool listsModified() const { return modified_; }

  signals:
    // The FMS content path of the session changed (a load, or the window closed).
    void contentFileChanged();
    // Show this code in the main window's search box.
    void searchRequested(const QString& code);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Unsaved lists asked about: "… continuer ?", or `question`; true when there are none or
    // the answer is yes.
    bool confirmDiscard();
    bool confirmDiscard(const QString& question);
    void refreshFileList();
    void clearColumns();
    void buildColumns();
    void fillList(int index);
    void setLabColour(int index, int colour);
    QString aerodromeName(const QString& code) const;
    void buildTools(QVBoxLayout* side);
    void showFleetStatus(const QString& code, const QString& categoryKey);
    // Label6 and the fleet labels of an aerodrome of a category, from the current cycle's status.
    void showStatusOf(const QString& code, const QString& categoryKey);
    // The key of category `index` (its section name), whatever its label shows of it; empty past
    // the last category.
    QString categoryKey(int index) const;
    std::shared_ptr<const StatusFileIndex> statusFile();
    // The status file as `command`'s check takes it; nullopt when it gives no record (said).
    std::optional<std::shared_ptr<const StatusFileIndex>> checkedStatusFile(const CommandInputs& command);
    // The type list of a type in `lists` (after the repeats report, unless `quiet`, its categories
    // turned green): its file name and text, the aerodromes named from `lookup` when given; nullopt
    // for a type that names no file.
    std::optional<std::pair<std::string, std::string>> typeList(const std::string& type, const FmsLists& lists,
                                                                const ListToolLookup* lookup, FmsCaptionSet captions,
                                                                bool quiet);
    // The caption set Option1 chooses.
    FmsCaptionSet captionSet() const;
    bool writeTypeList(const std::string& fileName, const std::string& text, bool quiet);
    // The status tables built so far into the table file of the file loaded, written and opened.
    void exportTables(bool html);
    // `tables` into the table file of `contentFileName` (ZQ<cycle>.ini); after a close (`quiet`)
    // written, not opened, nothing said.
    void writeTables(const std::map<int, StatusColumn>& tables, const std::string& contentFileName, bool html,
                     bool quiet);
    std::filesystem::path filterFolder() const;

    SessionState& state_;
    std::function<const AerodromeIndex&()> aerodromes_;
    Dialogs& dialogs_;
    FmsLists lists_;
    FmsLists secondLists_;
    QString firstName_;
    QString secondName_;
    bool loaded_ = false;
    bool modified_ = false;
    std::map<int, int> labColours_; // Windows colour of each LAB(i)
    const Settings& settings_;
    std::function<std::vector<std::string>()> mainList_;
    std::function<void(const QString&)> openFile_;
    FileCache<StatusFileIndex> statusFile_;
    std::map<int, StatusColumn> tables_; // LISTAB(i)
    JobSlot* slot_ = nullptr; // "Tous les avions" and its "Stop" box Check1
    JobRunner runner_;

    QLineEdit* FILFIC_ = nullptr;
    QListWidget* File1_ = nullptr;
    QListWidget* File2_ = nullptr;
    QLabel* CYCLE_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label6_ = nullptr;
    QString statusCode_;     // the aerodrome whose status Label6 and the fleet labels show
    QString statusCategory_; // and the category it was clicked in
    QPushButton* Command3_ = nullptr;
    QPlainTextEdit* Text2_ = nullptr;
    QCheckBox* Check2_ = nullptr; // "Nom Complet"
    QCheckBox* Check3_ = nullptr; // "Français"
    QRadioButton* Option1_[3] = {nullptr, nullptr, nullptr};
    QWidget* columns_ = nullptr; // the area of the category columns
    int firstLeft_ = 0;          // the left of the first column, in twips
    std::map<int, QPushButton*> LAB_;
    std::map<int, QListWidget*> Lis_;
    std::map<int, QLabel*> PCB_;
    std::map<int, QLabel*> TypAv_;
    std::map<int, QLabel*> Label5_;
    QCheckBox* Check1_ = nullptr; // "Stop"
    QCheckBox* Check4_ = nullptr; // "Tableau"
    QCheckBox* Check5_ = nullptr; // "CSV"
    QLabel* Label1_ = nullptr;    // progress of "Tous les avions"
    QPushButton* Command4_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::map<int, QPushButton*> Command7_;
    QListWidget* List2_ = nullptr;
};

} // namespace orb
