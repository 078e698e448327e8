// The programme window's commands in the command table: the delta and the test of its new
// flights, the colours "Statut Infra", and the audits of the panel "Manex Vs Programme". Beside
// them, the window's opening on a saved catalogue that gives nothing.
#include "mainwindow/CommandInputsDrivers.h"

#include "programme/ProgrammeWriter.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include <fstream>
#include <optional>

namespace orb::test {
namespace {

constexpr const char* kProgramme = "Alternate";

QWidget* control(SampleMainWindow& s, const char* name) {
    return s.in<QWidget>(kProgramme, name);
}

void clickIn(SampleMainWindow& s, const char* name) {
    s.click(control(s, name));
}

// "Programme Dégagement": the programme window on the sample.
void openProgrammeWindow(SampleMainWindow& s) {
    s.clickMenu(39);
    ASSERT_NE(control(s, "Command21"), nullptr);
}

// The audit panel opened, every box unticked but `fleet` (a fleet box) and `family` (a family box).
void openAudits(SampleMainWindow& s, const char* fleet, const char* family) {
    openProgrammeWindow(s);
    clickIn(s, "Command2");     // "Manex Vs Programme"
    clickIn(s, "Command19(0)"); // "Aucun"
    for (const char* box : {fleet, family}) {
        if (box) {
            clickIn(s, box);
        }
    }
}

QString reportLine(SampleMainWindow& s) {
    const auto* report = s.in<QPlainTextEdit>(kProgramme, "Couille");
    return report ? report->toPlainText().section('\n', 0, 0) : QString();
}

// The header records of a schedule of the sample, as its writer leaves them before the flights.
std::string scheduleHeader(const char* name) {
    std::ifstream in(std::filesystem::path(ORBELINS_SAMPLE_DIR) / name, std::ios::binary);
    std::string header;
    for (std::string line; std::getline(in, line) && !line.starts_with('3');) {
        header += line + "\n";
    }
    return header;
}

// The programme file of a schedule without flight, as its writer writes it: the header alone.
std::string programmeHeader() {
    ProgrammeWriterInputs in;
    in.period = "01/12/2026x27/03/2027";
    return programmeText(ScheduleIndex{}, in).text;
}

const RegisterCommandDriver kDelta("Le delta du programme",
                                   {.before = openProgrammeWindow,
                                    .act = [](SampleMainWindow& s) { clickIn(s, "Command21"); },
                                    .headers = {{"SSIM.txt", scheduleHeader("SSIM.txt")},
                                                {"SSIMOLD.txt", scheduleHeader("SSIMOLD.txt")}}});

const RegisterCommandDriver
    kNewFlights("Le test des nouveaux vols",
                {.before =
                     [](SampleMainWindow& s) {
                         openProgrammeWindow(s);
                         clickIn(s, "Command21"); // the delta lists the new flights
                     },
                 .act = [](SampleMainWindow& s) { clickIn(s, "Label21"); },
                 .firstLine =
                     [](SampleMainWindow& s) {
                         const auto* verdicts = s.in<QListWidget>(kProgramme, "List19");
                         return verdicts && verdicts->count() > 0 ? verdicts->item(0)->text() : QString();
                     }});

const RegisterCommandDriver kStatusColours("La couverture « Statut Infra »",
                                           {.before = openProgrammeWindow,
                                            .act = [](SampleMainWindow& s) { clickIn(s, "Option2(0)"); },
                                            .firstLine =
                                                [](SampleMainWindow& s) {
                                                    const auto* note =
                                                        s.in<QLabel>(kProgramme, "LabCouvertureNote");
                                                    return note && note->isVisible() ? note->text()
                                                                                     : QString();
                                                }});

const RegisterCommandDriver
    kCatalogueCheck("Le bêtisier du catalogue de dégagements",
                    {.before = [](SampleMainWindow& s) { openAudits(s, "Check8(0)", nullptr); },
                     .act = [](SampleMainWindow& s) { clickIn(s, "Command30"); },
                     .firstLine = reportLine});

const RegisterCommandDriver
    kSurnotation("La surnotation manexiale",
                 {.before = [](SampleMainWindow& s) { openAudits(s, nullptr, "Check9(2)"); },
                  .act = [](SampleMainWindow& s) { clickIn(s, "Command25"); },
                  .firstLine = reportLine,
                  .headers = {{"Programme<cycle>.csv", programmeHeader()}}});

const RegisterCommandDriver kSurnotationCsv("La surnotation manexiale en CSV",
                                            {.before =
                                                 [](SampleMainWindow& s) {
                                                     openAudits(s, nullptr, "Check9(2)");
                                                     clickIn(s, "Check9(8)"); // "CSV"
                                                 },
                                             .act = [](SampleMainWindow& s) { clickIn(s, "Command25"); },
                                             .headers = {{"Programme<cycle>.csv", programmeHeader()}}});

const RegisterCommandDriver kInfoSup("L'audit Info Sup",
                                     {.before = [](SampleMainWindow& s) { openAudits(s, nullptr, nullptr); },
                                      .act = [](SampleMainWindow& s) { clickIn(s, "Command26(2)"); },
                                      .headers = {{"Programme<cycle>.csv", programmeHeader()}}});

const RegisterCommandDriver kGaps("Les lacunes Manex",
                                  {.before = [](SampleMainWindow& s) { openAudits(s, "Check8(0)", nullptr); },
                                   .act = [](SampleMainWindow& s) { clickIn(s, "Command20"); },
                                   .firstLine = reportLine,
                                   .headers = {{"Programme<cycle>.csv", programmeHeader()}}});

const RegisterCommandDriver kFmsGaps("Les lacunes Manex des bases FMS",
                                     {.before =
                                          [](SampleMainWindow& s) {
                                              openAudits(s, "Check8(0)", nullptr);
                                              clickIn(s, "Command27"); // "Changer": "DataBase FMS"
                                          },
                                      .act = [](SampleMainWindow& s) { clickIn(s, "Command20"); },
                                      .headers = {{"Programme<cycle>.csv", programmeHeader()}}});

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The sample with `name` holding `bytes` in place of its own file.
std::function<void(SampleMainWindow&)> replaced(const char* name, std::string bytes) {
    return [name, bytes](SampleMainWindow& w) { w.tmp.write(name, bytes); };
}

// A delta that stops lists nothing: with an empty previous schedule every pair would be new.
TEST(DeltaStopped, ListsNothing) {
    SampleMainWindow s(kDec13, "LFPG", replaced("SSIMOLD.txt", ""));
    openProgrammeWindow(s);
    s.dialogs.messages.clear();
    clickIn(s, "Command21");
    EXPECT_EQ(s.dialogs.messages.join('\n').toStdString(),
              "Programme et dégagements: Problème de fichier. SSIMOLD.txt : fichier vide.");
    EXPECT_EQ(SampleMainWindow::entries(s.in<QListWidget>(kProgramme, "List17")), QStringList{});
    EXPECT_FALSE(control(s, "Frame8")->isVisible());
}

// "Lacunes Manex" without statuses or without studies leaves their checks out: no station is said
// below status 3 for want of the status file, none without a study for want of the studies.
TEST(DocumentationGapsWithoutFiles, LeaveTheirChecksOut) {
    const auto report = [](const std::function<void(SampleMainWindow&)>& prepare) {
        SampleMainWindow s(kDec13, "LFPG", prepare);
        openAudits(s, "Check8(0)", nullptr);
        clickIn(s, "Command20");
        return s.in<QPlainTextEdit>(kProgramme, "Couille")->toPlainText();
    };
    const QString clean = report({});
    ASSERT_TRUE(clean.contains(QStringLiteral("n'est pas infra 3."))) << clean.toStdString();
    ASSERT_TRUE(clean.contains(QStringLiteral("(Destination) IGO34 :"))) << clean.toStdString();

    const QString noStatus = report(replaced("StatusPPV2612.txt", std::string(64, '\0')));
    EXPECT_TRUE(
        noStatus.startsWith(QStringLiteral("Fichier StatusPPV2612.txt (octets nuls, fichier illisible) : "
                                           "les statuts ne sont pas vérifiés.\n")))
        << noStatus.toStdString();
    EXPECT_FALSE(noStatus.contains(QStringLiteral("infra"))) << noStatus.toStdString();
    EXPECT_TRUE(noStatus.contains(QStringLiteral("(Destination) IGO34 :")));

    const QString noStudies = report(replaced("IGO34.csv", "Code;Type;Etat;Remarques\r\n"));
    EXPECT_TRUE(noStudies.startsWith(QStringLiteral("Fichier IGO34.csv (aucun enregistrement lisible) : "
                                                    "les études IGO34 ne sont pas vérifiées.\n")))
        << noStudies.toStdString();
    EXPECT_FALSE(noStudies.contains(QStringLiteral("IGO34 :"))) << noStudies.toStdString();
    EXPECT_TRUE(noStudies.contains(QStringLiteral("n'est pas infra 3.")));
}

// A saved catalogue that gives nothing is passed over as a missing one is: the window opens on the
// airline's catalogue, saves it as the one to open, and says why the saved one was passed over.
TEST(SavedCatalogue, OneThatGivesNothingIsPassedOverAsAMissingOne) {
    const auto opened = [](const std::function<void(SampleMainWindow&)>& prepare, QStringList* said) {
        SampleMainWindow s(kDec13, "LFPG", prepare);
        s.dialogs.messages.clear();
        openProgrammeWindow(s);
        *said = s.dialogs.messages;
        const auto* logo = s.in<QWidget>(kProgramme, "Image3"); // the airline's logo
        return SampleMainWindow::entries(s.in<QListWidget>(kProgramme, "List1")).join(',') + "|" +
               QString::fromStdString(s.settings.read("data", "AltF1")) + "|" +
               (logo && !logo->isHidden() ? "logo" : "");
    };
    QStringList said;
    const QString airline = opened({}, &said);
    ASSERT_TRUE(airline.endsWith("|alternateOrbelinsForZQ.csv|logo")) << airline.toStdString();
    const QString saved =
        opened([](SampleMainWindow& w) { w.settings.save("data", "AltF1", "alter2612.csv"); }, &said);
    ASSERT_TRUE(saved.endsWith("|alter2612.csv|")) << saved.toStdString(); // the control: the saved one opens
    ASSERT_NE(saved.section('|', 0, 0), airline.section('|', 0, 0));

    const struct {
        const char* form;
        std::optional<std::string> bytes;
        const char* reason;
    } forms[] = {{"absent", std::nullopt, nullptr},
                 {"empty", "", "fichier vide"},
                 {"NUL bytes", std::string(64, '\0'), "octets nuls, fichier illisible"},
                 {"header alone", "Destination;IATA;Type;Degagement;IATA;Distance(Nm)\r\n",
                  "aucun enregistrement lisible"}};
    for (const auto& f : forms) {
        const QString shown = opened(
            [&f](SampleMainWindow& w) {
                w.settings.save("data", "AltF1", "alter2612.csv");
                std::filesystem::remove(w.dataFolder / "alter2612.csv");
                if (f.bytes) {
                    w.tmp.write("alter2612.csv", *f.bytes);
                }
            },
            &said);
        EXPECT_EQ(shown, airline) << f.form;
        EXPECT_EQ(said.join('\n').toStdString(),
                  f.reason
                      ? std::string(
                            "Programme et dégagements: Le catalogue de dégagements enregistré alter2612.csv "
                            "n'est pas chargé (") +
                            f.reason + "). Le catalogue alternateOrbelinsForZQ.csv est ouvert à sa place."
                      : std::string())
            << f.form;
    }
}

} // namespace
} // namespace orb::test
