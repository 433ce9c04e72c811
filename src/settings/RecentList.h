#pragma once
// The recent-files list in section "Merk_Liste": "Recent1" (oldest) up to "Recent9" (newest),
// without gaps. Operations straight over the store; nothing is cached.

#include "settings/SettingsStore.h"

#include <QString>
#include <QStringList>

namespace kelvano {

class RecentList {
public:
    static constexpr int Size = 9;

    // "Recent" followed by n.
    static QString key(int n);
    // True when the key "Recent"n exists, whatever it holds (a path may well end in "1").
    static bool present(const SettingsStore& store, int n);
    // The entries in use, oldest first: "Recent1" up to the last key before the first absent one.
    static QStringList entries(const SettingsStore& store);
    // Writes `path` after `count` entries, shifting the list first when it is full; the new count.
    static int append(SettingsStore& store, int count, const QString& path);
    // Moves every entry one number down; the oldest goes to "Recent0", which nothing reads.
    static void shift(SettingsStore& store);
    // The path of entry n for reopening ("Nicht gefunden." when the key has gone).
    static QString entryToOpen(const SettingsStore& store, int n);
    // Nine lines "n path" (absent entries as "n "), each ended by CR LF.
    static QString listing(const SettingsStore& store);
    // The question of "Merk-Liste..." over that listing, and its title.
    static QString clearQuestion(const SettingsStore& store);
    static QString clearTitle(const QString& productName);
};

}  // namespace kelvano
