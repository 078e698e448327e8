#include "common/ui/TextNoticeLabel.h"

#include "common/TextNotices.h"

#include <QMetaObject>
#include <QPainter>

namespace orb {
namespace {

// The label that hears the notices: the last one made (window thread only).
TextNoticeLabel* hearing = nullptr;

} // namespace

TextNoticeLabel::TextNoticeLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("TextNotices"));
    setTextFormat(Qt::PlainText);
    hide();
    hearing = this;
    // A reader on a worker thread hands the notice over to the window's thread.
    setTextNoticeHandler([this](const std::string& notice) {
        QMetaObject::invokeMethod(
            this, [this, text = QString::fromStdString(notice)] { add(text); }, Qt::QueuedConnection);
    });
}

TextNoticeLabel::~TextNoticeLabel() {
    if (hearing == this) { // a later window's label keeps hearing
        hearing = nullptr;
        setTextNoticeHandler({});
    }
}

QSize TextNoticeLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 12, QLabel::minimumSizeHint().height()};
}

void TextNoticeLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

void TextNoticeLabel::add(const QString& notice) {
    notices_ << notice;
    setText(notices_.join(QStringLiteral("  ·  ")));
    setToolTip(notices_.join(QLatin1Char('\n')));
    show();
}

} // namespace orb
