#pragma once
// The fifteen fields in which two cycles' records of one aerodrome are compared, cut from a
// normalised record line by line: the first line gives the identification fields, every later
// line belongs to the field its tag opens ("RW" runways, "[ils " ILS, "co", "ap", "si", "st",
// "msa"), so a tag's letters inside another field's text (a surface, a name) move nothing.
#include <array>
#include <string>
#include <string_view>

namespace orb {

enum RecordField : int {
    FieldIata = 0,
    FieldName,
    FieldVariation,
    FieldElevation,
    FieldType,
    FieldLongestRunway,
    FieldPosition,
    FieldRunways,
    FieldIls,
    FieldFrequencies,
    FieldApproaches,
    FieldSids,
    FieldStars,
    FieldMsa,
    FieldRunwayCount,
};
inline constexpr int kRecordFieldCount = 15;

// The caption of each field, as the window shows it.
std::string_view recordFieldCaption(int field);

// The fields of one record. Fields 0 to 5 are the texts of the first line between its tags
// ("ia", "no", "@", "al", "ho", "lr", "na", "po"); field 6 is the position after "po", the 19
// characters of its two fields when it reads (readArincPosition), else its whole text as the
// record gives it (empty too); fields 7 to 13 hold their lines without the tag,
// each followed by CR LF (a line of no known kind continues the field before it); field 14 is
// the number of runway lines, "-1" when there is none. A missing tag leaves its field empty.
using RecordFields = std::array<std::string, kRecordFieldCount>;
RecordFields cutRecordFields(std::string_view normalisedRecord);

} // namespace orb
