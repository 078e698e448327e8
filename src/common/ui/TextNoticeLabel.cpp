#include "common/ui/TextNoticeLabel.h"

#include "common/ListedText.h"
#include "common/ui/LabelClicks.h"
#include "platform/Dialogs.h"

#include <QMetaObject>
#include <QPainter>

#include <vector>

namespace orb {
namespace {

// The label that hears the notices: the last one made (window thread only).
TextNoticeLabel* hearing = nullptr;

std::vector<std::string> linesOf(const std::vector<TextNotice>& notices) {
    std::vector<std::string> lines;
    lines.reserve(notices.size());
    for (const TextNotice& notice : notices) {
        lines.push_back(notice.line);
    }
    return lines;
}

} // namespace

TextNoticeLabel::TextNoticeLabel(QWidget* parent, Dialogs& dialogs) : QLabel(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TextNotices"));
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    hide();
    hearing = this;
    connectLabelClicks(this, this, {.release = [this] {
                           dialogs_.showListed(QStringLiteral("Orbelins"), listedText({}, linesOf(notices_)));
                       }});
    // A reader on a worker thread hands the notice over to the window's thread.
    setTextNoticeHandler(
        [this](const TextNotice& notice) {
            QMetaObject::invokeMethod(
                this, [this, notice] { add(notice); }, Qt::QueuedConnection);
        },
        [this](const TextNotice& notice) {
            QMetaObject::invokeMethod(
                this, [this, notice] { remove(notice); }, Qt::QueuedConnection);
        });
}

TextNoticeLabel::~TextNoticeLabel() {
    if (hearing == this) { // a later window's label keeps hearing
        hearing = nullptr;
        setTextNoticeHandler({});
    }
}

QStringList TextNoticeLabel::notices() const {
    QStringList out;
    for (const TextNotice& notice : notices_) {
        out << QString::fromStdString(notice.line);
    }
    return out;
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

void TextNoticeLabel::add(TextNotice notice) {
    if (!notice.versionOf.empty()) { // a later version of the file replaces what the earlier one said
        std::erase_if(notices_,
                      [&notice](const TextNotice& earlier) { return earlier.versionOf == notice.versionOf; });
    }
    notices_.push_back(std::move(notice));
    said();
}

void TextNoticeLabel::remove(const TextNotice& notice) {
    std::erase_if(notices_, [&notice](const TextNotice& shown) { return shown.path == notice.path; });
    said();
}

void TextNoticeLabel::said() {
    if (notices_.empty()) {
        setText({});
        setToolTip({});
        hide();
        return;
    }
    setText(QString::fromStdString(noticesInBrief(notices_)));
    // As tall as a box may be: the first notices, then how many more (a click gives them all).
    setToolTip(QString::fromStdString(listedText({}, linesOf(notices_)).text));
    show();
}

} // namespace orb
