#pragma once
// The minima panel Fraregrou(4): a click on a runway label in approach mode lists the minima
// lines of that runway (List25(2)), a click on a line shows its fields (LabBox(0..7)), and the
// options Cat C / Cat D (Option2(5), Option2(6)) read the other category's file for the same
// runway. In dimensions mode a click on a runway label asks for the runway's position file.
#include "aerodromeinfo/Minima.h"
#include "session/SessionState.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace orb {

class ControlTree;

class MinimaPanel : public QObject {
    Q_OBJECT
  public:
    MinimaPanel(ControlTree& controls, const SessionState& state, MinimaFiles& files,
                QObject* parent = nullptr);

    // Piste(index) clicked.
    void Piste_Click(int index);
    // Fills and shows the panel for `runway` ("09L", "27") of the aerodrome shown, in the
    // category of the options. A missing file empties the panel and names the file.
    void AffMinima(const std::string& runway);
    // The aircraft category the options choose: 'D' when Option2(6) is ticked, else 'C'.
    char category() const;
    // Option2(5) or Option2(6) clicked: the same runway in that category, the same line chosen.
    void Option2_Click(int index);
    // A line of List25(2) chosen: its fields into the boxes.
    void List25_Click(int index);

  signals:
    // Dimensions mode: the runway's threshold position as a point file ("RW09L", ARINC latitude
    // and longitude); the name is "RW", two digits and L, C or R at most.
    void runwayPointRequested(const QString& name, const QString& latitude, const QString& longitude);
    // The panel is closing with the focus in it (a line or a category chosen): the focus is to go
    // back where the aerodrome was chosen, before the closing moves it to the next box of the
    // window.
    void closingWithTheFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showLine(int row);

    ControlTree& controls_;
    QPointer<QWidget> panel_; // Fraregrou(4)
    const SessionState& state_;
    MinimaFiles& files_;
    std::shared_ptr<const MinimaIndex> index_; // the file the lines below come from, kept for them
    std::vector<const MinimaLine*> lines_;     // List25(3): the whole line of each entry of List25(2)
};

} // namespace orb
