/*
 * Builds the audit panel and runs its four audits: catalogue check, status versus programme, one
 * family's page, and documentation gaps. Check boxes are kept in boxes_ under their object names,
 * and the audits read their options from them. Each run first asks whether the slot is busy, then
 * gathers its files through takeFiles, takes the slot through begin, calls the audit with a way to
 * ask for a stop, fills the report box and ends with finish. The "STOP" box is shared by the runs,
 * and fleetCodes_ ties the fleet boxes to type codes.
 */
#include "fleetstatus/ui/AuditPanel.h"

#include "common/VbText.h"
#include "common/Windows1252.h"
#include "common/ui/CommandInputsCheck.h"
#include "common/ui/LabelClicks.h"
#include "fleetstatus/CatalogueCheck.h"
#include "fleetstatus/FamilyAuditPage.h"
#include "fleetstatus/FamilyFmsPart.h"
#include "fleetstatus/FleetBoxes.h"
#include "fleetstatus/StatusLookups.h"
#include "fleetstatus/SurnotationAudit.h"
#include "fmscontent/FmsCoverageLevels.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

namespace orb {
namespace {

// These boxes fill grid rows 0 and 1, seven to a row. Boxes beyond them are created by
// rebuildFleetBoxes and go under the report, from row 9 on.
constexpr int kDesignFleetBoxes = 14;

// A report followed by what it says of the programme lines left out, when any was.
QString withSkippedNote(const QString& report, const ProgrammeFamilies& programme) {
    const std::string note = programme.skippedNote();
    return note.empty() ? report : report + QStringLiteral("\n") + QString::fromStdString(note);
}

const LongJob kCatalogueCheck("Le bêtisier du catalogue de dégagements");
const LongJob kSurnotation("La surnotation manexiale");
const LongJob kInfoSup("L'audit Info Sup");
const LongJob kDocumentationGaps("L'audit des lacunes Manex");

// What the audits read beside the catalogue and the schedule the window loaded: the cycle's
// programme file, without which no audit of the programme is made, the fleet statuses and the
// studies. An audit shown in the report box goes on without the statuses or the studies, leaves
// their checks out and says so first; one written to a file stops.
constexpr const char* kProgrammeFile = "Programme<cycle>.csv";
// The file name constants are also keys: the command inputs list them, takeFiles attaches a reader
// to each and then asks usable() about them. Use the constant in all these places so that the
// texts stay equal.
constexpr const char* kStatusFile = "StatusPPV<cycle>.txt";
constexpr const char* kStatusesUnchecked = "les statuts ne sont pas vérifiés";
const CommandInputs kCatalogueCheckInputs("Le bêtisier du catalogue de dégagements", {"Alternate/Command30"},
                                          {{kStatusFile, WithoutFile::GoesOn, kStatusesUnchecked}});
const CommandInputs kSurnotationInputs("La surnotation manexiale", {"Alternate/Command25"},
                                       {{kProgrammeFile},
                                        {kStatusFile, WithoutFile::GoesOn, kStatusesUnchecked}});
// With "CSV" ticked the audit writes SurnotationManexiale.csv and opens it.
const CommandInputs kSurnotationCsvInputs("La surnotation manexiale en CSV", {"Alternate/Command25"},
                                          {{kProgrammeFile}, {kStatusFile}});
const CommandInputs kInfoSupInputs("L'audit Info Sup",
                                   {"Alternate/Command26(0)", "Alternate/Command26(1)",
                                    "Alternate/Command26(2)", "Alternate/Command26(3)",
                                    "Alternate/Command26(4)", "Alternate/Command26(5)"},
                                   {{kProgrammeFile}, {kStatusFile}});
// "Lacunes Manex" in the mode "Statut Infra" reads the statuses and the studies; in the mode
// "DataBase FMS" neither.
const CommandInputs
    kGapsInputs("Les lacunes Manex", {"Alternate/Command20"},
                {{kProgrammeFile},
                 {kStatusFile, WithoutFile::GoesOn, kStatusesUnchecked},
                 {kStudiesFileName, WithoutFile::GoesOn, "les études IGO34 ne sont pas vérifiées"}});
const CommandInputs kFmsGapsInputs("Les lacunes Manex des bases FMS", {"Alternate/Command20"},
                                   {{kProgrammeFile}});

// Gives names such as "Check9(7)". They serve both as object names and as keys of boxes_, and
// fleetFilter reads the index back out of them, so the format must not change on one side only.
QString elementName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// Creates the widgets before connecting them and ends hidden until open() is called. The functions
// in `inputs` may be empty, so the methods test each one before calling it. The run methods use
// the boxes they look up without a null test, so a box they read must be created here under the
// same name.
AuditPanel::AuditPanel(Inputs inputs, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(parent), inputs_(std::move(inputs)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(this);
    const auto addBox = [this](const QString& name, const QString& caption) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(name);
        boxes_.insert(name, b);
        return b;
    };
    // The fleet boxes start as hidden placeholders. rebuildFleetBoxes gives them a caption and
    // shows as many as there are type codes.
    for (int i = 0; i < kDesignFleetBoxes; ++i) {
        auto* b = addBox(elementName("Check8", i), QStringLiteral("---"));
        b->hide();
        grid->addWidget(b, i / 7, i % 7);
    }
    // Indexed by the number of the Check9 box, not by position on screen: 0, 1, 7 and 8 are
    // options, the others are families. A family whose box is 9 reads the last caption, "350", so
    // entries must not be reordered.
    const char* familyCaptions[] = {"Aux Destinations", "Aux Dégagements", "320", "330", "380",
                                    "777",              "787",             "Poids FMS", "CSV", "350"};
    int optionColumn = 0;
    for (int i : {0, 1, 7, 8}) {
        grid->addWidget(addBox(elementName("Check9", i), QString::fromUtf8(familyCaptions[i])), 2,
                        optionColumn++);
    }
    // Each family box with its "Info Sup" button beside it, in the order of the boxes.
    std::vector<const FleetFamily*> families;
    for (const FleetFamily& family : fleetFamilies()) {
        families.push_back(&family);
    }
    // Only this list of pointers is sorted. fleetFamilies() keeps its own order, which
    // runSurnotation follows when it audits the families.
    std::sort(families.begin(), families.end(),
              [](const FleetFamily* a, const FleetFamily* b) { return a->box < b->box; });
    int familyColumn = 0;
    for (const FleetFamily* family : families) {
        auto* cell = new QWidget(this);
        auto* pair = new QHBoxLayout(cell);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(2);
        pair->addWidget(addBox(elementName("Check9", family->box),
                               QString::fromUtf8(familyCaptions[static_cast<std::size_t>(family->box)])));
        const int index = family->infoSupButton;
        QPushButton* infoSup = button(cell, elementName("Command26", index), QStringLiteral("Info Sup"));
        // The button number is captured by value because the loop variable is gone when the click
        // arrives. runInfoSup finds the family again from that number.
        connect(infoSup, &QPushButton::clicked, this, [this, index] { runInfoSup(index); });
        pair->addWidget(infoSup);
        pair->addStretch(1);
        grid->addWidget(cell, 3, familyColumn++);
    }
    QPushButton* none = button(this, elementName("Command19", 0), QStringLiteral("Aucun"));
    QPushButton* all = button(this, elementName("Command19", 1), QStringLiteral("Tous"));
    QPushButton* catalogue =
        button(this, QStringLiteral("Command30"), QStringLiteral("Bêtisier du catalogue de dégagements"));
    QPushButton* surnotation = button(this, QStringLiteral("Command25"), QStringLiteral("Surnotation Manexiale"));
    QPushButton* gaps = button(this, QStringLiteral("Command20"), QStringLiteral("Lacunes Manex"));
    QPushButton* change = button(this, QStringLiteral("Command27"), QStringLiteral("Changer"));
    QPushButton* back = button(this, QStringLiteral("Command3"), QStringLiteral("Retour"));
    int column = 0;
    for (QPushButton* b : {none, all, catalogue, surnotation, gaps, change, back}) {
        grid->addWidget(b, 5, column++);
    }
    // Hidden at first because the mode starts at "Statut Infra". The "Changer" button shows it
    // only while the mode is "DataBase FMS".
    addBox(QStringLiteral("Check11"), QStringLiteral("AMM"))->hide();
    grid->addWidget(boxes_.value(QStringLiteral("Check11")), 6, 0);
    grid->addWidget(addBox(QStringLiteral("Check10"), QStringLiteral("Inclure les données superflues FMS")), 6, 1, 1, 2);
    grid->addWidget(addBox(QStringLiteral("Check2M"),
                           QStringLiteral("Analyser seulement les vols prévus dans les 2 prochains  mois")),
                    6, 3, 1, 3);
    auto* number = new QLineEdit(QStringLiteral("10"), this);
    number->setObjectName(QStringLiteral("Text12"));
    grid->addWidget(number, 6, 6);
    QCheckBox* stop = addBox(QStringLiteral("ChSTOP"), QStringLiteral("STOP"));
    // A stop asked through the slot ticks the same box that stopAsked reads. setChecked emits no
    // clicked signal, so this way of stopping does not hide the panel as a user's click on "STOP"
    // does.
    slot_ = new JobSlot(this, [stop] { stop->setChecked(true); });
    grid->addWidget(stop, 7, 0);
    progress_ = new QLabel(QStringLiteral("--%"), this);
    progress_->setObjectName(QStringLiteral("Label13"));
    grid->addWidget(progress_, 7, 1);
    // The text of this label is the mode itself; no other variable holds it. The "Changer" handler
    // and runDocumentationGaps both compare it with literals, so a change of wording must be made
    // in all these places.
    auto* mode = new QLabel(QStringLiteral("Statut Infra"), this);
    mode->setObjectName(QStringLiteral("Label25"));
    grid->addWidget(mode, 7, 2);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("Couille"));
    report_->setReadOnly(true);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A double click on a code of the report shows it: the box selects the word first, then
    // the code is read.
    connectLabelClicks(report_->viewport(), this,
                       {.doubleClick =
                            [this] {
                                // The queued call runs after the present mouse event has been
                                // handled, when the text cursor already holds the selected word.
                                QMetaObject::invokeMethod(
                                    this, [this] { reportDoubleClicked(); }, Qt::QueuedConnection);
                            },
                        .after = AfterClick::PassedOn});
    grid->addWidget(report_, 8, 0, 1, 7);

