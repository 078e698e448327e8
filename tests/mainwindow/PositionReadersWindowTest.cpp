// Every place that exports or shows anything computed from an aerodrome's position reads it by
// one rule (readArincPosition): a record of 19 characters, of 26 with text between its latitude
// and longitude fields, or of 19 followed by a blank or a tab, is placed where its fields say; one
// of 26 whose longitude field is followed by a tail, one of 11, one of 9 and an empty one are
// refused, and named, by every place alike: nothing is written, shown or kept at a place for them,
// not even the place of the aerodrome shown before. The places are held to the code: every file of
// src/ that calls the rule is a row of the table, or is named below as a reader that neither
// exports nor shows a place, with the reason, so a reader added later fails here until it has its
// row.
#include "aerodromeinfo/ui/SunPanel.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "comparison/ui/ComparisonWindow.h"
#include "comparison/ui/DeltaView.h"
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/KmlListExports.h"
#include "kml/ui/KmlToolsPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/TimeZone.h"
#include "programme/ui/AlternateWindow.h"
#include "reports/ui/BriefingExport.h"
#include "support/KmlWindowData.h"
#include "support/ListClicks.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "worldmap/WorldMapLayout.h"
#include "worldmap/ui/WorldMapPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The eight records of the table, with two anchors the routes and searches start from (LFPG, BIKF).
//   LFPO  19 characters                     N48433500E002222300
//   EINN  26, text between the fields       N52420720 (SNN) W008552935
//   EIDW  26, a tail after the longitude    N53251668W006161225 DUBLIN
//   LFQA  11                                N48000000E0
//   LFQB  9                                 N48000000
//   LFQC  empty
//   LFPB  19 and a blank                    N48574100E002264100
//   LFPN  19 and a tab                      N48451000E002063000
const char* kCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
    "RW08L 4215X45ILSC3poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "liBIKFiaKEFcy2612noKEFLAVIK@14.0\xB0Wal171'hoCA00Ylr10020poN63590000W022360000\r\n"
    "RW01 3054X60poN63580000W022360000[010\xB0]sd0revtASPHALTpcn75/F/B/W/T\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liEINNiaSNNcy2612noSHANNON@6.0\xB0Wal46'hoCZ00Ylr10495poN52420720 (SNN) W008552935\r\n"
    "RW06 3199X45poN52414000W008560000[060\xB0]sd0revtASPHALTpcn75/F/A/W/T\r\n"
    "liEIDWiaDUBcy2612noDUBLIN@5.0\xB0Wal242'hoCZ00Ylr10203poN53251668W006161225 DUBLIN\r\n"
    "RW10 2637X45poN53253000W006170000[100\xB0]sd0revtASPHALTpcn75/F/A/W/T\r\n"
    "liLFQAcy2612noALPHA@1.0\xB0Wal1200'hoCA00Ylr9000poN48000000E0\r\n"
    "RW10 2800X45poN48000000E002000000[100\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n"
    "liLFQBcy2612noBRAVO@1.0\xB0Wal1200'hoCA00Ylr9000poN48000000\r\n"
    "RW10 2800X45poN48100000E002000000[100\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n"
    "liLFQCcy2612noCHARLIE@1.0\xB0Wal1200'hoCA00Ylr9000po\r\n"
    "RW10 2800X45poN48200000E002000000[100\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n"
    "liLFPBiaLBGcy2612noPARIS LE BOURGET@1.0\xB0Wal218'hoCA00Ylr9843poN48574100E002264100 \r\n"
    "RW07 3000X45poN48573000E002260000[070\xB0]sd0revtASPHALTpcn60/F/A/W/T\r\n"
    "liLFPNiaTNFcy2612noTOUSSUS LE NOBLE@1.0\xB0Wal538'hoCA00Ylr3609poN48451000E002063000\t\r\n"
    "RW07 1100X30poN48450000E002060000[070\xB0]sd0revtASPHALTpcn20/F/A/W/T\r\n";

// Every aerodrome has a status for every fleet, so that every fleet file and layer may hold it.
const char* kStatus2612 = "LFPG|CDG|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "BIKF|KEF|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "LFPO|ORY|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "EINN|SNN|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "EIDW|DUB|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "LFQA|---|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "LFQB|---|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "LFQC|---|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "LFPB|LBG|ST320-3|ST772-3|PPV3|CI150\r\n"
                          "LFPN|TNF|ST320-3|ST772-3|PPV3|CI150\r\n";

const std::vector<std::string> kCodes = {"LFPO", "EINN", "EIDW", "LFQA", "LFQB", "LFQC", "LFPB", "LFPN"};

struct GeoPoint2 {
    double latDeg = 0;
    double lonDeg = 0;
};

// Where the four records that read are placed, by hand: degrees + minutes / 60 + seconds / 3600.
//   LFPO N48°43'35.00" E002°22'23.00": 48.726389, 2.373056
//   EINN N52°42'07.20" W008°55'29.35": 52.702, -8.924819
//   LFPB N48°57'41.00" E002°26'41.00": 48.961389, 2.444722
//   LFPN N48°45'10.00" E002°06'30.00": 48.752778, 2.108333
const std::map<std::string, GeoPoint2> kPlaced = {
    {"LFPO", {48.0 + 43.0 / 60 + 35.0 / 3600, 2.0 + 22.0 / 60 + 23.0 / 3600}},
    {"EINN", {52.0 + 42.0 / 60 + 7.20 / 3600, -(8.0 + 55.0 / 60 + 29.35 / 3600)}},
    {"LFPB", {48.0 + 57.0 / 60 + 41.0 / 3600, 2.0 + 26.0 / 60 + 41.0 / 3600}},
    {"LFPN", {48.0 + 45.0 / 60 + 10.0 / 3600, 2.0 + 6.0 / 60 + 30.0 / 3600}},
};

// A point far from every record: what a driver gives when what it reads back puts a record at
// two places that disagree (a route from one place, its end placemark at another), or at a
// place that is not the record's (the sun times of another place).
constexpr GeoPoint2 kDisagreement{-89, 179};

// What one export or view made of one record: where it placed it, and what it said meanwhile.
struct Outcome {
    std::optional<GeoPoint2> at;
    QString said;
};
using Outcomes = std::map<std::string, Outcome>;

