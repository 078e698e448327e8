/*
 * Draws a fixed 400 by 240 splash window in code, without image files: a runway scene on top, then
 * texts, a frame and a progress bar below. The constructor builds and places the children, and
 * those that depend on the state of the load start hidden. The caller then reports versions,
 * progress, company documentation and network through the setters, in whatever order, because each
 * touches only its own children. A press on the window or its links ends in openHomePage, which
 * calls the opener given at construction or the default one.
 */
#include "welcome/ui/SplashWindow.h"

#include "common/Twips.h"
#include "common/ui/LabelClicks.h"
#include "welcome/SplashText.h"
#include "platform/Colors.h"
#include "platform/OpenPage.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orb {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 240;

// Colours use the Windows order, with blue in the high byte: 0xFF0000 is blue and 0x00FFFF is
// yellow. A label does not fill its background by default, so the Window colour shows only because
// autofill is turned on.
void paint(QWidget* widget, int backBgr, int foreBgr) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, fromWindowsColor(backBgr));
    palette.setColor(QPalette::WindowText, fromWindowsColor(foreBgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A small round badge: a globe for the company network, a runway light for Image3.
QPixmap badge(const QColor& fill, bool globe) {
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(fill);
    p.drawEllipse(2, 2, 24, 24);
    if (globe) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(9, 2, 10, 24);
        p.drawLine(2, 14, 26, 14);
    } else {
        p.setBrush(Qt::white);
        p.drawEllipse(11, 11, 6, 6);
    }
    return pixmap;
}

QLabel* pictureLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setScaledContents(true);
    return label;
}

} // namespace

QPixmap SplashWindow::picture() {
    // Dusk over a runway seen from the threshold: sky, horizon glow, the runway edges and lights.
    QPixmap pixmap(kWidth, 170);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at row 110, where the ground begins, so its orange stop lies on the
    // horizon.
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(10, 20, 70));
    sky.setColorAt(0.7, QColor(60, 80, 150));
    sky.setColorAt(1, QColor(240, 160, 90));
    p.fillRect(0, 0, kWidth, 110, sky);
    p.fillRect(0, 110, kWidth, 60, QColor(30, 40, 35));
    QPainterPath runway;
    // The runway is 16 pixels wide at the horizon and 220 at the bottom edge, which gives the
    // perspective.
    runway.moveTo(kWidth / 2 - 8, 110);
    runway.lineTo(kWidth / 2 + 8, 110);
    runway.lineTo(kWidth / 2 + 110, 170);
    runway.lineTo(kWidth / 2 - 110, 170);
    runway.closeSubpath();
    p.fillPath(runway, QColor(70, 70, 75));
    p.setPen(QPen(QColor(250, 250, 250), 2, Qt::DashLine));
    p.drawLine(kWidth / 2, 112, kWidth / 2, 170);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        // Squaring t crowds the lights towards the horizon: the one for i = 1 sits at about 112,
        // the one for i = 7 at 169.
        const double y = 111 + t * t * 58;
        // Half the runway's width at row y, growing from 8 to 110 over the 60 rows as the polygon
        // above does; at y = 169 it is 108.3. The lights stand 3 pixels further out.
        const double half = 8 + (y - 110) * 102.0 / 60.0;
        p.setBrush(QColor(255, 230, 150));
        p.drawEllipse(QPointF(kWidth / 2 - half - 3, y), 1.5 + t * 2, 1.5 + t * 2);
        p.drawEllipse(QPointF(kWidth / 2 + half + 3, y), 1.5 + t * 2, 1.5 + t * 2);
    }
    // Text is drawn with the pen, so the NoPen used for the lights must be replaced before the
    // title.
    p.setPen(QColor(255, 255, 255));
    QFont title(QStringLiteral("Arial"), 26, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 18, kWidth, 50), Qt::AlignHCenter, QStringLiteral("Orbelins"));
    return pixmap;
}

