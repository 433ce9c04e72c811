#pragma once
// The example text file: eighteen verses of the letter to the Romans, one per line.

#include <QString>
#include <QStringList>

namespace kelvano::Module1 {

// The verse lines, each "Röm<chapter>,<verse> <text>", in the wording of 1912 as the program keeps it.
QStringList Beispielverse();
// The text of the example file: every line preceded by CR LF, so the first line of the file is
// empty and no line end follows the last verse.
QString Beispieltext();
// Writes Beispieltext() to `path` in Windows-1252, replacing the file; false when it cannot.
bool BeispieldateiErstellen(const QString& path);

}  // namespace kelvano::Module1