// The data folder of the table, its window started.
struct Bench {
    Bench() {
        tmp.write("APT2612.txt", kCycle2612);
        tmp.write("StatusPPV2612.txt", kStatus2612);
        test::writeKmlIcons(tmp);
        settings.save("data", "last", "LFPG");
        settings.save("Data", "Terrains8", "0"); // every aerodrome of the file in the list
        settings.save("data", "PageCarte", "https://maps.example.org/");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        loaded = window->Form_Load();
        controls = window->controls();
        window->resize(1600, 1000);
        window->show();
        startup = dialogs.messages.join(QLatin1Char('\n'));
        dialogs.messages.clear();
        window->kmlWriter().setOpener([](const fs::path&) { return true; });
        window->kmlTools()->setPageOpener([this](const QUrl& url) {
            pages << url;
            return true;
        });
        window->state().options.openWrittenKml = 0;
        window->sunPanel()->setFileOpener([this](const QString& path) { opened << path; });
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void clickMenu(int index) {
        QLabel* entry = controls->Btn(index);
        entry->show();
        click(entry);
    }
    std::string file(const std::string& name) const { return test::readFile(tmp.path() / name); }
    // The text of the one file of the data folder whose name starts with `prefix`.
    std::string fileStarting(const std::string& prefix) const {
        for (const auto& entry : fs::directory_iterator(tmp.path())) {
            if (entry.path().filename().string().starts_with(prefix)) {
                return test::readFile(entry.path());
            }
        }
        return {};
    }
    QString said() {
        const QString text = dialogs.messages.join(QLatin1Char('\n'));
        dialogs.messages.clear();
        return text;
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    bool loaded = false;
    QString startup; // what the start-up said
    QList<QUrl> pages;
    QStringList opened; // files handed to the desktop by the sun panel
};

// "lon,lat" as a KML coordinates element holds it, from `at`.
std::optional<GeoPoint2> coordinatesAt(const std::string& text, std::size_t at) {
    const std::size_t start = text.find("<coordinates>", at);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    std::size_t i = start + 13;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    const std::size_t comma = text.find(',', i);
    const std::size_t end = text.find_first_of(", \r\n<", comma + 1);
    if (comma == std::string::npos || end == std::string::npos) {
        return std::nullopt;
    }
    return GeoPoint2{parseDecimal(text.substr(comma + 1, end - comma - 1)),
                     parseDecimal(text.substr(i, comma - i))};
}

// The point placemarks of a KML text by the code their name starts with.
std::map<std::string, GeoPoint2> placemarks(const std::string& kml) {
    std::map<std::string, GeoPoint2> out;
    for (std::size_t at = kml.find("<Placemark>"); at != std::string::npos;
         at = kml.find("<Placemark>", at + 1)) {
        const std::size_t name = kml.find("<name>", at);
        const std::size_t next = kml.find("<Placemark>", at + 1);
        if (name == std::string::npos || (next != std::string::npos && name > next)) {
            continue;
        }
        const std::string code = kml.substr(name + 6, 4);
        const std::size_t point = kml.find("<Point>", at);
        if (point == std::string::npos || (next != std::string::npos && point > next)) {
            continue;
        }
        if (const auto p = coordinatesAt(kml, point)) {
            out.emplace(code, *p);
        }
    }
    return out;
}

// Each of the six records placed where the KML text puts it, or nowhere; `said` for all of them.
Outcomes fromKml(const std::string& kml, const QString& said) {
    const auto found = placemarks(kml);
    Outcomes out;
    for (const std::string& code : kCodes) {
        const auto it = found.find(code);
        out[code] = {it == found.end() ? std::nullopt : std::optional(it->second), said};
    }
    return out;
}

// The point reached from (lat, lon) along an initial true course over a distance, on the sphere
// where a minute of arc is a nautical mile.
GeoPoint2 reached(double latDeg, double lonDeg, double courseDeg, double distanceNm) {
    const double k = std::numbers::pi / 180;
    const double d = distanceNm / 60 * k;
    const double lat1 = latDeg * k;
    const double lat2 =
        std::asin(std::sin(lat1) * std::cos(d) + std::cos(lat1) * std::sin(d) * std::cos(courseDeg * k));
    const double lon2 = lonDeg * k + std::atan2(std::sin(courseDeg * k) * std::sin(d) * std::cos(lat1),
                                                std::cos(d) - std::sin(lat1) * std::sin(lat2));
    return {lat2 / k, lon2 / k};
}

// One action per record, the record shown first.
Outcomes eachShown(Bench& b, const std::function<std::optional<GeoPoint2>(Bench&, const std::string&)>& act) {
    Outcomes out;
    for (const std::string& code : kCodes) {
        b.window->showAerodrome(code);
        b.said();
        const auto at = act(b, code);
        out[code] = {at, b.said()};
    }
    return out;
}

// ------------------------------------------------------------------------------------------
// The exports, then the places that show

Outcomes pointFile(Bench& b) {
    return eachShown(b, [](Bench& b, const std::string& code) -> std::optional<GeoPoint2> {
        b.click(b.controls->Image5(6)); // "Google Earth"
        const fs::path file = b.tmp.path() / (code + ".kml");
        if (!fs::exists(file)) {
            return std::nullopt;
        }
        const auto at = coordinatesAt(test::readFile(file), 0);
        fs::remove(file);
        return at;
    });
}

Outcomes onlineMap(Bench& b) {
    return eachShown(b, [](Bench& b, const std::string&) -> std::optional<GeoPoint2> {
        b.click(b.controls->Image5(7)); // "Google Map"
        if (b.pages.isEmpty()) {
            return std::nullopt;
        }
        const QStringList ll = QUrlQuery(b.pages.takeLast()).queryItemValue(QStringLiteral("ll")).split(',');
        return ll.size() == 2 ? std::optional(GeoPoint2{ll[0].toDouble(), ll[1].toDouble()}) : std::nullopt;
    });
}

std::string sixCodes() {
    std::string text;
    for (const std::string& code : kCodes) {
        text += code + "\n";
    }
    return text;
}

Outcomes typedList(Bench& b) {
    b.controls->Text7()->setPlainText(QString::fromStdString(sixCodes()));
    b.controls->control<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("Six"));
    b.click(b.controls->Btn(19));
    const QString said = b.said();
    return fromKml(b.file("Six.kml"), said);
}

Outcomes binder(Bench& b) {
    b.controls->control<QPlainTextEdit>(QStringLiteral("ARETIRER"))->clear(); // no code left out
    const auto inputs = b.window->kmlLists()->binderMapInputs(b.window->jobSnapshot());
    b.window->kmlLists()->ExpClasseurKML("Classeur", sixCodes(), inputs, false);
    const QString said = b.said();
    return fromKml(b.file("Classeur.kml"), said);
}

Outcomes runwayLayer(Bench& b) {
    b.window->Btn_Click(17); // "Maps.Me"
    b.controls->Option4(0)->click();
    b.controls->Option3(11)->click(); // "Longueur de piste": every aerodrome of the list
    b.click(b.controls->element("Image11", 0));
    const QString said = b.said();
    return fromKml(b.fileStarting("Plus_longue_piste_2612"), said);
}

// The fleet files carry the position twice: the placemark's point and its balloon's text, which
// must say the same place (by hand, in degrees and tenths of minutes).
Outcomes fleetFile(Bench& b) {
    b.window->Btn_Click(17);
    b.controls->Option4(0)->click();
    b.click(b.controls->Label2(31)); // "Manex (Cat C)"
    const QString said = b.said();
    const std::string kml = b.fileStarting("MANEX2612");
    Outcomes out = fromKml(kml, said);
    const std::map<std::string, std::string> balloon = {{"LFPO", "N48 43.6 E002 22.4"},
                                                        {"EINN", "N52 42.1 W008 55.5"},
                                                        {"LFPB", "N48 57.7 E002 26.7"},
                                                        {"LFPN", "N48 45.2 E002 06.5"}};
    for (const auto& [code, text] : balloon) {
        const std::size_t at = kml.find("<name>" + code);
        const std::size_t next = kml.find("<Placemark>", at);
        const std::size_t shown = kml.find("<center><b>" + text + "</b>", at);
        if (out[code].at && (shown == std::string::npos || shown > next)) {
            out[code].at = kDisagreement;
        }
    }
    return out;
}

Outcomes cycleFile(Bench& b) {
    b.controls->OP(14)->click(); // the cycle KML of the list tools
    const QString said = b.said();
    return fromKml(b.file("Orbelin_Data_2612.kml"), said);
}

// The corridor LFPG -> BIKF, 500 Nm wide, passes by LFPO, Shannon and Dublin; a record is placed
// when the corridor lists it, where its placemark stands. A corridor to each record names the
// record that cannot be an end.
Outcomes corridor(Bench& b) {
    b.clickMenu(20);                                                             // "Couloir"
    b.controls->control<QCheckBox>(QStringLiteral("Check19"))->setChecked(true); // the KML file
    const auto run = [&b](const char* to) {
        b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
        b.controls->Text4(1)->setText(QString::fromLatin1(to));
        auto* width = b.controls->control<QLineEdit>(QStringLiteral("TCouloir"));
        width->clear();
        QTest::keyClicks(width, QStringLiteral("500"));
        b.clickMenu(21); // "Calcul"
    };
    run("BIKF");
    b.said();
    const std::string kml = b.file("LFPG_BIKF_500Nm.kml");
    auto* listed = b.controls->control<QListWidget>(QStringLiteral("List24(0)"));
    std::set<std::string> codes;
    for (int i = 0; listed && i < listed->count(); ++i) {
        codes.insert(std::string(trim(listed->item(i)->text().toStdString())));
    }
    Outcomes out = fromKml(kml, {});
    for (const std::string& code : kCodes) {
        if (!codes.count(code)) {
            out[code].at.reset();
        }
        run(code.c_str());
        out[code].said = b.said();
    }
    return out;
}

// "Tableau QMT" on the typed list of one record, over the four nodes around it: the record is
// placed where the distance and course the table gives from a node lead.
Outcomes nearestGrid(Bench& b) {
    Outcomes out;
    for (const std::string& code : kCodes) {
        const bool irish = code.starts_with("EI");
        b.controls->Text7()->setPlainText(QString::fromStdString(code));
        for (const char* answer :
             {"17", irish ? "53" : "49", irish ? "52" : "48", irish ? "-8" : "3", irish ? "-9" : "2", "1"}) {
            b.dialogs.inputAnswers.push_back(QString::fromLatin1(answer));
        }
        b.dialogs.answers = {false}; // no KML file
        b.controls->OP(13)->click();
        const std::string table = b.file("TableauQMT.csv");
        Outcome& outcome = out[code];
        outcome.said = b.said();
        for (const std::string& line : Split(table, "\r\n")) {
            const auto f = Split(line, ";");
            if (f.size() == 5 && trim(f[2]) == code) {
                const GeoPoint2 at = reached(Val(f[1]), Val(f[0]), Val(f[4]), Val(f[3]));
                if (outcome.at && (std::abs(outcome.at->latDeg - at.latDeg) > 0.05 ||
                                   std::abs(outcome.at->lonDeg - at.lonDeg) > 0.05)) {
                    outcome.at = kDisagreement;
                    break;
                }
                outcome.at = at;
            }
        }
    }
    return out;
}

Outcomes etopsCircles(Bench& b) {
    b.controls->Text7()->setPlainText(QString::fromStdString(sixCodes()));
    b.controls->control<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("Cercles6"));
    b.dialogs.inputAnswer = QStringLiteral("420");
    b.click(b.controls->Btn(41)); // "Cercles ETOPS"
    const QString said = b.said();
    return fromKml(b.fileStarting("Cercles6"), said);
}

