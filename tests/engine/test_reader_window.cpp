// Reading a source in the real window: quick and full reads of each kind, the not-found text, Esc,
// the settings written, the refresh command, exported pages and the bad inputs.
#include "engine/ProgramTexts.h"
#include "platform/ProgramFolder.h"
#include "support/WindowFixture.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

using namespace kelvano;
using kelvano::test::Window;

namespace {

QByteArray numberedLines(int n, const char* word = "Vers") {
    QByteArray text;
    for (int i = 1; i <= n; ++i) text += QByteArray(word) + ' ' + QByteArray::number(i) + "\r\n";
    return text;
}

class Reader : public ::testing::Test {
protected:
    Window w;
    frmTip& f = *w.form;

    QString source(const QString& name, const QByteArray& bytes) {
        return w.sandbox.file(QStringLiteral("quellen/") + name, bytes);
    }
    QString panel(int n) const { return f.StatusBar1->Panels(n)->text(); }
    // Starts the program on this source, as the last file of an earlier run.
    void startWith(const QString& path) {
        w.settings().write(keys::LetzteDatei, path);
        w.start();
    }
    void readFull(const QString& path) {
        f.Buch = path;
        f.StartTipp = true;
        f.einlesen();
    }
};

TEST_F(Reader, StartShowsOneRandomLineNeverTheFirst) {
    const QString path = source(QStringLiteral("zehn.txt"), numberedLines(10));
    w.random.values.enqueue(0.5);  // byte 40 lies in "Vers 6"
    startWith(path);
    EXPECT_FALSE(f.StartTipp);
    EXPECT_EQ(f.Fensterumstellung, mode::NurText);
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("Vers 7")});
    EXPECT_EQ(f.Text1->Text().trimmed(), QStringLiteral("Vers 7"));
    EXPECT_EQ(panel(2), QStringLiteral("Zephrin"));
    EXPECT_GE(w.random.reseeds, 1);
    EXPECT_EQ(w.settings().text(reads::Datei1), path);
}

TEST_F(Reader, FirstStepForwardReadsAllAndDrawsAtRandom) {
    startWith(source(QStringLiteral("zehn.txt"), numberedLines(10)));
    w.random.values.enqueue(0.25);  // the draw: whole part of 10 x 0.25 + 1 = 3
    f.CommandVor_Click();
    EXPECT_TRUE(f.StartTipp);
    EXPECT_EQ(f.pages.TippsNurText.size(), 10);
    EXPECT_EQ(f.TippIndex, 3);
    EXPECT_EQ(f.Text1->Text().trimmed(), QStringLiteral("Vers 3"));
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 3/10"));
    f.CommandVor_Click();
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 4/10"));
}

TEST_F(Reader, PlainTextFullReadKeepsEmptyLines) {
    readFull(source(QStringLiteral("drei.txt"), "eins\r\n\r\ndrei\r\n"));
    EXPECT_EQ(f.pages.TippsNurText, QStringList({"eins", "", "drei"}));
    EXPECT_TRUE(f.pages.TippsRTF.isEmpty());
    EXPECT_TRUE(f.pages.TippsHTML.isEmpty());
}

TEST_F(Reader, EscStopsALongReadAndKeepsThePagesRead) {
    const QString path = source(QStringLiteral("lang.txt"), numberedLines(5000));
    startWith(path);
    const QString shownBefore = f.Text1->Text();
    w.settings().write(keys::Datei1, QStringLiteral("vorher"));
    // The key arrives while the read lets pending events run.
    QTimer::singleShot(0, &f, [this] { f.Form_KeyUp(Qt::Key_Escape, Qt::NoModifier); });
    f.CommandVor_Click();
    EXPECT_EQ(panel(1), QStringLiteral("Abgebrochen..."));
    EXPECT_GT(f.pages.TippsNurText.size(), 0);
    EXPECT_LT(f.pages.TippsNurText.size(), 5000);
    EXPECT_EQ(f.pages.TippsNurText.first(), QStringLiteral("Vers 1"));
    EXPECT_EQ(f.Text1->Text(), shownBefore);
    EXPECT_FALSE(f.Text1->isHidden());
    EXPECT_EQ(w.settings().text(reads::Datei1), QStringLiteral("vorher"));
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.m_reading);
}

