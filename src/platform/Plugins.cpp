/*
 * Loads plugin libraries by name on first request and resolves functions from them. Each library,
 * or its absence, is kept in a process-wide table guarded by a mutex.
 */
#include "platform/Plugins.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <memory>

namespace kelvano {

namespace {

std::unique_ptr<QLibrary> loadLibrary(const char* library) {
    // "media" is looked for as libmedia.so, first in the executable's canonical folder and then in
    // Qt's library paths. The first file that exists and loads wins; otherwise the last error, or
    // "not found", is logged.
    const QString file = QStringLiteral("/lib%1.so").arg(QLatin1String(library));
    QStringList folders{QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath()};
    folders += QCoreApplication::libraryPaths();
    QString lastError = QStringLiteral("not found");
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !QFileInfo::exists(folder + file)) continue;
        auto lib = std::make_unique<QLibrary>(folder + file);
        if (lib->load()) return lib;
        lastError = lib->errorString();
    }
    qWarning("lib%s.so cannot be loaded: %s", library, qPrintable(lastError));
    return nullptr;
}

}  // namespace

QFunctionPointer pluginFunction(const char* library, const char* symbol) {
    // Pictures may be read on worker threads.
    static QMutex mutex;
    static QHash<QByteArray, std::shared_ptr<QLibrary>> loaded;
    const QMutexLocker lock(&mutex);
    const QByteArray key(library);
    auto it = loaded.find(key);
    // A library that could not be loaded is remembered as missing, so it is not searched again.
    if (it == loaded.end()) it = loaded.insert(key, std::shared_ptr<QLibrary>(loadLibrary(library)));
    // A remembered null entry means the library is missing, so each later call returns null
    // without searching.
    if (!*it) return nullptr;
    const QFunctionPointer function = (*it)->resolve(symbol);
    // A missing symbol is logged on every request, unlike a missing library, which is logged only
    // on its one search.
    if (!function) qWarning("lib%s.so has no %s", library, symbol);
    return function;
}

}  // namespace kelvano
