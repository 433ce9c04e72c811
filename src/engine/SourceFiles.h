#pragma once
// What kind of text source a path names, and the program's default sources.

#include <QString>

namespace kelvano {

enum class SourceKind { PlainText, Rtf, Html, Other };

// By the extension (the text after the last "." of the file name) in lower case: "txt", "rtf", or
// one that begins with "htm".
SourceKind sourceKind(const QString& path);
// An existing file (a folder of that name is none).
bool isSourceFile(const QString& path);
// A page of an exported slide show or album: shown as it is, never cut into pages.
bool isExportedPage(const QString& path);
// The default source of a text window (modes 1, 2, 3) in the program folder; empty for others.
QString defaultSource(int mode);

}  // namespace kelvano