TEST_F(Reader, EscStopsLongRtfAndHtmlReadsToo) {
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n";
    QByteArray html = "<html><body>\r\n";
    for (int i = 1; i <= 3000; ++i) {
        rtf += "\\pard Absatz " + QByteArray::number(i) + "\\par\r\n";
        html += "<p>Vers " + QByteArray::number(i) + "</p>\r\n";
    }
    rtf += "}\r\n";
    html += "</body></html>\r\n";
    w.start();
    for (const QString& path : {source(QStringLiteral("lang.rtf"), rtf), source(QStringLiteral("lang.htm"), html)}) {
        f.Fensterumstellung = mode::NurText;
        QTimer::singleShot(0, &f, [this] { f.Form_KeyUp(Qt::Key_Escape, Qt::NoModifier); });
        f.Buch = path;
        f.StartTipp = true;
        f.einlesen();
        const QStringList& pages = path.endsWith(u"rtf") ? f.pages.TippsRTF : f.pages.TippsHTML;
        EXPECT_EQ(panel(1), QStringLiteral("Abgebrochen...")) << path.toStdString();
        EXPECT_GT(pages.size(), 0) << path.toStdString();
        EXPECT_LT(pages.size(), 3000) << path.toStdString();
        EXPECT_EQ(f.Fensterumstellung, mode::NurText);  // the mode is not changed
    }
}

TEST_F(Reader, NoSecondReadWhileOneRuns) {
    startWith(source(QStringLiteral("lang.txt"), numberedLines(3000)));
    const QString other = source(QStringLiteral("anders.txt"), numberedLines(3));
    int attempts = 0;
    // Commands handled during the read's yields: a refresh, a random draw in quick mode, an open.
    QTimer::singleShot(0, &f, [&] {
        ++attempts;
        f.Buch = other;
        f.StartTipp = false;
        f.cmdNextTip_Click();
        f.mnuAktualisieren_Click();
        f.TippsLöschen();
        f.Buch = w.sandbox.root.path() + QStringLiteral("/quellen/lang.txt");
    });
    f.CommandVor_Click();
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(f.pages.TippsNurText.size(), 3000);
}

TEST_F(Reader, NotFoundText) {
    w.start();  // first start: "letzte Datei" is "0"
    EXPECT_EQ(f.Buch, QStringLiteral("0"));
    EXPECT_EQ(f.Text1->Text(), texts::notFoundText(QStringLiteral("0"), ProgramFolder::dir()));
    // The menu state then appends its seconds mark.
    EXPECT_TRUE(panel(1).startsWith(QStringLiteral("0  Nicht gefunden."))) << panel(1).toStdString();
    EXPECT_EQ(panel(2), QStringLiteral("?"));
    EXPECT_TRUE(f.StatusBar1->Panels(3)->isHidden());
    EXPECT_FALSE(f.Picture1->isHidden());

    // A missing plain-text file falls back to the default, and names it when that is missing too.
    f.Buch = w.sandbox.root.path() + QStringLiteral("/fehlt/weg.txt");
    f.einlesen();
    const QString fallback = ProgramFolder::readPath(QStringLiteral("TIPP_DES_TAGES.TXT"));
    EXPECT_EQ(f.Buch, fallback);
    EXPECT_TRUE(f.Text1->Text().startsWith(QStringLiteral("Nicht gefunden:\r\n") + fallback));
    EXPECT_TRUE(panel(1).startsWith(QStringLiteral("TIPP_DES_TAGES.TXT  Nicht gefunden.")));
}

TEST_F(Reader, MissingSourcesFallBackToTheDefaults) {
    QFile::copy(source(QStringLiteral("vorlage.txt"), "Standardvers\r\n"),
                w.sandbox.programDir + QStringLiteral("/TIPP_DES_TAGES.TXT"));
    QDir().mkpath(w.sandbox.root.path() + QStringLiteral("/quellen/ordner.txt"));
    for (const QString& missing : {w.sandbox.root.path() + QStringLiteral("/weg.txt"),
                                   w.sandbox.root.path() + QStringLiteral("/quellen/ordner.txt")}) {
        readFull(missing);
        EXPECT_EQ(f.Buch, w.sandbox.programDir + QStringLiteral("/TIPP_DES_TAGES.TXT")) << missing.toStdString();
        EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("Standardvers")});
    }
}

