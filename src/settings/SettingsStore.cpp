/*
 * Keeps the settings in one SQLite table keyed case-insensitively by section and key. Statements
 * are prepared once and reused. Every operation first checks m_db: without a database, reads
 * return their fallback and writes do nothing. The constructor opens the file; if that fails, it
 * moves the damaged file aside and tries once more. Fallbacks marked "<program>/" are resolved
 * through ProgramFolder. leadingNumber and roundHalfEven convert the stored text into numbers.
 */
#include "settings/SettingsStore.h"

#include "platform/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <cmath>

namespace kelvano {

namespace {

// The autoincrement "created" column gives list() its insertion order. The upsert updates the row
// in place, so rewriting a key keeps its position. NOCASE makes keys that differ only in case
// share one row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " section TEXT NOT NULL COLLATE NOCASE,"
    " key TEXT NOT NULL COLLATE NOCASE,"
    " value TEXT NOT NULL,"
    " created INTEGER PRIMARY KEY AUTOINCREMENT,"
    " UNIQUE(section, key));";

QByteArray utf8(QStringView s) { return s.toUtf8(); }

QString columnText(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    const int n = sqlite3_column_bytes(st, col);
    return p ? QString::fromUtf8(p, n) : QString();
}

void bind(sqlite3_stmt* st, int index, const QByteArray& bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the QByteArray need not outlive the bind.
    sqlite3_bind_text(st, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

}  // namespace

QString SettingsStore::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base-directory rules require.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Kelvano/Kelvano.sqlite");
}

SettingsStore::SettingsStore(const QString& databasePath) : m_path(databasePath) {
    m_resolve = [](const QString& name) { return ProgramFolder::readPath(name); };
    if (open()) return;
    // Damaged: keep the old file for the user, start a new one.
    finalize();
    if (QFileInfo(m_path).isFile()) {
        const QString aside =
            m_path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QFile::rename(m_path, aside);
        // The WAL and shared-memory files belong to the old database; removed, they cannot be
        // applied to the new one.
        QFile::remove(m_path + QStringLiteral("-wal"));
        QFile::remove(m_path + QStringLiteral("-shm"));
    }
    // If the second attempt also fails, m_db stays null and the store runs without persistence.
    if (!open()) finalize();
}

SettingsStore::~SettingsStore() { finalize(); }

bool SettingsStore::open() {
    // The parent folder is created first, because SQLite's CREATE flag makes the file but not its
    // directories.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray p = QFile::encodeName(m_path);
    if (sqlite3_open_v2(p.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // Waits up to three seconds on a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(m_db, 3000);
    // WAL lets a second instance read while one writes; each statement commits on its own.
    sqlite3_exec(m_db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    // On failure the handle stays open; the constructor's finalize() closes it.
    if (sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (!healthy()) return false;
    return prepare();
}

bool SettingsStore::healthy() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check;", -1, &st, nullptr) != SQLITE_OK) return false;
    // quick_check answers a single row "ok" when it finds no problem.
    bool ok = sqlite3_step(st) == SQLITE_ROW && columnText(st, 0) == QLatin1String("ok");
    sqlite3_finalize(st);
    return ok;
}

bool SettingsStore::prepare() {
    auto prep = [this](const char* sql, sqlite3_stmt** st) {
        return sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK;
    };
    // The && chain stops at the first failing statement; statements already prepared are released
    // by finalize().
    return prep("SELECT value FROM settings WHERE section = ?1 AND key = ?2;", &m_read) &&
           prep("INSERT INTO settings(section, key, value) VALUES(?1, ?2, ?3)"
                " ON CONFLICT(section, key) DO UPDATE SET value = excluded.value;",
                &m_write) &&
           prep("DELETE FROM settings WHERE section = ?1 AND key = ?2;", &m_delete) &&
           prep("DELETE FROM settings WHERE section = ?1;", &m_deleteSection) &&
           prep("SELECT key, value FROM settings WHERE section = ?1 ORDER BY created;", &m_list);
}

void SettingsStore::finalize() {
    // sqlite3_finalize accepts a null statement, so a partly prepared set is released without
    // checks.
    for (sqlite3_stmt** st : {&m_read, &m_write, &m_delete, &m_deleteSection, &m_list}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

QString SettingsStore::read(QStringView section, QStringView key, QStringView fallback) const {
    if (!m_db) return resolveFallback(fallback);
    const QByteArray s = utf8(section), k = utf8(key);
    bind(m_read, 1, s);
    bind(m_read, 2, k);
    QString result;
    bool found = false;
    // The UNIQUE constraint allows at most one row. A stored empty string still counts as found,
    // unlike an absent key.
    if (sqlite3_step(m_read) == SQLITE_ROW) {
        result = columnText(m_read, 0);
        found = true;
    }
    // The reset lets the next call bind and step the statement again.
    sqlite3_reset(m_read);
    return found ? result : resolveFallback(fallback);
}

void SettingsStore::write(QStringView section, QStringView key, const QString& value) {
    if (!m_db) return;
    const QByteArray s = utf8(section), k = utf8(key), v = value.toUtf8();
    bind(m_write, 1, s);
    bind(m_write, 2, k);
    bind(m_write, 3, v);
    // The step result is not checked, so a failed write is lost without notice.
    sqlite3_step(m_write);
    sqlite3_reset(m_write);
}

void SettingsStore::deleteKey(QStringView section, QStringView key) {
    if (!m_db) return;
    const QByteArray s = utf8(section), k = utf8(key);
    bind(m_delete, 1, s);
    bind(m_delete, 2, k);
    sqlite3_step(m_delete);
    sqlite3_reset(m_delete);
}

void SettingsStore::deleteSection(QStringView section) {
    if (!m_db) return;
    const QByteArray s = utf8(section);
    bind(m_deleteSection, 1, s);
    sqlite3_step(m_deleteSection);
    sqlite3_reset(m_deleteSection);
}

QList<QPair<QString, QString>> SettingsStore::list(QStringView section) const {
    QList<QPair<QString, QString>> pairs;
    if (!m_db) return pairs;
    const QByteArray s = utf8(section);
    bind(m_list, 1, s);
    while (sqlite3_step(m_list) == SQLITE_ROW) pairs.append({columnText(m_list, 0), columnText(m_list, 1)});
    sqlite3_reset(m_list);
    return pairs;
}

QString SettingsStore::resolveFallback(QStringView fallback) const {
    static constexpr QStringView marker = u"<program>/";
    // For example, "<program>/TIPP_DES_TAGES.TXT" yields the name "TIPP_DES_TAGES.TXT" for the
    // resolver. Text without the marker is returned as it is.
    if (!fallback.startsWith(marker)) return fallback.toString();
    const QString name = fallback.mid(marker.size()).toString();
    if (name.startsWith(u'*')) {
        // Program folder + "/" + the first file matching the pattern (nothing after the "/" when none).
        const QString first = ProgramFolder::firstMatching(name);
        return first.isEmpty() ? ProgramFolder::dir() + u'/' : ProgramFolder::readPath(first);
    }
    // With no resolver set, the bare name is returned.
    return m_resolve ? m_resolve(name) : name;
}

QString SettingsStore::text(const SettingRead& r) const { return read(r.key.section, r.key.name, r.fallback); }

double SettingsStore::number(const SettingRead& r) const { return leadingNumber(text(r)); }

// Only a positive leading number counts as set: "1" and "0.5" are true, while "0", "-1" and "abc"
// are false.
bool SettingsStore::flag(const SettingRead& r) const { return number(r) > 0; }

double leadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const qsizetype start = i;
    // The sign stays inside the substring, because start was taken before it.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool digits = false, point = false;
    while (i < n) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // Text with no digit, such as ".", "+" or "", gives 0.
    if (!digits) return 0.0;
    bool ok = false;
    const double v = text.mid(start, i - start).toString().toDouble(&ok);
    return ok ? v : 0.0;
}

int roundHalfEven(double value) {
    // NaN and infinities give 0; values beyond the int range are clamped to its ends.
    if (!std::isfinite(value)) return 0;
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483648.0) return -2147483647 - 1;
    // Under the default rounding mode, ties go to the even integer: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace kelvano
