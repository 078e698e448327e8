#pragma once
// The one place of the status bar that shows what the readers noticed about the files they read
// (noteFile: a file whose lines mix UTF-8 and Windows-1252…), each file once, from whichever thread
// read it. It says them in a few words, "2 fichiers : lignes en UTF-8 et en Windows-1252 mêlées",
// so that the status bar's messages keep their room beside it; its tool tip gives every notice,
// and so does a click on it, in a box. A notice taken back (the file mended) leaves it.
#include "common/TextNotices.h"

#include <QLabel>
#include <QStringList>

#include <vector>

namespace orb {

class Dialogs;

class TextNoticeLabel final : public QLabel {
  public:
    // Hears the readers' notices from now on (notices given before it are shown at once); hidden
    // while there is none. Named "TextNotices"; a click shows every notice through `dialogs`.
    TextNoticeLabel(QWidget* parent, Dialogs& dialogs);
    ~TextNoticeLabel() override;

    // Every notice, "<file> : <sentence>", in the order heard.
    QStringList notices() const;

    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void add(TextNotice notice);
    // A notice taken back: the file was mended (its namesakes in other folders stay).
    void remove(const TextNotice& notice);
    // Shows the notices held, hidden when there is none.
    void said();

    Dialogs& dialogs_;
    std::vector<TextNotice> notices_;
};

} // namespace orb
