// The main window's controls and menu tree, found by their program names.
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>

using namespace kelvano;
using kelvano::test::Window;

namespace {

// One expected menu action. The name is UTF-8 because several names hold umlauts. The caption is
// compared exactly, so trailing blanks, padding spaces and '&' marks all count. The shortcut is
// portable key-sequence text, and an empty string demands no shortcut, since QKeySequence of an
// empty string is empty.
struct Item {
    const char* name;
    const char16_t* caption;
    const char* shortcut;
};

// Every item with a shortcut, and the captions whose blanks and marks other code relies on.
const Item kItems[] = {
    {"mnuÖffnen", u"&Öffnen...", "Ctrl+O"},
    {"mnuÖffnenNurText", u"Nur-Text", "Ctrl+F1"},
    {"mnuÖffnenRTFText", u"RTF-Text", "Ctrl+F2"},
    {"mnuÖffnenHTMLText", u"HTML-Text", "Ctrl+F3"},
    {"mnuFensterUmschaltenNurText", u"Text-Fenster", "Ctrl+F4"},
    {"mnuFensterUmschaltenRTFText", u"RTF-Fenster", "Ctrl+F5"},
    {"mnuFensterUmschaltenHTMLText", u"HTML-Fenster", "Ctrl+F6"},
    {"mnuDiashowNurText", u"aus Nur-Text", "Ctrl+F7"},
    {"mnuDiashowRTFText", u"aus RTF-Text", "Ctrl+F8"},
    {"mnuDrucken", u"&Drucken... (Fenster als Bild)", "Ctrl+P"},
    {"mnuKopieren", u"&Kopieren", "Ctrl+C"},
    {"mnuAktualisieren", u"Akt&ualisieren (neu einlesen)", "Ctrl+A"},
    {"mnuDatei1", u"Standardprogramm", "F2"},
    {"mnuDatei2", u"Word", "F3"},
    {"mnuDatei3", u"Wordpad", "F4"},
    {"mnuDatei4", u"Notepad Editor", "F5"},
    {"mnuDatei5", u"Excel", "F6"},
    {"mnuEMail", u"E-Mail", "F7"},
    {"mnuHTMHintergrund", u"HTML-Briefpapier auswählen...", "F8"},
    {"mnuHTMHintergrundStandard", u"HTML-Briefpapier Original (Standard)", "F9"},
    {"mnuGelb", u"Gelb", "Shift+F1"},
    {"mnuGrau", u"Grau ", "Shift+F2"},
    {"mnuGrauWin", u"Grau Klassisch, Flach", "Shift+F3"},
    {"mnuGrau2", u"Grau Groß", "Shift+F4"},
    {"mnuRosa", u"Rosa", "Shift+F5"},
    {"mnuBlau", u"Blau", "Shift+F6"},
    {"mnuHolzrahmen", u"Holzrahmen", "Shift+F7"},
    {"mnuGrauFlach", u"Grau Flach", "Shift+F8"},
    {"mnuRahmenGelb", u"Rahmen Gelb", "Ctrl+Shift+F1"},
    {"mnuRahmenGrau1", u"Rahmen Grau", "Ctrl+Shift+F2"},
    {"mnuRahmenGrau", u"Rahmen Grau Flach", "Ctrl+Shift+F3"},
    {"mnuRahmenRosa", u"Rahmen Rosa", "Ctrl+Shift+F4"},
    {"mnuRahmenBlau", u"Rahmen Blau", "Ctrl+Shift+F5"},
    {"mnuRahmenRot", u"Rahmen Rot", "Ctrl+Shift+F6"},
    {"mnuRahmenGrün", u"Rahmen Grün", "Ctrl+Shift+F7"},
    {"mnuRahmenMint", u"Rahmen Mint", "Ctrl+Shift+F8"},
    {"mnuRahmenHolz", u"Rahmen Holz", "Ctrl+Shift+F9"},
    {"mnuRahmenHolz2", u"Rahmen Holz Profil", "Ctrl+Shift+F11"},
    {"mnuStandardeinstellungen", u"Einstellungen...", "Ctrl+E"},
    {"mnuTextkleiner", u"Text kleiner                          Zoom ( - )", "F11"},
    {"mnuTextgrößer", u"Text größer                          Zoom ( + )", "F12"},
    {"mnuHilfe2", u"Hilfe", "F1"},
    {"mnuStartdatei", u"Startdatei             SD", ""},
    {"mnuBriefpapierwechselautom", u"HTML-Briefpapierwechsel autom.           BW", ""},
    {"mnuHTMLBildübergänge", u"HTML-Bildübergänge                             BÜ", ""},
    {"mnuHTMLSekunden", u"&Nächste Seite nach Sekunden              Sek:", ""},
    {"mnuRekorder", u"|<| |>| |<Nä>| &Nächste Seite", ""},
    {"mnuStopp", u"| | &Stopp                  (lange Leertaste, Pause)", ""},
    {"mnuWeiter", u"> &Weiter                  (lange Leertaste, Pause)", ""},
    {"mnuExport", u"Exportieren...       [Album, Diashow001.htm ...]", ""},
    {"mnuFensterformat1", u"  4 x 3", ""},
    {"mnuPSekundenX", u"", ""},
    {"mnuBrowserHome", u"  Startseite", ""},
    {"mnuAdresse", u"  Adre&sse  ", ""},
};

// Each table row is looked up through mnu. The lookup is asserted non-null before use, because
// ASSERT ends the test instead of dereferencing a null action. Then its object name, its caption
// as frmTip::caption reports it, and its shortcut are compared.
TEST(MainWindow, MenuItemsCarryTheirNamesCaptionsAndShortcuts) {
    Window w;
    for (const Item& it : kItems) {
        QAction* a = w.form->mnu(QString::fromUtf8(it.name));
        ASSERT_NE(a, nullptr) << it.name;
        EXPECT_EQ(a->objectName(), QString::fromUtf8(it.name));
        EXPECT_EQ(frmTip::caption(a), QString::fromUtf16(it.caption)) << it.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(it.shortcut))) << it.name;
    }
}

