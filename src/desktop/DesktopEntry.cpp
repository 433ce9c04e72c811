/*
 * Builds, writes and removes the program's XDG desktop entries on the desktop or in the autostart
 * folder. entryPath names the file after the product, and entryText assembles a fixed set of keys,
 * passing the program path first through quoteExecArgument and then through escapeStringValue.
 * writeEntry stores the bytes through QSaveFile with the chosen permissions. entryExists and
 * removeEntry work on the file alone, so no other state has to agree with them.
 */
#include "desktop/DesktopEntry.h"

#include "engine/ProgramTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace kelvano::shortcuts {

namespace {

const QString kComment = QStringLiteral("Zeigt bei jeder Anmeldung ein Wort oder einen Satz");

bool isReserved(QChar c) {
    // Any one of these characters puts the whole Exec argument in double quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

}  // namespace

QString folder(Place place) {
    if (place == Place::Desktop) return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString entryPath(Place place) {
    return folder(place) + u'/' + texts::ProductName.toString() + QStringLiteral(".desktop");
}

bool entryExists(const QString& path) {
    const QFileInfo info(path);
    // exists() follows a link and is false for a broken one; isSymLink still sees the link itself.
    return info.exists() || info.isSymLink();
}

QString quoteExecArgument(const QString& argument) {
    // A blank forces quotes, so /opt/a b becomes "/opt/a b", and a$b becomes "a\$b". 50% stays
    // unquoted as 50%%, and an empty argument becomes a bare pair of quotes.
    const bool quote = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), isReserved);
    QString out;
    if (quote) out += u'"';
    for (const QChar c : argument) {
        if (c == u'%') {
            out += QStringLiteral("%%");
            continue;
        }
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) out += u'\\';
        out += c;
    }
    if (quote) out += u'"';
    return out;
}

QString escapeStringValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Readers trim blanks around a value, so blanks at either end are written as \s.
        const bool atEdge = i == 0 || i == value.size() - 1;
        switch (c.unicode()) {
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u' ':
                out += atEdge ? QStringLiteral("\\s") : QStringLiteral(" ");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QByteArray entryText(const EntryFields& fields) {
    QString t;
    t += QStringLiteral("[Desktop Entry]\n");
    t += QStringLiteral("Type=Application\n");
    t += QStringLiteral("Name=") + texts::ProductName.toString() + u'\n';
    t += QStringLiteral("Comment=") + kComment + u'\n';
    // The two escapes stack: a$b is quoted to "a\$b", then its backslash is doubled, so the file
    // holds "a\\$b".
    t += QStringLiteral("Exec=") + escapeStringValue(quoteExecArgument(fields.program)) + u'\n';
    t += QStringLiteral("Path=") + escapeStringValue(fields.workingFolder) + u'\n';
    t += QStringLiteral("Icon=") + escapeStringValue(fields.icon) + u'\n';
    t += QStringLiteral("Terminal=false\n");
    return t.toUtf8();
}

bool writeEntry(const QString& path, const QByteArray& text, bool executable) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // On a short write the temporary file is discarded, and any earlier entry at path stays as it
    // was.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    QFileDevice::Permissions perms =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executable) perms |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Set on the temporary file, so the entry appears with its final permissions or not at all.
    file.setPermissions(perms);
    return file.commit();
}

bool removeEntry(const QString& path) { return QFile::remove(path); }

}  // namespace kelvano::shortcuts
