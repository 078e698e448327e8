#pragma once
// The two-column line view of a difference report: one row per line of either text, a line that
// the other side's text lacks coloured (red on the left, blue on the right), and the scrolling of
// the tall panel that holds the rows.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr int kViewBlack = 0;
inline constexpr int kViewRed = 255;         // &HFF
inline constexpr int kViewBlue = 16711680;   // &HFF0000
inline constexpr int kViewWhite = 16777215;  // &HFFFFFF
inline constexpr int kViewYellow = 65535;    // &HFFFF

struct ViewCell {
    std::string text;         // the line without blanks at either end
    int foreColour = kViewBlack;
    int backColour = kViewWhite;
};

struct LineViewRows {
    std::vector<ViewCell> left;  // side 0, one per row
    std::vector<ViewCell> right; // side 1
    int lastRow = 0;             // the last row that shows something (0 when none does)
    std::string leftCount;       // "(n)", n the row (from 1) of the left column's last line; empty when none
    std::string rightCount;
};

// Lays out two texts (lines split at CR LF). A line is coloured when it is not empty and the other
// side's whole text does not hold it (case-sensitive, blanks included). Every line is kept.
LineViewRows layOutLines(std::string_view side0, std::string_view side1);

// Marks in yellow the approach lines that the other side lacks and whose identifier is of the
// R, P or H kind.
void markApproachKinds(LineViewRows& rows);

// Where the panel stands and which scroll buttons work, in twips: the panel's home Top is 45,
// row i stands at 735 + 200 i within it, and the rows up to 13 fit in view at home.
class LineViewScroll {
public:
    static constexpr int kHomeTop = 45;
    static constexpr int kFirstRowTop = 735;
    static constexpr int kRowStep = 200;

    // A new layout: back home, the down button off, the up button (and the "Faire défiler" hint)
    // on when more than 14 rows are in use.
    void reset(int lastRow);
    // Command13(0): brings later lines into view while the last row stands below row 13's place.
    void scrollUp();
    // Command13(1): back towards home.
    void scrollDown();

    int top() const { return top_; }
    bool upEnabled() const { return upEnabled_; }
    bool downEnabled() const { return downEnabled_; }
    bool hintShown() const { return hintShown_; }

private:
    int top_ = kHomeTop;
    int lastRowTop_ = kFirstRowTop;
    bool upEnabled_ = false;
    bool downEnabled_ = false;
    bool hintShown_ = false;
};

} // namespace orb
