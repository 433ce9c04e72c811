/*
 * Locates the program folder and a per-user data folder, either derived from the executable and
 * XDG_DATA_HOME or fixed by setDirs(). Reads prefer the user folder, while writes prefer the
 * program folder when it is writable. Pattern and identity lookups check the user folder first.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelvano {

namespace {
QString g_programDir;
QString g_userDir;

bool writableDir(const QString& dir) {
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}
}  // namespace

QString ProgramFolder::dir() {
    // With no application object this is empty; a path that cannot be canonicalised is returned as
    // given.
    if (!g_programDir.isEmpty()) return g_programDir;
    // applicationDirPath() follows /proc/self/exe, so a link in bin/ leads to the real folder.
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return QFileInfo(app).canonicalFilePath().isEmpty() ? app : QFileInfo(app).canonicalFilePath();
}

QString ProgramFolder::userDir() {
    if (!g_userDir.isEmpty()) return g_userDir;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME falls back to ~/.local/share.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Kelvano");
}

QString ProgramFolder::readPath(const QString& name) {
    const QString user = userDir() + u'/' + name;
    if (QFileInfo::exists(user)) return user;
    return dir() + u'/' + name;
}

QString ProgramFolder::writePath(const QString& name) {
    if (writableDir(dir())) return dir() + u'/' + name;
    // The user folder is created only when a write has to fall back to it.
    QDir().mkpath(userDir());
    return userDir() + u'/' + name;
}

QString ProgramFolder::firstMatching(const QString& pattern) {
    for (const QString& folder : {userDir(), dir()}) {
        // Only files count, sorted by name, so the first match in the user folder wins over any in
        // the program folder; only the bare name is returned.
        const QStringList names = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
        if (!names.isEmpty()) return names.first();
    }
    return {};
}

bool ProgramFolder::isProgramFile(const QString& path, const QString& name) {
    const QString target = QFileInfo(path).absoluteFilePath();
    for (const QString& folder : {userDir(), dir()}) {
        const QString candidate = QFileInfo(folder + u'/' + name).absoluteFilePath();
        // It matches when the absolute paths are equal ignoring case, or when both resolve to the
        // same canonical file.
        if (candidate.compare(target, Qt::CaseInsensitive) == 0) return true;
        const QString canon = QFileInfo(candidate).canonicalFilePath();
        if (!canon.isEmpty() && canon == QFileInfo(target).canonicalFilePath()) return true;
    }
    return false;
}

void ProgramFolder::setDirs(const QString& programDir, const QString& userDir) {
    // Passing empty strings brings back the derived folders, because each getter uses a stored
    // folder only when it is non-empty.
    g_programDir = programDir;
    g_userDir = userDir;
}

}  // namespace kelvano