// "Orthodromie" from each record to LFPG, with the end placemarks: the route starts where the
// record's placemark stands.
Outcomes greatCircle(Bench& b) {
    b.controls->control<QCheckBox>(QStringLiteral("Check5"))->setChecked(true);
    b.controls->control<QCheckBox>(QStringLiteral("Check6"))->setChecked(true);
    Outcomes out;
    for (const std::string& code : kCodes) {
        b.controls->Text4(0)->setText(QString::fromStdString(code));
        b.controls->Text4(1)->setText(QStringLiteral("LFPG"));
        b.click(b.controls->Btn(14));
        Outcome& outcome = out[code];
        outcome.said = b.said();
        const fs::path route = b.tmp.path() / ("Ortho_" + code + "-LFPG.kml");
        const fs::path end = b.tmp.path() / (code + ".kml");
        const auto from = fs::exists(route) ? coordinatesAt(test::readFile(route), 0) : std::nullopt;
        const auto placemark = fs::exists(end) ? coordinatesAt(test::readFile(end), 0) : std::nullopt;
        if (from.has_value() != placemark.has_value() ||
            (from && (std::abs(from->latDeg - placemark->latDeg) > 1e-9 ||
                      std::abs(from->lonDeg - placemark->lonDeg) > 1e-9))) {
            outcome.at = kDisagreement;
        } else {
            outcome.at = from;
        }
    }
    return out;
}

