// The boxes of the windows that name many things, shown on screen as the user sees them: the typed
// list's codes not found, the FMS save question over many changed lines and the FMS type list's
// repeated codes keep their head, their question and their buttons in view on a 1600 x 1000
// screen, every item within reach.
#include "common/ui/FrenchTranslation.h"
#include "common/ui/MessageDialog.h"
#include "mainwindow/FmsWindowFixture.h"
#include "support/KmlWindowData.h"
#include "support/ShownBoxes.h"

#include <QPlainTextEdit>

namespace orb {
namespace {

using namespace orb::test;

// A click on `name` in the FMS window's list of files, which loads it.
void clickFmsFile(FmsContentWindow& form, const QString& name) {
    auto* files = form.findChild<QListWidget*>(QStringLiteral("File1"));
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
}

// "Liste Arpt" over 850 codes the aerodrome file lacks: one box, "850 Erreurs" and the first 20
// codes on its first line, "… et 830 autres." under it, every code in its details; the box and
// its buttons inside the screen. No file is written.
TEST(ListingBoxes, TheTypedListNamesTwentyCodesNotFoundAndHowManyMore) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    TempDir tmp;
    tmp.write("APT2612.txt", kKmlCycle2612);
    writeKmlIcons(tmp);
    MemorySettings settings;
    settings.save("data", "last", "LFPG");
    MessageDialog dialogs;
    ShownBoxes shown;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    QStringList codes;
    for (int i = 0; i < 850; ++i) {
        codes << QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    window.controls()->Text7()->setPlainText(codes.join('\n'));
    window.controls()->control<QLineEdit>("Text8")->setText("MaListe");
    QTest::mouseClick(window.controls()->Btn(19), Qt::LeftButton);

    ASSERT_EQ(shown.boxes.size(), 1u);
    const ShownBoxes::Box& box = shown.boxes.front();
    EXPECT_EQ(box.screen, QRect(0, 0, 1600, 1000));
    EXPECT_TRUE(box.fits()) << box.frame.y() << " " << box.frame.height();
    EXPECT_TRUE(box.headInView);
    EXPECT_EQ(box.text, QStringLiteral("850 Erreurs ") + codes.mid(0, 20).join(' ') +
                            QString::fromUtf8("\n… et 830 autres."));
    EXPECT_EQ(box.details, codes.join('\n'));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "MaListe.kml"));
}

// A word of 5,000 characters in a box (typed as the corridor's destination, refused as no ICAO
// code): the box stands inside the screen, and its text inside the box, broken where the word is
// wider than the box, so that the label is tall enough for every line of it.
TEST(ListingBoxes, AWordWiderThanTheBoxIsBrokenInsideIt) {
    TempDir tmp;
    tmp.write("APT2612.txt", kKmlCycle2612);
    writeKmlIcons(tmp);
    MemorySettings settings;
    settings.save("data", "last", "LFPG");
    MessageDialog dialogs;
    ShownBoxes shown;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    dialogs.setParent(&window); // as the program's boxes: in the window's font
    window.show();
    QString word;
    for (int i = 0; i < 5000; ++i) {
        word += QChar(u'A' + i % 26);
    }
    window.Btn_Click(20); // "Couloir"
    window.controls()->Text4(0)->setText(QStringLiteral("LFPG"));
    window.controls()->Text4(1)->setText(word);
    QLabel* calcul = window.controls()->Btn(21);
    calcul->show();
    QTest::mouseClick(calcul, Qt::LeftButton);

    const ShownBoxes::Box* box = shown.find(word);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->fits()) << box->frame.width() << " x " << box->frame.height();
    EXPECT_TRUE(box->frame.contains(box->textLabel))
        << "label " << box->textLabel.left() << ".." << box->textLabel.right() << ", box "
        << box->frame.left() << ".." << box->frame.right();
    // Every character laid out within the label's width takes this many lines at least.
    const QRect needed =
        QFontMetrics(box->textFont)
            .boundingRect(QRect(0, 0, box->textLabel.width(), 1 << 20), Qt::TextWrapAnywhere, box->text);
    EXPECT_GE(box->textLabel.height(), needed.height()) << needed.width() << " x " << needed.height();
    EXPECT_GT(needed.height(), 10 * QFontMetrics(box->textFont).lineSpacing()) << "the word takes many lines";
}

