#pragma once
// Files as the opening commands see them: kinds by extension (packages among them), exported pages
// shown as they are, and the two open dialogs' filter lists.

#include "settings/Keys.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kelvano {

enum class FileKind { PlainText, Rtf, Html, Package, Other };

// The lower-case text after the last "." of the file name ("" when there is none).
QString extensionOf(const QString& path);
// By extension, ignoring case: "txt", "rtf", "htm..." (".htm", ".html"), "exe".
FileKind fileKind(const QString& path);
// An HTML file whose whole path (folders included), in any case, contains "diashow" / "album".
bool isSlideShowPage(const QString& path);
bool isAlbumPage(const QString& path);
// The setting that remembers the last source of a kind; none for packages and other files.
std::optional<SettingKey> rememberedSourceKey(FileKind kind);

// "desc|pattern|" lists, filter index 1 is the first.
QString openFilter();
QString startFileFilter();

// The status text when the user picks one of the program's working files ("<name> = Programmdatei...").
QString workingFileRefusal(const QString& workingFileName);

}  // namespace kelvano
