/*
 * Checks and unpacks archive packages through libarchive in two passes. inspectPackageFile reads
 * every header, judges each entry's name and type with judge, and returns the entry list only when
 * all entries pass and the archive reads to its end; a refusal clears the list. unpackPackageFile
 * takes that check, refuses when any entry's path would pass through a symbolic link below the
 * target, then reopens the package and compares each header, in order, with the checked list, so a
 * package changed since the check stops the unpack. Files are written through QSaveFile and left
 * without execute permission.
 */
#include "archive/PackageArchive.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace kelvano {

namespace {

// Problem texts stored in EntryVerdict::problem and passed on as the reason; a non-empty problem
// refuses the whole package.
const QString kAbsolute = QStringLiteral("absoluter Name");
const QString kDotDot = QStringLiteral("Name mit \"..\"");
const QString kLink = QStringLiteral("Verknüpfung");
const QString kSpecial = QStringLiteral("Sonderdatei");

// The deleter runs archive_read_free when an Archive leaves scope, so every early return frees the
// reader.
struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveFree>;

// Self-extractors are zip files behind a program stub: the seekable zip reader finds them by their
// central directory at the end, which reading by file name allows.
Archive openPackage(const QString& path) {
    // All formats and filters the library knows are enabled, read in 64 KiB blocks; a failed open
    // gives a null Archive.
    Archive a(archive_read_new());
    archive_read_support_format_all(a.get());
    archive_read_support_filter_all(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK)
        return Archive(nullptr);
    return a;
}

QString errorOf(archive* a) {
    const char* e = archive_error_string(a);
    return e ? QString::fromLocal8Bit(e) : QString();
}

// Prefers the UTF-8 name; otherwise the raw bytes go through decodeLine; empty when the entry has
// neither.
QString rawName(archive_entry* e) {
    if (const char* utf8 = archive_entry_pathname_utf8(e)) return QString::fromUtf8(utf8);
    if (const char* bytes = archive_entry_pathname(e)) return decodeLine(QByteArrayView(bytes));
    return {};
}

// skip marks an entry whose name reduces to nothing, such as "./", which passes but is not listed.
struct EntryVerdict {
    PackageEntry entry;
    QString problem;  // empty: safe
    bool skip = false;
};

// Windows packers may write "\" between folders; both count as separators here.
EntryVerdict judge(archive_entry* e) {
    EntryVerdict v;
    QString name = rawName(e);
    // Backslashes become slashes before any check, so "..\\x" is caught as a "..".
    name.replace(u'\\', u'/');
    // "C:x" and "c:/x" count as absolute, like a leading slash.
    const bool drive = name.size() >= 2 && name[1] == u':' && name[0].isLetter();
    if (name.startsWith(u'/') || drive) {
        v.problem = kAbsolute;
        return v;
    }
    QStringList parts;
    // Empty and "." parts are dropped, so "a//./b" is listed as "a/b".
    for (const QString& part : name.split(u'/')) {
        if (part.isEmpty() || part == u".") continue;
        if (part == u"..") {
            v.problem = kDotDot;
            return v;
        }
        parts.append(part);
    }
    const auto type = archive_entry_filetype(e);
    // Hard links and symbolic links are refused alike.
    if (archive_entry_hardlink(e) || archive_entry_symlink(e) || type == AE_IFLNK) {
        v.problem = kLink;
        return v;
    }
    // Type 0 passes along with regular files and folders.
    if (type != AE_IFREG && type != AE_IFDIR && type != 0) {
        v.problem = kSpecial;
        return v;
    }
    v.entry = {parts.join(u'/'), type == AE_IFDIR};
    v.skip = parts.isEmpty();
    return v;
}

// The entry's folders and the entry itself, each where it would be written, must not be links:
// a link already in the program folder would carry the files elsewhere.
bool passesThroughLink(const QString& name, const TargetPath& target) {
    // For "a/b/c" this tests target("a"), target("a/b") and target("a/b/c") in turn.
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 1; i <= parts.size(); ++i) {
        if (QFileInfo(target(parts.first(i).join(u'/'))).isSymLink()) return true;
    }
    return false;
}