// "Proximité" around each record: the reference boxes show where it stands (to the minute), and
// the record is the first result, 0 Nm away.
Outcomes radiusCentre(Bench& b) {
    return eachShown(b, [](Bench& b, const std::string& code) -> std::optional<GeoPoint2> {
        b.controls->control<QListWidget>(QStringLiteral("List20"))->clear();
        b.clickMenu(0);
        auto* results = b.controls->control<QListWidget>(QStringLiteral("List20"));
        if (results->count() == 0 || results->item(0)->text() != QString::fromStdString(code + " 0 Nm")) {
            return std::nullopt;
        }
        const auto box = [&b](int i) {
            return b.controls->control<QLineEdit>(QStringLiteral("Text9(%1)").arg(i))->text().toDouble();
        };
        const double lat = box(0) + box(1) / 60;
        const double lon = box(2) + box(3) / 60;
        return GeoPoint2{b.controls->Option1(0)->isChecked() ? lat : -lat,
                         b.controls->Option1(3)->isChecked() ? lon : -lon};
    });
}

// "Proximité" around LFPG over 2000 Nm: a record is placed where the distance its row gives and
// the true course its click shows lead from LFPG (by hand: N49°00'59" E002°33'28").
Outcomes radiusResults(Bench& b) {
    b.window->showAerodrome("LFPG");
    b.clickMenu(0);
    const QString said = b.said();
    auto* results = b.controls->control<QListWidget>(QStringLiteral("List20"));
    Outcomes out;
    for (const std::string& code : kCodes) {
        out[code] = {std::nullopt, said};
    }
    const int rows = results->count();
    for (int row = 0; row < rows; ++row) {
        const QStringList words = results->item(row)->text().split(' ');
        const std::string code = words.value(0).toStdString();
        if (!out.count(code)) {
            continue;
        }
        QListWidgetItem* item = results->item(row);
        results->scrollToItem(item);
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(item).center());
        const QString course = b.controls->control<QLabel>(QStringLiteral("Label28"))->text();
        const double courseDeg = Val(course.mid(course.indexOf(':') + 1).toStdString());
        out[code].at = reached(49 + 0.0 / 60 + 59.0 / 3600, 2 + 33.0 / 60 + 28.0 / 3600, courseDeg,
                               words.value(1).toDouble());
        b.window->showAerodrome("LFPG");
    }
    return out;
}

// The yellow marker of the small world map: Left = W (lon + 180) / 360 - 50, Top = H - H (lat +
// 90) / 180, in twips; at rest, off the map, for a record it does not place.
Outcomes worldMap(Bench& b) {
    return eachShown(b, [](Bench& b, const std::string&) -> std::optional<GeoPoint2> {
        const PointTw marker = b.window->worldMap()->overlay().aerodromeMarker;
        if (marker.x == kAerodromeMarkerRest.x && marker.y == kAerodromeMarkerRest.y) {
            return std::nullopt;
        }
        const double w = kMapPictureTw.width;
        const double h = kMapPictureTw.height;
        return GeoPoint2{(h - marker.y) * 180 / h - 90, (marker.x + 50) * 360 / w - 180};
    });
}

// What is shown of the sun. Sunrise and sunset on 13 December (the window's date), by hand from
// the sun formula the program uses (simplified solar position, no year), for the places above;
// the same hand computation gives Orly 07:38 and 16:22 on 15 January at 48.72° N 2.35° E as the
// formula's own example does.
const std::map<std::string, std::pair<QString, QString>> kSunriseSunsetDec13 = {
    {"LFPO", {"07:35", "15:54"}},
    {"EINN", {"08:39", "16:20"}},
    {"LFPB", {"07:36", "15:53"}},
    {"LFPN", {"07:36", "15:55"}},
};

// Where sunrise and sunset times place a record: at its own place when they are its times; at
// kDisagreement when they are another place's (0°N 0°E gives 05:51 and 17:58).
GeoPoint2 placeOfSunTimes(const std::string& code, const QString& sunrise, const QString& sunset) {
    const auto own = kSunriseSunsetDec13.find(code);
    if (own != kSunriseSunsetDec13.end() && own->second == std::pair{sunrise, sunset}) {
        return kPlaced.at(code);
    }
    return kDisagreement;
}

// The sun panel a click on the local time opens: today's times in RES(0). Each record is a
// destination of the programme, whose report the panel shows first: a click that places no sun
// leaves that report as it was (RES(0), RES(1), the panel Fraregrou(23) and its "Programme" label
// Frame24(1)).
Outcomes sunPanel(Bench& b) {
    std::string programme = "Destination;01/12/2026x31/03/2027;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types "
                            "avion;;;;;;;;;;;;;;\r\n";
    for (const std::string& code : kCodes) {
        programme += code + ";ORY;LFPG;;;;;;;;;;;;4;32A;;;;;;;05JAN27;\r\n";
    }
    b.tmp.write("Programme2612.csv", programme);
    b.controls->Check9(0)->setChecked(true);
    return eachShown(b, [](Bench& b, const std::string& code) -> std::optional<GeoPoint2> {
        const auto panelState = [&b] {
            return QStringList{b.controls->RES(0)->toPlainText(), b.controls->RES(1)->toPlainText(),
                               b.controls->Fraregrou(23)->isVisible() ? "shown" : "hidden",
                               b.controls->Frame24(1)->isVisible() ? "shown" : "hidden"};
        };
        const QStringList report = panelState();
        if (!report[0].contains(QStringLiteral("Destinations")) || report[2] != "shown") {
            return kDisagreement; // the programme report is not shown: the row proves nothing
        }
        b.click(b.controls->control(QStringLiteral("HLoc")));
        const QString text = b.controls->RES(0)->toPlainText();
        if (!b.controls->Fraregrou(23)->isVisible() || !text.contains(QStringLiteral("Lever du soleil"))) {
            return panelState() == report ? std::nullopt : std::optional(kDisagreement);
        }
        static const QRegularExpression rise(QStringLiteral("Lever du soleil à (\\d\\d:\\d\\d)"));
        static const QRegularExpression set(QStringLiteral("Coucher du soleil à (\\d\\d:\\d\\d)"));
        return placeOfSunTimes(code, rise.match(text).captured(1), set.match(text).captured(1));
    });
}

