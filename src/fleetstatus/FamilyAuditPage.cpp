/*
 * Builds the HTML page listing a family's aerodromes whose FMS coding falls short of their status.
 * familyAuditPage writes the head and titles, then calls list twice, for status 3 and status 2
 * aerodromes, and ends with the FMS part it is given. Both lists leave out levels that
 * codingLevelComplete accepts and explain the others through kExplanations.
 */
#include "fleetstatus/FamilyAuditPage.h"

#include "aerodromes/AerodromeLookups.h"
#include "common/HtmlText.h"

#include <array>
#include <utility>

namespace orb {
namespace {

// Looked up by exact name, case included. A level missing from the table is shown under its own
// name.
constexpr std::array<std::pair<const char*, const char*>, 11> kExplanations = {{
    {"Complet", "Toutes procédures."},
    {"Desti+AR", "Toutes procédures."},
    {"Runway", "Pistes et fréquences ILS."},
    {"Diverting", "Diverting: Toutes procédures sauf les SIDs."},
    {"FirstDeg", "Toutes procédures."},
    {"LastDeg", "LastDeg: Toutes procédures ILS, + la meilleure NPA par QFU. No Sid no Star."},
    {"Simu", "Toutes procédures."},
    {"TecDiv1", "TecDiv1: 1 ILS par QFU + la meilleure NPA par QFU. No Sid no Star."},
    {"TecDiv2", "TecDiv2: Meilleure NPA /QFU. No Sid no Star no Vias."},
    {"TecDiv3", "TecDiv3: Pistes only."},
    {"RIEN", "Rien: Terrain inconnu du FMS."},
}};

// Keeps the rows of one class whose coding is incomplete, in the order of the findings. Without a
// name function the name is left blank; with no row kept, "Aucun." replaces the list, so an empty
// <ul> is not written.
std::string list(const FamilyFindings& findings, SurnotationClass kind,
                 const std::function<std::string(const std::string&)>& nameOf) {
    std::string items;
    for (const SurnotationRow& row : findings.rows) {
        if (row.kind != kind || codingLevelComplete(row.level)) {
            continue;
        }
        const std::string name = nameOf ? pageAerodromeName(nameOf(row.icao)) : std::string();
        items += "<li>" + escapeHtml(row.icao) + " " + escapeHtml(name) + " <i>(" +
                 escapeHtml(codingLevelExplanation(row.level)) + ")</i></li>\r\n";
    }
    return items.empty() ? "<p>Aucun.</p>\r\n" : "<ul>\r\n" + items + "</ul>\r\n";
}

} // namespace

std::string codingLevelExplanation(std::string_view level) {
    for (const auto& [name, explanation] : kExplanations) {
        if (level == name) {
            return explanation;
        }
    }
    return std::string(level);
}

// Decides which aerodromes stay off the page. "Runway", "Diverting", "LastDeg", the "TecDiv"
// levels, "RIEN" and unknown names all count as incomplete, so their rows are listed.
bool codingLevelComplete(std::string_view level) {
    return level == "Complet" || level == "Desti+AR" || level == "FirstDeg" || level == "Simu";
}

std::string pageAerodromeName(std::string_view name) { return nameBeforeLastSeparator(name); }

// "A320" gives "CommA320.html"; the name is used as it stands.
std::string familyPageFileName(std::string_view pageName) { return "Comm" + std::string(pageName) + ".html"; }

std::string familyAuditPage(std::string_view cycle, const FamilyFindings& findings,
                            const std::function<std::string(const std::string& icao)>& nameOf,
                            std::string_view fmsPart) {
    // Escaped once here, because the title goes into both the head and the heading.
    const std::string title = "Divergences entre SCA et contenu FMS au cycle: " + escapeHtml(cycle);
    // Findings without a family still give a page, with an empty label between the dashes.
    const std::string label = findings.family ? escapeHtml(findings.family->label) : std::string();
    std::string page = "<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>" + title +
                       "</title>\r\n</head>\r\n<body style=\"font-family: Arial, Helvetica, sans-serif\">\r\n";
    page += "<h1 style=\"text-align: center; color: #0066CC\">" + title + "</h1>\r\n";
    page += "<h2 style=\"color: #0066CC\">---- " + label + " ----</h2>\r\n";
    page += "<p><b>Liste des terrains en statut 3 qui ne sont ni retenus en RCF, ni Destination, ni retenus en "
            "dégagement :<br>\r\n(Qui sont donc dégradés par rapport à la définition du SCA)</b></p>\r\n";
    page += list(findings, SurnotationClass::Infra3NoDestNoDeg, nameOf);
    page += "<p><b>Liste des terrains en statut 2 qui ne sont pas utilisés en dégagement à destination ni en "
            "ERA:<br>\r\n(Qui sont donc dégradés par rapport à la définition du SCA)</b></p>\r\n";
    page += list(findings, SurnotationClass::Infra2NoDeg, nameOf);
    // The lists above then hold only what was found before the stop, and this line tells the
    // reader so.
    if (findings.stopped) {
        page += "<p>Interrompu.</p>\r\n";
    }
    // Inserted without escaping, unlike the other texts: the caller must pass finished HTML that
    // fits inside the body.
    page += std::string(fmsPart);
    page += "</body>\r\n</html>\r\n";
    return page;
}

} // namespace orb
