// Showing and moving through pages in the real window: positions brought into range, the empty
// texts, RTF pages and their size step, the slide window with text, steps, keys, slider and the
// seconds and direction items.
#include "engine/ProgramTexts.h"
#include "support/WindowFixture.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "desktop/ui/Adresse.h"

using namespace kelvano;
using kelvano::test::Window;

namespace {

class Pages : public ::testing::Test {
protected:
    Window w;
    frmTip& f = *w.form;

    Pages() { w.start(); }
    QString source(const QString& name, const QByteArray& bytes) {
        return w.sandbox.file(QStringLiteral("quellen/") + name, bytes);
    }
    QString panel(int n) const { return f.StatusBar1->Panels(n)->text(); }
    QString shownText() const { return f.Text1->Text().trimmed(); }
    // A plain-text source of n lines "Vers i", read in full.
    void tenPages(int n = 10) {
        QByteArray text;
        for (int i = 1; i <= n; ++i) text += "Vers " + QByteArray::number(i) + "\r\n";
        f.Buch = source(QStringLiteral("verse.txt"), text);
        f.StartTipp = true;
        f.einlesen();
    }
    void readRtf() {
        f.Buch = QStringLiteral(KELVANO_TEST_DATA "/engine/five_paragraphs.rtf");
        f.StartTipp = true;
        f.einlesen();
    }
};

TEST_F(Pages, PositionsComeIntoRangeBeforeShowing) {
    tenPages();
    struct Row {
        int position, shown;
    };
    for (const Row r : {Row{0, 10}, Row{11, 1}, Row{-5, 10}, Row{5, 5}}) {
        f.TippIndex = r.position;
        f.Tipp();
        EXPECT_EQ(f.TippIndex, r.shown) << r.position;
        EXPECT_EQ(shownText(), QStringLiteral("Vers %1").arg(r.shown));
        EXPECT_EQ(f.Slider1->value(), r.shown);
        EXPECT_EQ(f.Slider1->maximum(), 10);
    }
    // Wrap-around by the steps.
    f.TippIndex = 10;
    f.CommandVor_Click();
    EXPECT_EQ(f.TippIndex, 1);
    f.CommandZurück_Click();
    EXPECT_EQ(f.TippIndex, 10);
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 10/10"));
}

TEST_F(Pages, EmptyTexts) {
    f.Buch = source(QStringLiteral("leerzeile.txt"), "eins\r\n\r\ndrei\r\n");
    f.StartTipp = true;
    f.einlesen();
    f.TippIndex = 2;
    f.Tipp();
    EXPECT_EQ(shownText(), QStringLiteral(">"));

    f.pages.TippsNurText.clear();
    f.Tipp();
    EXPECT_EQ(shownText(), QStringLiteral("Fenster Nur-Text ist leer."));
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 1/0"));
    f.StartTipp = false;
    f.Tipp();
    EXPECT_EQ(panel(2), QStringLiteral("Zephrin"));

    f.Fensterumstellung = mode::Rtf;
    f.Tipp();
    EXPECT_EQ(shownText(), QStringLiteral("RTF-Fenster ist leer."));
}

TEST_F(Pages, StatusLine) {
    tenPages();
    w.settings().write(keys::Sekunden, QStringLiteral("0"));
    w.settings().write(keys::NaechsteSeite, QStringLiteral("0"));
    f.Tipp();
    EXPECT_TRUE(panel(1).endsWith(QStringLiteral("  Zoom:10"))) << panel(1).toStdString();
    EXPECT_TRUE(panel(1).startsWith(QStringLiteral("verse.txt     Nur-Text")));
    EXPECT_FALSE(f.Timer1->isActive());
    w.settings().write(keys::Sekunden, QStringLiteral("10"));
    w.settings().write(keys::NaechsteSeite, QStringLiteral("2"));
    w.settings().write(keys::NurTextSchriftgroesse, QStringLiteral("14"));
    f.Tipp();
    EXPECT_TRUE(panel(1).endsWith(QStringLiteral("  Zoom:14, Sek:10, >"))) << panel(1).toStdString();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.StatusBar1->Panels(1)->toolTipText(), f.Buch.left(45) + QStringLiteral("..."));

