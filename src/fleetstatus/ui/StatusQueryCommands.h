#pragma once
// The status query of the list tool window: "Liste PPale" (the main aerodrome list), the labels
// Label1 of the tag queries ("ETOPS",
// "Infra 0".."Infra 3", "Reco B", "Reco C", "Appui O²", "*"), the security lists, "GO" over the
// type and status boxes of Frame4, and "CLS". Each writes its codes into Text1 and its count into
// Label2, starting from an empty list unless "Ajouter" (Check2) is ticked.
#include <QObject>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orb {

struct SessionState;

class StatusQueryCommands : public QObject {
    Q_OBJECT
  public:
    // `window` holds the controls, found by their object names.
    StatusQueryCommands(QWidget& window, const SessionState& state, QObject* parent = nullptr);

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

    QWidget& window_;
    const SessionState& state_;
    QPlainTextEdit* Text1_ = nullptr;
    QLabel* Label2_ = nullptr;
};

} // namespace orb
