#pragma once
// The status query of the list tool window: "Liste PPale" (the main aerodrome list), the labels
// Label1 of the tag queries ("ETOPS",
// "Infra 0".."Infra 3", "Reco B", "Reco C", "Appui O²", "*"), the security lists, "GO" over the
// type and status boxes of Frame4, and "CLS". Each writes its codes into Text1 and its count into
// Label2, starting from an empty list unless "Ajouter" (Check2) is ticked. A security list or a
// studies file that is there but gives no record lists nothing, as a missing one, and is said
// with its reason ("Fichier illisible : Surete.txt (fichier vide)").
#include <QObject>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orb {

class Dialogs;
struct SessionState;

class StatusQueryCommands : public QObject {
    Q_OBJECT
  public:
    // `window` holds the controls, found by their object names; `dialogs` says in it why a list a
    // query needs gives nothing.
    StatusQueryCommands(QWidget& window, const SessionState& state, Dialogs& dialogs,
                        QObject* parent = nullptr);

    // Runs the command of Label1(index); false when the index is not a status query.
    bool run(int index);
    // The indexes of the commands above.
    static const std::vector<int>& indexes();

  private:
    // Text1 emptied unless "Ajouter" is ticked (or `always`).
    void startList(bool always = false);
    // The codes appended to Text1, and the count ("" or "0" when none, as the query says).
    void finish(const std::vector<std::string>& codes, bool zeroWhenNone);
    void GO();
    QCheckBox* box(const char* array, int index) const;
    // The security list or the studies file is there but gives no record (unreadable, empty, a
    // header alone): the query has answered as for a missing one; says why, naming the file.
    void sayUnusable(const std::string& fileName);

    QWidget& window_;
    const SessionState& state_;
    Dialogs& dialogs_;
    QPlainTextEdit* Text1_ = nullptr;
    QLabel* Label2_ = nullptr;
};

} // namespace orb
