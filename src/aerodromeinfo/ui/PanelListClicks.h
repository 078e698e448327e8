#pragma once
// Clicks in the lists of the aerodrome panel, which are only read: the frequencies (List7), the
// ILS lines (List10), the chart's navaids (List12) and the procedure pages (List9(0..2)) keep no
// entry selected; a click on an approach asks for the approach types in the runway labels.
#include <QObject>

#include <functional>

class QListWidget;

namespace orb {

class ControlTree;

class PanelListClicks : public QObject {
    Q_OBJECT
  public:
    // `approachClicked` runs after a click on an approach of List9(0), once the click is over
    // (it may show the aerodrome again, which refills the list).
    PanelListClicks(ControlTree& controls, std::function<void()> approachClicked,
                    QObject* parent = nullptr);

    // List7, List10 and List12: the entry clicked is unselected. Its row stays current, so that
    // the arrow and page keys go on from it through a long list.
    static void unselect(QListWidget* list);
    // List9(index): the entry clicked is unselected; an approach (index 0) runs `approachClicked`.
    void List9_Click(int index);

  private:
    ControlTree& controls_;
    std::function<void()> approachClicked_;
};

} // namespace orb
