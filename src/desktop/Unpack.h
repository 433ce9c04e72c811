#pragma once
// Packages of additional text files and pictures: zip-based self-extractors and ordinary archives.
// Every entry is checked before anything is written; one absolute name, one name with "..", one
// link or one special file refuses the whole package. Nothing of a package is ever executed: files
// are written as plain data without execute permission.

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelvano {

struct PackageEntry {
    QString name;  // relative, "/"-separated, without "." parts
    bool directory = false;
};

// The reason given for a package that cannot be read (also when the archive plugin is missing).
inline constexpr QStringView KeinLesbaresPaket = u"kein lesbares Paket";

struct PackageCheck {
    enum class Verdict { Ok, Unreadable, Unsafe };
    Verdict verdict = Verdict::Unreadable;
    QList<PackageEntry> entries;
    QString offendingEntry;  // the entry's name as the package gives it
    QString reason;          // German, for the status bar
    QString error;           // what the archive library said when it could not read the package
    bool ok() const { return verdict == Verdict::Ok; }
};

// Where a relative name of the package is written (the program folder helper's write path).
using TargetPath = std::function<QString(const QString& relativeName)>;

// Reads the whole package and checks every entry; writes nothing.
PackageCheck inspectPackage(const QString& packagePath);

// The files of a checked package that already exist where they would be written.
QStringList filesToReplace(const PackageCheck& check, const TargetPath& target);

struct UnpackResult {
    int files = 0;         // regular files written
    QStringList failed;    // entries that could not be written
    bool refused = false;  // not checked safe, changed since its check, or a target is a link
    QString reason;
};

// Unpacks a package that inspectPackage() found safe. Before anything is written, a target that
// passes through an existing link refuses the package; while reading, every entry must still be
// the one that was checked.
UnpackResult unpackPackage(const QString& packagePath, const PackageCheck& check, const TargetPath& target);

// "<product>_Sicherungskopie Ddd dd-mm-yyyy hh.nn.ss" with the weekday abbreviated in `locale`.
QString backupFolderName(const QString& productName, const QDateTime& now, const QLocale& locale);

// Copies the files (not the subfolders) of the folders into `target`; a later folder's file of
// the same name wins. The number of files copied.
int copyFolderFiles(const QStringList& folders, const QString& target);

}  // namespace kelvano