SplashWindow::SplashWindow(PageOpener openPage, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), openPage_(std::move(openPage)) {
    if (!openPage_) {
        openPage_ = [](const std::string& address) { orb::openPage(address); };
    }
    setObjectName(QStringLiteral("spla"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(kWidth, kHeight);
    paint(this, 0xFFFFFF, 0);

    // Later siblings lie on top, so Image1 must be created before the badges that sit over it.
    Image1_ = pictureLabel(this, "Image1", QRect(0, 0, kWidth, 170));
    Image1_->setPixmap(picture());
    Image2_ = pictureLabel(this, "Image2", QRect(kWidth - 36, 8, 28, 28));
    Image2_->setPixmap(badge(QColor(0, 110, 60), true));
    Image2_->setToolTip(QStringLiteral("Réseau compagnie"));
    Image2_->hide();
    Image3_ = pictureLabel(this, "Image3", QRect(kWidth - 70, 8, 28, 28));
    Image3_->setPixmap(badge(QColor(0, 50, 140), false));

    Label3_ = new QLabel(QStringLiteral("Chargement..."), this);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setGeometry(14, 176, 260, 36);
    QFont bold = Label3_->font();
    bold.setBold(true);
    Label3_->setFont(bold);
    paint(Label3_, 0xFFFFFF, 0x800000);

    Label2_ = new QLabel(QString::fromStdString(makerHomePage()), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(14, 214, 260, 16);
    paint(Label2_, 0xFFFFFF, 0xFF0000);
    Label2_->setCursor(Qt::PointingHandCursor);

    // Label29 is set 2 pixels inside this frame on each side, so the two must be moved and shown
    // together.
    Shape1_ = new QFrame(this);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setFrameShape(QFrame::Box);
    Shape1_->setGeometry(294, 182, 92, 28);
    Shape1_->hide();
    Label29_ = new QLabel(QStringLiteral("Manex C"), this);
    Label29_->setObjectName(QStringLiteral("Label29"));
    Label29_->setAlignment(Qt::AlignCenter);
    Label29_->setGeometry(296, 184, 88, 24);
    paint(Label29_, 0x808080, 0x00FFFF);
    Label29_->setFont(bold);
    Label29_->hide();

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(0, kHeight - 5, 1, 4);
    paint(Label1_, 0xFF0000, 0xFF0000);
    Label1_->hide();

    Shape2_ = new QFrame(this);
    Shape2_->setObjectName(QStringLiteral("Shape2"));
    Shape2_->setFrameShape(QFrame::Box);
    // rect() is the full window because setFixedSize ran earlier. The frame covers the other
    // children, so it must let the mouse through for clicks to reach them.
    Shape2_->setGeometry(rect());
    Shape2_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A click anywhere on the window opens the home page: on its links, and on what passes the
    // press on to the window.
    for (QWidget* link :
         {static_cast<QWidget*>(Image1_), static_cast<QWidget*>(Label2_), static_cast<QWidget*>(Label3_)}) {
        connectLabelClicks(link, this, {.press = [this] { openHomePage(); }});
    }
    connectLabelClicks(this, this, {.press = [this] { openHomePage(); }, .after = AfterClick::PassedOn});
}

void SplashWindow::showVersion(std::string_view programVersion, std::string_view dataVersion) {
    QString text = QString::fromStdString(splashText(programVersion, dataVersion));
    Label3_->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void SplashWindow::setProgressTwips(double widthTwips) {
    // The clamp keeps the bar between 1 and 400 pixels, so a width of 0 still shows a sliver and
    // an overshoot stops at the window's edge.
    const int pixels = std::clamp(twipsToPixels(widthTwips), 1, width());
    Label1_->setFixedWidth(pixels);
    Label1_->show();
}

void SplashWindow::setManexVisible(bool visible) {
    Label29_->setVisible(visible);
    Shape1_->setVisible(visible);
}

void SplashWindow::setCompanyNetwork(bool reachable) {
    Image2_->setVisible(reachable);
}

void SplashWindow::openHomePage() {
    openPage_(makerHomePage());
}

} // namespace orb
