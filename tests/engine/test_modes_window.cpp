// Window modes in the real window: the views, check box, caption and browser items of each mode,
// the switch commands, the check box with its guard, and stop and continue of the slide windows.
#include "engine/ModeTable.h"
#include "engine/StatusLine.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

using namespace kelvano;
using kelvano::test::Window;

namespace {

class Modes : public ::testing::Test {
protected:
    Window w;
    frmTip& f = *w.form;

    Modes() {
        w.start();
        f.Buch = w.sandbox.file(QStringLiteral("quellen/verse.txt"), "eins\r\nzwei\r\ndrei\r\n");
        f.StartTipp = true;
        f.einlesen();
    }
    QString panel(int n) const { return f.StatusBar1->Panels(n)->text(); }
    bool browserItemsShown() const { return f.mnu(QStringLiteral("mnuGoBack"))->isVisible(); }
};

TEST_F(Modes, EachModeShowsItsViews) {
    const QString morandel = dateCaption(QStringLiteral("Morandel"), w.clock.now().date());
    struct Row {
        int mode;
        bool picture1, browser, image2, labels;
        const char* box;
        bool ticked;
        QString caption;
        bool browserItems;
    };
    const Row rows[] = {
        {1, true, false, false, false, "HTML-&Fenster", false, morandel, false},
        {3, false, true, false, false, "HTML-&Fenster", true, morandel, true},
        {2, true, false, false, false, "HTML-&Fenster", false, morandel, false},
        {4, false, false, true, false, "| | &Stopp", false, QStringLiteral("Kelvano"), false},
        {5, false, false, true, true, "| | &Stopp", false, QStringLiteral("Kelvano"), false},
        {30, false, true, false, false, "HTML-&Fenster", true,
         dateCaption(QStringLiteral("Kelvano"), w.clock.now().date()), true},
    };
    for (const Row& r : rows) {
        f.Fensterumstellung = r.mode;
        f.Fensterinhalt();
        EXPECT_EQ(!f.Picture1->isHidden(), r.picture1) << r.mode;
        EXPECT_EQ(!f.WebBrowser1->isHidden(), r.browser) << r.mode;
        EXPECT_EQ(!f.Image2->isHidden(), r.image2) << r.mode;
        EXPECT_EQ(!f.Labeltext->isHidden(), r.labels) << r.mode;
        EXPECT_EQ(!f.Labeltextb->isHidden(), r.labels) << r.mode;
        EXPECT_EQ(f.chkLoadTipsAtStartup->text(), QString::fromUtf8(r.box)) << r.mode;
        EXPECT_EQ(f.chkLoadTipsAtStartup->isChecked(), r.ticked) << r.mode;
        EXPECT_EQ(f.windowTitle(), r.caption) << r.mode;
        EXPECT_EQ(browserItemsShown(), r.browserItems) << r.mode;
    }
    // The export's transient mode ends as the HTML window.
    EXPECT_EQ(f.Fensterumstellung, mode::Html);
    // Any other value leaves the views as they are.
    f.Fensterumstellung = 7;
    f.Fensterinhalt();
    EXPECT_FALSE(f.WebBrowser1->isHidden());
    EXPECT_EQ(f.Fensterumstellung, 7);
}

TEST_F(Modes, ButtonsOfQuickAndFullMode) {
    f.Fensterumstellung = mode::NurText;
    for (bool full : {false, true}) {
        f.StartTipp = full;
        f.Fensterinhalt();
        EXPECT_FALSE(f.CommandVor->isHidden());
        EXPECT_EQ(!f.CommandZurück->isHidden(), full);
        EXPECT_EQ(!f.CommandZurückA->isHidden(), full);
        EXPECT_EQ(!f.CommandVorA->isHidden(), full);
    }
}

TEST_F(Modes, SwitchingShowsTheListOfTheNewMode) {
    const QString source = f.Buch;
    f.mnu(QStringLiteral("mnuFensterUmschaltenRTFText"))->trigger();
    EXPECT_EQ(f.Fensterumstellung, mode::Rtf);
    EXPECT_EQ(f.Text1->Text().trimmed(), QStringLiteral("RTF-Fenster ist leer."));
    EXPECT_EQ(f.Buch, source);
    f.mnu(QStringLiteral("mnuFensterUmschaltenNurText"))->trigger();
    EXPECT_EQ(f.Fensterumstellung, mode::NurText);
    EXPECT_EQ(f.pages.TippsNurText.size(), 3);
    f.mnu(QStringLiteral("mnuFensterUmschaltenHTMLText"))->trigger();
    EXPECT_EQ(f.Fensterumstellung, mode::Html);
    EXPECT_TRUE(f.chkLoadTipsAtStartup->isChecked());
    // The box was ticked by the window, not by a click: the source is still the plain-text file.
    EXPECT_EQ(f.Buch, source);
    EXPECT_TRUE(browserItemsShown());
    f.mnu(QStringLiteral("mnuFensterUmschaltenNurText"))->trigger();
    EXPECT_FALSE(browserItemsShown());
}

TEST_F(Modes, TheHtmlWindowBox) {
    const QString text = f.Buch;
    const QString html = w.sandbox.file(QStringLiteral("quellen/seiten.htm"), "<body><p>A</p></body>");
    w.settings().write(keys::Datei3, html);
    f.chkLoadTipsAtStartup->setChecked(true);
    EXPECT_EQ(f.Fensterumstellung, mode::Html);
    EXPECT_EQ(f.Buch, html);  // read only by the next read
    EXPECT_EQ(f.pages.TippsNurText.size(), 3);
    f.chkLoadTipsAtStartup->setChecked(false);
    EXPECT_EQ(f.Fensterumstellung, mode::NurText);
    EXPECT_EQ(f.Buch, text);

    // Without a remembered HTML source: the default file of the program folder.
    w.settings().remove(keys::Datei3);
    f.chkLoadTipsAtStartup->setChecked(true);
    EXPECT_EQ(f.Buch, ProgramFolder::readPath(QStringLiteral("TIPP_DES_TAGES.HTM")));
}

TEST_F(Modes, SlideWindowStopAndContinue) {
    w.settings().write(keys::Sekunden, QStringLiteral("5"));
    f.DiaBilder = {QStringLiteral("/nirgends/a.jpg")};
    f.Fensterumstellung = mode::Dia;
    f.Fensterinhalt();
    // An opened show runs: the box is unticked under the guard, which starts and stops nothing.
    EXPECT_FALSE(f.chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(f.Fensterumstellung, mode::Dia);
    f.Timer1->start();

    f.mnu(QStringLiteral("mnuStopp"))->trigger();
    EXPECT_TRUE(f.chkLoadTipsAtStartup->isChecked());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(panel(1).endsWith(QStringLiteral(" Stopp")));
    f.mnu(QStringLiteral("mnuStopp"))->trigger();
    EXPECT_FALSE(panel(1).endsWith(QStringLiteral(" Stopp Stopp")));

    f.mnu(QStringLiteral("mnuWeiter"))->trigger();
    EXPECT_EQ(f.Fensterumstellung, mode::Dia);  // never the dead mode 10
    EXPECT_FALSE(f.chkLoadTipsAtStartup->isChecked());
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_TRUE(f.StatusBar1->Panels(1)->picture().isNull());

    // Esc stops the show too.
    f.Form_KeyUp(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(f.chkLoadTipsAtStartup->isChecked());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(panel(1).endsWith(QStringLiteral(" Stopp")));

    // A user's click on the box continues. Esc's key release left quick mode; the show goes on in
    // full mode, so the clock's next step moves to another picture instead of reading a text source.
    EXPECT_FALSE(f.StartTipp);
    f.chkLoadTipsAtStartup->click();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Fensterumstellung, mode::Dia);
    EXPECT_TRUE(f.StartTipp);
}

TEST_F(Modes, SlideWindowWithTextStopsAndContinuesInPlace) {
    w.settings().write(keys::Sekunden, QStringLiteral("5"));
    f.DiaBilder = {QStringLiteral("/nirgends/a.jpg")};
    f.Fensterumstellung = mode::DiaMitText;
    f.Tipp();
    EXPECT_TRUE(f.Timer1->isActive());
    f.mnu(QStringLiteral("mnuStopp"))->trigger();
    EXPECT_EQ(f.Fensterumstellung, mode::DiaMitText);  // not the HTML window
    EXPECT_FALSE(f.Timer1->isActive());
    // Moving on by hand while stopped does not restart the clock.
    f.CommandVor_Click();
    EXPECT_FALSE(f.Timer1->isActive());
    f.mnu(QStringLiteral("mnuWeiter"))->trigger();
    EXPECT_EQ(f.Fensterumstellung, mode::DiaMitText);
    EXPECT_TRUE(f.Timer1->isActive());
    // Back in a text window the box is the HTML-window switch again.
    f.mnu(QStringLiteral("mnuFensterUmschaltenNurText"))->trigger();
    EXPECT_EQ(f.chkLoadTipsAtStartup->text(), QStringLiteral("HTML-&Fenster"));
    EXPECT_FALSE(f.chkLoadTipsAtStartup->isChecked());
}

TEST_F(Modes, MenuBarOfTheBrowserGoesWithTheHtmlWindow) {
    f.Fensterumstellung = mode::Html;
    f.Fensterinhalt();
    f.StatusBar1->Panels(1)->setPicture(QPixmap(4, 4));
    f.Fensterumstellung = mode::Rtf;
    f.Fensterinhalt();
    EXPECT_FALSE(browserItemsShown());
    for (const char* item : {"mnuGoForward", "mnuBrowserHome", "mnuBrowserStop", "mnuAdresse"})
        EXPECT_FALSE(f.mnu(QString::fromLatin1(item))->isVisible()) << item;
    EXPECT_TRUE(f.StatusBar1->Panels(1)->picture().isNull());
}

TEST_F(Modes, MissingSourceOfATextWindowBecomesItsDefault) {
    f.Buch = w.sandbox.root.path() + QStringLiteral("/weg.txt");
    f.Fensterumstellung = mode::Rtf;
    f.Fensterinhalt();
    EXPECT_EQ(f.Buch, ProgramFolder::readPath(QStringLiteral("TIPP_DES_TAGES.RTF")));
    f.Buch = w.sandbox.root.path() + QStringLiteral("/weg.txt");
    f.Fensterumstellung = mode::Dia;
    f.Fensterinhalt();
    EXPECT_EQ(f.Buch, w.sandbox.root.path() + QStringLiteral("/weg.txt"));
}

}  // namespace
