#pragma once
// The multi-aerodrome list tool, form "NomTerrain" ("Exportation des données"): a list of codes
// typed or pasted one per line, translated into codes or names with a progress percentage and a
// stop box, and sorted. The window also carries the controls of the status query, the FMS data
// sets and the programme lists, which their own features drive.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/ListTool.h"
#include "common/ui/JobSlot.h"
#include "session/SessionState.h"
#include "platform/Dialogs.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace orb {

class StatusQueryCommands;

class ListToolWindow : public QWidget {
    Q_OBJECT
public:
    // `aerodromes` gives the current cycle's index at the moment of each lookup.
    ListToolWindow(const SessionState& state, std::function<const AerodromeIndex&()> aerodromes, Dialogs& dialogs,
                   QWidget* parent = nullptr);

    // One code in the selected mode, from the current cycle; answers at once and never runs the
    // event loop, so other windows may call it at any time, during a translation too.
    std::string NomAPT(std::string_view code) const;
    // Label6: "Cycle " and the cycle the lookups read, from the opening and after each change of it.
    void showCycle();

    // The selected mode; other windows may select one, " total" included (the hidden option),
    // which stays until the user clicks a visible option.
    ListToolMode mode() const;
    void setMode(ListToolMode mode);

    // Translates the list of Text1 into Text2 and Text5. A click while a translation runs is
    // refused. The percentage shows in Text2 and the "Stop" box ends the translation between
    // two codes. Meanwhile Text1 cannot be typed in and the modes cannot be changed.
    void Image1_Click();
    // "Trier": sorts the list; refused while a translation runs.
    void Label7_Click();
    // "Statut / Avion": shows or hides the status-query panel.
    void Label8_Click();
    // The action labels; "Affichage" (19), which has no command, is disabled and does nothing.
    void Label1_Click(int index);

    bool translationRunning() const { return slot_->held(); }
    // True, after telling the user "… est déjà en cours.", while a translation runs: the list
    // sources of the window (the status queries, "Programme", "GO", the FMS data sets, "Trier")
    // would change the working list Text1 or its count Label2 under the translation.
    [[nodiscard]] bool listBusy() const { return slot_->busy(dialogs_); }

signals:
    // A translation ended, complete or stopped.
    void translationFinished(bool stopped);
    // "Fermer" closed the window (not the title bar): the owner reloads the main lists when a
    // list was replaced by this window.
    void closedByFermer();
    // "Programme" (Label3) and "GO" (Label4): the programme lists, built by their own feature.
    void programmeListsAsked();
    void programmeGoAsked();
    // "Envoyer dans liste KML Orbelin": the list (CR LF lines) and its title for the main window's
    // KML list Text7/Text8.
    void kmlListHandedOver(const QString& codes, const QString& title);
    // "Envoyer dans liste Principale ": the list's lines (empty ones kept out) for the main
    // window's List2 when `iataList`, else its List1.
    void mainListHandedOver(const QStringList& entries, bool iataList);
    // "Nav Database" (Label5): the FMS data sets, built by their own feature.
    void navDatabaseAsked();
    // "Dossier d'étiquettes" (Label1(18)): the folder of thumbnails of the list, one code per
    // line, under the title made of the two title boxes Text4(0) and Text4(1).
    void labelsFolderAsked(const QString& codes, const QString& title);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QLabel* clickLabel(const QString& name, const QString& caption, std::function<void()> onClick);
    QString listText() const; // Text1 with CR LF line ends
    QString queryTitle() const; // the two Text4 boxes joined by a blank

    const SessionState& state_;
    std::function<const AerodromeIndex&()> aerodromes_;
    Dialogs& dialogs_;
    JobSlot* slot_ = nullptr;  // the translation and its "Stop" box ChSTOP
    bool fermerAsked_ = false; // the close comes from "Fermer"

    std::map<int, QLabel*> Label1_;
    std::map<int, QRadioButton*> Option1_;
    QPlainTextEdit* Text1_ = nullptr;
    QPlainTextEdit* Text2_ = nullptr;
    QPlainTextEdit* Text5_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Image1_ = nullptr;
    QCheckBox* ChSTOP_ = nullptr;
    QListWidget* List2_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    StatusQueryCommands* queries_ = nullptr; // the status query of Frame4 and the list labels
};

} // namespace orb
