#pragma once
// The file-system operations the program relies on, with their exact results.

#include <QString>

namespace kelvano::fs {

// True only for an existing file (not a folder).
bool FileExists(const QString& path);
// True only for an existing folder.
bool FolderExists(const QString& path);
// The text after the last "." of the last path element, in unchanged case; empty when none.
QString GetExtensionName(const QString& path);
// The last path element.
QString getfilename(const QString& path);
// The path without its last element (no trailing "/").
QString parentFolder(const QString& path);

// Drive types as the export names them.
enum class DriveType { Other = 0, Removable = 1, Fixed = 2, Network = 3, CdRom = 4, RamDisk = 5 };
DriveType driveTypeOf(const QString& path);

}  // namespace kelvano::fs
