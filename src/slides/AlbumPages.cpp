#include "slides/AlbumPages.h"

#include "platform/TextFile.h"

#include <QUrl>

namespace kelvano::slides {

namespace {

// The quote that wraps attribute values that hold names or URLs.
const QString kQ = QStringLiteral("\"");

// No break follows the last line; pageBytes adds it when the page is written.
QString lines(const QStringList& list) { return list.join(QStringLiteral("\r\n")); }

QStringList headOpening(const PageCommon& c) {
    return {QStringLiteral("<!-- autom. erzeugt vom Programm ") + c.product + QStringLiteral(" -->"), QString(),
            QStringLiteral("<html>"), QStringLiteral("<head>")};
}

QStringList linkStyle() {
    return {QStringLiteral("<style type=text/css>"),
            QStringLiteral("<!--"),
            QStringLiteral("A:link {font-family: verdana; color: Silver; text-decoration: underline;}"),
            QStringLiteral("A:visited {font-family: verdana;color: DarkGray; text-decoration: underline;}"),
            QStringLiteral("A:active {font-family: verdana;color: Lime; text-decoration: none;}"),
            QStringLiteral("A:hover {font-family: verdana;color: Lime; text-decoration: underline;}"),
            QStringLiteral("//-->"),
            QStringLiteral("</style>")};
}

QString copyrightCell(const PageCommon& c) {
    return QStringLiteral("<td><font face=Arial size=1>&copy; ") + QString::number(c.year) + u' ' + c.product +
           QStringLiteral("</font></td>");
}

// `before` comes first, then "Seite: index/count" with the index in lime; album pages pass an
// empty `before`.
QString counter(const QString& before, int index, int count) {
    return QStringLiteral("<td align=CENTER><font color=DarkGray face=Arial size=1><b>") + before +
           QStringLiteral("&nbsp;&nbsp; Seite: ") + QStringLiteral("<font color=lime>") + QString::number(index) +
           QStringLiteral("</font>") + u'/' + QString::number(count) + QStringLiteral("</b></font></td>");
}

// The picture linked to its own file.
QString linkedPicture(const QString& name, int width, int height) {
    // The same encoded URL serves as link and image source, so clicking the picture opens its own
    // file; the alt text holds the escaped name.
    const QString url = urlOfName(name);
    return QStringLiteral("<a href=") + kQ + url + kQ + QStringLiteral("><img src=") + kQ + url + kQ +
           QStringLiteral(" width=%1 height=%2 alt=").arg(width).arg(height) + kQ + htmlEscape(name) + kQ +
           QStringLiteral(" border=0></a>");
}

// "5" or " 5 " are numbers above 0; "Ohne Einstellung", "0" and "5 Sek." are not.
bool positiveNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v > 0;
}

}  // namespace

// Field width 3, padded with '0': 7 gives "007" and 42 gives "042"; a wider number is never cut.
QString pageNumber(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

QString slidePageName(int i) { return QStringLiteral("diashow") + pageNumber(i) + QStringLiteral(".htm"); }

QString albumPageName(int k) { return QStringLiteral("album") + pageNumber(k) + QStringLiteral(".htm"); }

int albumPageCount(int slides) {
    // Rounds the division up, at 50 per page: 50 slides give 1 page, 51 give 2, and 0 or fewer
    // give 0.
    return slides <= 0 ? 0 : (slides + ThumbnailsPerAlbumPage - 1) / ThumbnailsPerAlbumPage;
}

QString htmlEscape(QStringView text) {
    QString out;
    // Reserves only the input size; each entity adds more.
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&': out += QStringLiteral("&amp;"); break;
            case u'<': out += QStringLiteral("&lt;"); break;
            case u'>': out += QStringLiteral("&gt;"); break;
            case u'"': out += QStringLiteral("&quot;"); break;
            default: out += c;
        }
    }
    return out;
}

