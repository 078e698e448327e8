#include "mainwindow/MenuHover.h"

#include "mainwindow/MainControlsWidget.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace orb {
namespace {

constexpr int kRestBack = 0x400000;
constexpr int kRestFore = 0xFFFFFF;
constexpr int kHoverBack = 0x40;
constexpr int kHoverFore = 0xFFFF;
// The right part of the sub-menu, where moving the mouse closes it (5000 twips at 15 per pixel).
constexpr int kSubMenuRightPx = 5000 / 15;

bool keepsItsColours(int index) { return index == 59 || index == 65; }

} // namespace

MenuHover::MenuHover(MainControlsWidget& controls, std::function<bool()> chartViewerInstalled,
                               QObject* parent)
    : QObject(parent), controls_(controls), chartViewerInstalled_(std::move(chartViewerInstalled)) {
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        watch(controls_.Btn(i));
    }
    for (int i : controls_.indexes(QStringLiteral("Label2"))) {
        watch(controls_.Label2(i));
    }
    for (int i : controls_.indexes(QStringLiteral("LabFMS"))) {
        watch(controls_.LabFMS(i));
    }
    for (int i : controls_.indexes(QStringLiteral("Fraregrou"))) {
        watch(controls_.Fraregrou(i));
    }
    watch(&controls_);
    for (const char* name : {"Frame6", "FraCouloir", "FraInfo", "Frame2", "Frame8", "Label38", "Carte", "List20",
                             "List7", "Label26", "Text17", "Text7"}) {
        watch(controls_.control(QString::fromLatin1(name)));
    }
    for (const char* array : {"Image5", "List9", "Piste", "RES", "TMSA"}) {
        for (int i : controls_.indexes(QString::fromLatin1(array))) {
            watch(controls_.element(QString::fromLatin1(array), i));
        }
    }
    // TMSA_Change: any change of an MSA value, typed or decoded, closes the numeric MSA frame.
    for (int i : controls_.indexes(QStringLiteral("TMSA"))) {
        if (auto* box = controls_.TMSA(i)) {
            connect(box, &QLineEdit::textChanged, this, [this] {
                if (auto* values = controls_.control(QStringLiteral("FraMSA"))) {
                    values->hide();
                }
            });
        }
    }
}

void MenuHover::watch(QWidget* widget) {
    if (!widget) {
        return;
    }
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void MenuHover::ReinitSurvolMenu(bool keep) {
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        if (!keepsItsColours(i)) {
            MainControlsWidget::setBackColor(controls_.Btn(i), kRestBack);
            MainControlsWidget::setForeColor(controls_.Btn(i), kRestFore);
        }
    }
    if (QLabel* help = controls_.Label2(15)) {
        MainControlsWidget::setBackColor(help, 0xFFFFFF);
    }
    if (QLineEdit* use = controls_.T(9)) {
        MainControlsWidget::setBackColor(use, 0xFFFFFF);
    }
    if (QLabel* picture = controls_.Image5(3)) {
        picture->hide();
    }
    if (!keep && controls_.Btn(38) && controls_.Btn(38)->text() == QLatin1String(">>>>>")) {
        controls_.Fraregrou(8)->hide();
    }
}

void MenuHover::Btn_MouseMove(int index) {
    if (index < 85 || index > 95) {
        if (auto* sections = controls_.Fraregrou(11)) {
            sections->hide();
        }
    }
    if (index == 38) {
        controls_.Fraregrou(8)->show();
        controls_.Fraregrou(8)->raise();
    }
    if (index == 59) {
        if (chartViewerInstalled_ && chartViewerInstalled_()) {
            controls_.Fraregrou(11)->show();
            controls_.Fraregrou(11)->raise();
        }
        return;
    }
    if (index == 65) {
        return;
    }
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        if (keepsItsColours(i)) {
            continue;
        }
        const bool hovered = i == index;
        MainControlsWidget::setBackColor(controls_.Btn(i), hovered ? kHoverBack : kRestBack);
        MainControlsWidget::setForeColor(controls_.Btn(i), hovered ? kHoverFore : kRestFore);
    }
}

void MenuHover::Label2_MouseMove(int index) {
    QLabel* help = controls_.Label2(15);
    QLabel* picture = controls_.Image5(3);
    if (index != 15) {
        if (help) {
            MainControlsWidget::setBackColor(help, 0xFFFFFF);
        }
        if (picture) {
            picture->hide();
        }
        return;
    }
    if (help) {
        MainControlsWidget::setBackColor(help, 0xFFFF);
    }
    if (picture) {
        picture->show();
        picture->raise();
    }
    emit helpHovered(); // the hover animation hides the picture again after its run
}