// "Tableau complet" after the sun panel: the row of 13 December in HorairesSoleil.html, written
// and handed to the desktop. Its four cells: end of night, sunrise, sunset, start of night.
Outcomes yearlyTable(Bench& b) {
    const fs::path file = b.tmp.path() / "HorairesSoleil.html";
    return eachShown(b, [&file](Bench& b, const std::string& code) -> std::optional<GeoPoint2> {
        b.opened.clear();
        b.click(b.controls->control(QStringLiteral("HLoc")));
        b.clickMenu(50);
        if (!fs::exists(file)) {
            return b.opened.isEmpty() ? std::nullopt : std::optional(kDisagreement);
        }
        const std::string page = decodeWindows1252(test::readFile(file));
        fs::remove(file);
        if (b.opened.size() != 1) {
            return kDisagreement; // written and not opened, or opened twice
        }
        const std::size_t row = page.find("13 Décembre</td>");
        std::vector<std::string> cells;
        for (std::size_t at = page.find("<TD", row);
             row != std::string::npos && at != std::string::npos && cells.size() < 4;
             at = page.find("<TD", at + 1)) {
            const std::size_t from = page.find('>', at) + 1;
            cells.push_back(page.substr(from, page.find("</TD>", from) - from));
        }
        if (cells.size() < 4) {
            return kDisagreement;
        }
        return placeOfSunTimes(code, QString::fromStdString(cells[1]), QString::fromStdString(cells[2]));
    });
}

// The sun's altitude and azimuth (degrees, azimuth from north clockwise) seen from a place at a
// UTC instant, by the almanac's low-precision formulas (about 0.01°): not the program's own.
std::pair<double, double> sunSeenFrom(const GeoPoint2& place, UtcDateTime utc) {
    const double k = std::numbers::pi / 180;
    const double n = static_cast<double>(utc.time_since_epoch().count() - 946728000) / 86400; // from J2000.0
    const double meanLongitude = 280.460 + 0.9856474 * n;
    const double anomaly = (357.528 + 0.9856003 * n) * k;
    const double ecliptic = (meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * k;
    const double obliquity = (23.439 - 0.0000004 * n) * k;
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(ecliptic), std::cos(ecliptic));
    const double declination = std::asin(std::sin(obliquity) * std::sin(ecliptic));
    const double hourAngle = (280.46061837 + 360.98564736629 * n + place.lonDeg) * k - rightAscension;
    const double lat = place.latDeg * k;
    const double altitude = std::asin(std::sin(lat) * std::sin(declination) +
                                      std::cos(lat) * std::cos(declination) * std::cos(hourAngle));
    const double azimuth = std::atan2(-std::cos(declination) * std::sin(hourAngle),
                                      std::sin(declination) * std::cos(lat) -
                                          std::cos(declination) * std::sin(lat) * std::cos(hourAngle));
    return {altitude / k, std::fmod(azimuth / k + 360, 360)};
}

// The sun and moon icons' tooltip, "Soleil à 10.8° au 158°", and the small map's day or night
// picture: both the sun seen from the record's place at the window's instant (the almanac's
// example: 48.72° N 2.35° E on 20 March 2026 at 12:00 UTC, 41.23° at 180.6°, which the program
// shows as "Soleil à 41.2° au 181°"). A record not placed leaves the map at its resting picture.
Outcomes sunIcon(Bench& b) {
    const LocalDateTime now = kDec13.now();
    const UtcDateTime utc{now.time_since_epoch() - TimeZone::computer().utcOffsetAtLocal(now)};
    Outcomes out;
    for (const std::string& code : kCodes) {
        b.window->showAerodrome(code);
        b.said();
        const QString tip = b.controls->element<QLabel>(QStringLiteral("Image8"), 0)->toolTip();
        const QString moonTip = b.controls->element<QLabel>(QStringLiteral("Image8"), 1)->toolTip();
        const MapPicture picture = b.window->worldMap()->picture();
        Outcome& outcome = out[code];
        outcome.said = tip + QLatin1Char('\n') + b.said();
        static const QRegularExpression shown(QStringLiteral("^Soleil à (-?\\d+\\.\\d)° au (\\d{3})°$"));
        const QRegularExpressionMatch match = shown.match(tip);
        if (moonTip != tip) {
            outcome.at = kDisagreement;
        } else if (!match.hasMatch()) {
            outcome.at = picture == kMapPictureAtRest ? std::nullopt : std::optional(kDisagreement);
        } else if (const auto place = kPlaced.find(code); place == kPlaced.end()) {
            outcome.at = kDisagreement; // a sun for a record placed nowhere
        } else {
            const auto [altitude, azimuth] = sunSeenFrom(place->second, utc);
            const double azimuthOff =
                std::abs(std::fmod(match.captured(2).toDouble() - azimuth + 540, 360) - 180);
            const bool pictureAgrees =
                std::abs(altitude) < 0.2 || (picture == MapPicture::Day) == (altitude > 0);
            const bool sunAgrees =
                std::abs(match.captured(1).toDouble() - altitude) <= 0.15 && azimuthOff <= 1.0;
            outcome.at = sunAgrees && pictureAgrees ? place->second : kDisagreement;
        }
    }
    return out;
}

// Where the enlarged map's blinking marker Shape1 stands (centred on the place: Left = W (lon +
// 180) / 360 - w / 2, Top = H - H (lat + 90) / 180 - h / 2, in pixels of the enlarged picture);
// nowhere when it neither blinks nor shows.
std::optional<GeoPoint2> enlargedMarker(Bench& b) {
    QWidget* marker = b.controls->control(QStringLiteral("Shape1"));
    QLabel* enlarged = b.controls->element<QLabel>(QStringLiteral("Image8"), 2);
    if (!b.controls->Timer2()->isActive() && !marker->isVisible()) {
        return std::nullopt;
    }
    const double x = marker->x() + marker->width() / 2.0;
    const double y = marker->y() + marker->height() / 2.0;
    return GeoPoint2{(enlarged->height() - y) * 180 / enlarged->height() - 90, x * 360 / enlarged->width() - 180};
}

// The enlarged map a click on the small map opens, shown after BIKF and then the record; and the
// same map left open on BIKF while the record is picked in List1, which it follows. Both must
// agree.
Outcomes enlargedMap(Bench& b) {
    QLabel* enlarged = b.controls->element<QLabel>(QStringLiteral("Image8"), 2);
    const auto openMap = [&b] {
        QTest::mouseClick(b.controls->control(QStringLiteral("ImMonde")), Qt::LeftButton, {}, QPoint(100, 60));
        return b.controls->Fraregrou(6)->isVisible();
    };
    Outcomes out;
    for (const std::string& code : kCodes) {
        b.window->showAerodrome("BIKF"); // far from every record: its marker must not stay
        b.window->showAerodrome(code);
        b.said();
        Outcome& outcome = out[code];
        const bool opened = openMap();
        outcome.said = b.said();
        if (!opened) {
            outcome.at = kDisagreement; // the map did not open
            continue;
        }
        outcome.at = enlargedMarker(b);
        QTest::mouseClick(enlarged, Qt::LeftButton, {}, QPoint(5, 5)); // closes it

        b.window->showAerodrome("BIKF");
        if (!openMap()) {
            outcome.at = kDisagreement;
            continue;
        }
        test::clickText(b.controls->List1(), QString::fromStdString(code));
        outcome.said += b.said();
        const auto followed = enlargedMarker(b);
        if (!b.controls->Fraregrou(6)->isVisible() || followed.has_value() != outcome.at.has_value() ||
            (followed && (std::abs(followed->latDeg - outcome.at->latDeg) > 1e-9 ||
                          std::abs(followed->lonDeg - outcome.at->lonDeg) > 1e-9))) {
            outcome.at = kDisagreement; // the open map kept another place than a new opening shows
        }
        QTest::mouseClick(enlarged, Qt::LeftButton, {}, QPoint(5, 5));
    }
    return out;
}

