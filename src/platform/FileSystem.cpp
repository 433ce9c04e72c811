/*
 * Provides path helpers that split strings on '/' without touching the disk, and existence tests
 * that reject an empty path. driveTypeOf maps a path's mounted file-system type to DriveType,
 * reading the sysfs removable flag for sd and mmcblk devices.
 */
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace kelvano::fs {

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString getfilename(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
    const qsizetype slash = p.lastIndexOf(u'/');
    return slash < 0 ? p : p.mid(slash + 1);
}

QString GetExtensionName(const QString& path) {
    const QString name = getfilename(path);
    // "a.tar.gz" gives "gz", and a dot-file such as ".profile" gives "profile".
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString parentFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QString();
    // A path without a slash has no parent; "/etc" gives "/".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

DriveType driveTypeOf(const QString& path) {
    const QStorageInfo info(path);
    if (!info.isValid()) return DriveType::Other;
    const QByteArray type = info.fileSystemType().toLower();
    if (type == "iso9660" || type == "udf") return DriveType::CdRom;
    if (type == "tmpfs" || type == "ramfs") return DriveType::RamDisk;
    if (type.startsWith("nfs") || type == "cifs" || type == "smb3" || type.startsWith("fuse.sshfs"))
        return DriveType::Network;
    const QByteArray device = info.device();
    if (device.startsWith("/dev/sd") || device.startsWith("/dev/mmcblk")) {
        // USB sticks and cards show as removable in sysfs.
        const QByteArray name = device.mid(5).left(device.startsWith("/dev/mmcblk") ? 7 : 3);
        QFile f(QStringLiteral("/sys/block/%1/removable").arg(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1") return DriveType::Removable;
    }
    // Anything unmatched, including an unreadable flag, counts as fixed.
    return DriveType::Fixed;
}

}  // namespace kelvano::fs
