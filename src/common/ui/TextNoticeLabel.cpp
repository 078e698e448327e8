#include "common/ui/TextNoticeLabel.h"

#include "common/TextNotices.h"

#include <QMetaObject>

namespace orb {

TextNoticeLabel::TextNoticeLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("TextNotices"));
    setTextFormat(Qt::PlainText);
    hide();
    // A reader on a worker thread hands the notice over to the window's thread.
    setTextNoticeHandler([this](const std::string& notice) {
        QMetaObject::invokeMethod(
            this, [this, text = QString::fromStdString(notice)] { add(text); }, Qt::QueuedConnection);
    });
}

TextNoticeLabel::~TextNoticeLabel() {
    setTextNoticeHandler({});
}

void TextNoticeLabel::add(const QString& notice) {
    notices_ << notice;
    setText(notices_.join(QStringLiteral("  ·  ")));
    setToolTip(notices_.join(QLatin1Char('\n')));
    show();
}

} // namespace orb
