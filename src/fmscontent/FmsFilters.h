#pragma once
// The decoder's filter files, one per data set: the aerodromes of the data set's categories in
// window order, one per line, and the two reference lists of the FMS content window ("Manex": the
// main aerodrome list; "Hors Manex": the file's codes that list lacks).
#include "fmscontent/FmsLists.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct FilterDataSet {
    const char* caption;    // the button's caption, also the file's name before "_<cycle>.Fil"
    const char* categories; // the category keys it takes, separated by blanks
};
inline constexpr std::array<FilterDataSet, 8> kFilterDataSets = {{
    {"DATABASE_777", "772-Des 772-De1 772-De4 772-TecDiv1 772-DestiRCF"},
    {"DATABASE_320", "320-All"},
    {"DATABASE_380", "380-All"},
    {"DATABASE_340", "340-All 340-DIV"},
    {"Verif_QWFs", "772-Des 772-De1 772-De4 772-SpeNeed1 772-DestiRCF"},
    {"DATABASE_787", "787-Desti"},
    {"DATABASE_KIV", "KIVO"},
    {"DATABASE_350", "350-Desti"},
}};

// Settings key of the decoder's folder, and its default below the data folder.
inline constexpr const char* kFilterFolderSection = "data";
inline constexpr const char* kFilterFolderKey = "DossierFiltres";
inline constexpr const char* kDefaultFilterFolder = "DravikDecodeur";

// Whether the data set takes a category: its key is one of the set's keys (exact, case included;
// "340-Div" is not "340-DIV").
bool filterTakes(const FilterDataSet& set, std::string_view key);

// The filter text: every code of every taken category in window order, each followed by CR LF,
// then one more CR LF. A code under two taken categories is written twice.
std::string filterFileText(const std::vector<FmsCategory>& categories, const FilterDataSet& set);

// "<caption>_<cycle>.Fil"; nullopt unless the cycle is four digits.
std::optional<std::string> filterFileName(const FilterDataSet& set, std::string_view cycle);

// Whether a file name is a filter file ("*.fil", any case).
bool isFilterFileName(std::string_view fileName);

// The codes of `fileCodes` that `mainList` lacks, in order, empty entries skipped.
std::vector<std::string> codesOutside(const std::vector<std::string>& fileCodes,
                                      const std::vector<std::string>& mainList);

} // namespace orb
