// The coverage labels of the destination view: the destination (Label7) and one label per
// alternate row (LabFMS, LAB), coloured by FMS coverage ("DataBase FMS") or by fleet status
// ("Statut Infra") for the aircraft type in view, with the AMM label. The colours are computed in
// src/fmscontent; this file builds the labels and paints them.
#include "common/ui/QtText.h"
#include "programme/ui/AlternateWindow.h"

#include "common/CommandInputs.h"
#include "common/ui/PanelLayouts.h"
#include "fleetstatus/StatusLookups.h"
#include "fmscontent/FmsAlternatesView.h"
#include "platform/Colors.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace orb {
namespace {

// The colours "Statut Infra" are the fleet statuses: without them every label is red, and the
// line above the labels says why.
const CommandInputs kStatusCoverageInputs("La couverture « Statut Infra »", {"Alternate/Option2(0)"},
                                          {{"StatusPPV<cycle>.txt", WithoutFile::GoesOn,
                                            "les statuts ne sont pas vérifiés"}});

QLabel* codeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(44);
    label->setAutoFillBackground(true);
    return label;
}

// `keepShown`: the label stays shown or hidden as it was.
void paint(QLabel* label, const ViewLabel& view, bool keepShown = false) {
    label->setText(q(view.caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, fromWindowsColor(view.backColour));
    palette.setColor(QPalette::WindowText, fromWindowsColor(view.textColour));
    label->setPalette(palette);
    if (!keepShown) {
        label->setVisible(view.shown);
    }
}

// Brings the current row of a list back into view once the list has been resized (the coverage
// labels under the destination list grow and shrink with the alternates shown).
class CurrentRowKeptInView final : public QObject {
  public:
    explicit CurrentRowKeptInView(QListWidget* list) : QObject(list), list_(list) {
        list->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            // Once the list has laid its rows out for the new size.
            QMetaObject::invokeMethod(
                list_,
                [list = list_] {
                    if (QListWidgetItem* item = list->currentItem()) {
                        list->scrollToItem(item);
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QListWidget* list_;
};

} // namespace

void AlternateWindow::buildCoverageFrame(QWidget* frame) {
    new CurrentRowKeptInView(List1_);
    auto* grid = new QGridLayout(frame);
    Option2_[0] = new QRadioButton(QStringLiteral("Statut Infra"), frame);
    Option2_[0]->setObjectName(QStringLiteral("Option2(0)"));
    Option2_[1] = new QRadioButton(QStringLiteral("DataBase FMS"), frame);
    Option2_[1]->setObjectName(QStringLiteral("Option2(1)"));
    Option2_[0]->setChecked(true);
    // The file the colours lack, and why; hidden when they lack none.
    LabCouvertureNote_ = new QLabel(frame);
    LabCouvertureNote_->setObjectName(QStringLiteral("LabCouvertureNote"));
    LabCouvertureNote_->setTextFormat(Qt::PlainText);
    LabCouvertureNote_->setWordWrap(true);
    LabCouvertureNote_->hide();
    grid->addWidget(LabCouvertureNote_, 0, 0, 1, 4);
    grid->addWidget(Option2_[0], 1, 0, 1, 2);
    grid->addWidget(Option2_[1], 1, 2, 1, 2);
    labAvion_ = new QLabel(frame);
    labAvion_->setObjectName(QStringLiteral("labAvion"));
    LabAMM_ = new QLabel(QStringLiteral("OK"), frame);
    LabAMM_->setObjectName(QStringLiteral("LabAMM"));
    LabelAVION_ = new QLabel(frame);
    LabelAVION_->setObjectName(QStringLiteral("LabelAVION"));
    LabelAVION_->hide();
    Label7_ = codeLabel(frame, QStringLiteral("Label7"));
    grid->addWidget(Label7_, 2, 0, 1, 2);
    grid->addWidget(labAvion_, 2, 2);
    grid->addWidget(LabAMM_, 2, 3);
    // Twelve alternate rows in two columns, each its number (LAB) beside its code (LabFMS).
    for (std::size_t i = 0; i < kAlternateRows; ++i) {
        const int row = 3 + static_cast<int>(i % 6);
        const int column = static_cast<int>(i / 6) * 2;
        LAB_[i] = new QLabel(QString::number(i + 1), frame);
        LAB_[i]->setObjectName(QStringLiteral("LAB(%1)").arg(i));
        LAB_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabFMS_[i] = codeLabel(frame, QStringLiteral("LabFMS(%1)").arg(i));
        // Rows past the first show once a destination has that many alternates.
        LAB_[i]->setVisible(i == 0);
        LabFMS_[i]->setVisible(i == 0);
        grid->addWidget(LAB_[i], row, column);
        grid->addWidget(LabFMS_[i], row, column + 1);
    }
    for (int i = 0; i < 2; ++i) {
        connect(Option2_[i], &QRadioButton::clicked, this, [this] { Option2_Click(); });
    }
}

void AlternateWindow::AffFMS(const QString& code, const QString& type) {
    AlternatesViewInput in;
    in.code = code.trimmed().toUpper().toStdString();
    in.type = type.toStdString();
    in.auditType = LabelAVION_->text().toStdString();
    in.destinationCaption = selectedText(List1_).toStdString();
    for (int i = 0; i < List3_->count(); ++i) {
        in.alternates.push_back(List3_->item(i)->text().toStdString());
    }
    in.fmsColours = Option2_[1]->isChecked();
    const StatusFileIndex* status = nullptr;
    QString lacking;
    if (!in.fmsColours) {
        const InputsCheck inputs = kStatusCoverageInputs.check(
            state_.dataFolder, {state_.currentCycle, {}, {}},
            {{"StatusPPV<cycle>.txt", [&](const std::filesystem::path&) -> std::optional<std::size_t> {
                  status = hooks_.statusFile ? hooks_.statusFile() : nullptr;
                  return status ? std::optional(status->size()) : std::nullopt;
              }}});
        status = inputs.usable("StatusPPV<cycle>.txt") ? status : nullptr;
        lacking = q(inputs.lackingLines());
    }
    LabCouvertureNote_->setText(lacking);
    LabCouvertureNote_->setVisible(!lacking.isEmpty());
    // The status colours are for the type of AVDESIRE, which takes the type chosen in List2 when
    // there is a status file to read.
    if (!in.fmsColours && !in.type.empty() && status && !selectedText(List2_).isEmpty()) {
        AVDESIRE_->setText(selectedText(List2_));
    }
    const std::string statusType = AVDESIRE_->text().toStdString();
    static const FmsContent kNoContent;
    const FmsContent* fms = hooks_.fmsContent ? hooks_.fmsContent() : nullptr;
    const AlternatesView view = fmsAlternatesView(fms ? *fms : kNoContent, in, [status, &statusType](std::string_view icao) {
        return StatutTypeChoisi(status, icao, statusType);
    });
    labAvion_->setText(q(view.aircraftCaption));
    LabAMM_->setText(q(view.amm));
    paint(Label7_, view.destination);
    // Without a type every row turns red "-" and keeps its place: shown rows stay shown.
    const bool noType = in.type.empty();
    for (std::size_t i = 0; i < kAlternateRows; ++i) {
        paint(LabFMS_[i], view.alternates[i], noType);
        if (!noType) {
            LAB_[i]->setText(q(view.rowNumbers[i].caption));
            LAB_[i]->setVisible(view.rowNumbers[i].shown);
        }
    }
}

void AlternateWindow::refreshCoverage() {
    // No destination chosen (a code the catalogue lacks): red "-" everywhere.
    const QString destination = selectedText(List1_);
    if (destination.isEmpty()) {
        AffFMS(Text2_->text(), {});
        return;
    }
    AffFMS(destination, List2_->currentItem() ? selectedText(List2_) : AVDESIRE_->text());
}

void AlternateWindow::Option2_Click() {
    emit coverageModeChanged(Option2_[1]->isChecked() ? Option2_[1]->text() : Option2_[0]->text(), Option2_[1]->isChecked());
    refreshCoverage();
}

void AlternateWindow::Command27_Click() {
    Option2_[Option2_[0]->isChecked() ? 1 : 0]->setChecked(true);
    Option2_Click();
}

} // namespace orb