    // The source deleted after reading: the pages still change, the status line says so.
    QFile::remove(f.Buch);
    const int before = f.TippIndex;
    f.CommandVor_Click();
    EXPECT_EQ(f.TippIndex, before % 10 + 1);
    EXPECT_TRUE(panel(1).contains(QStringLiteral(" Nur-Text Nicht gefunden!  Zoom:"))) << panel(1).toStdString();
}

TEST_F(Pages, RtfSourceGivesOnePagePerParagraph) {
    readRtf();
    ASSERT_EQ(f.pages.TippsRTF.size(), 5);
    EXPECT_EQ(f.Fensterumstellung, mode::Rtf);
    EXPECT_EQ(w.settings().text(reads::Datei2), f.Buch);
    f.TippIndex = 5;
    f.Tipp();
    EXPECT_EQ(shownText(), QStringLiteral("F\u00FCnf"));
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 5/5"));
}

TEST_F(Pages, RtfSizeStep) {
    readRtf();
    w.settings().write(keys::RtfSchriftgroessePlus, QStringLiteral("-2"));
    struct Row {
        int page;
        const char* size;
    };
    for (const Row r : {Row{1, "\\fs22"}, Row{3, "\\fs14"}, Row{4, "\\fs12"}}) {
        f.TippIndex = r.page;
        f.Tipp();
        EXPECT_TRUE(f.Text1->TextRTF().contains(QString::fromLatin1(r.size))) << r.page;
    }
    EXPECT_TRUE(panel(1).contains(QStringLiteral(" RTF-Text  Zoom:-2")));
}

TEST_F(Pages, RtfQuickReadUsesTheProgramsFile) {
    f.Buch = QStringLiteral(KELVANO_TEST_DATA "/engine/five_paragraphs.rtf");
    f.StartTipp = false;
    // The head with the first paragraph, and the line after a random byte near the end ("Fünf").
    w.random.values << 0.8 << 0.99;
    f.einlesen();
    const QString temp = w.sandbox.programDir + QStringLiteral("/Kelvano.rtf");
    ASSERT_TRUE(QFile::exists(temp));
    ASSERT_EQ(f.pages.TippsRTF.size(), 2);
    EXPECT_EQ(f.TippIndex, 2);
    EXPECT_EQ(shownText(), QStringLiteral("F\u00FCnf"));

    // A source without any "\par" line is its own page, not what an earlier read left behind.
    f.Buch = source(QStringLiteral("ohnepar.rtf"), "{\\rtf1\\ansi Nur ein Satz}");
    f.einlesen();
    EXPECT_EQ(shownText(), QStringLiteral("Nur ein Satz"));
}

TEST_F(Pages, SlideWindowWithText) {
    f.Buch = source(QStringLiteral("tabs.txt"), "eins\r\nzwei\tmit Tab\r\ndrei\r\n");
    f.StartTipp = true;
    f.einlesen();
    f.DiaBilder = {QStringLiteral("/nirgends/a.jpg"), QStringLiteral("/nirgends/b.jpg"),
                   QStringLiteral("/nirgends/c.jpg")};
    f.Fensterumstellung = mode::DiaMitText;
    f.TippIndex = 2;
    f.DiaIndex = 2;
    f.Tipp();
    EXPECT_EQ(f.Labeltext->text(), QStringLiteral("zwei  mit Tab"));
    EXPECT_EQ(f.Labeltextb->text(), QStringLiteral("zwei  mit Tab"));
    EXPECT_EQ(panel(2), QStringLiteral("Diashow 2/3"));
    EXPECT_TRUE(panel(1).contains(QStringLiteral(" Dia -Text  Zoom:10,  Zeile:2/3")));
    EXPECT_FALSE(f.Labeltext->isHidden());

    // Together: the page and the picture step as one.
    f.CommandVor_Click();
    EXPECT_EQ(f.TippIndex, 3);
    EXPECT_EQ(f.DiaIndex, 3);

    // An RTF source: the random draw picks among the RTF pages.
    readRtf();
    f.Fensterumstellung = mode::DiaMitText;
    w.random.values << 0.9 << 0.0;
    f.Zufallstipp();
    EXPECT_EQ(f.TippIndex, 5);
    EXPECT_EQ(f.DiaIndex, 1);
    EXPECT_EQ(f.Labeltext->text().trimmed(), QStringLiteral("F\u00FCnf"));
}

