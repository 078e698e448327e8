/*
 * Lays a decorated frame and a message box over the parent widget. MessageDuJour does its work at
 * most once: it looks up the day's greeting, sets the texts, paints and places the strips and
 * starts the timer. From then on each tick takes a step from BannerTicks, applies it to the strips
 * and the label colour, and updateMask cuts this widget down to the strips still shown. Mouse
 * moves over the banner reach eventFilter, which pushes the tick count to its end.
 */
#include "welcome/ui/GreetingBannerWidget.h"

#include "common/Twips.h"
#include "platform/Colors.h"

#include <QEvent>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

namespace orb {
namespace {

struct StripPlace {
    int index;
    int leftTwips, topTwips, widthTwips, heightTwips; // as the form places it (out of sight)
    int greetingLeftTwips, greetingTopTwips;          // where the greeting moves it
};

// Strips 1 to 4 wait at left 15000, strips 5 to 7 at top 9900. The greeting brings the box, strip
// 5, to the top edge, where strip 6 starts at its right end: 660 + 6270 = 6930.
constexpr StripPlace kStrips[] = {
    {1, 15000, 630, 795, 6345, 0, 630},     {2, 15000, 6960, 795, 6345, 0, 6960},
    {3, 15000, 450, 795, 6345, 14280, 450}, {4, 15000, 6780, 795, 6345, 14280, 6780},
    {5, 660, 9900, 6270, 4845, 660, 0},     {6, 6930, 9900, 6345, 795, 6930, 0},
    {7, 13260, 9900, 6345, 795, 13260, 0},
};

QRect pixels(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// A festive strip: a deep gradient along its length with a garland of coloured baubles.
QPixmap stripPicture(QSize size, int seed) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const bool vertical = size.height() > size.width();
    // The colours change across the short side, so the dark edges follow the long ones.
    QLinearGradient fill(0, 0, vertical ? size.width() : 0, vertical ? 0 : size.height());
    fill.setColorAt(0, QColor(120, 0, 20));
    fill.setColorAt(0.5, QColor(200, 30, 40));
    fill.setColorAt(1, QColor(120, 0, 20));
    p.fillRect(pixmap.rect(), fill);
    static const QColor kBaubles[] = {QColor(255, 215, 0), QColor(255, 255, 255), QColor(60, 200, 90),
                                      QColor(80, 160, 255)};
    const int length = vertical ? size.height() : size.width();
    const int across = vertical ? size.width() : size.height();
    // One bauble every 26 pixels, on alternate sides of the middle line. The seed shifts the
    // sequence: strip 1 starts with n = 1, white, then green on the other side.
    for (int at = 14, n = seed; at < length - 8; at += 26, ++n) {
        const int wave = across / 2 + ((n % 2) ? across / 5 : -across / 5);
        const QPointF centre = vertical ? QPointF(wave, at) : QPointF(at, wave);
        p.setPen(Qt::NoPen);
        p.setBrush(kBaubles[n % 4]);
        p.drawEllipse(centre, 6, 6);
    }
    return pixmap;
}

QPixmap boxPicture(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(255, 250, 230));
    fill.setColorAt(1, QColor(250, 225, 170));
    p.fillRect(pixmap.rect(), fill);
    p.setPen(QPen(QColor(160, 20, 30), 6));
    // The 6-pixel pen is centred on the outline; the inset of 3 keeps its full width inside the
    // picture.
    p.drawRect(pixmap.rect().adjusted(3, 3, -3, -3));
    return pixmap;
}

// Called twice with a 60-twip offset and a transparent background, so the first label shows behind
// the second like a shadow. The text set here is replaced by the greeting before the banner
// appears.
QLabel* greetingLabel(QWidget* box, int index, int leftTwips, int topTwips, int bgr) {
    auto* label = new QLabel(QStringLiteral("C'est vendredi, bon weekend !"), box);
    label->setObjectName(QStringLiteral("LabCLAFETe(%1)").arg(index));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(36);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips), box->width() - twipsToPixels(360),
                       box->height() - twipsToPixels(topTwips));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, fromWindowsColor(bgr));
    label->setPalette(palette);
    return label;
}

} // namespace

