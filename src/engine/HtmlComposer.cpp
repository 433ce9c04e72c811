/*
 * Builds the HTML window's document from one page of a source. The page is wrapped either in the
 * source's own head and end or in a minimal document. A BASE element for the source's folder and
 * an optional Page-Exit transition are inserted before "<style>" or "</head>". Relative quoted
 * backgrounds are pointed into the stationery folder and the first background is returned as a
 * picture path. A style block goes before the body tag and all "size=" values are shifted by the
 * size step. Every step is a text replacement, so tag spellings are lower-cased before the
 * replacements that search for them.
 */
#include "engine/HtmlComposer.h"

#include "engine/ProgramTexts.h"

#include <QRegularExpression>
#include <QUrl>

#include <cstdlib>

namespace kelvano {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString programComment() {
    return QStringLiteral("<!-- autom. erzeugt vom Programm ") + texts::ProductName.toString() + QStringLiteral(" -->");
}

QString emptyPage() {
    return QStringLiteral("<p><font face=Arial><b>HTML-Fenster </b> ist <font color=red> leer</font></font>");
}

QString simpleDocument(const QString& page) {
    const QString product = texts::ProductName.toString();
    return QStringList{programComment(),
                       QStringLiteral("<html>"),
                       QStringLiteral("<head>"),
                       QStringLiteral("<title>") + product + QStringLiteral("</title>"),
                       QStringLiteral("</head><body>"),
                       QStringLiteral("<FONT FACE=\"Arial\" SIZE=\"2\">"),
                       QStringLiteral("<p>") + page,
                       QStringLiteral("</FONT>"),
                       QStringLiteral("</body>"),
                       QStringLiteral("</html>")}
        .join(CrLf);
}

// A percent-encoded file URL that can stand in an attribute quoted either way.
QString attributeSafeFileUrl(const QString& path) {
    // The full encoding percent-encodes the double quote, and the replace makes sure no apostrophe
    // remains either.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).replace(u'\'', QStringLiteral("%27"));
}

// The folder part of a path, without its closing "/"; empty when the path has no folder.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    // For example, "C:/a/b.htm" gives "C:/a" and "b.htm" gives an empty string. Backslashes are
    // not treated as separators.
    return slash >= 0 ? path.left(slash) : QString();
}

bool hasScheme(QStringView value) {
    // A Windows drive letter such as "C:" also matches, so "C:/x.jpg" counts as having a scheme
    // and is not relative.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    return scheme.match(value.toString()).hasMatch();
}

// Only these are resolved against a folder; URLs, absolute paths and fragments stand as they are.
bool isRelativeReference(QStringView value) {
    if (value.isEmpty()) return false;
    const QChar first = value.front();
    if (first == u'/' || first == u'\\' || first == u'#') return false;
    return !hasScheme(value);
}

// In-page links ("#name") would resolve against the base folder; point them into the source.
QString linkAnchorsToSource(const QString& page, const QString& sourceUrl) {
    static const QRegularExpression anchor(QStringLiteral("\\bhref\\s*=\\s*([\"'])#"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    auto it = anchor.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype hash = m.capturedEnd() - 1;
        out += QStringView(page).mid(from, hash - from);
        out += sourceUrl;
        from = hash;
    }
    out += QStringView(page).mid(from);
    return out;
}

// Relative quoted background pictures belong to the stationery's folder.
QString prefixRelativeBackgrounds(const QString& doc, const QString& folderUrl) {
    // Only the lower-case, double-quoted form is found, which is why composeHtmlPage lower-cases
    // "BACKGROUND=" first.
    static const QString needle = QStringLiteral("background=\"");
    QString out;
    qsizetype from = 0;
    qsizetype at = 0;
    while ((at = doc.indexOf(needle, from)) >= 0) {
        const qsizetype valueStart = at + needle.size();
        qsizetype valueEnd = doc.indexOf(u'"', valueStart);
        if (valueEnd < 0) valueEnd = doc.size();
        out += QStringView(doc).mid(from, valueStart - from);
        // Only the folder URL is inserted here. The value itself is copied with the next chunk,
        // because copying resumes at valueStart.
        if (isRelativeReference(QStringView(doc).mid(valueStart, valueEnd - valueStart))) out += folderUrl;
        from = valueStart;
    }
    out += QStringView(doc).mid(from);
    return out;
}

// The first background attribute's value, as a path where it names a local file.
QString firstBackground(const QString& doc, const QString& baseFolder) {
    static const QString needle = QStringLiteral("background=");
    const qsizetype at = doc.indexOf(needle);
    if (at < 0) return {};
    qsizetype start = at + needle.size();
    qsizetype end;
    // A quoted value runs to the matching quote or to the end of the text. A bare value runs to
    // white space or ">".
    if (start < doc.size() && (doc[start] == u'"' || doc[start] == u'\'')) {
        const QChar quote = doc[start];
        ++start;
        end = doc.indexOf(quote, start);
        if (end < 0) end = doc.size();
    } else {
        end = start;
        while (end < doc.size() && !doc[end].isSpace() && doc[end] != u'>') ++end;
    }
    QString value = doc.mid(start, end - start);
    value.remove(u'"');
    if (value.isEmpty()) return {};
    if (value.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) return QUrl(value).toLocalFile();
    if (!isRelativeReference(value)) return value;
    // A relative value is resolved against the folder. For example, "img/x.jpg" with base "C:/a"
    // gives "C:/a/img/x.jpg".
    return QUrl(folderFileUrl(baseFolder)).resolved(QUrl(value, QUrl::TolerantMode)).toLocalFile();
}

}  // namespace