// QUrl::toPercentEncoding encodes UTF-8 and keeps only the unreserved characters, so "a b.jpg"
// gives "a%20b.jpg".
QString urlOfName(QStringView name) { return QString::fromLatin1(QUrl::toPercentEncoding(name.toString())); }

QString startPage(const PageCommon& c) {
    QStringList l = headOpening(c);
    // The start page links only to slide 1.
    l << QStringLiteral("<title>Stopp ") + c.product + QStringLiteral("</title>") << QStringLiteral("</head>")
      << QStringLiteral("<body>")
      << QStringLiteral("<center><p>&nbsp</p><font face=arial><h1><a title=Diashow_Anfang href=") + slidePageName(1) +
             QStringLiteral(">Diashow</a></h1></font></center>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines(l);
}

QString slidePage(const PageCommon& c, const SlidePage& p) {
    // Wraps at both ends: slide 1 of 5 has 5 as its previous page, and slide 5 has 1 as its next
    // page.
    const int previous = p.index > 1 ? p.index - 1 : p.count;
    const int next = p.index < p.count ? p.index + 1 : 1;
    QStringList l = headOpening(c);
    l << QStringLiteral("<title>") + htmlEscape(p.name) + QStringLiteral("</title>");
    l << linkStyle();
    // A transition of 0 or below writes no Page-Exit line.
    if (p.transition > 0)
        l << QStringLiteral("<meta http-equiv=Page-Exit content=") + kQ + QStringLiteral("RevealTrans(Duration=2,Transition=") +
                 QString::number(p.transition) + u')' + kQ + u'>';
    if (positiveNumber(p.seconds))
        l << QStringLiteral("<meta http-equiv=Refresh content=") + kQ + p.seconds.trimmed() + QStringLiteral("; URL=") +
                 slidePageName(next) + kQ + u'>';
    l << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=white text=Silver link=White vlink=Teal alink=Lime>")
      << QStringLiteral("<table align=CENTER valign=MIDDLE>") << QStringLiteral("<tr>")
      << QStringLiteral("<td height=100% colspan=3>") + linkedPicture(p.name, 640, 480) + QStringLiteral("</td>")
      << QStringLiteral("</tr>") << QStringLiteral("<tr>") << copyrightCell(c)
      << counter(htmlEscape(p.name), p.index, p.count) << QStringLiteral("<td align=RIGHT>")
      << QStringLiteral("<font face=Arial size=3>")
      << QStringLiteral("<b><a title=Anfang href=") + slidePageName(1) + QStringLiteral(">|< </a>&nbsp;&nbsp;")
      << QStringLiteral("<a title=R&uuml;ckw&auml;rts href=") + slidePageName(previous) +
             QStringLiteral(">< </a>&nbsp;&nbsp;")
      << QStringLiteral("<a title=Startseite href=") + StartPageName.toString() + QStringLiteral("> o</a>&nbsp;&nbsp;")
      << QStringLiteral("<a title=Vorw&auml;rts href=") + slidePageName(next) + QStringLiteral("> ></a>&nbsp;&nbsp;")
      << QStringLiteral("<a title=Ende href=") + slidePageName(p.count) + QStringLiteral("> >|</a>&nbsp;&nbsp;")
      << QStringLiteral("<a title=Album href=") + albumPageName(1) + QStringLiteral("> Album</a>")
      << QStringLiteral("</b></font>") << QStringLiteral("</tr>") << QStringLiteral("</table>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines(l);
}

QString thumbnailLine(const QString& name) { return linkedPicture(name, 120, 80); }

QString albumPage(const PageCommon& c, const QStringList& thumbnails, const QString& lastName, int k, int pages) {
    QStringList l = headOpening(c);
    l << QStringLiteral("<title>") + htmlEscape(lastName) + QStringLiteral("</title>");
    l << linkStyle();
    l << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=white text=Silver link=Black vlink=Teal alink=Lime>")
      << QStringLiteral("<font face=Arial>") << QStringLiteral("<center><h1>Album</h1></center>")
      << QStringLiteral("<table align=CENTER valign=MIDDLE>") << QStringLiteral("<tr>")
      << QStringLiteral("<td height=100% colspan=3>");
    l << thumbnails;
    l << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("<tr>") << copyrightCell(c)
      << counter(QString(), k, pages) << QStringLiteral("<td align=CENTER>") << QStringLiteral("<font face=Arial size=3>");
    // The paging links appear only with more than one album page; the link to slide 1 is always
    // written.
    if (pages > 1) {
        const int previous = k > 1 ? k - 1 : pages;
        const int next = k < pages ? k + 1 : 1;
        l << QStringLiteral("<b><a title=Anfang href=") + albumPageName(1) + QStringLiteral(">|< </a>&nbsp;&nbsp;")
          << QStringLiteral("<a title=R&uuml;ckw&auml;rts href=") + albumPageName(previous) +
                 QStringLiteral(">< </a>&nbsp;&nbsp;")
          << QStringLiteral("<a title=Vorw&auml;rts href=") + albumPageName(next) +
                 QStringLiteral("> ></a>&nbsp;&nbsp;")
          << QStringLiteral("<a title=Ende href=") + albumPageName(pages) + QStringLiteral("> >|</a>&nbsp;&nbsp;");
    }
    l << QStringLiteral("<a title=Album href=") + slidePageName(1) + QStringLiteral("> Diashow</a>")
      << QStringLiteral("</b></font>") << QStringLiteral("</td>") << QStringLiteral("</tr>")
      << QStringLiteral("</table>") << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines(l);
}

// Appends the final CR LF that `lines` leaves out, then converts the whole page.
QByteArray pageBytes(const QString& page) { return toAsciiHtml(page + QStringLiteral("\r\n")); }

QString infoFileName(const QString& targetBase) {
    QString m = targetBase;
    // Each "/", "\" and ":" becomes "_", so "C:\Bilder" gives "C__Bilder" and the name stays a
    // single file name.
    m.replace(u'/', u'_').replace(u'\\', u'_').replace(u':', u'_');
    return QStringLiteral("Diashow aus ") + m + QStringLiteral(".txt");
}

QStringList infoFileLines(const QString& createdOn, const QString& productWithCopyright,
                          const QString& sourceFolder, const QString& exportFolder, int slides) {
    // Thirteen lines; the empty strings are the blank lines between the blocks.
    return {QStringLiteral("Info: "),
            QStringLiteral("Diashow erstellt am: ") + createdOn,
            productWithCopyright,
            QString(),
            QStringLiteral("Ursprungsordner: "),
            sourceFolder,
            QString(),
            QStringLiteral("Zielordner: "),
            exportFolder,
            QString(),
            QStringLiteral("Diashow-Seiten: ") + QString::number(slides),
            QString(),
            QStringLiteral("Dieser Ordner enthält gesammelte Kopien und kann gelöscht werden.")};
}

QString exportFolderName(const QDateTime& when, const QLocale& locale) {
    // QDate::dayOfWeek counts 1 to 7 from Monday, the numbering that standaloneDayName expects.
    QString weekday = locale.standaloneDayName(when.date().dayOfWeek(), QLocale::ShortFormat);
    // Some locales end the abbreviation with a dot, and a "/" would make a subfolder.
    while (weekday.endsWith(u'.')) weekday.chop(1);
    weekday.replace(u'/', u'-');
    // "Diashow " plus the added blank gives two blanks before the weekday; the date and the time
    // each bring their own leading blank.
    return QStringLiteral("Diashow ") + u' ' + weekday + when.toString(QStringLiteral(" dd-MM-yyyy")) +
           when.toString(QStringLiteral(" hh.mm.ss"));
}

}  // namespace kelvano::slides
