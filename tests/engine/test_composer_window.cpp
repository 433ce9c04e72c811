// TippHTML in the window: the working document in the program folder and the view's navigation.
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Gives an empty array when the file cannot be opened, which the non-empty assertion then reports.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// With no stationery set, TippHTML writes the page chosen by TippIndex 1 into Kelvano.htm in the
// program folder, navigates the view there and makes it the home page; the font size setting of 2
// becomes the zoom.
TEST(TippHTML, WritesTheDocumentAsAsciiAndShowsIt) {
    Window w;
    w.form->Buch = w.sandbox.file(QStringLiteral("Meine Texte/verse.htm"), "x");
    w.form->pages.TippsHTML = QStringList{QStringLiteral("<p>Grüße – Ψ 😀</p>")};
    w.form->TippIndex = 1;
    w.form->pages.DateiAnfang = QStringLiteral("<html><head><meta charset=\"utf-8\"></head>\r\n<body background=\"b.svg\">");
    w.form->pages.DateiEnde = QStringLiteral("</body>\r\n</html>");
    w.settings().write(keys::HtmlSchriftgroessePlus, QStringLiteral("2"));
    w.form->TippHTML();

    const QString path = w.sandbox.programDir + QStringLiteral("/Kelvano.htm");
    const QByteArray bytes = readAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    // Every byte must be ASCII: each non-ASCII letter becomes a decimal reference, and the emoji,
    // two UTF-16 units, becomes a single reference.
    for (char c : bytes) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_TRUE(bytes.contains("<p>Gr&#252;&#223;e &#8211; &#936; &#128512;</p>"));
    EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
    ASSERT_NE(w.html, nullptr);
    EXPECT_EQ(w.html->navigations.last(), path);
    EXPECT_EQ(w.form->WebBrowser1->homePage(), path);
    // Without stationery the relative background resolves in the book's folder.
    EXPECT_EQ(w.form->Bild, QFileInfo(w.form->Buch).absolutePath() + QStringLiteral("/b.svg"));
    EXPECT_EQ(w.form->htmlStatus.kindLabel, QStringLiteral(" HTML-Text kein Briefpapier"));
    EXPECT_EQ(w.form->htmlStatus.zoom, 2);
    EXPECT_EQ(w.form->htmlStatus.stationeryMark, QStringLiteral(",  BW:0/0"));
}

// With automatic change and StartTipp set, the window lists the two stationery files of the folder
// and takes the one at BriefpapierIndex 1, here the XL file; the mark shows 1/2, and the
// transition setting 6 adds "BÜ" and Transition=6 to the document.
TEST(TippHTML, AutomaticChangeTakesTheDrawnStationery) {
    Window w;
    const QString paper = w.sandbox.file(QStringLiteral("Papier/BriefpapierXL.htm"),
                                         "<html><head></head>\r\n<body background=\"rose.svg\">\r\n");
    w.sandbox.file(QStringLiteral("Papier/Rosen-Briefpapier.htm"), "<html><head></head>\r\n<body>\r\n");
    w.form->Buch = w.sandbox.file(QStringLiteral("Texte/verse.htm"), "<html><body>\r\n</body>\r\n");
    w.settings().write(keys::HtmlBriefpapier, paper);
    w.settings().write(keys::BriefpapierwechselAutom, QStringLiteral("1"));
    w.settings().write(keys::Bilduebergang, QStringLiteral("6"));
    w.form->StartTipp = true;
    w.form->BriefpapierIndex = 1;
    w.form->TippHTML();
    EXPECT_EQ(w.form->Briefpapiere.size(), 2);
    EXPECT_EQ(w.form->htmlStatus.kindLabel, QStringLiteral(" HTML-Text XL"));
    EXPECT_EQ(w.form->htmlStatus.stationeryMark, QStringLiteral(",  BW:1/2,  BÜ"));
    EXPECT_EQ(w.form->Bild, QFileInfo(paper).absolutePath() + QStringLiteral("/rose.svg"));
    const QByteArray doc = readAll(w.sandbox.programDir + QStringLiteral("/Kelvano.htm"));
    EXPECT_TRUE(doc.contains("Transition=6)"));
    EXPECT_TRUE(doc.contains("font {font-size:22pt;}"));

    // Index 2 gives the other file, whose name loses "Briefpapier" and ".htm" but keeps its
    // hyphen.
    w.form->BriefpapierIndex = 2;
    w.form->TippHTML();
    EXPECT_EQ(w.form->htmlStatus.kindLabel, QStringLiteral(" HTML-Text Rosen-"));
}

TEST(TippHTML, StatusNamesTheStationeryPickedByLetter) {
    Window w;
    const QString xl = w.sandbox.file(QStringLiteral("Papier/BriefpapierXL.htm"), "<html><head></head>\r\n<body>\r\n");
    const QString rosen =
        w.sandbox.file(QStringLiteral("Papier/Rosen-Briefpapier.htm"), "<html><head></head>\r\n<body>\r\n");
    w.form->Buch = w.sandbox.file(QStringLiteral("Texte/verse.htm"), "<html><body>\r\n</body>\r\n");
    w.settings().write(keys::HtmlBriefpapier, xl);
    w.settings().write(keys::BriefpapierwechselAutom, QStringLiteral("1"));
    // With StartTipp cleared the stationery comes from the queued random value, not from
    // BriefpapierIndex 2, which would name the Rosen file.
    w.form->StartTipp = false;
    w.form->Briefpapiere = QStringList{xl, rosen};
    w.form->BriefpapierIndex = 2;
    w.random.values.enqueue(11.5 / 26.0);  // "L": "BriefpapierXL.htm"
    w.form->TippHTML();
    EXPECT_EQ(w.form->htmlStatus.kindLabel, QStringLiteral(" HTML-Text XL"));
}