// "Enregistrer" over a file whose 20 comment lines of about 110 characters Windows-1252 would change:
// the question names the 20 lines and "Enregistrer quand même ?" stands whole above "Oui" and
// "Non", inside the box and the screen; "Non" writes nothing.
TEST(ListingBoxes, TheFmsSaveQuestionKeepsItsQuestionAboveItsButtons) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    TempDir tmp;
    std::filesystem::copy_file(kFixtures / "APT2612.txt", tmp.path() / "APT2612.txt");
    std::string content;
    QStringList changed;
    for (int i = 1; i <= 20; ++i) {
        const std::string comment = "; note " + std::to_string(100 + i) + " ∞ " + std::string(95, 'n');
        content += comment + "\r\n";
        changed << QStringLiteral("ligne %1 : « %2 »").arg(i).arg(QString::fromStdString(comment));
    }
    tmp.write("ZQ2612.ini", content + "[320-All]\r\nLFPO = 1\r\n");
    MemorySettings settings;
    settings.save("data", "last", "LFPO");
    MessageDialog dialogs;
    ShownBoxes shown(
        [](const ShownBoxes::Box& box) {
            return box.text.contains(QStringLiteral("Windows-1252")) ? QStringLiteral("Non") : QStringLiteral("Oui");
        },
        QStringLiteral("2613"));
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    QTest::mouseClick(window.controls()->Btn(51), Qt::LeftButton);
    auto* form = window.findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
    ASSERT_NE(form, nullptr);
    clickFmsFile(*form, QStringLiteral("ZQ2612.ini"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);

    const ShownBoxes::Box* box = shown.find(QStringLiteral("Windows-1252"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->screen, QRect(0, 0, 1600, 1000));
    EXPECT_TRUE(box->fits()) << box->frame.y() << " " << box->frame.height();
    EXPECT_TRUE(box->headInView);
    EXPECT_EQ(box->asked, QString::fromUtf8("Enregistrer quand même ?"));
    EXPECT_TRUE(box->askedAboveButtons);
    EXPECT_TRUE(box->buttons.count(QStringLiteral("Oui")) && box->buttons.count(QStringLiteral("Non")));
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("Le fichier ZQ2613.ini est écrit en Windows-1252")))
        << box->text.left(120).toStdString();
    for (const QString& line : changed) {
        EXPECT_TRUE(box->text.contains(line)) << line.toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "ZQ2613.ini"));
}

// A type's list over two columns of that type that hold the same 30 codes: one box, "Doublon(s)"
// and the first 20 repeated codes on its first line, "… et 10 autres." under it, all 30 in its
// details; the box inside the screen.
TEST(ListingBoxes, TheFmsTypeListNamesTwentyRepeatedCodesAndHowManyMore) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    TempDir tmp;
    std::filesystem::copy_file(kFixtures / "APT2612.txt", tmp.path() / "APT2612.txt");
    std::string content;
    QStringList repeated;
    for (const char* section : {"[320-All]\r\n", "[320-Desti]\r\n"}) {
        content += section;
        for (int i = 0; i < 30; ++i) {
            content += "Z" + std::to_string(100 + i) + " = 1\r\n";
        }
    }
    for (int i = 0; i < 30; ++i) {
        repeated << QStringLiteral("Z%1").arg(100 + i);
    }
    tmp.write("ZQ2612.ini", content);
    MemorySettings settings;
    settings.save("data", "last", "LFPO");
    MessageDialog dialogs;
    ShownBoxes shown;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    QTest::mouseClick(window.controls()->Btn(51), Qt::LeftButton);
    auto* form = window.findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
    ASSERT_NE(form, nullptr);
    QStringList opened;
    form->setFileOpener([&opened](const QString& path) { opened << path; });
    clickFmsFile(*form, QStringLiteral("ZQ2612.ini"));
    QLabel* type320 = nullptr;
    for (int j = 0; auto* label = form->findChild<QLabel*>(QStringLiteral("TypAv(%1)").arg(j)); ++j) {
        if (label->text() == QStringLiteral("320")) {
            type320 = label;
        }
    }
    ASSERT_NE(type320, nullptr);
    shown.boxes.clear();
    QTest::mouseClick(type320, Qt::LeftButton);

    const ShownBoxes::Box* box = shown.find(QStringLiteral("Doublon(s)"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->fits()) << box->frame.y() << " " << box->frame.height();
    EXPECT_TRUE(box->headInView);
    EXPECT_EQ(box->text, QStringLiteral("Doublon(s) ") + repeated.mid(0, 20).join(' ') +
                             QString::fromUtf8("\n… et 10 autres."));
    EXPECT_EQ(box->details, repeated.join('\n'));
}

} // namespace
} // namespace orb
