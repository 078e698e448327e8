/*
 * Fills one text box per aircraft type and role from a programme file, then puts the list chosen
 * by the option buttons into the window's working list. The lists built by the first step stay in
 * the object, and the second step draws on them without reading the file again. The type choice
 * travels through a text field, while the role is read from the buttons themselves. Widgets are
 * looked up by name at each use, so those names tie this code to the window's layout.
 */
#include "programme/ui/ProgrammeListsBinding.h"

#include "aerodromes/ui/ListToolWindow.h"
#include "common/ui/FilledText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace orb {
namespace {

// The position is the role number, shared with the second index of lists_ and with the TypeARP
// buttons, so the order must match the one programmeTypeLists fills.
constexpr std::array<const char*, kRoleCount> kRoleBoxes = {"TDesti", "TDeg12", "TDeg34", "TDEG5"};

QString fromCrLf(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Expects bare line feeds, as toPlainText gives them: text already holding CR LF would come out
// with a doubled carriage return.
std::string toCrLf(const QString& text) {
    QString crlf = text;
    return crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

} // namespace

// The window is the QObject parent, so Qt deletes the binding along with it and the window_
// reference needs no ownership.
ProgrammeListsBinding::ProgrammeListsBinding(ListToolWindow& window,
                                             std::function<const ProgrammeFile*()> file,
                                             std::function<QString()> refusal)
    : QObject(&window), window_(window), file_(std::move(file)), refusal_(std::move(refusal)) {
    connect(&window_, &ListToolWindow::programmeListsAsked, this, &ProgrammeListsBinding::Label3_Click);
    connect(&window_, &ListToolWindow::programmeGoAsked, this, &ProgrammeListsBinding::Label4_Click);
    for (int i = 0; i < static_cast<int>(kTypeSlotCount); ++i) {
        if (auto* option = qobject_cast<QRadioButton*>(find(QStringLiteral("TypeAV(%1)").arg(i)))) {
            // The clicked signal comes from a user's click and not from setChecked, so code that
            // checks a button leaves both fields as they were.
            connect(option, &QRadioButton::clicked, this, [this, i, option] {
                fillLineEdit(qobject_cast<QLineEdit*>(find(QStringLiteral("Text4(0)"))), option->text());
                // Text3 carries the slot to "GO", which reads the type from there and not from the
                // buttons.
                fillLineEdit(qobject_cast<QLineEdit*>(find(QStringLiteral("Text3"))), QString::number(i));
            });
        }
    }
    for (int i = 0; i < static_cast<int>(kRoleCount); ++i) {
        if (auto* option = qobject_cast<QRadioButton*>(find(QStringLiteral("TypeARP(%1)").arg(i)))) {
            connect(option, &QRadioButton::clicked, this, [this, option] {
                fillLineEdit(qobject_cast<QLineEdit*>(find(QStringLiteral("Text4(1)"))), option->text());
            });
        }
    }
}

QWidget* ProgrammeListsBinding::find(const QString& name) const { return window_.findChild<QWidget*>(name); }

void ProgrammeListsBinding::Label3_Click() {
    if (window_.listBusy()) {
        return;
    }
    find(QStringLiteral("Frame3"))->hide();
    qobject_cast<QPlainTextEdit*>(find(QStringLiteral("Text1")))->clear();
    window_.repaint(); // the list tool painted before its programme lists are built
    const ProgrammeFile* file = file_();
    if (!file) {
        // A file there that gives no row is answered as a missing one, and said why.
        if (const QString why = refusal_ ? refusal_() : QString(); !why.isEmpty()) {
            auto* count = qobject_cast<QLabel*>(find(QStringLiteral("Label2")));
            // Forced to plain text because a QLabel otherwise guesses the format and could render
            // part of the message as markup.
            count->setTextFormat(Qt::PlainText);
            count->setWordWrap(true);
            count->setText(why);
        }
        return;
    }
    // Built afresh from this reading: codes of an earlier cycle or file do not linger.
    lists_ = programmeTypeLists(*file);
    for (std::size_t slot = 0; slot < kTypeSlotCount; ++slot) {
        for (std::size_t role = 0; role < kRoleCount; ++role) {
            // Slot 2 with role 1 gives "TDeg12(2)"; a combination without a box is skipped, though
            // its list stays available to "GO".
            const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(kRoleBoxes[role])).arg(slot);
            if (auto* box = qobject_cast<QPlainTextEdit*>(find(name))) {
                box->setPlainText(fromCrLf(lists_[slot][role]));
            }
        }
    }
    // The count label under the working list, empty until "GO", says which programme lines
    // the lists could not read.
    if (const std::string note = programmeSkippedNote(*file); !note.empty()) {
        auto* count = qobject_cast<QLabel*>(find(QStringLiteral("Label2")));
        count->setTextFormat(Qt::PlainText);
        count->setWordWrap(true);
        count->setText(QString::fromStdString(note));
    }
    find(QStringLiteral("Frame1"))->show();
    find(QStringLiteral("Frame2"))->show();
    find(QStringLiteral("Frame4"))->hide();
}

void ProgrammeListsBinding::Label4_Click() {
    if (window_.listBusy()) {
        return;
    }
    // The result indexes lists_ directly, so typeSlotOf must return a value below kTypeSlotCount
    // for whatever text the field holds.
    const std::size_t slot = typeSlotOf(qobject_cast<QLineEdit*>(find(QStringLiteral("Text3")))->text().toStdString());
    // Stays null when no role button is checked, and applyProgrammeList receives that null.
    const std::string* chosen = nullptr;
    for (std::size_t role = 0; role < kRoleCount; ++role) {
        const auto* option = qobject_cast<QRadioButton*>(find(QStringLiteral("TypeARP(%1)").arg(role)));
        if (option && option->isChecked()) {
            chosen = &lists_[slot][role];
        }
    }
    auto* workingList = qobject_cast<QPlainTextEdit*>(find(QStringLiteral("Text1")));
    const auto* add = qobject_cast<QCheckBox*>(find(QStringLiteral("Check1")));
    // The stored lists use CR LF, so the box's text is converted to the same line ends before the
    // two are combined, and back again for display.
    const WorkingList out = applyProgrammeList(toCrLf(workingList->toPlainText()), chosen, add && add->isChecked());
    workingList->setPlainText(fromCrLf(out.text));
    qobject_cast<QLabel*>(find(QStringLiteral("Label2")))->setText(QString::number(out.count));
}

} // namespace orb
