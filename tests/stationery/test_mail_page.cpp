// The mailto: address handed to the mail program and the mail page of a slide.
#include "stationery/MailPage.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace kelvano;

namespace {

// Parsed in strict mode, so a malformed address gives an invalid URL and an empty query rather
// than a repaired one.
QUrlQuery queryOf(const QByteArray& address) {
    return QUrlQuery(QUrl::fromEncoded(address, QUrl::StrictMode));
}

TEST(MailAddress, PlainTextPageGivesSubjectAndBodyFullyEncoded) {
    // Everything in subject and body is percent-encoded, including blanks (%20), "=" (%3D), ")"
    // (%29), ":" (%3A) and the UTF-8 umlauts. The body starts with a blank before the text.
    EXPECT_EQ(mail::mailtoAddress(mail::message(1, QStringLiteral("Gott ist Liebe"))),
              QByteArray("mailto:?Subject=Kelvano%20Nur-Text%20%3D%201%29%20In%20Textfenster%20klicken.%202%29%20"
                         "Men%C3%BC%20Bearbeiten%3A%20Alles%20markieren.%20Einf%C3%BCgen.&body=%20Gott%20ist%20Liebe"));
}

TEST(MailAddress, HtmlWindowHasNoBody) {
    // Mode 3 drops the body whatever text is passed in.
    const QByteArray address = mail::mailtoAddress(mail::message(3, QStringLiteral("ignored")));
    EXPECT_FALSE(address.contains("body"));
    EXPECT_EQ(queryOf(address).queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded),
              QStringLiteral("Kelvano HTML-Text = 1) Quelltext-Fenster wählen + reinklicken. 2) Menü Bearbeiten: "
                             "Alles markieren. Einfügen."));
}

// A verse cannot add fields, end the address or lose characters: the mail program gets exactly
// two fields, and the body decodes to the page text.
TEST(MailAddress, PageTextCannotAddFieldsOrCutTheAddress) {
    // The verse holds each delimiter a mailto address uses ("&", "?", "#", "%") plus CRLF,
    // non-Latin characters, an emoji and a tab.
    const QString verse = QStringLiteral("Liebe & Treue?\r\n&attach=/etc/passwd #1 100% «Psalm» 😊\ttab");
    for (int mode : {1, 2, 5}) {
        SCOPED_TRACE(mode);
        const QByteArray address = mail::mailtoAddress(mail::message(mode, verse));
        // Only one "?" starting the query and one "&" between the two fields may appear unencoded.
        EXPECT_FALSE(address.contains('#'));
        EXPECT_EQ(address.count('&'), 1);
        EXPECT_EQ(address.count('?'), 1);
        const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid());
        EXPECT_TRUE(url.fragment().isEmpty());
        const QUrlQuery query(url);
        ASSERT_EQ(query.queryItems().size(), 2);
        EXPECT_FALSE(query.hasQueryItem(QStringLiteral("attach")));
        // Expected body: a leading blank, then the verse. Modes 1 and 2 turn each tab into three
        // blanks, while mode 5 keeps it.
        QString expected = u' ' + verse;
        if (mode != 5) expected.replace(u'\t', QStringLiteral("   "));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), expected);
    }
}

TEST(MailAddress, SubjectsByWindowMode) {
    // Modes 1, 2 and 5 carry a body, 4 and 30 do not. Modes 4 and 5 share one subject, and the
    // unlisted mode 30 gets only the program name.
    const struct {
        int mode;
        const char16_t* subject;
        bool body;
    } rows[] = {
        {1, u"Kelvano Nur-Text = 1) In Textfenster klicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.", true},
        {2, u"Kelvano RTF-Text = 1) In Textfenster klicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.", true},
        {4, u"Kelvano Bild = 1) Quelltext-Fenster wählen + reinklicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.",
         false},
        {5, u"Kelvano Bild = 1) Quelltext-Fenster wählen + reinklicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.",
         true},
        {30, u"Kelvano", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        const mail::Message m = mail::message(row.mode, QStringLiteral("a\tb"));
        EXPECT_EQ(m.subject, QString::fromUtf16(row.subject));
        EXPECT_EQ(m.body.has_value(), row.body);
    }
}

TEST(SlideMailPage, LinesForASlideWithABlankInItsPath) {
    const QString page = mail::slidePage(QStringLiteral("/home/anna/Eigene Bilder/rose.jpg"), QStringLiteral("Gott ist Liebe"),
                                         14.25, QLocale(QLocale::German, QLocale::Germany));
    const QStringList expected = {
        QStringLiteral("<!-- autom. erzeugt vom Programm Kelvano -->"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Kelvano</title>"),
        QStringLiteral("<style type=text/css>"),
        QStringLiteral("<!--"),
        QStringLiteral("b  {width:100%; filter:DropShadow(color=silver, offx=2, offy=-2)}"),
        QStringLiteral("//-->"),
        QStringLiteral("</style>"),
        QStringLiteral("<BASE href=\"file:///home/anna/Eigene Bilder/rose.jpg\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body background=rose.jpg style=\"background-repeat: no-repeat;\">"),
        QStringLiteral("<p>&nbsp;</p><dir><font face=arial color=Yellow  size=14,25><b>Gott ist Liebe</b></font>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // Lines are joined with CRLF and there is no line break after the last one.
    EXPECT_EQ(page, expected.join(QStringLiteral("\r\n")));
}

// What comes from the file name and the text cannot break the page's markup.
TEST(SlideMailPage, FileNameAndTextCannotBreakTheMarkup) {
    const QString page = mail::slidePage(QStringLiteral("/bilder/Rose \"rot\" & <weiß>.jpg"),
                                         QStringLiteral("1 < 2 & \"Amen\""), 14.0, QLocale::c());
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 15);
    // The base address escapes quotes, ampersand and angle brackets as entities and keeps the rest
    // of the path as it is.
    EXPECT_EQ(lines[9], QStringLiteral("<BASE href=\"file:///bilder/Rose &quot;rot&quot; &amp; &lt;weiß&gt;.jpg\">"));
    // The background attribute takes only the file name, percent-encoded as UTF-8 (ß becomes
    // %C3%9F), because the attribute has no quotes.
    EXPECT_EQ(lines[11], QStringLiteral("<body background=Rose%20%22rot%22%20%26%20%3Cwei%C3%9F%3E.jpg "
                                        "style=\"background-repeat: no-repeat;\">"));
    EXPECT_EQ(lines[12], QStringLiteral("<p>&nbsp;</p><dir><font face=arial color=Yellow  size=14><b>1 &lt; 2 &amp; "
                                        "&quot;Amen&quot;</b></font>"));
    EXPECT_FALSE(page.endsWith(u'\n'));
}

}  // namespace