TEST_F(Reader, CompletedReadsRememberTheSourceByKind) {
    const QString txt = source(QStringLiteral("a.txt"), "eins\r\n");
    const QString htm = source(QStringLiteral("b.htm"), "<body><p>A</p></body>\r\n");
    readFull(txt);
    readFull(htm);
    EXPECT_EQ(w.settings().text(reads::Datei1), txt);
    EXPECT_EQ(w.settings().text(reads::Datei3), htm);
    EXPECT_EQ(f.Fensterumstellung, mode::Html);
    for (const char* item : {"mnuHTMHintergrund", "mnuHTMHintergrundStandard", "mnuHTMLBildübergänge",
                             "mnuBriefpapierwechselautom"})
        EXPECT_TRUE(f.mnu(QString::fromUtf8(item))->isEnabled()) << item;
    readFull(txt);
    EXPECT_FALSE(f.mnu(QStringLiteral("mnuHTMHintergrund"))->isEnabled());
}

TEST_F(Reader, RefreshStaysOnThePageNumber) {
    const QString path = source(QStringLiteral("zehn.txt"), numberedLines(10));
    readFull(path);
    f.TippIndex = 7;
    f.Tipp();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Vers 11\r\n");
    file.close();
    f.mnuAktualisieren_Click();
    EXPECT_EQ(f.pages.TippsNurText.size(), 11);
    EXPECT_EQ(f.TippIndex, 7);
    EXPECT_EQ(f.Text1->Text().trimmed(), QStringLiteral("Vers 7"));
    // Positions beyond 16 bits are kept too.
    readFull(source(QStringLiteral("viele.txt"), numberedLines(40000)));
    f.TippIndex = 39000;
    f.mnuAktualisieren_Click();
    EXPECT_EQ(f.TippIndex, 39000);
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 39000/40000"));
}

TEST_F(Reader, ExportedPagesAreShownAsTheyAre) {
    const QString album = source(QStringLiteral("Export/Album001.htm"), "<html><body>Album</body></html>");
    f.pages.TippsNurText = {QStringLiteral("bleibt")};
    f.Timer1->start();
    f.Buch = album;
    f.einlesen();
    EXPECT_EQ(f.Fensterumstellung, mode::Html);
    EXPECT_FALSE(f.Timer1->isActive());
    ASSERT_NE(w.html, nullptr);
    EXPECT_EQ(w.html->navigations.last(), album);
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("bleibt")});
    const int shown = w.html->navigations.size();
    f.mnuAktualisieren_Click();
    EXPECT_EQ(w.html->navigations.size(), shown + 1);
    EXPECT_EQ(w.html->navigations.last(), album);
}

TEST_F(Reader, HtmlFullAndQuickReads) {
    const QString path = source(QStringLiteral("verse.htm"),
                                "<html><head><title>V</title></head>\r\n<body>\r\n"
                                "Erster Vers<br>\r\nZweiter Vers<br>\r\nDritter Vers<br>\r\n</body></html>\r\n");
    readFull(path);
    EXPECT_EQ(f.pages.TippsHTML, QStringList({"Erster Vers", "Zweiter Vers", "Dritter Vers", ""}));
    EXPECT_EQ(f.pages.DateiEnde, QStringLiteral("</body>\r\n</html>"));
    EXPECT_EQ(f.Fensterumstellung, mode::Html);

    // Quick: a verse line without any font tag is taken. Byte 40 lies in the line "<body>"; the
    // line before it (r = 0) is followed by "<body>", which is no page and is passed over.
    f.StartTipp = false;
    w.random.values << 0.0 << 40.0 / 115;
    f.einlesen();
    EXPECT_EQ(f.pages.TippsHTML, QStringList{QStringLiteral("Erster Vers<br>")});
    EXPECT_TRUE(f.pages.DateiEnde.isEmpty());
}

