#pragma once
// The shortcuts to the program on the desktop and in the autostart folder: XDG desktop entries
// named "Kelvano.desktop". The files themselves are the record; nothing else remembers them.

#include <QByteArray>
#include <QString>

namespace kelvano::shortcuts {

enum class Place { Desktop, Autostart };

// The user's desktop folder (xdg-user-dir DESKTOP) or $XDG_CONFIG_HOME/autostart.
QString folder(Place place);
// folder + "/Kelvano.desktop"
QString entryPath(Place place);
// A dangling link of that name counts too, so that a click removes it rather than writing through it.
bool entryExists(const QString& path);

struct EntryFields {
    QString program;  // full path of the executable
    QString workingFolder;
    QString icon;  // full path of the icon file
};

// One Exec argument, quoted where the desktop entry rules ask for it and with "%" doubled.
QString quoteExecArgument(const QString& argument);
// A value of type string: backslash, line breaks and tabs escaped, blanks at either end kept.
QString escapeStringValue(const QString& value);
// The whole entry, UTF-8.
QByteArray entryText(const EntryFields& fields);

// Writes the entry atomically (a crash never leaves half a file), creating the folder when needed.
// An executable entry gets the execute bits that desktops ask of a launcher they should trust.
bool writeEntry(const QString& path, const QByteArray& text, bool executable);
bool removeEntry(const QString& path);

}  // namespace kelvano::shortcuts