    connect(none, &QPushButton::clicked, this, [this] { setAllBoxes(false); });
    connect(all, &QPushButton::clicked, this, [this] { setAllBoxes(true); });
    connect(catalogue, &QPushButton::clicked, this, [this] { runCatalogueCheck(); });
    connect(surnotation, &QPushButton::clicked, this, [this] { runSurnotation(); });
    connect(gaps, &QPushButton::clicked, this, [this] { runDocumentationGaps(); });
    connect(change, &QPushButton::clicked, this, [this, mode] {
        const bool toFms = mode->text() == QLatin1String("Statut Infra");
        mode->setText(toFms ? QStringLiteral("DataBase FMS") : QStringLiteral("Statut Infra"));
        boxes_.value(QStringLiteral("Check11"))->setVisible(toFms);
    });
    connect(back, &QPushButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    // Ticking "CSV" ticks "Poids FMS"; unticking it leaves "Poids FMS" alone.
    connect(box(QStringLiteral("Check9"), 8), &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked) {
            box(QStringLiteral("Check9"), 7)->setChecked(true);
        }
    });
    // Ticking "STOP" hides the panel at once; the running audit ends at its next check point.
    connect(stop, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked) {
            hide();
        }
    });
    hide();
}

// Gives null for a name that is not in boxes_. rebuildFleetBoxes relies on this to find out that
// it needs one more box.
QCheckBox* AuditPanel::box(const QString& name, int index) const { return boxes_.value(elementName(name.toLatin1().constData(), index)); }

