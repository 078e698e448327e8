/*
 * Builds a two-row grid of labels, with the program version, a credit line and two links, and lays
 * two hidden pictures over its right end. Clicks come through connectLabelClicks and end in the
 * page opener. Mouse moves come through the event filter, are converted to twips and, inside the
 * credit line's reveal zone, show one picture. The widget does not hide that picture by itself: it
 * emits hoverTimerRequested and relies on the receiver to call hideHiddenPictures later.
 */
#include "welcome/ui/InfoCreditsWidget.h"

#include "common/Twips.h"
#include "common/ui/LabelClicks.h"
#include "platform/OpenPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace orb {
namespace {

constexpr int kPictureSize = 48;

// The hidden pictures: a small aeroplane by day and by night.
QPixmap hiddenPicture(bool night) {
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(night ? QColor(15, 20, 60) : QColor(150, 200, 250));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (night) {
        // The pale disc has no outline, so the pen for the aeroplane is set only after it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 200));
        p.drawEllipse(32, 6, 10, 10);
    }
    p.setPen(QPen(night ? QColor(230, 230, 240) : QColor(40, 40, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(8, 30, 40, 22);  // fuselage
    p.drawLine(20, 18, 28, 34); // wings
    p.drawLine(8, 30, 6, 22);   // fin
    return pixmap;
}

} // namespace

InfoCreditsWidget::InfoCreditsWidget(std::string version, PageOpener openPage, QWidget* parent)
    : QWidget(parent), version_(std::move(version)), openPage_(std::move(openPage)) {
    setObjectName(QStringLiteral("InfoCredits"));
    // The member is tested, since the parameter has been moved from. Inside, orb:: is needed
    // because the parameter openPage hides the function of the same name.
    if (!openPage_) {
        openPage_ = [](const std::string& address) { orb::openPage(address); };
    }
    // Two lines: the version and the credit line, then the two links.
    auto* lines = new QGridLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setHorizontalSpacing(12);
    lines->setVerticalSpacing(2);
    Label19_ = new QLabel(QStringLiteral("Orbelins V %1").arg(QString::fromStdString(version_)), this);
    Label19_->setObjectName(QStringLiteral("Label19"));
    lines->addWidget(Label19_, 0, 0);
    const QString captions[] = {QStringLiteral("Conçu et écrit par l'équipe Orbelins"),
                                QStringLiteral("Contacter l'auteur"), QStringLiteral("Site Internet")};
    for (int i = 0; i < 3; ++i) {
        auto* link = new QLabel(captions[i], this);
        link->setObjectName(QStringLiteral("Label16(%1)").arg(i));
        link->setCursor(Qt::PointingHandCursor);
        // Without tracking, Qt sends moves only while a button is held, and plain hovering would
        // not reach the filter.
        link->setMouseTracking(true);
        link->installEventFilter(this); // its moves
        connectLabelClicks(link, this,
                           {.release = [this, i] { Label16_Click(i); }, .after = AfterClick::PassedOn});
        // The version already holds row 0, column 0, so links 0, 1 and 2 go to (0,1), (1,0) and
        // (1,1).
        lines->addWidget(link, (i + 1) / 2, (i + 1) % 2);
        links_.insert(i, link);
    }
    // The credit line must reach past the reveal zone.
    links_.value(0)->setMinimumWidth(twipsToPixels(2800));
    // The empty third column takes the spare width, so the labels stay packed at the left.
    lines->setColumnStretch(2, 1);
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("ImLumo(%1)").arg(i));
        picture->setPixmap(hiddenPicture(i == 1));
        picture->setFixedSize(kPictureSize, kPictureSize);
        // The pictures stay out of the grid; resizeEvent places them.
        picture->hide();
        pictures_.insert(i, picture);
    }
    setMinimumHeight(kPictureSize);
}

void InfoCreditsWidget::Label16_MouseMove(int index, int xTwips, int yTwips) {
    if (index != 0 || !inRevealZone(xTwips, yTwips)) {
        return;
    }
    // Both pictures share one place and the earlier one is not hidden here, so raise() is what
    // brings the new one to the front. The index must be 0 or 1, as another key would give a null
    // pointer.
    QLabel* picture = pictures_.value(alternation_.next());
    picture->show();
    picture->raise();
    emit hoverTimerRequested();
}

void InfoCreditsWidget::Label16_Click(int index) {
    openPage_(index == 1 ? makerContactPage(version_) : makerHomePage());
}

void InfoCreditsWidget::hideHiddenPictures() {
    for (QLabel* picture : pictures_) {
        picture->hide();
    }
}

bool InfoCreditsWidget::eventFilter(QObject* watched, QEvent* event) {
    for (auto it = links_.cbegin(); it != links_.cend(); ++it) {
        if (watched != it.value()) {
            continue;
        }
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            Label16_MouseMove(it.key(), pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        }
        break;
    }
    // The base filter returns false, so the label still receives its move.
    return QWidget::eventFilter(watched, event);
}

void InfoCreditsWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QLabel* picture : pictures_) {
        // At a height of 100 the top is (100 - 48) / 2 = 26; the minimum height of 48 keeps the
        // picture from starting above the widget.
        picture->move(width() - kPictureSize, (height() - kPictureSize) / 2);
    }
}

} // namespace orb
