/*
 * Static helpers that work straight on the "Merk_Liste" section of a SettingsStore. Presence is
 * decided by listing the section's key names, because read() returns a fallback for an absent key
 * and cannot tell absence from a stored value. append and shift keep the list at most Size entries
 * long.
 */
#include "settings/RecentList.h"

#include <QSet>

namespace kelvano {

namespace {
// Key names of the section in lower case (the store compares names without regard to case).
QSet<QString> keysInUse(const SettingsStore& store) {
    QSet<QString> names;
    const auto pairs = store.list(sections::MerkListe);
    // Lower-casing matches the store's case-insensitive key column, so "recent1" and "Recent1"
    // count as the same key.
    for (const auto& pair : pairs) names.insert(pair.first.toLower());
    return names;
}
}  // namespace

QString RecentList::key(int n) { return recent::Prefix.toString() + QString::number(n); }

bool RecentList::present(const SettingsStore& store, int n) {
    return keysInUse(store).contains(key(n).toLower());
}

QStringList RecentList::entries(const SettingsStore& store) {
    const QSet<QString> inUse = keysInUse(store);
    QStringList found;
    // The scan stops at the first gap: with Recent1, Recent2 and Recent4 present, only two entries
    // are returned.
    for (int n = 1; n <= Size && inUse.contains(key(n).toLower()); ++n)
        found.append(store.read(sections::MerkListe, key(n), recent::FallbackShift));
    return found;
}

int RecentList::append(SettingsStore& store, int count, const QString& path) {
    // A negative count is treated as 0. With count 9 it becomes 10, is clamped to 9, the list
    // shifts, and the path lands in Recent9.
    count = qMax(count, 0) + 1;
    if (count > Size) {
        count = Size;
        shift(store);
    }
    store.write(sections::MerkListe, key(count), path);
    return count;
}

void RecentList::shift(SettingsStore& store) {
    // Read all first: every write below lands on a key that is read before it.
    const QSet<QString> inUse = keysInUse(store);
    // Sized Size + 1 so that indices 1..Size match the key numbers; index 0 stays unused.
    bool had[Size + 1] = {};
    QString former[Size + 1];
    for (int n = 1; n <= Size; ++n) {
        had[n] = inUse.contains(key(n).toLower());
        if (had[n]) former[n] = store.read(sections::MerkListe, key(n), recent::FallbackShift);
    }
    for (int n = 1; n <= Size; ++n) {
        // A gap stays a gap: writing a stand-in value would make up an entry.
        if (had[n]) {
            // For n = 1 this writes Recent0. Recent9 itself is never rewritten here, so it keeps
            // its old value until append overwrites it.
            store.write(sections::MerkListe, key(n - 1), former[n]);
        } else {
            store.deleteKey(sections::MerkListe, key(n - 1));
        }
    }
}

QString RecentList::entryToOpen(const SettingsStore& store, int n) {
    return store.read(sections::MerkListe, key(n), recent::FallbackOpen);
}

QString RecentList::listing(const SettingsStore& store) {
    QString text;
    for (int n = 1; n <= Size; ++n) {
        text += QString::number(n) + u' ' + store.read(sections::MerkListe, key(n), recent::FallbackListing) +
                QStringLiteral("\r\n");
    }
    return text;
}

QString RecentList::clearQuestion(const SettingsStore& store) {
    return QStringLiteral(
               "Die Merk-Liste mit den bisher geöffneten Dateien löschen? (Die Dateien bleiben "
               "unberührt)\r\n\r\n") +
           listing(store);
}

QString RecentList::clearTitle(const QString& productName) {
    return productName + QStringLiteral(" - Merkliste");
}

}  // namespace kelvano
