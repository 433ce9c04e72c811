#pragma once
// What the opening commands add to the reader's view of files: packages, the two open dialogs'
// filter lists, and the refusal of the program's own working files.

#include <QString>

namespace kelvano {

// A package to unpack: the extension "exe" in any letter case.
bool isPackage(const QString& path);

// "desc|pattern|" lists, filter index 1 is the first.
QString openFilter();
QString startFileFilter();

// The status text when the user picks one of the program's working files ("<name> = Programmdatei...").
QString workingFileRefusal(const QString& workingFileName);

}  // namespace kelvano