// A "STOP" tick left from an earlier run is cleared before the panel shows again. The fleet boxes
// are rebuilt at each opening, so they follow the type codes available at that moment.
void AuditPanel::open() {
    boxes_.value(QStringLiteral("ChSTOP"))->setChecked(false);
    show();
    raise();
    rebuildFleetBoxes();
}

// Keeps the rule that box Check8(k) stands for fleetCodes_[k]. All fleet boxes are hidden first,
// then shown again one per accepted code. Ticks are not touched, so a box keeps its state through
// a rebuild, even while hidden.
void AuditPanel::rebuildFleetBoxes() {
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        if (it.key().startsWith(QLatin1String("Check8("))) {
            it.value()->hide();
        }
    }
    fleetCodes_.clear();
    std::vector<std::string> typeList;
    // A type list supplied by the owner goes before the codes of the programme. With neither, the
    // list stays empty and no fleet box is shown.
    if (inputs_.typeList) {
        typeList = inputs_.typeList();
    } else if (const Held<ProgrammeFamilies> programme = inputs_.programme ? inputs_.programme() : nullptr) {
        typeList = programme->typeCodes();
    }
    auto* grid = qobject_cast<QGridLayout*>(layout());
    int k = 0;
    for (const std::string& code : typeList) {
        // A code without a fleet box is passed over without advancing k, so the boxes in use stay
        // contiguous and in step with fleetCodes_.
        if (!hasFleetBox(code)) {
            continue;
        }
        QCheckBox* b = box(QStringLiteral("Check8"), k);
        if (!b) {
            // More type codes than the design's fourteen boxes: one more box each.
            b = new QCheckBox(QStringLiteral("---"), this);
            b->setObjectName(elementName("Check8", k));
            boxes_.insert(b->objectName(), b);
            // Box 14 goes to row 9, column 0, and box 21 to row 10, column 0. Row 8 is taken by
            // the report.
            grid->addWidget(b, 9 + (k - kDesignFleetBoxes) / 7, (k - kDesignFleetBoxes) % 7);
        }
        if (const auto caption = fleetBoxCaption(code)) {
            b->setText(QString::fromStdString(*caption));
        } else if (b->text() == QLatin1String("---")) {
            b->setText(QString::fromStdString(code)); // a type without a caption of its own shows its code
        }
        b->show();
        fleetCodes_.push_back(code);
        ++k;
    }
}

