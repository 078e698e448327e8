#pragma once
// The splash window "spla", shown while a cycle loads: the program and data versions, a progress
// bar, the company-documentation mark, and a link to the maker's site on every click.
#include "welcome/MakerLinks.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <string_view>

namespace orb {

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // `openPage` opens the maker's home page on a click; empty means the desktop's browser.
    explicit SplashWindow(PageOpener openPage = {}, QWidget* parent = nullptr);

    // Label3: "Orbelins V." and the program's major.minor version, a line break, "Cycle: " and
    // the data version of the cycle file (empty when its first line names none).
    void showVersion(std::string_view programVersion, std::string_view dataVersion);
    // Label1, the progress bar: shown, `widthTwips` wide (at least one pixel).
    void setProgressTwips(double widthTwips);
    // Label29 "Manex C" and its frame Shape1: the lists come from the company documentation.
    void setManexVisible(bool visible);
    // Image2: the company network answered.
    void setCompanyNetwork(bool reachable);

    // The big picture Image1, also shown by the abbreviations window.
    static QPixmap picture();

    // Form_Click, Image1_Click, Label2_Click and Label3_Click: the maker's home page.
    void openHomePage();

    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label29() const { return Label29_; }
    QLabel* Image1() const { return Image1_; }
    QLabel* Image2() const { return Image2_; }
    QLabel* Image3() const { return Image3_; }
    QFrame* Shape1() const { return Shape1_; }
    QFrame* Shape2() const { return Shape2_; }

  private:
    PageOpener openPage_;
    QLabel* Image1_ = nullptr;
    QLabel* Image2_ = nullptr;
    QLabel* Image3_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label29_ = nullptr;
    QFrame* Shape1_ = nullptr;
    QFrame* Shape2_ = nullptr;
};

} // namespace orb