// "Airport Position" in the cycle comparison of 2612 with a 2613 where every record has moved to
// 10° S 100° W: the record's own cycle is the left column, read back from its degrees, minutes and
// seconds (N52° 42' 07.20'' W 008° 55' 29.35''); a record the column places nowhere is not read.
Outcomes differenceReport(Bench& b) {
    std::string moved = "Fichier terrains 2613\r\n";
    for (const std::string& line : Split(kCycle2612, "\r\n")) {
        if (line.starts_with("li")) {
            moved += line.substr(0, line.find("po")) + "poS10000000W100000000\r\n";
        } else if (line.starts_with("RW")) {
            moved += line + "\r\n";
        }
    }
    b.tmp.write("APT2613.txt", moved);
    b.window->Btn_Click(8);
    auto* form = b.window->findChild<ComparisonWindow*>(QStringLiteral("Form2"));
    Outcomes out;
    if (!form) {
        return out;
    }
    const auto clickRow = [](QListWidget* list, const QString& entry) {
        const auto items = list->findItems(entry, Qt::MatchExactly);
        if (items.isEmpty()) {
            return false;
        }
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
        return true;
    };
    clickRow(form->findChild<QListWidget*>(QStringLiteral("List2(1)")), QStringLiteral("2613"));
    const QString said = b.said();
    auto* positions = form->findChild<QListWidget*>(QStringLiteral("List3(6)"));
    static const QRegularExpression dms(
        QStringLiteral("([NS])(\\d+)° (\\d+)' ([\\d.]+)'' ([EW]) (\\d+)° (\\d+)' ([\\d.]+)''"));
    for (const std::string& code : kCodes) {
        Outcome& outcome = out[code];
        outcome.said = said;
        if (!positions || !clickRow(positions, QString::fromStdString(code))) {
            outcome.at = kDisagreement; // every record moved: each must be listed
            continue;
        }
        DeltaView* view = form->deltaView();
        QString left;
        for (int i = 0; i < view->rowCount(); ++i) {
            left += view->row(true, i)->text() + QLatin1Char(' ');
        }
        const QRegularExpressionMatch m = dms.match(left);
        if (m.hasMatch()) {
            const auto degrees = [&m](int at) {
                return m.captured(at + 1).toDouble() + m.captured(at + 2).toDouble() / 60 +
                       m.captured(at + 3).toDouble() / 3600;
            };
            outcome.at = GeoPoint2{m.captured(1) == "S" ? -degrees(1) : degrees(1),
                                   m.captured(5) == "W" ? -degrees(5) : degrees(5)};
        }
    }
    return out;
}

// The position cache Info.txt the list tools write: "code|lat|lon", two decimals.
Outcomes positionCache(Bench& b) {
    b.controls->OP(5)->click();
    Outcomes out;
    for (const std::string& code : kCodes) {
        out[code] = {};
    }
    for (const std::string& line : Split(b.file("Info.txt"), "\r\n")) {
        const auto f = Split(line, "|");
        if (f.size() == 3 && out.count(f[0])) {
            out[f[0]].at = GeoPoint2{Val(f[1]), Val(f[2])};
        }
    }
    return out;
}

// "Fichier Global": the latitude and longitude cells of each record's row; "0;0" is the row of a
// record without a position.
Outcomes globalSynthesis(Bench& b) {
    b.window->Btn_Click(36);
    const QString said = b.said();
    Outcomes out;
    for (const std::string& line : Split(decodeWindows1252(b.file("Global2612.csv")), "\r\n")) {
        const auto f = Split(line, ";");
        if (f.size() > 5 && std::find(kCodes.begin(), kCodes.end(), f[0]) != kCodes.end()) {
            out[f[0]] = {f[3] == "0" && f[4] == "0" ? std::nullopt
                                                    : std::optional(GeoPoint2{Val(f[3]), Val(f[4])}),
                         said};
        }
    }
    return out;
}

