#pragma once
// What the export asks and where it may write: the source drive's kind, the target folder and the
// texts of the three questions.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kelvano::slides {

// Drive types as the program names them: 0 other, 1 removable, 2 fixed, 3 network, 4 CD-ROM,
// 5 RAM disk; -1 when the drive cannot be examined.
namespace drive {
constexpr int Unreadable = -1;
constexpr int Other = 0;
constexpr int Removable = 1;
constexpr int Fixed = 2;
constexpr int Network = 3;
constexpr int CdRom = 4;
constexpr int RamDisk = 5;
}  // namespace drive

// The type from what the system says of the mounted file system.
int driveTypeOf(const QByteArray& fileSystemType, bool removableDevice);
// The type of the drive that holds `folder` (a test may put a probe of its own in place).
int driveTypeOfFolder(const QString& folder);
using DriveTypeProbe = int (*)(const QString& folder);
void setDriveTypeProbe(DriveTypeProbe probe);
// "Festplatte", "CD-ROM", ...; empty for -1 and unknown numbers.
QString driveTypeName(int type);

// Where the export folder goes: the source folder, or the user's home folder when the source
// cannot take it (a CD-ROM, or any folder the user may not write). Ends in "/".
QString targetBaseFolder(const QString& sourceFolder, bool sourceRefusesWriting, const QString& homeFolder);

// "Kelvano - Diashow exportieren"
QString exportTitle(QStringView product);
// "Lesen von: " + the drive's name + two line breaks.
QString readingFrom(const QString& driveName);
QString cannotSaveQuestion(const QString& readingFromText);
QString readAgainQuestion(const QString& readingFromText, const QString& sourceFolder);

struct ExportQuestion {
    QString driveName;
    QString transition;  // T: caption of the checked transition item, or "Ohne Einstellung"
    QString seconds;     // S: stored "Sekunden", or "Ohne Einstellung"
    int slides = 0;
    QString targetBase;
    QString folderName;
};
QString exportQuestion(const ExportQuestion& q);

inline constexpr QStringView OhneEinstellung = u"Ohne Einstellung";

}  // namespace kelvano::slides