// Checks four things: the order of the menu bar's top-level actions by object name, which items
// start hidden, where the recent-file items sit in the Datei menu, and that the pop-up menus exist
// apart from the bar.
TEST(MainWindow, MenuTreeHasItsNestingHiddenItemsAndPopups) {
    Window w;
    QMenuBar* bar = w.form->menuBar();
    QStringList top;
    for (QAction* a : bar->actions()) top << a->objectName();
    EXPECT_EQ(top, (QStringList{"mnuDatei", "mnuBearbeiten", "mnuHilfe", "mnuGoBack", "mnuGoForward",
                                "mnuBrowserStop", "mnuBrowserHome", "mnuAdresse"}));
    // QAction::isVisible reports the action's own visible flag, not whether a menu is on screen,
    // so this holds without showing the window.
    for (const char* hidden : {"mnuGoBack", "mnuAdresse", "mnuRecent1", "mnuRecent9", "mnuWindowsReg"})
        EXPECT_FALSE(w.form->mnu(QString::fromUtf8(hidden))->isVisible()) << hidden;
    // The recent items stand from 9 down to 1 above "Merk-Liste...".
    const QList<QAction*> datei = w.form->menu(QStringLiteral("mnuDatei"))->actions();
    // Returns the action's index in the Datei menu's action list, or -1 when that action is not in
    // this menu.
    const auto at = [&](const char* name) {
        return datei.indexOf(w.form->mnu(QString::fromUtf8(name)));
    };
    EXPECT_LT(at("mnuRecent9"), at("mnuRecent1"));
    // Adjacent indexes mean nothing lies between Recent1 and the clear-list item, not even a
    // separator, because QMenu separators are actions too.
    EXPECT_EQ(at("mnuRecent1") + 1, at("mnuRecentListelöschen"));
    // Pop-up menus exist but are not in the menu bar.
    for (const char* popup : {"mnuMaus", "mnuSekunden"}) {
        QMenu* m = w.form->menu(QString::fromUtf8(popup));
        ASSERT_NE(m, nullptr);
        // menuAction is the action that stands for a QMenu inside a parent. Its absence from the
        // bar means the menu opens only as a pop-up.
        EXPECT_FALSE(bar->actions().contains(m->menuAction()));
    }
    // These counts include separators, since those are actions in the list too.
    EXPECT_EQ(w.form->menu(QStringLiteral("mnuSekunden"))->actions().size(), 5);
    EXPECT_EQ(w.form->menu(QStringLiteral("mnuHTMLSekunden"))->actions().size(), 10);
    EXPECT_EQ(w.form->menu(QStringLiteral("mnuDesign"))->actions().size(), 25);
}

