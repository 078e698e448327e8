#pragma once
// The cycle set beside the cycle in use wherever the program compares "the other cycle" with it
// (the pavement window's "Comparer") or switches to it ("Voir <cycle>" once a cycle was chosen in
// the cycle list): the cycle after it when that cycle's aerodrome file is in the data folder, else
// the cycle before it. Taken from the cycle in use itself, whichever way it was chosen (the
// calendar, the switch, the cycle list, "Force NEXT"), so that a cycle is never set beside itself.
#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

// The cycle next to `cycle` that has an aerodrome file ("APT<cycle>.txt", any case): the one after
// it, else the one before it; empty when neither has one or `cycle` is no cycle code. Never
// `cycle` itself.
std::string cycleBeside(const std::filesystem::path& dataFolder, std::string_view cycle);

// The two sides of a comparison of `current` with the cycle beside it.
struct ComparedCycles {
    std::string current; // the cycle in use, as asked
    std::string a;       // `current` when its aerodrome file is there, else empty
    std::string b;       // cycleBeside(current) when side a is there, else empty
    bool compared() const { return !a.empty() && !b.empty(); }
};
ComparedCycles compareWithCycleBeside(const std::filesystem::path& dataFolder, std::string_view current);

// What the comparison's sentence says: "Orbelins modifiés entre le cycle <a> et le cycle <b>."
// when both sides are there; "Aucun autre cycle à comparer au cycle <a>." when no other cycle has a
// file; "Fichier APT<cycle>.txt absent : aucune comparaison." when the cycle in use has none.
std::string comparedCyclesSentence(const ComparedCycles& cycles);

// What the comparison says when the aerodrome file of `cycle` is there but gives no aerodrome
// (empty, a header alone, a file read as nothing): "Fichier APT<cycle>.txt vide ou illisible :
// aucune comparaison.".
std::string unreadableCycleSentence(std::string_view cycle);

} // namespace orb
