// F1 in the main window: the help page in the HTML view, or the built-in text when it is missing.
#include "desktop/HelpTexts.h"
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace kelvano;
using kelvano::test::Window;

namespace {

// Five seconds in the Sekunden setting makes Timer1 run after start, so the tests can see F1 stop
// it.
std::function<void(SettingsStore&)> automaticAdvance() {
    return [](SettingsStore& s) { s.write(keys::Sekunden, QStringLiteral("5")); };
}

}  // namespace

TEST(HelpWindow, WithoutThePageTheBuiltInTextShowsInTwelvePointAndTheClockStops) {
    Window w(automaticAdvance());
    w.start();
    frmTip& f = *w.form;
    ASSERT_TRUE(f.Timer1->isActive());
    QAction* help = f.mnu(QStringLiteral("mnuHilfe2"));
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();

    // No Hilfe.htm was created in this sandbox, so this path is the one reported as missing.
    const QString path = w.sandbox.programDir + QStringLiteral("/Hilfe.htm");
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(f.Picture1->isVisible());
    EXPECT_FALSE(f.WebBrowser1->isVisible());
    EXPECT_FALSE(f.Image2->isVisible());
    // The view shows the fallback text with LF instead of CR LF. The text ends in "\r\n\r\n",
    // which becomes "\n\n", and chopping one character leaves a single final LF.
    QString shown = help::fallbackText(path).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.chop(1);
    EXPECT_EQ(f.Text1->toPlainText(), shown);
    EXPECT_DOUBLE_EQ(f.Text1->plainFontSize(), 12);
    EXPECT_EQ(f.StatusBar1->Panels(1)->text(), path + QStringLiteral(" Nicht gefunden!"));
}

// The page is written after start(), so the lookup for it happens when the menu item is triggered.
TEST(HelpWindow, ThePageOfTheProgramFolderShowsInTheHtmlView) {
    Window w(automaticAdvance());
    w.start();
    frmTip& f = *w.form;
    const QString path = w.sandbox.programDir + QStringLiteral("/Hilfe.htm");
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Hilfe</h1></body></html>");
    page.close();
    f.mnu(QStringLiteral("mnuHilfe2"))->trigger();

    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(f.WebBrowser1->isVisible());
    EXPECT_FALSE(f.Picture1->isVisible());
    EXPECT_FALSE(f.Image2->isVisible());
    ASSERT_NE(w.html, nullptr);
    // w.html records every address the HTML view was told to open. The last one must be the page
    // in the program folder.
    EXPECT_EQ(w.html->navigations.last(), path);
    EXPECT_EQ(f.StatusBar1->Panels(1)->text(), path);
}

TEST(HelpWindow, APerUserCopyOfThePageComesFirst) {
    Window w;
    w.start();
    // Both copies exist, and the one under user/ is expected to win over the one under program/.
    const QString own = w.sandbox.file(QStringLiteral("user/Hilfe.htm"), "<html><body>eigene</body></html>");
    w.sandbox.file(QStringLiteral("program/Hilfe.htm"), "<html><body>Programm</body></html>");
    w.form->mnu(QStringLiteral("mnuHilfe2"))->trigger();
    ASSERT_NE(w.html, nullptr);
    EXPECT_EQ(w.html->navigations.last(), own);
}

TEST(HelpWindow, AFolderNamedLikeThePageIsNoPage) {
    Window w;
    w.start();
    // A directory carries the page's name, but it must still lead to the fallback text and the
    // not-found status.
    QDir(w.sandbox.programDir).mkdir(QStringLiteral("Hilfe.htm"));
    w.form->mnu(QStringLiteral("mnuHilfe2"))->trigger();
    EXPECT_TRUE(w.form->StatusBar1->Panels(1)->text().endsWith(u" Nicht gefunden!"));
    EXPECT_TRUE(w.form->Text1->toPlainText().startsWith(u"Hilfe\n\nNicht gefunden:"));
}

TEST(HelpWindow, TheShippedPageIsPlainAsciiHtmlThatNamesEveryMenu) {
    QFile shipped(QStringLiteral(KELVANO_PROGRAM_DIR "/Hilfe.htm"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "the build copies data/Hilfe.htm beside the program";
    const QByteArray bytes = shipped.readAll();
    // Every byte must be below 128, which makes the Latin-1 reading below exact. Umlauts therefore
    // appear as entities such as "&#252;".
    for (char c : bytes) ASSERT_LT(static_cast<unsigned char>(c), 128u);
    const QString page = QString::fromLatin1(bytes);
    EXPECT_TRUE(page.contains(u"<title>Kelvano &ndash; Hilfe</title>"));
    for (const char* menu : {"Men&#252; Datei", "Men&#252; Bearbeiten", "Men&#252; ?", "Fensterdesigner", "Diashow",
                             "Exportieren", "Briefpapier", "Autostart", "Kelvano.sqlite"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(menu))) << menu;
}
