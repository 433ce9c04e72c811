#pragma once
// Stationery ("Briefpapier"): which files count as stationery pages, where the list and the
// comparison folders are, the random-letter pick, and the head of a page into which the pages of
// the HTML window are set.

#include <QString>
#include <QStringList>

namespace kelvano {

// Collects the head of a stationery page line by line: the lines up to the body start tag, with the
// tag moved to the very end. For the source itself (no usable stationery) the head ends at the
// tag's own ">", so the source's first page is not repeated above every page.
class StationeryHead {
public:
    explicit StationeryHead(bool fromSource = false) : m_fromSource(fromSource) {}
    // Takes the next line; false (and the line is not used) once the head is complete.
    bool addLine(const QString& line);
    bool complete() const { return m_complete; }
    const QString& text() const { return m_text; }

private:
    void finish(qsizetype tagStart, qsizetype tagEnd);
    QString m_text;
    qsizetype m_tagStart = -1;  // where "<body" begins in m_text while its ">" is still to come
    bool m_fromSource = false;
    bool m_complete = false;
};

// The path without its last element, with "/" appended when missing ("Original" -> "/").
QString withoutLastElement(const QString& path);

// In the program folder only "*briefpapier*.htm*" names count; elsewhere every "*.htm*" file.
bool isStationeryName(const QString& fileName, bool inProgramFolder);

// The folder the stationery list is read from: the stored page's folder when it exists, else the
// program folder; always ending in "/".
QString stationeryListFolder(const QString& storedStationery, const QString& programFolder);

// The pattern of the quick-mode pick: "*briefpapier*" + letter + ".htm*".
QString letterPattern(QChar letter);
// The first file of `folder` (listing order: by name) whose name matches a wildcard pattern without
// regard to case; empty when none.
QString firstFileMatching(const QString& folder, const QString& pattern);
// The files of a folder in listing order (by name).
QStringList folderFiles(const QString& folder);

}  // namespace kelvano