bool MenuHover::pointerNearChartSections() const {
    QWidget* row = controls_.Fraregrou(11);
    QLabel* fiche = controls_.Btn(59);
    if (!row || !fiche) {
        return false;
    }
    const QPoint pointer = controls_.mapFromGlobal(QCursor::pos());
    const QRect rowRect(row->mapTo(&controls_, QPoint(0, 0)), row->size());
    const QRect ficheRect(fiche->mapTo(&controls_, QPoint(0, 0)), fiche->size());
    // The strip between the entry and the row, crossed on the way down.
    const QRect between(QPoint(ficheRect.left(), ficheRect.bottom()),
                        QPoint(ficheRect.right(), rowRect.top()));
    return rowRect.contains(pointer) || ficheRect.contains(pointer) || between.normalized().contains(pointer);
}

void MenuHover::closeChartSectionsAway() {
    QWidget* row = controls_.Fraregrou(11);
    if (row && !row->isHidden() && !pointerNearChartSections()) {
        row->hide();
    }
}

bool MenuHover::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && (watched == controls_.Fraregrou(11) || watched == controls_.Btn(59))) {
        // The chart-section row closes once the pointer has left both it and its menu entry.
        closeChartSectionsAway();
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonDblClick) {
        for (const char* name : {"Text17", "Text7"}) {
            if (watched == controls_.control(QString::fromLatin1(name))) {
                if (auto* text = controls_.control<QPlainTextEdit>(QString::fromLatin1(name))) {
                    text->clear();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress) {
        if (watched == controls_.control(QStringLiteral("Label26"))) {
            QGroupBox* tools = controls_.Fraregrou(12);
            tools->setVisible(tools->isHidden());
            tools->raise();
        } else if (watched == controls_.control(QStringLiteral("Text17"))) {
            if (auto* hint = controls_.control(QStringLiteral("Label41"))) {
                hint->setProperty("displayFlag", false);
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::MouseMove && type != QEvent::Enter) {
        return QObject::eventFilter(watched, event);
    }
    const QVariant menuIndex = watched->property("menuIndex");
    if (menuIndex.isValid()) {
        Btn_MouseMove(menuIndex.toInt());
        return QObject::eventFilter(watched, event);
    }
    for (int i : controls_.indexes(QStringLiteral("Label2"))) {
        if (watched == controls_.Label2(i)) {
            Label2_MouseMove(i);
            return QObject::eventFilter(watched, event);
        }
    }
    for (int i : controls_.indexes(QStringLiteral("LabFMS"))) {
        if (watched == controls_.LabFMS(i) && controls_.Label2(15)) {
            MainControlsWidget::setBackColor(controls_.Label2(15), 0xFFFFFF);
            return QObject::eventFilter(watched, event);
        }
    }
    for (int i : controls_.indexes(QStringLiteral("Fraregrou"))) {
        if (watched == controls_.Fraregrou(i)) {
            if (i == 2 || type != QEvent::MouseMove) {
                return QObject::eventFilter(watched, event);
            }
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            ReinitSurvolMenu(!(i == 8 && x > kSubMenuRightPx));
            return QObject::eventFilter(watched, event);
        }
    }
    if (type == QEvent::MouseMove && watched == &controls_) {
        closeChartSectionsAway();
        // The bare window: away from the sub-menu's left edge the menu resets.
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        const QWidget* subMenu = controls_.Fraregrou(8);
        const int edge = subMenu->mapTo(&controls_, QPoint(0, 0)).x();
        if (std::abs(x - edge) > 2) {
            ReinitSurvolMenu(false);
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove && watched == controls_.control(QStringLiteral("Frame6"))) {
        // The menu column: left of the entries the menu resets.
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        auto* frame = static_cast<QWidget*>(watched);
        int entriesLeft = INT_MAX;
        for (int i : controls_.indexes(QStringLiteral("Btn"))) {
            QLabel* entry = controls_.Btn(i);
            if (frame->isAncestorOf(entry) && !entry->isHidden()) {
                entriesLeft = std::min(entriesLeft, entry->mapTo(frame, QPoint(0, 0)).x());
            }
        }
        if (x < entriesLeft - 10) {
            ReinitSurvolMenu(false);
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove) {
        ReinitSurvolMenu(false); // the plain-reset controls
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orb
