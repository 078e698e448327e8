#pragma once
// The credits of the information panel: the version label, the credit line with its two hidden
// pictures, and the links to the maker's contact page and web site.
#include "welcome/HiddenPictures.h"
#include "welcome/MakerLinks.h"

#include <QLabel>
#include <QMap>
#include <QWidget>

#include <string>

namespace orb {

// Label19 "Orbelins V <version>", Label16(0) the credit line, Label16(1) "Contacter l'auteur",
// Label16(2) "Site Internet", and the hidden pictures ImLumo(0..1), which lie at the widget's
// right end over whatever is there.
class InfoCreditsWidget : public QWidget {
    Q_OBJECT
  public:
    // `version` is the full program version ("2.4.17"); `openPage` opens an address (empty: the
    // desktop's browser).
    explicit InfoCreditsWidget(std::string version, PageOpener openPage = {}, QWidget* parent = nullptr);

    // A mouse move over Label16(index), x and y in twips from the label's top left corner: inside
    // the credit line's reveal zone it shows the next hidden picture and asks for the hover timer.
    void Label16_MouseMove(int index, int xTwips, int yTwips);
    // The contact page for index 1, the home page for the others.
    void Label16_Click(int index);
    // Hides both hidden pictures (the end of a hover-timer run).
    void hideHiddenPictures();

    QLabel* Label16(int i) const { return links_.value(i); }
    QLabel* ImLumo(int i) const { return pictures_.value(i); }
    QLabel* Label19() const { return Label19_; }

  signals:
    // A picture was revealed: start the hover timer (Timer1), which hides it again.
    void hoverTimerRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::string version_;
    PageOpener openPage_;
    QLabel* Label19_ = nullptr;
    QMap<int, QLabel*> links_;
    QMap<int, QLabel*> pictures_;
    HiddenPictureAlternation alternation_;
};

} // namespace orb
