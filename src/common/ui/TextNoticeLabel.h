#pragma once
// The label of the status bar that shows what the text reader noticed about the files it read
// (a file in UTF-8 without a byte order mark), each file once, from whichever thread read it.
// However many notices it holds, it asks the status bar for no more room than a few words: what
// does not fit is elided, and the tool tip gives every notice.
#include <QLabel>
#include <QStringList>

namespace orb {

class TextNoticeLabel final : public QLabel {
  public:
    // Hears the text reader's notices from now on (notices given before it are shown at once);
    // hidden while there is none. Named "TextNotices".
    explicit TextNoticeLabel(QWidget* parent);
    ~TextNoticeLabel() override;

    const QStringList& notices() const { return notices_; }

    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void add(const QString& notice);

    QStringList notices_;
};

} // namespace orb
