#pragma once
// The program folder: the real folder of the executable (links resolved), which holds the program
// and its shipped files. An installed program folder is read-only, so files "in the program folder"
// are read from the per-user folder $XDG_DATA_HOME/Kelvano/ first and written there when the
// executable's folder cannot be written.

#include <QString>

namespace kelvano {

class ProgramFolder {
public:
    // The executable's folder (or the one set for tests).
    static QString dir();
    // $XDG_DATA_HOME/Kelvano (default ~/.local/share/Kelvano).
    static QString userDir();
    // Where to read the program folder's file `name`: the per-user copy when there is one.
    static QString readPath(const QString& name);
    // Where to write the program folder's file `name` (the folder exists afterwards).
    static QString writePath(const QString& name);
    // The first file name (without folder) matching a pattern such as "*.wav"; empty when none.
    static QString firstMatching(const QString& pattern);
    // True when `path` is the program folder's file `name` wherever the helper keeps it.
    static bool isProgramFile(const QString& path, const QString& name);

    // Tests point both folders at temporary ones.
    static void setDirs(const QString& programDir, const QString& userDir);
};

}  // namespace kelvano