// Hidden fleet boxes are set too, which matters to fleetFilter: one unticked box, even a hidden
// one, is enough to make it filter. In the Check9 group only the six family boxes change; the
// options 0, 1, 7 and 8 keep their state.
void AuditPanel::setAllBoxes(bool ticked) {
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        if (it.key().startsWith(QLatin1String("Check8("))) {
            it.value()->setChecked(ticked);
        }
    }
    for (int i : {2, 3, 4, 5, 6, 9}) {
        box(QStringLiteral("Check9"), i)->setChecked(ticked);
    }
}

// No value means that no filter applies, which needs every fleet box ticked, hidden ones included.
// Otherwise the result holds the keys of the ticked boxes in view. With all boxes unticked it is
// an empty list, which is not the same as no value.
std::optional<std::vector<std::string>> AuditPanel::fleetFilter() const {
    std::vector<std::string> keys;
    bool filter = false;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("Check8("))) {
            continue;
        }
        if (!it.value()->isChecked()) {
            filter = true;
            continue;
        }
        // For "Check8(12)", mid(7) leaves "12)" and chopped(1) leaves "12". The index is then
        // checked against fleetCodes_, as there can be more boxes than codes.
        const int index = it.key().mid(7).chopped(1).toInt();
        if (!it.value()->isHidden() && index < static_cast<int>(fleetCodes_.size())) {
            if (std::string key = CodeProg2ST(fleetCodes_[static_cast<std::size_t>(index)]); !key.empty()) {
                keys.push_back(key);
            }
        }
    }
    return filter ? std::optional(keys) : std::nullopt;
}