// The programme window's destination view, each record a destination with LFPG as its alternate
// and an alternate of LFPG (catalogue distances of 50 Nm: the map's range). As a destination, the
// record is placed where its position labels Label2(0) and Label2(1) say; as an alternate, where
// the marker Shape1 its row moves stands on the polar map, at the distance and true course from
// LFPG (x = W/2 + r sin c, y = H/2 - r cos c, r = 0.9 (W/2) d / range). The two must agree; a
// record placed nowhere is said by the map once ("Le terrain … n'a pas de position lisible…"), its
// alternate LFPG unmarked, and its own row among LFPG's alternates reads " - sans position".
Outcomes programmeMap(Bench& b) {
    std::string catalogue = "Destination;Oper;Type;Alternate;Name;Distance\r\n";
    for (const std::string& code : kCodes) {
        catalogue += "LFPG;ZQ;A320;" + code + ";x;50\r\n" + code + ";ZQ;A320;LFPG;x;50\r\n";
    }
    b.tmp.write("alternateOrbelinsForZQ.csv", catalogue);
    b.clickMenu(39); // "Programme Dégagement"
    auto* form = b.window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
    Outcomes out;
    if (!form) {
        return out;
    }
    b.said();
    auto* destinations = form->findChild<QListWidget*>(QStringLiteral("List1"));
    auto* alternates = form->findChild<QListWidget*>(QStringLiteral("List3(1)"));
    QWidget* marker = form->findChild<QWidget*>(QStringLiteral("Shape1"));
    QWidget* map = form->findChild<QWidget*>(QStringLiteral("Picture1"));
    const auto label = [form](int i) { return form->findChild<QLabel*>(QStringLiteral("Label2(%1)").arg(i))->text(); };
    const auto rowOf = [alternates](const std::string& code) {
        for (int i = 0; i < alternates->count(); ++i) {
            if (alternates->item(i)->text().startsWith(QString::fromStdString(code + " "))) {
                return i;
            }
        }
        return -1;
    };
    for (const std::string& code : kCodes) {
        Outcome& outcome = out[code];
        test::clickText(destinations, QString::fromStdString(code));
        outcome.said = b.said() + QString::fromStdString(form->mapNote());
        const int lfpg = rowOf("LFPG");
        std::optional<GeoPoint2> asDestination;
        if (!label(0).isEmpty() || !label(1).isEmpty()) {
            asDestination = GeoPoint2{label(0).toDouble(), label(1).toDouble()};
        }
        if (lfpg < 0 || alternates->item(lfpg)->text().endsWith(QStringLiteral("sans position"))) {
            outcome.at = kDisagreement; // LFPG marked for its destination's fault, or not listed
            continue;
        }

        test::clickText(destinations, QStringLiteral("LFPG"));
        outcome.said += b.said();
        const int own = rowOf(code);
        if (own < 0) {
            outcome.at = kDisagreement;
            continue;
        }
        const bool marked = alternates->item(own)->text().endsWith(QStringLiteral(" - sans position"));
        test::clickRow(alternates, own);
        std::optional<GeoPoint2> asAlternate;
        if (marker->isVisible()) {
            const double half = map->width() / 2.0;
            const double dx = marker->x() + marker->width() / 2.0 - half;
            const double dy = marker->y() + marker->height() / 2.0 - map->height() / 2.0;
            const double distanceNm = std::hypot(dx, dy) / (0.9 * half) * form->mapRangeNm();
            const double courseDeg = std::atan2(dx, -dy) * 180 / std::numbers::pi;
            asAlternate = reached(49 + 0.0 / 60 + 59.0 / 3600, 2 + 33.0 / 60 + 28.0 / 3600, courseDeg, distanceNm);
        }
        if (marked == asAlternate.has_value() || asDestination.has_value() != asAlternate.has_value() ||
            (asDestination && (std::abs(asDestination->latDeg - asAlternate->latDeg) > 0.05 ||
                               std::abs(asDestination->lonDeg - asAlternate->lonDeg) > 0.05))) {
            outcome.at = kDisagreement;
            continue;
        }
        outcome.at = asDestination;
    }
    form->close();
    return out;
}

// "Exporter" on each record: the "Position" cell of its briefing page, in degrees, minutes and
// seconds (N48°43' 35.00''     E002°22' 23.00''), or what it says of a position it cannot give.
Outcomes briefingPage(Bench& b) {
    return eachShown(b, [](Bench& b, const std::string& code) -> std::optional<GeoPoint2> {
        b.window->briefingExport()->exportShown();
        const fs::path page = b.tmp.path() / "EXP" / (code + ".html");
        if (!fs::exists(page)) {
            return kDisagreement;
        }
        const std::string html = test::readFile(page);
        const std::size_t label = html.find("<b>Position: </b>");
        const std::size_t from = html.find("<td colspan=\"2\">", label);
        if (label == std::string::npos || from == std::string::npos) {
            return kDisagreement;
        }
        const std::size_t start = from + 16;
        const QString cell = QString::fromStdString(html.substr(start, html.find("</td>", start) - start))
                                 .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                                 .replace(QStringLiteral("&#x27;"), QStringLiteral("'"))
                                 .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        static const QRegularExpression dms(QStringLiteral(
            "^([NS])(\\d+)°(\\d+)' ([\\d.]+)''\\s+([EW])(\\d+)°(\\d+)' ([\\d.]+)''$"));
        const QRegularExpressionMatch m = dms.match(cell);
        if (!m.hasMatch()) {
            // Said as the difference report says it, or a position given otherwise.
            return cell.startsWith(QStringLiteral("Position illisible : « ")) ||
                           cell == QStringLiteral("Position absente")
                       ? std::nullopt
                       : std::optional(kDisagreement);
        }
        const auto degrees = [&m](int at) {
            return m.captured(at + 1).toDouble() + m.captured(at + 2).toDouble() / 60 +
                   m.captured(at + 3).toDouble() / 3600;
        };
        return GeoPoint2{m.captured(1) == "S" ? -degrees(1) : degrees(1),
                         m.captured(5) == "W" ? -degrees(5) : degrees(5)};
    });
}

// ------------------------------------------------------------------------------------------
// The table

struct PlaceRow {
    const char* name;
    // The files of src/ that read the position for this place (those calling readArincPosition).
    std::vector<std::string> places;
    // How close to the record's place the place's text or drawing lets it be read back, degrees.
    double toleranceDeg;
    // A refused record is named by the place itself; otherwise the start-up notice names it.
    bool namesItself;
    std::function<Outcomes(Bench&)> run;
};

// The exports, then the places that show.
const std::vector<PlaceRow>& table() {
    static const std::vector<PlaceRow> rows = {
        {"Google Earth", {"kml/ui/KmlToolsPanel.cpp"}, 1e-9, true, pointFile},
        {"Google Map", {"kml/ui/KmlToolsPanel.cpp"}, 1e-9, true, onlineMap},
        {"typed list", {"kml/ui/KmlListExports.cpp"}, 1e-9, true, typedList},
        {"binder", {"kml/ui/KmlListExports.cpp"}, 1e-9, true, binder},
        {"runway layer", {"kml/MapLayers.cpp"}, 1e-9, false, runwayLayer},
        {"fleet file", {"kml/MapLayers.cpp", "kml/BalloonRunways.cpp"}, 1e-9, false, fleetFile},
        {"cycle KML", {"kml/CycleKml.cpp"}, 1e-5, false, cycleFile},
        {"corridor", {"corridor/CorridorScan.cpp", "corridor/CorridorWalk.cpp"}, 1e-9, true, corridor},
        {"Tableau QMT", {"corridor/ui/NearestGridTool.cpp"}, 0.03, false, nearestGrid},
        {"ETOPS circles", {"corridor/CircleFiles.cpp"}, 1e-9, true, etopsCircles},
        {"Orthodromie", {"corridor/GreatCircle.cpp"}, 1e-9, true, greatCircle},
        {"radius centre", {"aerodromes/ui/RadiusSearchPanel.cpp"}, 1.0 / 60, true, radiusCentre},
        {"radius results", {"aerodromes/PositionIndex.cpp"}, 0.1, false, radiusResults},
        {"position cache", {"aerodromes/PositionCache.cpp"}, 0.006, false, positionCache},
        {"Fichier Global", {"fleetstatus/GlobalSynthesis.cpp"}, 1e-5, false, globalSynthesis},
        {"sun panel", {"aerodromeinfo/ui/SunPanel.cpp"}, 1e-9, true, sunPanel},
        {"yearly sun table", {"aerodromeinfo/ui/SunPanel.cpp"}, 1e-9, true, yearlyTable},
        {"sun icon", {"aerodromeinfo/AerodromeDisplay.cpp"}, 1e-9, true, sunIcon},
        {"small world map", {"worldmap/ui/WorldMapPanel.cpp"}, 1e-5, false, worldMap},
        // A pixel of the enlarged map is a third of a degree or more.
        {"enlarged world map", {"worldmap/ui/WorldMapPanel.cpp"}, 0.7, false, enlargedMap},
        {"difference report",
         {"comparison/RecordFields.cpp", "comparison/DifferenceReport.cpp"},
         1e-6,
         false,
         differenceReport},
        {"briefing page", {"reports/BriefingPage.cpp"}, 1e-6, false, briefingPage},
        // The position labels give four decimals; the polar map's pixel is under a third of a
        // nautical mile.
        {"programme map", {"programme/ui/AlternateWindowDestinations.cpp"}, 1e-4, true, programmeMap},
    };
    return rows;
}