GreetingBannerWidget::GreetingBannerWidget(QTimer* timer4, QWidget* parent)
    : QWidget(parent), timer4_(timer4) {
    setObjectName(QStringLiteral("GreetingBanner"));
    setAttribute(Qt::WA_NoSystemBackground);
    if (!timer4_) {
        timer4_ = new QTimer(this);
        timer4_->setObjectName(QStringLiteral("Timer4"));
        timer4_->setInterval(50);
    }
    connect(timer4_, &QTimer::timeout, this, &GreetingBannerWidget::Timer4_Timer);

    for (const StripPlace& place : kStrips) {
        auto* strip = new QLabel(this);
        strip->setObjectName(QStringLiteral("Picture1(%1)").arg(place.index));
        strip->setGeometry(pixels(place.leftTwips, place.topTwips, place.widthTwips, place.heightTwips));
        strip->setMouseTracking(true);
        strip->installEventFilter(this);
        strip->hide();
        strips_.insert(place.index, strip);
    }
    QLabel* box = strips_.value(5);
    label0_ = greetingLabel(box, 0, 180, 1500, 0x800000);
    label1_ = greetingLabel(box, 1, 240, 1560, 0x800000);
    // The labels lie over the box and would otherwise receive its mouse moves unseen by the
    // filter.
    for (QLabel* label : {label0_, label1_}) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }

    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    hide();
}

bool GreetingBannerWidget::MessageDuJour(LocalDateTime now) {
    if (greeted_) {
        return false;
    }
    // Set before the lookup, so a first call that finds no greeting also uses up the single
    // attempt.
    greeted_ = true;
    // The qualifier is needed: the member of the same name hides the free function.
    const auto greeting = orb::MessageDuJour(now);
    if (!greeting) {
        return false;
    }
    const QString text = QString::fromStdString(greeting->message);
    label0_->setText(text);
    label1_->setText(text);
    ticks_ = BannerTicks(greeting->bannerStartCount);
    // The pictures are painted only on a day that shows them: most starts never do.
    for (const StripPlace& place : kStrips) {
        QLabel* strip = strips_.value(place.index);
        strip->setPixmap(place.index == 5 ? boxPicture(strip->size()) : stripPicture(strip->size(), place.index));
        strip->move(twipsToPixels(place.greetingLeftTwips), twipsToPixels(place.greetingTopTwips));
    }
    // Nothing shows yet. From a start count of 0 the strips appear at the 47th tick, about 2.35
    // seconds at 50 ms; from 70, at the first.
    timer4_->start();
    return true;
}

void GreetingBannerWidget::Timer4_Timer() {
    const BannerStep step = ticks_.tick();
    for (auto it = strips_.cbegin(); it != strips_.cend(); ++it) {
        if (step.hide[static_cast<std::size_t>(it.key())]) {
            it.value()->hide();
        }
    }
    if (step.stopTimer) {
        timer4_->stop();
    }
    // The box stands for the whole set: once it is shown, later ticks of the display period skip
    // this.
    if (step.showStripsIfBoxHidden && strips_.value(5)->isHidden()) {
        for (QLabel* strip : strips_) {
            strip->show();
        }
    }
    if (step.labelColour) {
        // Recolours the front label alone; label0_ keeps its starting colour.
        QPalette palette = label1_->palette();
        palette.setColor(QPalette::WindowText, fromWindowsColor(*step.labelColour));
        label1_->setPalette(palette);
    }
    updateMask();
}

void GreetingBannerWidget::Picture1_MouseMove() {
    ticks_.stopAtNextTick();
}

void GreetingBannerWidget::updateMask() {
    QRegion shown;
    for (QLabel* strip : strips_) {
        // isHidden reads the strip's own flag. isVisible would stay false while this widget is
        // still hidden, and the banner would never open.
        if (!strip->isHidden()) {
            shown += strip->geometry();
        }
    }
    // An empty region would remove the mask instead of hiding everything, so the widget itself is
    // hidden.
    if (shown.isEmpty()) {
        hide();
        return;
    }
    setMask(shown);
    // Raised just when it appears, so later ticks leave the stacking order alone.
    if (isHidden()) {
        show();
        raise();
    }
}

bool GreetingBannerWidget::eventFilter(QObject* watched, QEvent* event) {
    // Keeps the overlay as large as the parent; the parent's own mouse moves do not end the
    // banner.
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if (event->type() == QEvent::MouseMove && watched != parent()) {
        Picture1_MouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orb