// Null when no supplier was given. verifySurnotation accepts that and reports the level "RIEN".
AuditPanel::Held<FmsLevels> AuditPanel::fmsLevels() const {
    return inputs_.fmsLevels ? inputs_.fmsLevels() : nullptr;
}

AuditPanel::Held<StatusFileIndex> AuditPanel::statusFile() const {
    return inputs_.statusFile ? inputs_.statusFile() : nullptr;
}

// Ties an audit's progress to this panel: the percentage goes to the label, and the "STOP" box is
// read each time the audit asks whether to end.
JobProgress AuditPanel::progressOf(const JobSlot::Hold& hold) {
    return JobProgress(
        hold,
        [this](int percent) {
            progress_->setText(QString::fromStdString(formatNumber(percent, "00")) + QStringLiteral(" %"));
        },
        [this] { return boxes_.value(QStringLiteral("ChSTOP"))->isChecked(); });
}

// A stop can come from the job slot or from the "STOP" box, and either one is enough.
bool AuditPanel::stopAsked(const JobSlot::Hold& hold) const {
    return hold.stopAsked() || boxes_.value(QStringLiteral("ChSTOP"))->isChecked();
}

// "STOP" is cleared only once the slot has been obtained. Clearing it on a refusal would cancel
// the stop asked of the audit that holds the slot.
std::optional<JobSlot::Hold> AuditPanel::begin(const LongJob& job) {
    std::optional<JobSlot::Hold> hold = slot_->take(job, dialogs_);
    if (hold) {
        boxes_.value(QStringLiteral("ChSTOP"))->setChecked(false);
    }
    return hold; // refused: the audit under way keeps its hold
}

// Only a stopped audit shows "Interrompu". Refused runs return before they get here, so they leave
// the label of the last audit as it was.
void AuditPanel::finish(JobResult result) {
    progress_->setText(result == JobResult::Stopped ? QStringLiteral("Interrompu") : QStringLiteral("Terminé"));
}

// Checks the files a command needs and keeps what was loaded, so that an audit works on the same
// objects that were checked. Each reader stores its file in `files` and returns a number of rows,
// or no value when the file is absent. No value from takeFiles itself means that the command must
// not run. The audits that list the programme as needed use files.programme afterwards without a
// null test.
std::optional<AuditPanel::AuditFiles> AuditPanel::takeFiles(const CommandInputs& command) {
    AuditFiles files;
    files.inputs = command.check(
        inputs_.dataFolder ? inputs_.dataFolder() : std::filesystem::path(),
        {inputs_.cycle ? inputs_.cycle() : std::string(), {}, {}},
        {{kProgrammeFile,
          [this, &files](const std::filesystem::path&) -> std::optional<std::size_t> {
              files.programme = inputs_.programme ? inputs_.programme() : nullptr;
              // The programme is present only with rows: one at least.
              return files.programme && files.programme->present() ? std::optional<std::size_t>(1)
                                                                   : std::nullopt;
          }},
         {kStatusFile,
          [this, &files](const std::filesystem::path&) -> std::optional<std::size_t> {
              files.status = statusFile();
              return files.status ? std::optional(files.status->size()) : std::nullopt;
          }},
         {kStudiesFileName, [this, &files](const std::filesystem::path&) -> std::optional<std::size_t> {
              files.studies = inputs_.studies ? inputs_.studies() : nullptr;
              return files.studies ? std::optional(files.studies->lines().size()) : std::nullopt;
          }}});
    if (stoppedByInputs(files.inputs, dialogs_, window()->windowTitle())) {
        return std::nullopt;
    }
    // A file the check does not find usable is passed on as null, even if it was loaded. The
    // audits then leave out what depends on it instead of working from its contents.
    if (!files.inputs.usable(kStatusFile)) {
        files.status = nullptr;
    }
    if (!files.inputs.usable(kStudiesFileName)) {
        files.studies = nullptr;
    }
    return files;
}