TEST_F(Pages, QuickModeRandomCommandReadsANewLine) {
    f.Buch = source(QStringLiteral("vier.txt"), "eins\r\nzwei\r\ndrei\r\nvier\r\n");
    f.StartTipp = false;
    w.random.values << 0.0 << 0.0 << 0.5 << 0.0;
    f.cmdNextTip_Click();
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("zwei")});
    f.cmdNextTip_Click();
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("vier")});
    EXPECT_FALSE(f.StartTipp);
    // Only the next-page button in quick mode.
    EXPECT_FALSE(f.CommandVor->isHidden());
    EXPECT_TRUE(f.CommandZurück->isHidden());
}

TEST_F(Pages, HtmlStepsDrawAStationery) {
    f.Buch = source(QStringLiteral("seiten.htm"), "<body><p>A</p><p>B</p><p>C</p></body>\r\n");
    f.StartTipp = true;
    f.einlesen();
    f.Briefpapiere = {QStringLiteral("/x/Briefpapier1.htm"), QStringLiteral("/x/Briefpapier2.htm"),
                      QStringLiteral("/x/Briefpapier3.htm"), QStringLiteral("/x/Briefpapier4.htm")};
    f.TippIndex = 1;
    w.random.values << 0.5;
    f.CommandVor_Click();
    EXPECT_EQ(f.TippIndex, 2);
    EXPECT_EQ(f.BriefpapierIndex, 3);
    w.random.values << 0.0;
    f.CommandZurück_Click();
    EXPECT_EQ(f.TippIndex, 1);
    EXPECT_EQ(f.BriefpapierIndex, 1);
    w.random.values << 0.7 << 0.99;
    f.cmdNextTip_Click();
    EXPECT_EQ(f.TippIndex, 3);
    EXPECT_EQ(f.BriefpapierIndex, 4);
}