QString htmlDocumentName() { return texts::ProductName.toString() + QStringLiteral(".htm"); }

// For example, "C:/bp/Briefpapier Blau.htm" becomes "Briefpapier Blau.htm", then " Blau.htm", then
// " Blau". The word is removed wherever it occurs. When isFile is false the text is returned
// unchanged.
QString stationeryDisplayName(const QString& stationery, bool isFile) {
    if (!isFile) return stationery;
    QString name = stationery.mid(stationery.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? name.mid(dot + 1) : QString();
    name.remove(QStringLiteral("Briefpapier"));
    name.remove(u'.' + extension.toLower());
    return name;
}

// For example, step 2 gives body and td 12pt, h1 20pt, h2 18pt and h3 16pt. A display name
// containing "xl" in any case gets a 24pt font rule in place of the body rule.
QString htmlStyleBlock(const QString& displayName, int sizeStep) {
    auto rule = [](const char* selector, int points) {
        return QString::fromLatin1(selector) + QString::number(points) + QStringLiteral("pt;}") + CrLf;
    };
    QString block = QStringLiteral("<style>") + CrLf;
    if (displayName.toLower().contains(QStringLiteral("xl")))
        block += rule("font {font-size:", sizeStep + 22);
    else
        block += rule("body, td {font-size:", sizeStep + 10);
    block += rule("h1 {font-size:", sizeStep + 18);
    block += rule("h2 {font-size:", sizeStep + 16);
    block += rule("h3 {font-size:", sizeStep + 14);
    block += QStringLiteral("</style>") + CrLf;
    return block;
}

QString folderFileUrl(const QString& folder) {
    QString path = folder;
    if (!path.endsWith(u'/')) path += u'/';
    return attributeSafeFileUrl(path);
}

QString pageExitMeta(int transition) {
    // Zero and negative transitions give no meta element. For example, 5 ends the content with
    // "Transition=5)".
    if (transition <= 0) return {};
    return CrLf + QStringLiteral("<meta http-equiv=\"Page-Exit\" content=\"RevealTrans(Duration=3,Transition=") +
           QString::number(transition) + QStringLiteral(")\">");
}

// The size rows in one pass over the "size=" attributes. A value becomes the digit its row gives
// (quoted "-1" is 3, bare -1 is 2, a bare digit stays), and a quoted digit d then ends as the bare
// |d + step|, so no size moves twice; bare -3 stays as the quoted "0". Bare values count only whole.
QString shiftHtmlFontSizes(QString html, int sizeStep) {
    if (sizeStep == 0) return html;
    // Only these spellings are unified, so a single search for "size=" finds them. Mixed forms
    // such as "sIze=" stay untouched.
    html.replace(QStringLiteral("Size="), QStringLiteral("size="));
    html.replace(QStringLiteral("SIZE="), QStringLiteral("size="));
    html.replace(QStringLiteral("<H"), QStringLiteral("<h"));
    html.replace(QStringLiteral("</H"), QStringLiteral("</h"));

    static const QString attribute = QStringLiteral("size=");
    auto digitAt = [&html](qsizetype i) { return i < html.size() && html[i].isDigit(); };
    QString out;
    out.reserve(html.size() + html.size() / 16);
    qsizetype done = 0;
    // After a rewrite the search resumes past the old value, so the new number is never read
    // again. An unknown value resumes the search right after "size=".
    for (qsizetype at = html.indexOf(attribute); at >= 0; at = html.indexOf(attribute, at)) {
        const qsizetype v = at + attribute.size();
        qsizetype end = v;
        int digit = 0;  // the row's digit, 1..7; -1 for the quoted "0"
        const QChar first = v < html.size() ? html[v] : QChar();
        if (first == u'"') {
            const bool sign = v + 1 < html.size() && (html[v + 1] == u'-' || html[v + 1] == u'+');
            const qsizetype d = v + (sign ? 2 : 1);
            // A quoted value counts only as one digit followed by the closing quote. The quotes
            // are consumed, so size="+2" with step 1 becomes size=6.
            if (digitAt(d) && d + 1 < html.size() && html[d + 1] == u'"') {
                const int n = html[d].digitValue();
                if (!sign && n >= 1 && n <= 7) digit = n;
                if (sign && html[v + 1] == u'-' && n >= 1 && n <= 3) digit = 4 - n;
                if (sign && html[v + 1] == u'+' && n >= 1 && n <= 4) digit = 3 + n;
                end = d + 2;
            }
        } else if (first == u'-' || first == u'+') {
            if (digitAt(v + 1) && !digitAt(v + 2)) {
                const int n = html[v + 1].digitValue();
                // Bare -1 gives 2 and bare -2 gives 1. Bare -3 gives the marker -1, which is
                // written as the quoted "0" whatever the step.
                if (first == u'-' && n >= 1 && n <= 3) digit = n == 3 ? -1 : 3 - n;
                if (first == u'+' && n >= 1 && n <= 4) digit = 3 + n;
                end = v + 2;
            }
        } else if (digitAt(v) && !digitAt(v + 1)) {
            const int n = html[v].digitValue();
            if (n >= 1 && n <= 7) digit = n;
            end = v + 1;
        }
        if (digit == 0) {
            at = v;
            continue;
        }
        out += QStringView(html).mid(done, v - done);
        // For example, size=3 with step 2 becomes size=5. Step -5 with digit 2 gives |−3|, which
        // is 3.
        out += digit < 0 ? QStringLiteral("\"0\"") : QString::number(std::abs(sizeStep + digit));
        done = at = end;
    }
    out += QStringView(html).mid(done);
    return out;
}

ComposedPage composeHtmlPage(const ComposerInput& in) {
    ComposedPage out;
    const int k = in.sizeStep;
    out.displayName = stationeryDisplayName(in.stationery, in.stationeryIsFile);
    out.kindLabel = QStringLiteral(" HTML-Text ") + out.displayName;
    out.zoom = k;

    const QString sourceFolder = folderOf(in.buch);
    QString page = in.page.isEmpty() ? emptyPage() : in.page;
    QString doc;
    // The source's own head is used only when it contains a body tag. In that case "#" links are
    // re-pointed, because the BASE element would otherwise send them to the folder.
    if (in.dateiAnfang.contains(QStringLiteral("<body"), Qt::CaseInsensitive)) {
        const QString sourceUrl = attributeSafeFileUrl(in.buch);
        page = linkAnchorsToSource(page, sourceUrl);
        doc = programComment() + CrLf +
              QStringLiteral("<!--  Im E-Mailprogramm Text einfügen in Seite [Bearbeiten] -->") + CrLf +
              in.dateiAnfang + CrLf + page + CrLf + in.dateiEnde;
    } else {
        doc = simpleDocument(page);
    }

    doc.replace(QStringLiteral("HEAD>"), QStringLiteral("head>"));
    doc.replace(QStringLiteral("STYLE>"), QStringLiteral("style>"));
    // Every occurrence of the anchor gets the BASE element. When neither tag exists, nothing is
    // inserted.
    const QString anchor = doc.contains(QStringLiteral("<style>")) ? QStringLiteral("<style>") : QStringLiteral("</head>");
    const QString base = QStringLiteral("<BASE href=\"") + folderFileUrl(sourceFolder) + QStringLiteral("\">");
    doc.replace(anchor, base + pageExitMeta(in.transition) + CrLf + anchor);

    doc.replace(QStringLiteral("BACKGROUND="), QStringLiteral("background="));
    // The folder keeps its trailing "/". A stationery word without "/", such as "Original", gives
    // an empty folder and no prefixing.
    const QString stationeryFolder = in.stationery.left(in.stationery.lastIndexOf(u'/') + 1);
    if (in.stationeryFolderExists && !stationeryFolder.isEmpty())
        doc = prefixRelativeBackgrounds(doc, folderFileUrl(stationeryFolder));
    // The picture is taken after prefixing, so prefixed values come back as file: URLs that are
    // turned into local paths.
    out.bild = firstBackground(doc, sourceFolder);

    out.styleBlock = htmlStyleBlock(out.displayName, k);
    doc.replace(QStringLiteral("<BODY"), QStringLiteral("<body"));
    doc.replace(QStringLiteral("<Body"), QStringLiteral("<body"));
    doc.replace(QStringLiteral("<body"), out.styleBlock + QStringLiteral("<body"));
    doc.remove(QStringLiteral("<DIR>"));
    // Shifting runs last, over the whole document including the head. The style rules use
    // "font-size:" and are not matched.
    out.document = shiftHtmlFontSizes(std::move(doc), k);

    // For example, index 2 of 5 with a transition gives ",  BW:2/5,  BÜ". A negative transition
    // still adds the mark although pageExitMeta adds no meta element.
    out.stationeryMark = QStringLiteral(",  BW:%1/%2").arg(in.stationeryIndex).arg(in.stationeryCount);
    if (in.transition != 0) out.stationeryMark += QStringLiteral(",  BÜ");
    return out;
}

}  // namespace kelvano