// Parent folders are created first; QSaveFile means a failed read or short write, which calls
// cancelWriting, leaves no partial file at the path.
bool writeEntry(archive* a, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 || out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) return false;
    // Plain data: whatever the package or a replaced file said, nothing written is executable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                    QFile::ReadGroup | QFile::ReadOther);
    return true;
}

}  // namespace

PackageCheck inspectPackageFile(const QString& packagePath) {
    PackageCheck check;
    Archive a = openPackage(packagePath);
    if (!a) {
        check.reason = KeinLesbaresPaket.toString();
        return check;
    }
    archive_entry* e = nullptr;
    int r = ARCHIVE_OK;
    // ARCHIVE_WARN continues reading; any other result ends the loop.
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
        const EntryVerdict v = judge(e);
        if (!v.problem.isEmpty()) {
            check.verdict = PackageCheck::Verdict::Unsafe;
            // The offending name is the raw one, before slashes are normalised.
            check.offendingEntry = rawName(e);
            check.reason = v.problem;
            check.entries.clear();
            return check;
        }
        if (archive_entry_is_encrypted(e)) {
            check.reason = QStringLiteral("verschlüsselt");
            check.offendingEntry = rawName(e);
            check.entries.clear();
            return check;
        }
        if (!v.skip) check.entries.append(v.entry);
        // The data is skipped so the next header can be read.
        archive_read_data_skip(a.get());
    }
    // A read that stops before ARCHIVE_EOF, or a package with no listed entries, counts as
    // unreadable; the library's message goes into error.
    if (r != ARCHIVE_EOF || check.entries.isEmpty()) {
        check.error = errorOf(a.get());
        check.reason = KeinLesbaresPaket.toString();
        check.entries.clear();
        return check;
    }
    check.verdict = PackageCheck::Verdict::Ok;
    return check;
}

UnpackResult unpackPackageFile(const QString& packagePath, const PackageCheck& check, const TargetPath& target) {
    UnpackResult result;
    // refused stays true until the package reopens, so each early return reports a refusal.
    result.refused = true;
    if (!check.ok()) {
        result.reason = check.reason;
        return result;
    }
    // Every entry's path is checked for links before anything is written.
    for (const PackageEntry& entry : check.entries) {
        if (passesThroughLink(entry.name, target)) {
            result.reason = kLink;
            return result;
        }
    }
    Archive a = openPackage(packagePath);
    if (!a) {
        result.reason = KeinLesbaresPaket.toString();
        return result;
    }
    result.refused = false;
    archive_entry* e = nullptr;
    int r = ARCHIVE_OK;
    qsizetype next = 0;
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
        const EntryVerdict v = judge(e);
        // Skipped entries were never listed, so they pass without advancing next.
        if (v.skip && v.problem.isEmpty()) continue;
        // The package must still be the one that was checked.
        const bool same = v.problem.isEmpty() && next < check.entries.size() &&
                          check.entries[next].name == v.entry.name &&
                          check.entries[next].directory == v.entry.directory;
        if (!same) {
            result.refused = true;
            result.reason = v.problem.isEmpty() ? QStringLiteral("Paket verändert") : v.problem;
            return result;
        }
        ++next;
        const QString path = target(v.entry.name);
        if (v.entry.directory) {
            // A folder that cannot be made is recorded in failed and the loop goes on.
            if (!QDir().mkpath(path)) result.failed.append(v.entry.name);
        } else if (QFileInfo(path).isDir() || !writeEntry(a.get(), path)) {
            result.failed.append(v.entry.name);
        } else {
            ++result.files;
        }
    }
    // A read error after unpacking began sets the reason but leaves refused false; files already
    // written stay.
    if (r != ARCHIVE_EOF) result.reason = errorOf(a.get());
    return result;
}

}  // namespace kelvano

// C-linkage wrapper: the result is assigned into the caller's object.
void kelvano_inspect_package(const QString& packagePath, kelvano::PackageCheck* check) {
    *check = kelvano::inspectPackageFile(packagePath);
}

void kelvano_unpack_package(const QString& packagePath, const kelvano::PackageCheck& check,
                            const kelvano::TargetPath& target, kelvano::UnpackResult* result) {
    *result = kelvano::unpackPackageFile(packagePath, check, target);
}
