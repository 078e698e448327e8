#pragma once
// The two built-in runway-length tables ("Algo 2016" and "Algo 2019"): for 19 altitude bands,
// the landing length in metres each of 14 aircraft types needs, and their CSV export text.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace orb {

enum class LengthTable { Algo2016, Algo2019 };

inline constexpr std::size_t kLengthTypeCount = 14;
inline constexpr std::size_t kLengthRowCount = 19;

// The types in cell order, as the tables and the exports name them.
inline constexpr std::array<const char*, kLengthTypeCount> kLengthTypeNames = {
    "A318", "A319", "A320", "A321", "A330", "A340", "B744", "B74F", "B772", "B773", "B77F", "A380", "B787", "A350"};

// Cell indexes of the types the other parts of the program name.
namespace lengthtype {
inline constexpr std::size_t A318 = 0, A319 = 1, A320 = 2, A321 = 3, A330 = 4, A340 = 5, B744 = 6, B74F = 7,
                             B772 = 8, B773 = 9, B77F = 10, A380 = 11, B787 = 12, A350 = 13;
}

// Required lengths in metres, in cell order; 0 where the table holds no figure.
using RequiredLengths = std::array<int, kLengthTypeCount>;

// The row (0-based) of a lookup altitude in feet: row 0 below 500 ft (negative values included),
// row 1 from 500 to 1000 ft, then row k for 500k < x <= 500(k+1), up to row 18 at 9500 ft. A
// value on a band boundary falls in the lower band; decimals count. Above 9500 ft (and NaN): none.
std::optional<std::size_t> lengthTableRow(double lookupAltitudeFt);

// The row of `table` at a lookup altitude; all zeros (no figure) outside every band.
RequiredLengths requiredLengths(LengthTable table, double lookupAltitudeFt);

// "Algo 2016" or "Algo 2019".
std::string lengthTableName(LengthTable table);

// TableLDA.CSV: the table's name, the header, one line per row labelled by its lower altitude
// (0, 500 ... 9000) with the cells as four digits or four blanks, every line ended by CR LF, and
// one more CR LF at the end.
std::string tableLdaCsv(LengthTable table);

} // namespace orb
