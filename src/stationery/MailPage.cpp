/*
 * Builds what the mail command hands on: a message whose subject joins the product name to paste
 * instructions for the window mode, the percent-encoded mailto address made from that message, and
 * an HTML page that sets a slide behind its caption. `message` chooses subject and body by mode,
 * and `mailtoAddress` turns its result into the address. `slidePage` needs neither of them and
 * stands alone.
 */
#include "stationery/MailPage.h"

#include "engine/ProgramTexts.h"

#include <QStringList>
#include <QUrl>

namespace kelvano::mail {

namespace {

// Modes 1 to 5 each have an instruction, with 4 and 5 sharing the picture one. Any other mode gets
// an empty string, so its subject is the product name alone.
QString instruction(int windowMode) {
    switch (windowMode) {
        case 1: return QStringLiteral(" Nur-Text = 1) In Textfenster klicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.");
        case 2: return QStringLiteral(" RTF-Text = 1) In Textfenster klicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.");
        case 3:
            return QStringLiteral(
                " HTML-Text = 1) Quelltext-Fenster wählen + reinklicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.");
        case 4:
        case 5:
            return QStringLiteral(
                " Bild = 1) Quelltext-Fenster wählen + reinklicken. 2) Menü Bearbeiten: Alles markieren. Einfügen.");
        default: return QString();
    }
}

QString escapeHtml(QString text) {
    // "&" must be replaced first, or the entities written after it would be escaped again: "<"
    // would become "&lt;" and then "&amp;lt;".
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(u'"', QStringLiteral("&quot;"));
    return text;
}

}  // namespace

Message message(int windowMode, const QString& text) {
    Message m;
    m.subject = texts::ProductName.toString() + instruction(windowMode);
    // Only modes 1, 2 and 5 get a body. In every other mode the optional stays empty, so the
    // address has no body field at all. Mode 4, for example, sends a subject only.
    if (windowMode == 1 || windowMode == 2) {
        QString t = text;
        t.replace(u'\t', QStringLiteral("   "));
        m.body = u' ' + t;
    } else if (windowMode == 5) {
        m.body = u' ' + text;
    }
    return m;
}

QByteArray mailtoAddress(const Message& message) {
    QByteArray address = "mailto:?Subject=" + QUrl::toPercentEncoding(message.subject);
    // A body that is present but empty still adds "&body=". Only an absent body leaves the field
    // out.
    if (message.body) address += "&body=" + QUrl::toPercentEncoding(*message.body);
    return address;
}

QString slidePage(const QString& slidePath, const QString& caption, double pointSize, const QLocale& locale) {
    const QString product = texts::ProductName.toString();
    // With no "/" in the path, lastIndexOf gives -1, so mid(0) keeps the whole path as the name.
    const QString name = slidePath.mid(slidePath.lastIndexOf(u'/') + 1);
    // The background is an unquoted attribute: its value is a URL, encoded so that a blank or a
    // quote in the file name cannot end it.
    const QString background = QString::fromLatin1(QUrl::toPercentEncoding(name));
    const QStringList lines = {
        QStringLiteral("<!-- autom. erzeugt vom Programm ") + product + QStringLiteral(" -->"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + product + QStringLiteral("</title>"),
        QStringLiteral("<style type=text/css>"),
        QStringLiteral("<!--"),
        QStringLiteral("b  {width:100%; filter:DropShadow(color=silver, offx=2, offy=-2)}"),
        QStringLiteral("//-->"),
        QStringLiteral("</style>"),
        QStringLiteral("<BASE href=\"file://") + escapeHtml(slidePath) + QStringLiteral("\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body background=") + background +
            QStringLiteral(" style=\"background-repeat: no-repeat;\">"),
        QStringLiteral("<p>&nbsp;</p><dir><font face=arial color=Yellow  size=") + locale.toString(pointSize) +
            QStringLiteral("><b>") + escapeHtml(caption) + QStringLiteral("</b></font>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // Lines are joined with CR LF. The last line gets no line end, because join only puts the
    // separator between lines.
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace kelvano::mail
