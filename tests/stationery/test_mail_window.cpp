// "&Kopieren", "E-Mail" and "Bild bearbeiten" in the window: the clipboard's content for each
// window mode, the address the mail program receives, and the picture the picture program gets.
#include "engine/HtmlComposer.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfDocument.h"
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Panel 1 text shown when the shell fake reports a failed start.
const QString kNotFound = QStringLiteral("FEHLER. Datei oder Programm nicht gefunden.");

QPixmap solid(int width, int height, Qt::GlobalColor color) {
    QPixmap p(width, height);
    p.fill(color);
    return p;
}

class MailWindow : public ::testing::Test {
protected:
    Window w;
    // The application's real clipboard, shared by all tests; SetUp gives it known content each
    // time.
    QClipboard* clipboard = QGuiApplication::clipboard();

    void SetUp() override {
        // Known old content shows whether a command replaced or cleared the clipboard. The
        // "vorher" panel text shows whether a command left the status alone.
        clipboard->setText(QStringLiteral("alter Inhalt"));
        w.form->StatusBar1->Panels(1)->setText(QStringLiteral("vorher"));
    }
    // Finds the menu action by object name and triggers it as the user would.
    void trigger(const char* item) { w.form->mnu(QString::fromUtf8(item))->trigger(); }
    // The clipboard's content; an empty one after a clear.
    const QMimeData* data() const {
        // A static empty object is returned when the clipboard has no data, so callers can query
        // formats without a null check.
        static const QMimeData none;
        const QMimeData* d = clipboard->mimeData();
        return d ? d : &none;
    }
    // The address of the one call the mail command made.
    QUrl mailAddress() const {
        // An empty QUrl unless exactly one shell call was made, so no call or a second call fails
        // the comparisons.
        if (w.shell.calls.size() != 1) return {};
        return w.shell.calls[0].url;
    }
    QString status() const { return w.form->StatusBar1->Panels(1)->text(); }
    // Writes a 12 x 9 blue PNG under "Eigene Bilder", creating folders as needed. It is saved as
    // PNG whatever the name's ending, even .htm. Returns the absolute path.
    QString slide(const QString& name) const {
        const QString path = w.sandbox.root.path() + QStringLiteral("/Eigene Bilder/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        solid(12, 9, Qt::blue).save(path, "PNG");
        return path;
    }
    void showSlideView() {
        // Hides the browser and shows Image2, so the picture command takes the slide view's path.
        w.form->WebBrowser1->setVisible(false);
        w.form->Image2->setVisible(true);
    }
};

TEST_F(MailWindow, CopyInThePlainTextWindowPutsTheTextAlone) {
    // The numbers used here: 1 plain text, 2 RTF, 3 HTML, 4 slide, 5 slide with text.
    w.form->Fensterumstellung = 1;
    w.form->Text1->setText(QStringLiteral("Gott ist Liebe"));
    trigger("mnuKopieren");
    // Only plain text is put on the clipboard, with no other format beside it.
    EXPECT_EQ(data()->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(clipboard->text(), QStringLiteral("Gott ist Liebe"));
    // The whole text is selected, as the user sees.
    EXPECT_EQ(w.form->Text1->textCursor().selectedText(), QStringLiteral("Gott ist Liebe"));
}

// The text view has Ctrl+C of its own; the window's copy command wins.
TEST_F(MailWindow, CtrlCInTheTextViewIsTheWindowsCopyCommand) {
    w.form->Fensterumstellung = 1;
    w.form->Text1->setText(QStringLiteral("Gott ist Liebe"));
    w.form->show();
    // The window is made active and Text1 focused so the key press reaches the text view; the wait
    // confirms activation before the key is sent.
    QApplication::setActiveWindow(w.form.get());
    w.form->Text1->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form->Text1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Gott ist Liebe"));
}

TEST_F(MailWindow, CopyInTheRtfWindowPutsRtfWithPlainTextBeside) {
    w.form->Fensterumstellung = 2;
    // The \'dc escape reads back as the Ü of "Überall", and the braces mark "Gott" bold.
    w.form->Text1->setTextRTF(QStringLiteral("{\\rtf1\\ansi {\\b Gott} ist \\'dcberall\\par}"));
    trigger("mnuKopieren");
    const QByteArray rtf = data()->data(QStringLiteral("text/rtf"));
    EXPECT_EQ(rtf, rtfBytes(w.form->Text1->TextRTF()));
    // The same RTF bytes are offered under both RTF MIME types.
    EXPECT_EQ(data()->data(QStringLiteral("application/rtf")), rtf);
    EXPECT_TRUE(looksLikeRtf(QByteArrayView(rtf)));
    // The RTF reads back as the same text, bold word and umlaut included.
    const RtfDocument back = RtfDocument::fromRtf(rtf);
    EXPECT_EQ(back.paragraphText(0), QStringLiteral("Gott ist Überall"));
    EXPECT_TRUE(back.paragraph(0).runs.front().format.bold);
    EXPECT_EQ(clipboard->text().trimmed(), QStringLiteral("Gott ist Überall"));
}

TEST_F(MailWindow, CopyInTheHtmlWindowPutsThePageSourceAndLeavesItInTheTextView) {
    w.form->Fensterumstellung = 3;
    // No page file yet: nothing of the hidden view's old text goes on the clipboard.
    w.form->Text1->setText(QStringLiteral("versteckter alter Text"));
    trigger("mnuKopieren");
    // The clipboard is cleared rather than keeping its old content or getting the hidden view's
    // text.
    EXPECT_FALSE(data()->hasText());

    const QString source = QStringLiteral("<html><head></head><body>\r\n<p>Gott ist Liebe</p>\r\n</body></html>");
    QFile f(ProgramFolder::writePath(htmlDocumentName()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written with a trailing CRLF, which the comparisons trim away.
    f.write(source.toLatin1() + "\r\n");
    f.close();
    trigger("mnuKopieren");
    EXPECT_EQ(clipboard->text().trimmed(), source);
    EXPECT_EQ(w.form->Text1->Text().trimmed(), source);
}

TEST_F(MailWindow, CopyInTheSlideWindowsPutsThePictureShown) {
    for (int mode : {4, 5}) {
        SCOPED_TRACE(mode);
        // Both slide modes copy Image2's picture as an image only, with no text.
        w.form->Fensterumstellung = mode;
        w.form->Image2->setPicture(solid(16, 8, Qt::red));
        trigger("mnuKopieren");
        const QImage copied = clipboard->image();
        ASSERT_EQ(copied.size(), QSize(16, 8));
        EXPECT_EQ(copied.pixelColor(3, 3), QColor(Qt::red));
        EXPECT_FALSE(data()->hasText());
    }
}

TEST_F(MailWindow, MailFromThePlainTextWindowGivesTheExampleAddressAndStopsTheClock) {
    w.form->Fensterumstellung = 1;
    w.form->Text1->setText(QStringLiteral("Gott ist Liebe"));
    w.form->Timer1->start();
    trigger("mnuEMail");
    // The same address the mail page test expects, built here from Text1. The command also stops
    // the timer, copies the text and leaves the status alone.
    EXPECT_EQ(mailAddress().toEncoded(),
              QByteArray("mailto:?Subject=Kelvano%20Nur-Text%20%3D%201%29%20In%20Textfenster%20klicken.%202%29%20"
                         "Men%C3%BC%20Bearbeiten%3A%20Alles%20markieren.%20Einf%C3%BCgen.&body=%20Gott%20ist%20Liebe"));
    EXPECT_FALSE(w.form->Timer1->isActive());
    EXPECT_EQ(clipboard->text(), QStringLiteral("Gott ist Liebe"));
    EXPECT_EQ(status(), QStringLiteral("vorher"));
}

TEST_F(MailWindow, AVerseCannotAddAnAttachmentOrCutTheAddress) {
    w.form->Fensterumstellung = 1;
    const QString verse = QStringLiteral("Psalm 23 #1 & mehr&attach=/etc/passwd&to=x@y.de\tAmen");
    w.form->Text1->setText(verse);
    trigger("mnuEMail");
    const QUrl url = mailAddress();
    ASSERT_TRUE(url.isValid());
    EXPECT_TRUE(url.fragment().isEmpty());
    const QUrlQuery query(url);
    ASSERT_EQ(query.queryItems().size(), 2);
    // Subject stays the first field; the text's own "&to=" and "&attach=" stay inside the body.
    EXPECT_EQ(query.queryItems()[0].first, QStringLiteral("Subject"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral(" Psalm 23 #1 & mehr&attach=/etc/passwd&to=x@y.de   Amen"));
}

TEST_F(MailWindow, MailFromTheHtmlWindowHasNoBodyAndCopiesThePageSource) {
    w.form->Fensterumstellung = 3;
    const QString source = QStringLiteral("<html><body>Gott ist Liebe</body></html>");
    QFile f(ProgramFolder::writePath(htmlDocumentName()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(source.toLatin1());
    f.close();
    trigger("mnuEMail");
    EXPECT_FALSE(mailAddress().toEncoded().contains("body"));
    EXPECT_TRUE(mailAddress().toEncoded().startsWith("mailto:?Subject=Kelvano%20HTML-Text%20"));
    EXPECT_EQ(clipboard->text().trimmed(), source);
}

TEST_F(MailWindow, MailFromTheSlideWindowsPutsThePageBesideThePicture) {
    // A name with a blank and an umlaut, to see how the page encodes it.
    const QString rose = slide(QStringLiteral("rose blüte.png"));
    w.form->DiaBilder = {slide(QStringLiteral("a.png")), rose};
    // The index is 1-based, so 2 selects the rose slide.
    w.form->DiaIndex = 2;
    // A green 10 x 10 picture, unlike the 12 x 9 blue files, so the copied image's size proves the
    // shown picture was taken.
    w.form->Image2->setPicture(solid(10, 10, Qt::green));

    w.form->Fensterumstellung = 5;
    w.form->Labeltext->setText(QStringLiteral("Gott ist Liebe"));
    trigger("mnuEMail");
    EXPECT_EQ(QUrlQuery(mailAddress()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral(" Gott ist Liebe"));
    EXPECT_EQ(clipboard->image().size(), QSize(10, 10));
    QStringList lines = clipboard->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[9], QStringLiteral("<BASE href=\"file://") + rose + QStringLiteral("\">"));
    EXPECT_EQ(lines[11], QStringLiteral("<body background=rose%20bl%C3%BCte.png style=\"background-repeat: no-repeat;\">"));
    EXPECT_TRUE(lines[12].endsWith(QStringLiteral("><b>Gott ist Liebe</b></font>"))) << lines[12].toStdString();

    // The plain slide window has no body; its hidden overlay label and so the page say "Text".
    w.shell.calls.clear();
    w.form->Fensterumstellung = 4;
    trigger("mnuEMail");
    EXPECT_FALSE(mailAddress().toEncoded().contains("body"));
    EXPECT_EQ(w.form->Labeltext->text(), QStringLiteral("Text"));
    lines = clipboard->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines[12].endsWith(QStringLiteral("><b>Text</b></font>")));
    EXPECT_EQ(clipboard->image().size(), QSize(10, 10));
}

// No slide list: the mail program is still called once, the page text is empty, and the shown
// picture is still copied.
TEST_F(MailWindow, EmptySlideListStillOpensTheMailWithAnEmptyPage) {
    w.form->Fensterumstellung = 4;
    w.form->Image2->setPicture(solid(4, 4, Qt::yellow));
    trigger("mnuEMail");
    EXPECT_EQ(w.shell.calls.size(), 1);
    EXPECT_TRUE(clipboard->text().isEmpty());
    EXPECT_EQ(clipboard->image().size(), QSize(4, 4));
}

TEST_F(MailWindow, NoMailProgramShowsTheErrorTextAfterCopying) {
    // Makes the shell fake report failure for every start.
    w.shell.succeed = false;
    w.form->Fensterumstellung = 1;
    w.form->Text1->setText(QStringLiteral("Gott ist Liebe"));
    trigger("mnuEMail");
    EXPECT_EQ(status(), kNotFound);
    // The text was copied before the failing call, so it stays on the clipboard.
    EXPECT_EQ(clipboard->text(), QStringLiteral("Gott ist Liebe"));
}

// ---- "Bild bearbeiten" ------------------------------------------------------------------------

TEST_F(MailWindow, PictureProgramOpensTheCurrentSlideWithItsBlank) {
    // Bild is set below to a different file; the slide view opens the current slide anyway and
    // stores it as Bild.
    const QString rose = slide(QStringLiteral("rose im tau.png"));
    w.form->DiaBilder = {rose};
    w.form->DiaIndex = 1;
    w.form->Bild = slide(QStringLiteral("anderes.png"));
    showSlideView();
    trigger("mnuBildbearbeiten");
    ASSERT_EQ(w.shell.calls.size(), 1);
    // Opened as a local-file URL, with the blanks in the name kept.
    EXPECT_EQ(w.shell.calls[0].url, QUrl::fromLocalFile(rose));
    EXPECT_EQ(w.form->Bild, rose);
}

TEST_F(MailWindow, PictureProgramFallsBackToAViewerThenToTheErrorText) {
    const QString missing = w.sandbox.root.path() + QStringLiteral("/weg/Bild mit Lücke.jpg");
    w.form->DiaBilder = {missing};
    w.form->DiaIndex = 1;
    showSlideView();
    // The desktop would say yes to a missing file, so it is not asked; the viewer gets the path.
    w.shell.installed = {QStringLiteral("display"), QStringLiteral("ristretto")};
    trigger("mnuBildbearbeiten");
    ASSERT_EQ(w.shell.calls.size(), 1);
    EXPECT_EQ(w.shell.calls[0].program, QStringLiteral("/usr/bin/ristretto"));
    EXPECT_EQ(w.shell.calls[0].arguments, QStringList{missing});
    // A started viewer leaves the status text unchanged.
    EXPECT_EQ(status(), QStringLiteral("vorher"));

    w.shell.calls.clear();
    w.shell.installed.clear();
    // With no viewer installed there is no call at all, only the error text.
    trigger("mnuBildbearbeiten");
    EXPECT_TRUE(w.shell.calls.isEmpty());
    EXPECT_EQ(status(), kNotFound);

    // An existing picture that the desktop refuses goes to the viewer as well.
    w.form->DiaBilder = {slide(QStringLiteral("da.png"))};
    w.shell.calls.clear();
    w.shell.installed = {QStringLiteral("eog")};
    w.shell.succeed = false;
    trigger("mnuBildbearbeiten");
    // First the desktop is asked with the file's URL. After its refusal, eog gets the file.
    ASSERT_EQ(w.shell.calls.size(), 2);
    EXPECT_EQ(w.shell.calls[0].url, QUrl::fromLocalFile(w.form->DiaBilder[0]));
    EXPECT_EQ(w.shell.calls[1].program, QStringLiteral("/usr/bin/eog"));
}

TEST_F(MailWindow, PictureProgramInTheHtmlWindowTakesTheBackgroundOrTheStationery) {
    w.form->Image2->setVisible(false);
    w.form->WebBrowser1->setVisible(true);
    // The stationery pages are files with .htm names; BriefpapierIndex 2 selects the second page,
    // paper.
    const QString paper = slide(QStringLiteral("Briefpapier Rosen.htm"));
    w.form->Briefpapiere = {slide(QStringLiteral("Briefpapier1.htm")), paper};
    w.form->BriefpapierIndex = 2;

    const QString background = slide(QStringLiteral("hintergrund.png"));
    // With a background picture set, that picture is opened instead of the page.
    w.form->Bild = background;
    trigger("mnuBildbearbeiten");
    ASSERT_EQ(w.shell.calls.size(), 1);
    EXPECT_EQ(w.shell.calls[0].url, QUrl::fromLocalFile(background));

    // A page without a background picture: the current stationery page is opened.
    w.shell.calls.clear();
    w.form->Bild.clear();
    trigger("mnuBildbearbeiten");
    ASSERT_EQ(w.shell.calls.size(), 1);
    EXPECT_EQ(w.shell.calls[0].url, QUrl::fromLocalFile(paper));
    // The opened stationery page also becomes Bild.
    EXPECT_EQ(w.form->Bild, paper);
}

}  // namespace