// Readers of a position that neither export it nor show anything at its place, each with the
// reason.
const std::map<std::string, const char*> kNoPlaceShown = {
    {"aerodromes/AerodromeFile.cpp",
     "the start-up notice, which names the refused records: the table's \"named\""},
    {"aerodromeinfo/NearbyNavaids.cpp",
     "the navaids listed around the aerodrome shown: none for a refused position (NearbyNavaidsTest)"},
    {"charts/RunwayChartLayout.cpp",
     "the reference point of the runway chart: none drawn for a refused position (RunwayChartTest)"},
    {"aerodromes/CodeConversion.cpp", "CooTerrain, whose callers read the name only"},
    {"corridor/RouteTube.cpp",
     "the tube's two ends, which the corridor's check (CorridorWalk.cpp) has read first"},
};

// Every file of src/ whose code (comments left out) calls the rule, outside the rule's own file.
std::set<std::string> callersOfTheRule() {
    const fs::path src = fs::path(ORBELINS_SAMPLE_DIR).parent_path().parent_path() / "src";
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        const std::string name = fs::relative(path, src).generic_string();
        if (path.extension() != ".cpp" || name.starts_with("common/Arinc")) {
            continue;
        }
        for (const std::string& line : Split(readFileBytes(path).value_or(""), "\n")) {
            const std::string code = line.substr(0, line.find("//"));
            if (code.find("readArincPosition(") != std::string::npos) {
                out.insert(name);
                break;
            }
        }
    }
    return out;
}

TEST(PositionReaders, EveryReaderOfThePositionIsAPlaceOfTheTableOrNamedWithItsReason) {
    std::set<std::string> inTheTable;
    for (const PlaceRow& row : table()) {
        inTheTable.insert(row.places.begin(), row.places.end());
    }
    const std::set<std::string> callers = callersOfTheRule();
    ASSERT_GT(callers.size(), 10u); // the search finds them
    for (const std::string& caller : callers) {
        EXPECT_TRUE(inTheTable.count(caller) || kNoPlaceShown.count(caller))
            << caller << " reads an aerodrome's position: give it a row of the table (what it exports or "
            << "shows), or name it among the readers that show no place, with the reason";
    }
    for (const std::string& place : inTheTable) {
        EXPECT_TRUE(callers.count(place)) << place << " no longer reads a position: take it off the table";
    }
    for (const auto& [place, why] : kNoPlaceShown) {
        EXPECT_TRUE(callers.count(place)) << place << " no longer reads a position (" << why << ")";
        EXPECT_FALSE(inTheTable.count(place)) << place << " has a row: take it off the list of readers "
                                              << "that show no place";
    }
}

// The start-up names every record it refuses, with its line and its text.
TEST(PositionReaders, TheStartUpNamesEveryRefusedRecord) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    const QString notice = b.startup;
    EXPECT_TRUE(notice.contains(QStringLiteral("4 terrains sans position lisible sont gardés : montrés, cherchés et "
                                               "comparés, ils ne sont placés nulle part.")))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("ignoré"))) << "no record is left out";
    EXPECT_TRUE(
        notice.contains(QStringLiteral("ligne 10 : position illisible pour EIDW : « N53251668W006161225 "
                                       "DUBLIN »")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("ligne 12 : position illisible pour LFQA : « N48000000E0 »")));
    EXPECT_TRUE(notice.contains(QStringLiteral("ligne 14 : position illisible pour LFQB : « N48000000 »")));
    EXPECT_TRUE(notice.contains(QStringLiteral("ligne 16 : position absente pour LFQC")));
    for (const char* placed : {"LFPO", "EINN", "LFPG", "BIKF", "LFPB", "LFPN"}) {
        EXPECT_FALSE(notice.contains(QString::fromLatin1(placed))) << placed;
    }
}

class PositionReadersTable : public ::testing::TestWithParam<std::size_t> {
  protected:
    const PlaceRow& row() const { return table()[GetParam()]; }
};

TEST_P(PositionReadersTable, PlacesWhatReadsWhereItsFieldsSayAndNamesWhatItRefuses) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    const Outcomes outcomes = row().run(b);
    for (const std::string& code : kCodes) {
        SCOPED_TRACE(std::string(row().name) + ", " + code);
        const auto it = outcomes.find(code);
        ASSERT_NE(it, outcomes.end()) << "the place says nothing of the record";
        const Outcome& outcome = it->second;
        if (const auto placed = kPlaced.find(code); placed != kPlaced.end()) {
            ASSERT_TRUE(outcome.at.has_value()) << "not placed; said: " << outcome.said.toStdString();
            EXPECT_NEAR(outcome.at->latDeg, placed->second.latDeg, row().toleranceDeg);
            EXPECT_NEAR(outcome.at->lonDeg, placed->second.lonDeg, row().toleranceDeg);
            EXPECT_FALSE(outcome.said.contains(QString::fromStdString(code))) << outcome.said.toStdString();
        } else {
            EXPECT_FALSE(outcome.at.has_value())
                << "placed at " << outcome.at->latDeg << " " << outcome.at->lonDeg;
            const QString& named = row().namesItself ? outcome.said : b.startup;
            EXPECT_TRUE(named.contains(QString::fromStdString(code))) << named.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, PositionReadersTable, ::testing::Range<std::size_t>(0, table().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char c : std::string(table()[info.param].name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace orb
