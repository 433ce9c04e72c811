#pragma once
// The per-user settings store: (section, key) -> text, names compared without regard to case,
// every write committed at once. Kept in an SQLite database so that two running instances
// share it and a write survives an abrupt end.

#include "settings/Keys.h"

#include <QList>
#include <QPair>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvano {

class SettingsStore {
public:
    // Opens (or creates) the database. A damaged file is moved aside and a new one started;
    // a store that cannot be opened at all gives fallbacks and skips writes.
    explicit SettingsStore(const QString& databasePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // $XDG_CONFIG_HOME/Kelvano/Kelvano.sqlite
    static QString defaultPath();

    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    QString read(QStringView section, QStringView key, QStringView fallback) const;
    void write(QStringView section, QStringView key, const QString& value);
    void deleteKey(QStringView section, QStringView key);
    void deleteSection(QStringView section);
    // The pairs of a section in the order the keys were first created.
    QList<QPair<QString, QString>> list(QStringView section) const;

    // Conveniences over the key table.
    QString text(const SettingRead& r) const;
    double number(const SettingRead& r) const;
    // On when the number is greater than 0.
    bool flag(const SettingRead& r) const;
    void write(const SettingKey& k, const QString& value) { write(k.section, k.name, value); }
    void write(const SettingKey& k, int value) { write(k.section, k.name, QString::number(value)); }
    void remove(const SettingKey& k) { deleteKey(k.section, k.name); }

    // Where "<program>/" fallbacks point (the program folder helper's read folder by default).
    void setProgramFolderResolver(QString (*resolver)(const QString& name)) { m_resolve = resolver; }

private:
    bool open();
    bool prepare();
    void finalize();
    bool healthy();
    QString resolveFallback(QStringView fallback) const;

    QString m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_write = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteSection = nullptr;
    sqlite3_stmt* m_list = nullptr;
    QString (*m_resolve)(const QString& name) = nullptr;
};

// The number at the start of a text: blanks skipped, sign, digits and one decimal point up to the
// first other character; a text without a leading number is 0. ("2.4" -> 2.4, "Standard" -> 0)
double leadingNumber(QStringView text);
// Whole number by the rounding of the original: halves go to the even neighbour.
int roundHalfEven(double value);

}  // namespace kelvano