// The slot is tested first, so that a click during another audit neither opens file messages nor
// overwrites the report. The files are taken before the slot, so a run refused for lack of a file
// never holds it. Refused means that no audit was made; a stopped audit still shows what it found.
JobResult AuditPanel::runCatalogueCheck() {
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    const Held<AlternatesCatalogue> catalogue = inputs_.catalogue ? inputs_.catalogue() : nullptr;
    if (!catalogue) {
        report_->setPlainText(QStringLiteral("Aucun catalogue de dégagements n'est choisi."));
        return JobResult::Refused;
    }
    const std::optional<AuditFiles> files = takeFiles(kCatalogueCheckInputs);
    if (!files) {
        return JobResult::Refused;
    }
    const std::optional<JobSlot::Hold> hold = begin(kCatalogueCheck);
    if (!hold) {
        return JobResult::Refused;
    }
    JobProgress sink = progressOf(*hold);
    const CatalogueCheck check = checkCatalogue(files->status.get(), *catalogue, fleetFilter(), sink);
    // The note on lacking files comes first, so the reader learns which checks were left out
    // before reading the findings.
    report_->setPlainText(lackingFilesHead(files->inputs) +
                          QString::fromStdString(catalogueCheckText(check)));
    report_->show();
    const JobResult result = check.stopped ? JobResult::Stopped : JobResult::Finished;
    finish(result);
    return result;
}

JobResult AuditPanel::runSurnotation() {
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    const std::string cycle = inputs_.cycle ? inputs_.cycle() : std::string();
    const bool csv = box(QStringLiteral("Check9"), 8)->isChecked();
    // "CSV" is read before the files are checked because it decides the rules: the report box can
    // go on without the statuses, the written file cannot.
    const std::optional<AuditFiles> files = takeFiles(csv ? kSurnotationCsvInputs : kSurnotationInputs);
    if (!files) {
        return JobResult::Refused;
    }
    const std::optional<JobSlot::Hold> held = begin(kSurnotation);
    if (!held) {
        return JobResult::Refused;
    }
    const JobSlot::Hold& hold = *held;
    const Held<ProgrammeFamilies>& programme = files->programme;
    progress_->setText(QString());
    SurnotationOptions options;
    options.toDestinations = box(QStringLiteral("Check9"), 0)->isChecked();
    options.toAlternates = box(QStringLiteral("Check9"), 1)->isChecked();
    options.fmsWeight = box(QStringLiteral("Check9"), 7)->isChecked();
    std::vector<const FleetFamily*> ticked;
    // The ticked families and the options are copied before the loop. letEventsRun lets clicks
    // through between families, and a box changed during the audit must not alter the run under
    // way.
    for (const FleetFamily& family : fleetFamilies()) {
        if (box(QStringLiteral("Check9"), family.box)->isChecked()) {
            ticked.push_back(&family);
        }
    }
    const Held<FmsLevels> levels = fmsLevels();
    std::vector<FamilyFindings> families;
    bool stopped = false;
    for (const FleetFamily* family : ticked) {
        const FamilyUse use = programme->familyUse(family->programmeCode);
        // Pending events are handled here so that a click on "STOP" can arrive before the next
        // family starts.
        hold.letEventsRun();
        families.push_back(verifySurnotation(files->status.get(), *family, use, options, levels.get(),
                                             [this, &hold] { return stopAsked(hold); }));
        // Asked again after the family, since a stop may come after its last record. The findings
        // of an interrupted family are already in the list and stay in the report.
        stopped = families.back().stopped || stopAsked(hold);
        if (stopped) {
            break;
        }
    }
    const std::string text = surnotationReport(cycle, families, csv);
    if (csv && inputs_.writeAndOpen) {
        inputs_.writeAndOpen("SurnotationManexiale.csv", encodeWindows1252(text + "\r\n"), hold.quiet());
    }
    std::string shown = text;
    if (csv) {
        // The file keeps the ";" but the box shows blanks: "Famille
        // 320;LFPG;Infra3NoDestNoDeg;(Complet);57" appears as "Famille 320 LFPG Infra3NoDestNoDeg
        // (Complet) 57".
        std::replace(shown.begin(), shown.end(), ';', ' ');
    }
    report_->setPlainText(lackingFilesHead(files->inputs) +
                          withSkippedNote(QString::fromStdString(shown), *programme));
    report_->show();
    const JobResult result = stopped ? JobResult::Stopped : JobResult::Finished;
    finish(result);
    return result;
}

