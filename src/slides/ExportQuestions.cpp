/*
 * Finds the kind of drive that holds the slide folder and builds the German texts of the export
 * dialogs. driveTypeOfFolder returns the installed probe's answer when there is one. Otherwise it
 * gets the mount's file-system type and device from QStorageInfo, reads the kernel's removable
 * flag through removableDevice, and lets driveTypeOf map the two to a drive constant.
 * targetBaseFolder picks where the export folder goes. The question builders break their lines
 * with CR LF, and readingFrom's text is passed in as the first part of the cannot-save and
 * read-again questions.
 */
#include "slides/ExportQuestions.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace kelvano::slides {

namespace {

// Every question text in this file breaks its lines with this CR LF pair.
const QString kCrLf = QStringLiteral("\r\n");

// Null until setDriveTypeProbe installs one; while set, driveTypeOfFolder returns the probe's
// answer and never looks at the file system.
DriveTypeProbe g_probe = nullptr;

// The kernel marks removable media (sticks, card readers) on the whole disk, not its partitions.
bool removableDevice(const QByteArray& device) {
    // A device that is not named under /dev/ counts as not removable.
    if (!device.startsWith("/dev/")) return false;
    const QString name = QFile::decodeName(device.mid(5));
    // For "/dev/sdb1" the name is "sdb1"; canonicalFilePath follows the /sys/class/block link to
    // the device's real sysfs folder, and is empty when no such entry exists.
    const QString block = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (block.isEmpty()) return false;
    // The folder itself is tried first, then its parent, which for a partition is the whole disk;
    // the first flag file that opens decides.
    for (const QString& dir : {block, QFileInfo(block).path()}) {
        QFile flag(dir + QStringLiteral("/removable"));
        // Only the content "1" means removable; any other content counts as fixed.
        if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
    }
    return false;
}

}  // namespace

// Matched in lower case and in this order, so a tmpfs on a removable device is still a RAM disk;
// only names that match no list fall through to the removable flag.
int driveTypeOf(const QByteArray& fs, bool removable) {
    const QByteArray type = fs.toLower();
    if (type == "iso9660" || type == "udf") return drive::CdRom;
    static const char* const network[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p",
                                          "fuse.sshfs", "sshfs", "davfs", "fuse.gvfsd-fuse", "fuse.rclone"};
    for (const char* n : network)
        if (type == n) return drive::Network;
    if (type == "tmpfs" || type == "ramfs") return drive::RamDisk;
    // An empty file-system type can't be classified, and the removable flag is ignored for it.
    if (type.isEmpty()) return drive::Other;
    return removable ? drive::Removable : drive::Fixed;
}

// Unreadable when QStorageInfo finds no valid mount for the folder.
int driveTypeOfFolder(const QString& folder) {
    if (g_probe) return g_probe(folder);
    const QStorageInfo storage(folder);
    if (!storage.isValid()) return drive::Unreadable;
    return driveTypeOf(storage.fileSystemType(), removableDevice(storage.device()));
}

void setDriveTypeProbe(DriveTypeProbe probe) { g_probe = probe; }

// Display names in German; Removable is shown as "Diskette", and Unreadable or any unknown number
// gives an empty string.
QString driveTypeName(int type) {
    switch (type) {
        case drive::Other: return QStringLiteral("Unbekannte Laufwerksart");
        case drive::Removable: return QStringLiteral("Diskette");
        case drive::Fixed: return QStringLiteral("Festplatte");
        case drive::Network: return QStringLiteral("Network / Netzwerk");
        case drive::CdRom: return QStringLiteral("CD-ROM");
        case drive::RamDisk: return QStringLiteral("RAM Disk");
        default: return {};
    }
}

// Example: source "/media/cd/pics", refusing, home "/home/u" gives "/home/u/"; not refusing gives
// "/media/cd/pics/".
QString targetBaseFolder(const QString& sourceFolder, bool sourceRefusesWriting, const QString& homeFolder) {
    QString base = sourceRefusesWriting ? homeFolder : sourceFolder;
    if (!base.endsWith(u'/')) base += u'/';
    return base;
}

QString exportTitle(QStringView product) { return product.toString() + QStringLiteral(" - Diashow exportieren"); }

// The two line breaks after the name set it apart from the question that cannotSaveQuestion or
// readAgainQuestion appends to it.
QString readingFrom(const QString& driveName) { return QStringLiteral("Lesen von: ") + driveName + kCrLf + kCrLf; }

QString cannotSaveQuestion(const QString& r) {
    return r + QStringLiteral("Speichern nicht möglich.") + kCrLf +
           QStringLiteral("Zum Speichern anderes Laufwerk / Festplatte wählen.") + kCrLf + kCrLf +
           QStringLiteral("Alternativ: ") + kCrLf + QStringLiteral("Unterordner auf Festplatte speichern?");
}

QString readAgainQuestion(const QString& r, const QString& sourceFolder) {
    return r + QStringLiteral("Diashow zuerst neu einlesen:") + kCrLf + kCrLf + QStringLiteral("Ordner: ") + kCrLf +
           sourceFolder + kCrLf;
}

// The slide count appears twice, in the page line and in the Yes answer; seconds and transition
// are put in as given.
QString exportQuestion(const ExportQuestion& q) {
    const QString n = QString::number(q.slides);
    const QStringList lines{QStringLiteral("Lesen von: ") + q.driveName,
                            QString(),
                            QStringLiteral("Diashow mit HTML-Dateien erstellen:"),
                            QString(),
                            QStringLiteral("Es werden programmunabhängige, internetfähige Seiten erstellt."),
                            QStringLiteral("[Album001.htm], [Diashow001.htm], ... "),
                            QStringLiteral("Einstellungen siehe Menü-Leiste [Bearbeiten] "),
                            QStringLiteral("HTML-Bildübergänge: ") + q.transition,
                            QStringLiteral("Nächste Seite nach Sekunden: ") + q.seconds,
                            QStringLiteral("Diashow-Seiten: ") + n,
                            QString(),
                            QStringLiteral("Ordner: "),
                            q.targetBase,
                            QStringLiteral("Unter-Ordner anlegen: "),
                            q.folderName + u'/',
                            QString(),
                            QStringLiteral("Ja = NUR die ") + n +
                                QStringLiteral(" Bilddateien komplett im neuen Unter-Ordner kopieren?"),
                            QStringLiteral("Nein = ALLE Dateien komplett im neuen Unter-Ordner kopieren?")};
    // The last line also gets a CR LF, so the text ends in a line break.
    return lines.join(kCrLf) + kCrLf;
}

}  // namespace kelvano::slides
