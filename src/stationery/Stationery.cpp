/*
 * Helpers for stationery pages. StationeryHead gathers a page's lines up to its body start tag,
 * while the free functions test file names, pick the folder the list is read from, build the
 * letter pattern and find the first matching file in a folder. The lines must go to addLine in
 * file order, and once the head is complete every further line is refused.
 */
#include "stationery/Stationery.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kelvano {

bool StationeryHead::addLine(const QString& line) {
    if (m_complete) return false;
    // The offset is taken before the line is appended, so m_tagStart becomes a position in m_text,
    // not in the line.
    const qsizetype lineStart = m_text.size();
    m_text += line;
    m_text += QStringLiteral("\r\n");
    if (m_tagStart < 0) {
        const qsizetype at = line.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
        if (at < 0) return true;
        m_tagStart = lineStart + at;
    }
    // A tag broken over lines is taken whole once its ">" has come.
    const qsizetype close = m_text.indexOf(u'>', m_tagStart);
    if (close >= 0) finish(m_tagStart, close + 1);
    return true;
}

void StationeryHead::finish(qsizetype tagStart, qsizetype tagEnd) {
    m_complete = true;
    // For the source, everything after the tag's ">" is cut off, including the rest of that line.
    if (m_fromSource) {
        m_text.truncate(tagEnd);
        return;
    }
    // For real stationery, the tag text is taken out and put back at the end, so anything that
    // followed it on its line ends up in front of it.
    const QString tag = m_text.mid(tagStart, tagEnd - tagStart);
    m_text.remove(tag);
    m_text += tag;
}

QString withoutLastElement(const QString& path) {
    // A path without "/", or one whose only "/" is the first character, gives an empty folder and
    // so "/". For example, "a/b/c.htm" gives "a/b/".
    QString folder = path.left(std::max<qsizetype>(path.lastIndexOf(u'/'), 0));
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

bool isStationeryName(const QString& fileName, bool inProgramFolder) {
    const QString lower = fileName.toLower();
    if (inProgramFolder)
        return lower.contains(QStringLiteral("briefpapier")) && lower.contains(QStringLiteral(".htm"));
    const qsizetype dot = lower.lastIndexOf(u'.');
    // The three characters after the last dot are compared, so ".htm", ".html" and ".htmx" all
    // count, but a name without a dot never does.
    return dot >= 0 && lower.mid(dot + 1, 3) == QStringLiteral("htm");
}

QString stationeryListFolder(const QString& storedStationery, const QString& programFolder) {
    const qsizetype slash = storedStationery.lastIndexOf(u'/');
    QString folder = slash >= 0 ? storedStationery.left(slash) : QString();
    // A slash at position 0 means the root folder. Without this, left(0) would be empty and the
    // program folder would be used instead.
    if (slash == 0) folder = QStringLiteral("/");
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = programFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QString letterPattern(QChar letter) {
    return QStringLiteral("*briefpapier*") + letter + QStringLiteral(".htm*");
}

QStringList folderFiles(const QString& folder) {
    // An empty folder yields no files, rather than letting QDir("") list the current directory.
    if (folder.isEmpty()) return {};
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString firstFileMatching(const QString& folder, const QString& pattern) {
    // The wildcard is matched against whole names without regard to case. The first match in name
    // order wins.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : folderFiles(folder))
        if (re.match(name).hasMatch()) return name;
    return {};
}

}  // namespace kelvano