// Makes the page of one family, found by its button number; a number that no family carries is
// refused. The findings are computed as in runSurnotation, but for this family alone and whatever
// its own box says, then joined with an FMS part and written as a page.
JobResult AuditPanel::runInfoSup(int index) {
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    const FleetFamily* family = nullptr;
    for (const FleetFamily& f : fleetFamilies()) {
        family = f.infoSupButton == index ? &f : family;
    }
    if (!family) {
        return JobResult::Refused;
    }
    const std::string cycle = inputs_.cycle ? inputs_.cycle() : std::string();
    const std::optional<AuditFiles> files = takeFiles(kInfoSupInputs);
    if (!files) {
        return JobResult::Refused;
    }
    const std::optional<JobSlot::Hold> hold = begin(kInfoSup);
    if (!hold) {
        return JobResult::Refused;
    }
    const Held<ProgrammeFamilies>& programme = files->programme;
    const Inputs::Lookups lookups = inputs_.lookups ? inputs_.lookups() : Inputs::Lookups{};
    // Both boxes are set by hand because setChecked emits no clicked signal, so ticking "CSV" here
    // would not tick "Poids FMS". They stay ticked afterwards, and the next "Surnotation
    // Manexiale" therefore writes its CSV file.
    box(QStringLiteral("Check9"), 7)->setChecked(true);
    box(QStringLiteral("Check9"), 8)->setChecked(true);
    SurnotationOptions options;
    options.toDestinations = box(QStringLiteral("Check9"), 0)->isChecked();
    options.toAlternates = box(QStringLiteral("Check9"), 1)->isChecked();
    options.fmsWeight = true;
    const bool superfluous = boxes_.value(QStringLiteral("Check10"))->isChecked();
    const Held<FmsLevels> levels = fmsLevels();
    const Held<FmsContent> fms = inputs_.fmsContent ? inputs_.fmsContent() : nullptr;
    const FamilyUse use = programme->familyUse(family->programmeCode);
    hold->letEventsRun();
    const auto stop = [this, &hold] { return stopAsked(*hold); };
    const FamilyFindings findings =
        verifySurnotation(files->status.get(), *family, use, options, levels.get(), stop);
    std::string fmsPart;
    // Without FMS content this part stays empty and the page is still made from the findings.
    if (fms) {
        const std::string familyCode = family->programmeCode;
        const auto incomplete = programme->incompleteCoding(
            familyCode, [fms, &familyCode](std::string_view code) { return fmsFamilyLevel(*fms, code, familyCode); });
        fmsPart = familyFmsPart(*fms, findings, incomplete, superfluous, lookups.nameOf, stop);
    }
    const std::string page = familyAuditPage(cycle, findings, lookups.nameOf, fmsPart);
    // With no writer supplied the call is skipped and `written` is false, so the report box says
    // that the page was not written.
    const bool written = inputs_.writeAndOpen &&
                         inputs_.writeAndOpen(familyPageFileName(family->pageName), page, hold->quiet());
    report_->setPlainText(withSkippedNote(written ? QStringLiteral("OK") : QStringLiteral("La page n'a pas été écrite."),
                                          *programme));
    report_->show();
    const JobResult result = findings.stopped ? JobResult::Stopped : JobResult::Finished;
    finish(result);
    return result;
}

