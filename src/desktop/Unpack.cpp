/*
 * Hands package inspection and unpacking to the archive plugin, which is looked up by name on each
 * call. The PackageCheck from inspectPackage feeds both filesToReplace and unpackPackage, and both
 * map entry names through the same TargetPath. The backup helpers do not use the plugin.
 */
#include "desktop/Unpack.h"

#include "platform/Plugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvano {

namespace {

// The archive library is linked by a plugin of its own, loaded when a package is first opened.
constexpr const char* kArchivePlugin = "kelvano_archive";

}  // namespace

PackageCheck inspectPackage(const QString& packagePath) {
    PackageCheck check;
    const auto inspect =
        pluginFunction<void (*)(const QString&, PackageCheck*)>(kArchivePlugin, "kelvano_inspect_package");
    // Without the plugin the verdict stays Unreadable, so ok() is false and the status bar gets
    // the unreadable-package reason.
    if (!inspect) {
        check.reason = KeinLesbaresPaket.toString();
        check.error = QStringLiteral("Archivbibliothek fehlt");
        return check;
    }
    inspect(packagePath, &check);
    return check;
}

QStringList filesToReplace(const PackageCheck& check, const TargetPath& target) {
    QStringList names;
    for (const PackageEntry& entry : check.entries) {
        // Folders are skipped, and only entries whose mapped path already exists are listed, in
        // package order.
        if (!entry.directory && QFileInfo::exists(target(entry.name))) names.append(entry.name);
    }
    return names;
}

UnpackResult unpackPackage(const QString& packagePath, const PackageCheck& check, const TargetPath& target) {
    using Unpack = void (*)(const QString&, const PackageCheck&, const TargetPath&, UnpackResult*);
    UnpackResult result;
    const auto unpack = pluginFunction<Unpack>(kArchivePlugin, "kelvano_unpack_package");
    // A missing plugin refuses the package, and no file is written.
    if (!unpack) {
        result.refused = true;
        result.reason = KeinLesbaresPaket.toString();
        return result;
    }
    unpack(packagePath, check, target, &result);
    return result;
}

QString backupFolderName(const QString& productName, const QDateTime& now, const QLocale& locale) {
    QString weekday = locale.dayName(now.date().dayOfWeek(), QLocale::ShortFormat);
    // A slash in the abbreviated weekday would otherwise split the name into a subfolder.
    weekday.remove(u'/');
    return productName + QStringLiteral("_Sicherungskopie ") + weekday + u' ' +
           now.toString(QStringLiteral("dd-MM-yyyy")) + u' ' + now.toString(QStringLiteral("HH.mm.ss"));
}

int copyFolderFiles(const QStringList& folders, const QString& target) {
    if (!QDir().mkpath(target)) return 0;
    QStringList copied;
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString to = target + u'/' + file.fileName();
            // QFile::copy does not overwrite, so an earlier folder's file of the same name is
            // removed first.
            QFile::remove(to);
            if (QFile::copy(file.absoluteFilePath(), to) && !copied.contains(file.fileName()))
                copied.append(file.fileName());
        }
    }
    // Counts distinct names, so a name copied from two folders counts once.
    return int(copied.size());
}

}  // namespace kelvano
