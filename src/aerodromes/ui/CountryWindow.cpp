/*
 * Shows a list of countries and, for the chosen one, its aerodromes ordered by code or by name.
 * The constructor lays out the window and loads the status prefixes in company mode, but the
 * countries appear only once ListPAYS is called. Choosing a country empties both aerodrome lists
 * and fills the one for the current order; the other is filled when its option is clicked.
 * Choosing an aerodrome emits its code. The weight button only emits a request, and
 * toggleWeightList works on a list passed to it.
 */
#include "aerodromes/ui/CountryWindow.h"

#include "aerodromes/CountryTable.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"

#include "common/ui/ElidedRows.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "fleetstatus/StatusFile.h"
#include "platform/WaitCursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orb {
CountryWindow::CountryWindow(const SessionState& state, std::function<const AerodromeIndex&()> aerodromes,
                             std::function<std::string()> pointList, Dialogs& dialogs, const QPixmap& companyMarker,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), aerodromes_(std::move(aerodromes)), pointList_(std::move(pointList)),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Pays"));
    setWindowTitle(QStringLiteral("Pays"));

    List18_ = new QListWidget(this);
    List18_->setObjectName(QStringLiteral("List18"));
    elideRows(List18_); // a long country name gives way
    for (int i = 0; i < 2; ++i) {
        List1_[i] = new QListWidget(this);
        List1_[i]->setObjectName(QStringLiteral("List1(%1)").arg(i));
    }
    List1_[0]->hide();
    // "Abbeville - LFOI" or "LFOI - Abbeville": a long name gives way, the code stays whole.
    elideRows(List1_[0], 7);
    // The pattern finds the last separator and the code after it, " - LFOI" in "Abbeville - LFOI".
    elideRows(List1_[1], 0, QRegularExpression(QStringLiteral(" - \\S+$")));

    Frame8_ = new QGroupBox(this);
    Frame8_->setObjectName(QStringLiteral("Frame8"));
    Option1_[0] = new QRadioButton(QStringLiteral("Code"), Frame8_);
    Option1_[1] = new QRadioButton(QStringLiteral("Nom"), Frame8_);
    for (int i = 0; i < 2; ++i) {
        Option1_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    }
    // Must agree with the list left visible above: List1_[0] is hidden, so the name order, index
    // 1, starts out selected.
    Option1_[1]->setChecked(true);
    auto* options = new QVBoxLayout(Frame8_);
    options->addWidget(Option1_[0]);
    options->addWidget(Option1_[1]);

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Command11_ = new QPushButton(QStringLiteral("Trier par poids"), this);
    Command11_->setObjectName(QStringLiteral("Command11"));
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setPixmap(companyMarker);
    Image1_->setFixedSize(59, 19);
    Image1_->setScaledContents(true);

    auto* left = new QVBoxLayout;
    left->addWidget(List18_, 1);
    left->addWidget(Frame8_, 0, Qt::AlignLeft);
    left->addWidget(Command11_);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1_, 1);
    top->addWidget(Image1_);
    auto* right = new QGridLayout;
    right->addLayout(top, 0, 0);
    right->addWidget(List1_[0], 1, 0);
    // Both lists share one grid cell, so only one of them should be visible at a time.
    right->addWidget(List1_[1], 1, 0);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 5);
    resize(640, 420); // room for the country names and most aerodrome names

    connectListHandlers(List18_, this, {.click = [this] { List18_Click(); }});
    for (int i = 0; i < 2; ++i) {
        connect(Option1_[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        connectListHandlers(List1_[i], this,
                            {.click = [this, i] { List1_Click(i, List1_[i]->currentRow()); }});
    }
    connect(Command11_, &QPushButton::clicked, this, &CountryWindow::Command11_Click);

    // Form_Load: the list mode of the main window at this moment.
    companyMode_ = state_.lists.companyMode;
    Image1_->setVisible(companyMode_);
    if (companyMode_) {
        // This can raise a message while the window is still being constructed.
        ChargeStatuts();
    }
    Command11_->setVisible(!companyMode_);
}

void CountryWindow::ChargeStatuts() {
    const auto file = resolveDataFile(state_.dataFolder, statusFileName(state_.currentCycle));
    const auto lines = file ? readStatusRecordLines(*file) : std::nullopt;
    // Covers both a file that was not found and one the reader refused; `file` then tells which
    // message to show. The prefixes are left empty, and ListPAYS goes on with that empty set.
    if (!lines) {
        // A file there that the reader refuses is answered as a missing one, with its reason.
        PrefixesStatut_.clear();
        dialogs_.information(QStringLiteral("Pays"),
                             file ? q(statusFileUnusableMessage(*file))
                                  : QStringLiteral("Fichier Status %1 absent !").arg(q(state_.currentCycle)));
        return;
    }
    // The orb:: prefix is needed: inside the class the bare name finds the member function, which
    // takes no argument. The same holds for ListPAYS below.
    PrefixesStatut_ = orb::ChargeStatuts(*lines);
}

void CountryWindow::ListPAYS() {
    const std::vector<std::string> countries = orb::ListPAYS(companyMode_, PrefixesStatut_);
    {
        // The list's signals are held back while it is filled, so no handler runs on a half-filled
        // list. The inner block ends the hold before a country is selected.
        const QSignalBlocker block(List18_);
        fillList(List18_, countries);
    }
    setWindowTitle(QStringLiteral("%1 pays").arg(countries.size()));

    // The country of the aerodrome in view, as the header shows it.
    const QString inView = q(PaysOACI(state_.shownIcao));
    const auto found = List18_->findItems(inView, Qt::MatchExactly);
    if (!inView.isEmpty() && !found.isEmpty()) {
        // The current item is set first because List18_Click reads the country from it. When no
        // row matches, no country is chosen here and the aerodrome lists stay as they were.
        List18_->setCurrentItem(found.first());
        List18_Click();
    }
}

CountryOrder CountryWindow::selectedOrder() const {
    return Option1_[0]->isChecked() ? CountryOrder::Code : CountryOrder::Name;
}

void CountryWindow::fillList(QListWidget* list, const std::vector<std::string>& entries) {
    setListEntries(list, entries);
}

void CountryWindow::List18_Click() {
    // Both lists are emptied though only one is refilled: an empty list is what tells
    // Option1_Click to load the country in the other order.
    for (QListWidget* list : List1_) {
        const QSignalBlocker block(list);
        list->clear();
    }
    const QListWidgetItem* chosen = List18_->currentItem();
    const std::string prefix = chosen ? countryPrefix(chosen->text().toStdString()) : std::string();
    const CountryOrder order = selectedOrder();
    // The order doubles as the index into List1_, and List1_Click casts the index back to an
    // order. The CountryOrder values, the two options and the two lists must therefore stay in the
    // same sequence.
    QListWidget* list = List1_[static_cast<int>(order)];
    if (!prefix.empty()) {
        const WaitCursor wait;
        const AerodromeIndex& index = aerodromes_();
        // A load error is reported but does not stop the listing, which goes on with whatever the
        // index holds.
        if (!index.loadError().empty()) {
            dialogs_.information(QStringLiteral("Pays"), q(index.loadError()));
        }
        std::string points;
        // pointList_ may hold no function, and calling it then would throw; the points stay an
        // empty text in that case.
        if (companyMode_ && pointList_) {
            points = pointList_();
        }
        // A null pointer means company mode is off, which differs from company mode with an empty
        // point list.
        const std::vector<std::string> entries =
            TerrainsDuPays(index, prefix, order, companyMode_ ? &points : nullptr);
        const QSignalBlocker block(list);
        fillList(list, entries);
    }
    list->show();
    // Reached without a country too, when the caption reads "0 terrains".
    Label1_->setText(QStringLiteral("%1 terrains").arg(list->count()));
}

void CountryWindow::Option1_Click(int index) {
    if (index < 0 || index > 1) {
        return;
    }
    List1_[0]->hide();
    List1_[1]->hide();
    List1_[index]->show();
    // The button is already checked when clicked is emitted, so List18_Click fills this same list.
    // A list that still has rows belongs to the current country and is shown as it stands.
    if (List1_[index]->count() == 0) {
        List18_Click();
    }
}

void CountryWindow::List1_Click(int index, int row) {
    if (index < 0 || index > 1 || row < 0) {
        return;
    }
    const QListWidgetItem* item = List1_[index]->item(row);
    if (!item) {
        return;
    }
    // The code is cut out of the row's text, so the order passed must be the one the row was
    // written in.
    const std::string code = codeOfCountryEntry(item->text().toStdString(), static_cast<CountryOrder>(index));
    emit aerodromeChosen(q(code));
    // Focus is set after the signal, so it ends on the list even if a directly connected slot
    // moved it.
    List1_[index]->setFocus();
}

void CountryWindow::Command11_Click() { emit weightListToggleRequested(); }

bool toggleWeightList(QListWidget& List17, const std::vector<std::string>& List16) {
    const WaitCursor wait;
    // isHidden() looks at the list's own state; isVisible() would also be false when only a parent
    // is hidden. The return value tells whether the list is now shown, and its rows are rebuilt
    // from List16 at each showing.
    if (!List17.isHidden()) {
        List17.hide();
        return false;
    }
    QStringList codes;
    for (const std::string& code : codesByWeight(List16)) {
        codes << q(code);
    }
    List17.clear();
    List17.addItems(codes);
    List17.show();
    List17.raise();
    return true;
}

} // namespace orb