// Turns the panel's state and the lookups into the sources of the gaps audit. The mode decides
// which files are asked for, so it is read before takeFiles.
JobResult AuditPanel::runDocumentationGaps() {
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    const std::string cycle = inputs_.cycle ? inputs_.cycle() : std::string();
    GapsOptions options;
    const auto* mode = findChild<QLabel*>(QStringLiteral("Label25"));
    options.mode = mode && mode->text() == QLatin1String("DataBase FMS") ? GapsMode::Fms : GapsMode::Status;
    options.amm = boxes_.value(QStringLiteral("Check11"))->isChecked();
    const std::optional<AuditFiles> files =
        takeFiles(options.mode == GapsMode::Status ? kGapsInputs : kFmsGapsInputs);
    if (!files) {
        return JobResult::Refused;
    }
    const std::optional<JobSlot::Hold> held = begin(kDocumentationGaps);
    if (!held) {
        return JobResult::Refused;
    }
    const JobSlot::Hold& hold = *held;
    const Held<ProgrammeFamilies>& programme = files->programme;
    const Inputs::Lookups lookups = inputs_.lookups ? inputs_.lookups() : Inputs::Lookups{};
    progress_->setText(QStringLiteral("0 %"));
    std::vector<GapsFleet> fleets;
    // Unticked fleets are passed too, with their flag at false. The codes come from fleetCodes_,
    // so the list is empty until rebuildFleetBoxes has filled it.
    for (std::size_t k = 0; k < fleetCodes_.size(); ++k) {
        const QCheckBox* b = box(QStringLiteral("Check8"), static_cast<int>(k));
        fleets.push_back({fleetCodes_[k], b && b->isChecked()});
    }
    GapsSources sources;
    // A station lookup from the owner goes first, otherwise the programme answers. The lambda
    // holds its own copy of the programme handle, so it does not depend on the local reference.
    sources.stations = lookups.stations ? lookups.stations
                                        : [programme](std::string_view code) { return programme->stations(code); };
    // Held until the audit returns: the sources point into them.
    const Held<AlternatesCatalogue> catalogue = inputs_.catalogue ? inputs_.catalogue() : nullptr;
    const Held<FmsContent> fms = inputs_.fmsContent ? inputs_.fmsContent() : nullptr;
    sources.catalogue = catalogue.get();
    sources.status = files->status.get();
    sources.studies = files->studies.get();
    sources.fms = fms.get();
    sources.icaoOf = lookups.icaoOf;
    if (lookups.flights) {
        const bool twoMonths = boxes_.value(QStringLiteral("Check2M"))->isChecked();
        // Adapts the three-argument lookup to the two arguments the audit uses. The two-month
        // choice is captured by value, so ticking the box during the audit has no effect on it.
        // Without a flight lookup sources.flights stays unset.
        sources.flights = [flights = lookups.flights, twoMonths](std::string_view iata, std::string_view code) {
            return flights(iata, code, twoMonths);
        };
    }
    JobProgress sink = progressOf(hold);
    const GapsReport gaps = auditDocumentationGaps(cycle, fleets, sources, options, sink);
    report_->setPlainText(lackingFilesHead(files->inputs) +
                          withSkippedNote(QString::fromStdString(gaps.text), *programme));
    report_->show();
    // A quiet run leaves the panel's visibility and its fleet boxes as they are.
    if (!hold.quiet()) {
        show(); // "STOP" hid the panel
        rebuildFleetBoxes();
    }
    const JobResult result = gaps.stopped ? JobResult::Stopped : JobResult::Finished;
    finish(result);
    // Sent for a stopped audit as well, so a receiver must not take the flights as proof of a
    // complete run.
    emit documentationGapsEnded(gaps.flights);
    return result;
}

// Does nothing while an audit holds the slot. Otherwise the selected word counts as a code if it
// has no lower case and Val reads no number from it: "LFPG" asks for an aerodrome, "CDG" for a
// station, while "777" is ignored. Words of other lengths are ignored too.
void AuditPanel::reportDoubleClicked() {
    if (slot_->held()) {
        return;
    }
    const QString word = report_->textCursor().selectedText().trimmed();
    const bool code = word == word.toUpper() && Val(word.toStdString()) == 0;
    if (code && word.size() == 4) {
        emit aerodromeRequested(word);
    } else if (code && word.size() == 3) {
        emit stationRequested(word);
    }
}

} // namespace orb