TEST_F(Pages, KeysReturnToQuickMode) {
    tenPages();
    f.TippIndex = 3;
    f.Tipp();
    // Right: quick mode first, so the whole source is read again and a page drawn at random.
    w.random.values << 0.75;
    f.Form_KeyUp(Qt::Key_Right, Qt::NoModifier);
    EXPECT_TRUE(f.StartTipp);
    EXPECT_EQ(f.TippIndex, 8);
    // Text1 then steps once more, now in full mode.
    f.Text1_KeyUp(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(f.TippIndex, 9);
    // Left steps back in the lists as they are, with the quick-mode mark.
    f.Form_KeyUp(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(f.TippIndex, 8);
    EXPECT_EQ(panel(2), QStringLiteral("Zephrin"));
    // Alt+N: a new quick read of one line.
    f.Form_KeyUp(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(f.pages.TippsNurText.size(), 1);
    // Space only while the clock does not advance by itself.
    tenPages();
    w.settings().write(keys::Sekunden, QStringLiteral("5"));
    f.Form_KeyUp(Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(f.StartTipp);
    w.settings().write(keys::Sekunden, QStringLiteral("0"));
    f.Form_KeyUp(Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(f.StartTipp);
}

TEST_F(Pages, SpaceBelongsToATypedAddress) {
    tenPages();
    f.adresse = new Adresse(f);
    ASSERT_NE(f.adresse->Combo1, nullptr);
    f.adresse->Combo1->setEditText(QStringLiteral("HTTP://www.example.org"));
    f.Form_KeyUp(Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(f.StartTipp);  // cleared by the key, no next-page read
    EXPECT_EQ(f.pages.TippsNurText.size(), 10);
}

TEST_F(Pages, RealKeyReleaseInText1) {
    tenPages();
    f.show();
    f.activateWindow();
    f.Text1->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.TippIndex = 3;
    f.Tipp();
    QTest::keyRelease(f.Text1, Qt::Key_Down);
    // Window first (quick mode, step back), then Text1 (step back again); the focus goes home.
    EXPECT_EQ(f.TippIndex, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Text1->hasFocus());
}

TEST_F(Pages, Slider) {
    tenPages();
    f.Slider1->setValue(6);
    EXPECT_EQ(f.TippIndex, 6);
    EXPECT_EQ(shownText(), QStringLiteral("Vers 1"));  // a change alone shows nothing
    f.Slider1_MouseUp();
    EXPECT_EQ(shownText(), QStringLiteral("Vers 6"));
    // A click beside the handle moves it and shows the page at the release.
    f.resize(600, 400);
    f.show();
    QTest::mouseClick(f.Slider1, Qt::LeftButton, {}, QPoint(f.Slider1->width() - 2, f.Slider1->height() / 2));
    EXPECT_EQ(shownText(), QStringLiteral("Vers %1").arg(f.TippIndex));
    EXPECT_GT(f.TippIndex, 6);
}

TEST_F(Pages, SecondsAndDirectionItems) {
    tenPages();
    QAction* five = f.mnu(QStringLiteral("mnuHTMLSekunden5"));
    five->trigger();
    EXPECT_EQ(w.settings().text(reads::Sekunden), QStringLiteral("5"));
    EXPECT_TRUE(f.Timer1->isActive());
    five->trigger();
    EXPECT_EQ(w.settings().text(reads::Sekunden), QStringLiteral("0"));
    EXPECT_FALSE(f.Timer1->isActive());
    f.mnu(QStringLiteral("mnuPSekunden7"))->trigger();
    EXPECT_EQ(w.settings().text(reads::Sekunden), QStringLiteral("7"));
    f.mnu(QStringLiteral("mnuPSekunden0"))->trigger();
    EXPECT_EQ(w.settings().read(sections::Optionen, u"Sekunden", u"weg"), QStringLiteral("weg"));

    for (int d : {1, 2, 3}) {
        QAction* item = f.mnu(QStringLiteral("mnuRekorder%1").arg(d));
        item->trigger();
        EXPECT_EQ(w.settings().text(reads::NaechsteSeite), QString::number(d));
        item->trigger();
        EXPECT_EQ(w.settings().text(reads::NaechsteSeite), QStringLiteral("0"));
    }
}

TEST_F(Pages, ClockStepsEverySecondCountedSecond) {
    tenPages();
    w.settings().write(keys::Sekunden, QStringLiteral("1"));
    f.TippIndex = 4;
    f.Tipp();
    EXPECT_TRUE(f.Timer1->isActive());
    w.tick(1);
    EXPECT_EQ(f.TippIndex, 4);
    w.tick(1);
    EXPECT_EQ(f.TippIndex, 5);
    w.tick(1);
    w.tick(1);
    EXPECT_EQ(f.TippIndex, 6);
}

TEST_F(Pages, StatusBarPopup) {
    f.StatusBar1_Popup(QPoint(10, 10));
    QMenu* popup = f.menu(QStringLiteral("mnuSekunden"));
    EXPECT_TRUE(popup->isVisible());
    popup->close();
}

}  // namespace