TEST_F(Reader, BadInputs) {
    // Empty file, quick and full: the empty text, no crash.
    const QString empty = source(QStringLiteral("leer.txt"), "");
    startWith(empty);
    EXPECT_EQ(f.Text1->Text().trimmed(), texts::NurTextLeer.toString());
    readFull(empty);
    EXPECT_EQ(panel(2), QStringLiteral("Zeile 1/0"));

    // Binary bytes in a .txt file.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += char((i * 131) & 0xFF);
    readFull(source(QStringLiteral("binär.txt"), binary));
    EXPECT_GT(f.pages.TippsNurText.size(), 1);

    // Lone CR line ends; UTF-8 with and without byte order mark, Windows-1252.
    readFull(source(QStringLiteral("cr.txt"), "eins\rzwei\rdrei"));
    EXPECT_EQ(f.pages.TippsNurText, QStringList({"eins", "zwei", "drei"}));
    readFull(source(QStringLiteral("bom.txt"), "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n"));
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("Gr\u00FC\u00DFe")});
    readFull(source(QStringLiteral("utf8.txt"), "Gr\xC3\xBC\xC3\x9F" "e\r\n"));
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("Gr\u00FC\u00DFe")});
    readFull(source(QStringLiteral("ansi.txt"), "Gr\xFC\xDF" "e\r\n"));
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("Gr\u00FC\u00DFe")});

    // Names with blanks, quotes, "#", "%" and umlauts.
    const QString odd = source(QStringLiteral("Spr\u00FCche \"neu\" #1 100%.txt"), "Vers\r\n");
    readFull(odd);
    EXPECT_EQ(f.Buch, odd);
    EXPECT_EQ(f.pages.TippsNurText, QStringList{QStringLiteral("Vers")});
    EXPECT_TRUE(panel(1).startsWith(QStringLiteral("Spr\u00FCche \"neu\" #1 100%.txt    ")));

    // Deleted between the check and the read: the empty list, no crash.
    const QString gone = source(QStringLiteral("gleich weg.txt"), "Vers\r\n");
    f.Buch = gone;
    QFile::remove(gone);
    f.StartTipp = true;
    f.LoadTips();
    EXPECT_TRUE(f.pages.TippsNurText.isEmpty());
    EXPECT_EQ(f.Text1->Text().trimmed(), texts::NurTextLeer.toString());

    // HTML without "<body" gives no pages; without "</body" the text after the last cut is dropped.
    readFull(source(QStringLiteral("ohnebody.htm"), "<p>A</p>\r\n<p>B</p>\r\n"));
    EXPECT_TRUE(f.pages.TippsHTML.isEmpty());
    readFull(source(QStringLiteral("ohneende.htm"), "<body>\r\n<p>A</p>\r\nRest\r\n"));
    EXPECT_EQ(f.pages.TippsHTML, QStringList{QStringLiteral("<p>A</p>")});
    EXPECT_TRUE(f.pages.DateiEnde.isEmpty());

    // An RTF source that is no RTF is read as the text it is.
    readFull(source(QStringLiteral("keins.rtf"), "Zeile eins\r\nZeile zwei\r\n"));
    EXPECT_EQ(f.Fensterumstellung, mode::Rtf);
    EXPECT_EQ(f.pages.TippsRTF.size(), 2);
}

TEST_F(Reader, OneHugeLine) {
    // 100 MB without a line end: one page, shown in part, quick and full.
    const QString path = w.sandbox.root.path() + QStringLiteral("/riesig.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray chunk(1 << 20, 'x');
        for (int i = 0; i < 100; ++i) file.write(chunk);
    }
    startWith(path);
    ASSERT_EQ(f.pages.TippsNurText.size(), 1);
    EXPECT_EQ(f.pages.TippsNurText.first().size(), 100 << 20);
    EXPECT_LE(f.Text1->Text().size(), texts::LongestShownPage + 10);
    f.pages.TippsNurText.clear();
    readFull(path);
    EXPECT_EQ(f.pages.TippsNurText.size(), 1);
}

}  // namespace
