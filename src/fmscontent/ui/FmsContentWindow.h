#pragma once
// The FMS content window, form "ForFMS" ("Contenu FMS"): loads a cycle's ZQ<cycle>.ini into one
// column per category (label LAB(i), list Lis(i), count PCB(i)) under type labels TypAv(j),
// edits the lists, looks a code up in the file and saves the lists back. While a file is loaded
// the session's FMS content path names it; closing the window points it back at the current
// cycle's file.
#include "aerodromes/AerodromeFile.h"
#include "fmscontent/FmsLists.h"
#include "session/SessionState.h"
#include "platform/Dialogs.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orb {

class FmsContentWindow : public QWidget {
    Q_OBJECT
  public:
    // `aerodromes` gives the current cycle's index (names of the codes).
    FmsContentWindow(SessionState& state, std::function<const AerodromeIndex&()> aerodromes, Dialogs& dialogs,
                     QWidget* parent = nullptr);

    // Handlers, as the controls run them.
    void FILFIC_Change();
    void File1_Click(const QString& fileName);
    void Command2_Click(); // "Enregistrer"
    void Command6_Click(); // "Fermer"
    void LAB_Click(int index);
    void Lis_Click(int index);
    void Command10_Click(); // "?"
    void File2_Click(const QString& fileName); // the file to compare with
    void Command3_Click();                     // "Comparer": shows or hides the report
    void Command11_Click();                    // "Fichier Simu 777": opens the requirements file
    void Command12_Click();                    // "Test simu 777"
    // Every category label white.
    void EffaceCouleursLAB();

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
    bool confirmDiscard();
    void refreshFileList();
    void clearColumns();
    void buildColumns();
    void fillList(int index);
    void setLabColour(int index, int colour);
    QString aerodromeName(const QString& code) const;

    SessionState& state_;
    std::function<const AerodromeIndex&()> aerodromes_;
    Dialogs& dialogs_;
    FmsLists lists_;
    FmsLists secondLists_;
    QString firstName_;
    QString secondName_;
    bool loaded_ = false;
    bool modified_ = false;
    bool closing_ = false;
    std::map<int, int> labColours_; // Windows colour of each LAB(i)

    QLineEdit* FILFIC_ = nullptr;
    QListWidget* File1_ = nullptr;
    QListWidget* File2_ = nullptr;
    QLabel* CYCLE_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label6_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPlainTextEdit* Text2_ = nullptr;
    QCheckBox* Check2_ = nullptr; // "Nom Complet"
    QCheckBox* Check3_ = nullptr; // "Français"
    QRadioButton* Option1_[3] = {nullptr, nullptr, nullptr};
    QWidget* columns_ = nullptr; // the area of the category columns
    std::map<int, QPushButton*> LAB_;
    std::map<int, QListWidget*> Lis_;
    std::map<int, QLabel*> PCB_;
    std::map<int, QLabel*> TypAv_;
};

} // namespace orb
