/*
 * Classifies a source path by its lower-cased extension, checks that the path names an existing
 * file, and builds default source paths in the program folder from ModeTable's names.
 */
#include "engine/SourceFiles.h"

#include "engine/ModeTable.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

namespace kelvano {

SourceKind sourceKind(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"txt") return SourceKind::PlainText;
    if (ext == u"rtf") return SourceKind::Rtf;
    // Any extension that begins with "htm" counts, so both "htm" and "html" are HTML.
    if (ext.startsWith(u"htm")) return SourceKind::Html;
    return SourceKind::Other;
}

bool isSourceFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool isExportedPage(const QString& path) {
    if (sourceKind(path) != SourceKind::Html) return false;
    const QString lower = path.toLower();
    // The test runs on the whole lower-cased path, so a folder named "Album" marks every HTML file
    // inside it.
    return lower.contains(u"diashow") || lower.contains(u"album");
}

QString defaultSource(int mode) {
    const QString name = defaultSourceName(mode);
    return name.isEmpty() ? QString() : ProgramFolder::readPath(name);
}

}  // namespace kelvano
