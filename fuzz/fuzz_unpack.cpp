// A package from any bytes: the check must never crash or hang, and whatever it lets through is
// unpacked only below the target folder, as plain files and folders.
#include "archive/PackageArchive.h"

#include "FuzzCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

using namespace kelvano;

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir tmp;
    const QString package = tmp.path() + QStringLiteral("/paket_entpacken.exe");
    const QString root = tmp.path() + QStringLiteral("/program/inner");
    QDir(tmp.path() + QStringLiteral("/program")).removeRecursively();
    QDir().mkpath(root);
    {
        QFile f(package);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const PackageCheck c = inspectPackageFile(package);
    check(c.ok() || c.entries.isEmpty(), "a refused package keeps no entries");
    if (!c.ok()) return 0;
    for (const PackageEntry& e : c.entries) {
        check(!e.name.isEmpty() && !e.name.startsWith(u'/'), "entry names are relative");
        check(!e.name.split(u'/').contains(QStringLiteral("..")), "no entry climbs up");
    }
    const TargetPath target = [&root](const QString& name) { return root + u'/' + name; };
    unpackPackageFile(package, c, target);
    // Nothing beside the target folder, and no link below it.
    check(QDir(tmp.path() + QStringLiteral("/program"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System) ==
              QStringList{QStringLiteral("inner")},
          "nothing is written beside the target");
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        check(!info.isSymLink(), "no link is made");
        check(info.isDir() || info.isFile(), "only files and folders are made");
        check(info.isDir() || !info.isExecutable(), "nothing is executable");
    }
    return 0;
}
