// Every label of every window, on a copy of the sample, each window opened and its labels built (the
// FMS content window on a file, the list tool's FMS data sets): a right click, a middle click and
// a double click of either button on it do nothing. No file of the data folder is written, nothing
// is handed to the desktop or the browser, nothing is said or asked, the clipboard keeps what it
// held, and the windows show what they showed. The pictures that give the right button a meaning
// of their own (a copy to the clipboard) are named below with it.
#include "mainwindow/SampleMainWindow.h"
#include "mainwindow/ShownControls.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The web addresses the program asks the desktop to open, recorded instead of opened.
class WebOpens : public QTextBrowser {
  public:
    WebOpens() {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "setSource");
        }
    }
    ~WebOpens() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    WebOpens(const WebOpens&) = delete;
    WebOpens& operator=(const WebOpens&) = delete;

    QStringList opened;

  protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened << url.toString(); }
};

// The labels whose right button copies their picture to the clipboard: the runway chart, the MSA
// diagram and the caption over it, which answers as the diagram. Their middle button does nothing.
const std::map<std::string, const char*> kRightButtonCopies = {
    {"Main/Carte", "the runway chart: the right button copies it"},
    {"Main/PicMSA", "the MSA diagram: the right button copies it"},
    {"Main/Label12", "the caption over the MSA diagram answers as the diagram"},
};

// The data folder's files by name, with their size and time of writing.
std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> folderState(const fs::path& folder) {
    std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            out[fs::relative(entry.path(), folder).string()] = {entry.file_size(), entry.last_write_time()};
        }
    }
    return out;
}

QString clipboardContent() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return {};
    }
    QString out = data->text();
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        out += QStringLiteral(" picture %1x%2").arg(image.width()).arg(image.height());
    }
    return out;
}

// A click and a double click (press, release, the second press as a double click, release) of
// `button` in the middle of `label`.
void clickAndDoubleClick(QLabel* label, Qt::MouseButton button) {
    const QPoint at = label->rect().center();
    QTest::mouseClick(label, button, {}, at);
    QTest::mousePress(label, button, {}, at);
    QTest::mouseRelease(label, button, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), button, button, {});
    QApplication::sendEvent(label, &second);
    QTest::mouseRelease(label, button, {}, at);
}

struct Bench : test::SampleMainWindow {
    Bench() : SampleMainWindow(kDec13, "LFPO") {}
    WebOpens web;
};

TEST(LabelClicksTable, TheRightAndMiddleButtonsDoNothingOnAnyLabelOfAnyWindow) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    // Every window, and the labels they build once a file or a list is chosen: the FMS content
    // window's type labels, the list tool's FMS data sets.
    for (int menu : {51, 39, 57, 8, 1, 58, 35}) { // FMS, programme, pavement, comparison, countries,
        b.clickMenu(menu);                        // abbreviations, list tool
    }
    auto* fmsFiles = b.in<QListWidget>("ForFMS", "File1");
    ASSERT_NE(fmsFiles, nullptr);
    const auto zq = fmsFiles->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
    ASSERT_EQ(zq.size(), 1);
    QTest::mouseClick(fmsFiles->viewport(), Qt::LeftButton, {},
                      fmsFiles->visualItemRect(zq.front()).center());
    QTest::mouseClick(b.in<QLabel>("NomTerrain", "Label5"), Qt::LeftButton); // "Nav Database"
    ASSERT_NE(b.in<QLabel>("NomTerrain", "BTNDATA(1)"), nullptr);
    ASSERT_NE(b.in<QLabel>("ForFMS", "TypAv(0)"), nullptr);

    QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    auto folder = folderState(b.tmp.path());
    qsizetype said = b.dialogs.messages.size() + b.dialogs.questions.size();
    QStringList before = test::shownControls(b);
    int tried = 0;
    for (QLabel* label : b.window->findChildren<QLabel*>()) {
        if (label->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            continue; // a click there is on the control under it
        }
        const std::string name =
            (label->window()->objectName() + QLatin1Char('/') + label->objectName()).toStdString();
        const bool copies = kRightButtonCopies.contains(name);
        // A label out of sight is clicked as well, for what it does itself: what it does not take
        // stays there, rather than going on to the controls it lies on, which no click could reach
        // through it while it is hidden.
        const bool hidden = !label->isVisible();
        const bool stops = label->testAttribute(Qt::WA_NoMousePropagation);
        label->setAttribute(Qt::WA_NoMousePropagation, stops || hidden);
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            if (button == Qt::RightButton && copies) {
                continue;
            }
            clickAndDoubleClick(label, button);
        }
        label->setAttribute(Qt::WA_NoMousePropagation, stops);
        ++tried;
        SCOPED_TRACE(name);
        EXPECT_TRUE(b.desktop.opened.isEmpty())
            << "the desktop was handed " << b.desktop.opened.join(' ').toStdString();
        EXPECT_TRUE(b.web.opened.isEmpty())
            << "the browser was handed " << b.web.opened.join(' ').toStdString();
        EXPECT_EQ(b.dialogs.messages.size() + b.dialogs.questions.size(), said)
            << "said " << (b.dialogs.messages + b.dialogs.questions).join('\n').toStdString();
        EXPECT_EQ(clipboardContent().toStdString(), "held");
        const auto files = folderState(b.tmp.path());
        for (const auto& [file, state] : files) {
            const auto was = folder.find(file);
            EXPECT_TRUE(was != folder.end() && was->second == state) << file << " was written";
        }
        const QStringList after = test::shownControls(b);
        EXPECT_TRUE(after == before) << "the windows show:" << test::shownDifferences(after, before);
        // The next label starts from what this one left, so that one fault is named once.
        before = after;
        folder = files;
        said = b.dialogs.messages.size() + b.dialogs.questions.size();
        b.desktop.opened.clear();
        b.web.opened.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    }
    EXPECT_GT(tried, 800); // some thousand labels, of every window
    for (const auto& [name, why] : kRightButtonCopies) {
        const auto slash = name.find('/');
        EXPECT_NE(b.in<QLabel>(nullptr, name.substr(slash + 1).c_str()), nullptr)
            << name << " is not a label (" << why << ")";
    }
}

// The pictures whose right button copies them do that, and nothing else.
TEST(LabelClicksTable, TheRightButtonCopiesThePicturesThatSaySo) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    for (const auto& [name, why] : kRightButtonCopies) {
        SCOPED_TRACE(name);
        QGuiApplication::clipboard()->setText(QStringLiteral("held"));
        const QStringList before = test::shownControls(b);
        auto* label = b.in<QLabel>(nullptr, name.substr(name.find('/') + 1).c_str());
        ASSERT_NE(label, nullptr);
        // A point of the picture itself, where no control lies on it.
        QPoint at = label->rect().center();
        for (int y = 2; y < label->height() && label->childAt(at); y += 4) {
            for (int x = 2; x < label->width() && label->childAt(at); x += 4) {
                at = QPoint(x, y);
            }
        }
        ASSERT_EQ(label->childAt(at), nullptr);
        QTest::mouseClick(label, Qt::RightButton, {}, at);
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage()) << why;
        const QStringList after = test::shownControls(b);
        EXPECT_TRUE(after == before) << "the windows show:" << test::shownDifferences(after, before);
    }
}

} // namespace
} // namespace orb
