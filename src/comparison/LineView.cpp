/*
 * Lays two texts side by side, row by row, and colours each line by looking it up in the other
 * side's whole text, not in the row facing it. The yellow marking is a second step that reads
 * those colours, so it must follow the layout. Scrolling is worked out apart from the cells, from
 * the last used row alone.
 */
#include "comparison/LineView.h"

#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

ViewCell cellFor(const std::vector<std::string>& lines, std::size_t i, std::string_view otherText,
                 int absentColour) {
    ViewCell cell;
    // The shorter side gets empty black cells, which keeps both columns the same length.
    if (i >= lines.size()) {
        return cell;
    }
    cell.text = std::string(trim(lines[i]));
    if (!lines[i].empty() && otherText.find(lines[i]) == std::string_view::npos) {
        cell.foreColour = absentColour;
    }
    return cell;
}

} // namespace

LineViewRows layOutLines(std::string_view side0, std::string_view side1) {
    const auto a = Split(side0, "\r\n");
    const auto b = Split(side1, "\r\n");
    LineViewRows rows;
    const std::size_t count = std::max<std::size_t>({a.size(), b.size(), 1});
    for (std::size_t i = 0; i < count; ++i) {
        rows.left.push_back(cellFor(a, i, side1, kViewRed));
        rows.right.push_back(cellFor(b, i, side0, kViewBlue));
        const std::string row = std::to_string(i + 1);
        // Overwritten at each row that shows text, so the last such row remains.
        if (!rows.left.back().text.empty()) {
            rows.leftCount = "(" + row + ")";
        }
        if (!rows.right.back().text.empty()) {
            rows.rightCount = "(" + row + ")";
        }
        if (!rows.left.back().text.empty() || !rows.right.back().text.empty()) {
            rows.lastRow = static_cast<int>(i);
        }
    }
    return rows;
}

void markApproachKinds(LineViewRows& rows) {
    for (auto* column : {&rows.left, &rows.right}) {
        for (ViewCell& cell : *column) {
            const bool absent = cell.foreColour != kViewBlack;
            if (absent && !cell.text.empty() && (cell.text[0] == 'R' || cell.text[0] == 'P' || cell.text[0] == 'H')) {
                cell.backColour = kViewYellow;
            }
        }
    }
}

void LineViewScroll::reset(int lastRow) {
    top_ = kHomeTop;
    lastRowTop_ = kFirstRowTop + kRowStep * lastRow;
    upEnabled_ = lastRow > 13;
    hintShown_ = upEnabled_;
    downEnabled_ = false;
}

void LineViewScroll::scrollUp() {
    // Row 13 stands at 45 + 735 + 2600 = 3380 at home, within the limit. With row 14 last, the sum
    // is 3580, and one step brings it to 3380; the next press moves nothing and turns the button
    // off.
    if (top_ + lastRowTop_ > 3400) {
        top_ -= kRowStep;
        downEnabled_ = true;
    } else {
        upEnabled_ = false;
    }
}

void LineViewScroll::scrollDown() {
    // Steps of 200 from 45 give -155, -355 and so on, so the way back ends exactly at 45.
    if (top_ < 0) {
        top_ += kRowStep;
    } else {
        downEnabled_ = false;
    }
    upEnabled_ = true;
}

} // namespace orb