// Checks which widget each control is parented to, that named controls exist, and a few property
// values the window sets when it is built.
TEST(MainWindow, ControlsHaveTheirNamesPlacesAndProperties) {
    Window w;
    frmTip& f = *w.form;
    // Nesting: the text view lies in Picture1, the buttons in the strip Picture3.
    EXPECT_EQ(f.Text1->parentWidget(), f.Picture1);
    EXPECT_EQ(f.Label1->parentWidget(), f.Picture1);
    // Each element is cast to QWidget* so the braced list has one element type and the range-for
    // can deduce it.
    for (QWidget* button : {static_cast<QWidget*>(f.cmdOK), static_cast<QWidget*>(f.cmdNextTipA),
                            static_cast<QWidget*>(f.NoteA), static_cast<QWidget*>(f.chkLoadTipsAtStartup)})
        EXPECT_EQ(button->parentWidget(), f.Picture3) << button->objectName().toStdString();
    // findChild searches recursively by object name, so these controls may sit at any depth below
    // the form.
    for (const char* name : {"Picture1", "Text1", "Slider1", "Picture3", "StatusBar1", "WebBrowser1", "Labeltext",
                             "Labeltextb", "Image2", "Image1", "CommandZurückA", "Note"})
        EXPECT_NE(f.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Wußten Sie schon.."));
    EXPECT_EQ(f.chkLoadTipsAtStartup->text(), QStringLiteral("HTML-Fenster"));
    EXPECT_EQ(f.Timer1->interval(), 60);
    EXPECT_EQ(f.cmdOK->toolTip(), QStringLiteral("Programm beenden"));
    EXPECT_EQ(f.cmdNextTip->cursor().shape(), Qt::PointingHandCursor);
    // Exact floating-point comparison works here because 14.25 is exactly representable in binary.
    EXPECT_EQ(f.Labeltext->font().pointSizeF(), 14.25);
    EXPECT_TRUE(f.Labeltext->font().bold());
    EXPECT_FALSE(f.WebBrowser1->loaded());  // a text window never makes the HTML view
    // Image buttons are named for accessibility tools by their tool tips.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.cmdNextTip)->text(QAccessible::Name), QStringLiteral("Zufall / Los"));
}

// Triggers every named leaf action once on a started window, then the quit command last, and
// expects the window hidden afterwards.
TEST(MainWindow, EveryMenuCommandRunsWithoutCrashing) {
    Window w;
    w.start();
    // Close any modal window a command might open, so the test never waits on a user.
    QTimer closer;
    // A modal dialog's exec runs a nested event loop in which this timer still fires. Closing the
    // active modal widget lets trigger() return, so the loop moves on to the next action.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // Polls every 50 ms for a modal window to close.
    closer.start(50);
    const QStringList skip = {QStringLiteral("mnuBeenden")};
    for (QAction* a : w.form->findChildren<QAction*>()) {
        // Skipped are unnamed actions, actions that carry a submenu, separators, and the quit
        // command. The quit command runs only after the loop, so every other command acts on an
        // open window.
        if (a->objectName().isEmpty() || a->menu() || a->isSeparator() || skip.contains(a->objectName())) continue;
        a->trigger();
        // Delivers whatever events the command queued before the next action is triggered.
        QCoreApplication::processEvents();
    }
    w.form->mnu(QStringLiteral("mnuBeenden"))->trigger();
    EXPECT_FALSE(w.form->isVisible());
}

}  // namespace
