#pragma once
// Text sources as the opening commands see them: kinds by extension, exported pages shown as they
// are, the default files of the program folder and the two open dialogs' filter lists.

#include "settings/Keys.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kelvano {

enum class SourceKind { PlainText, Rtf, Html, Package, Other };

// The default sources and the example file, all in the program folder.
namespace defaults {
inline constexpr QStringView PlainText = u"TIPP_DES_TAGES.TXT";
inline constexpr QStringView Rtf = u"TIPP_DES_TAGES.RTF";
inline constexpr QStringView Html = u"TIPP_DES_TAGES.HTM";
}  // namespace defaults

// The lower-case text after the last "." of the file name ("" when there is none).
QString extensionOf(const QString& path);
// By extension, ignoring case: "txt", "rtf", "htm..." (".htm", ".html"), "exe".
SourceKind kindOf(const QString& path);
// An HTML file whose whole path (folders included), in any case, contains "diashow" / "album".
bool isSlideShowPage(const QString& path);
bool isAlbumPage(const QString& path);
// The setting that remembers the last source of a kind; none for packages and other files.
std::optional<SettingKey> rememberedSourceKey(SourceKind kind);

// "desc|pattern|" lists, filter index 1 is the first.
QString openFilter();
QString startFileFilter();

// The status text when the user picks one of the program's working files ("<name> = Programmdatei...").
QString workingFileRefusal(const QString& workingFileName);

}  // namespace kelvano
