#include "slides/SlideList.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace kelvano::slides {

QString fileName(QStringView path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.mid(slash + 1).toString();
}

QString folderOf(QStringView path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash).toString();
}

namespace {

constexpr QStringView kPictureKinds[] = {u"jpg", u"bmp", u"wmf"};

// The extension as a view into the name, so that a folder of thousands of files is classified
// without making a string per file.
QStringView extensionView(QStringView path) {
    const QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : name.mid(dot + 1);
}

bool isPictureKind(QStringView ext) {
    return std::any_of(std::begin(kPictureKinds), std::end(kPictureKinds),
                       [&](QStringView k) { return ext.compare(k, Qt::CaseInsensitive) == 0; });
}

}  // namespace

QString extensionName(QStringView path) { return extensionView(path).toString(); }

bool isSlidePicture(QStringView name) { return isPictureKind(extensionView(name)); }

bool looksLikePicture(QStringView name) { return isPictureKind(extensionView(name).left(3)); }

QString slideFolder(const QString& storedPicture, const QString& programDir) {
    QString folder = folderOf(storedPicture);
    // "/x.jpg" has the root as its folder.
    if (folder.isEmpty() && storedPicture.startsWith(u'/')) folder = QStringLiteral("/");
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = programDir;
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

namespace {

// Name order without regard to case, as the original's file system listed a folder. Names are
// mostly ASCII, which is compared here without making case-folded copies of each name.
bool nameBefore(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y) continue;
        if (x >= 0x80 || y >= 0x80) {
            const int c = a.mid(i).compare(b.mid(i), Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        }
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return x < y;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

QStringList folderFiles(const QString& folder) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        // Hidden files, "." and "..".
        if (entry->d_name[0] == '.') continue;
        bool file = entry->d_type == DT_REG;
        // A link counts as what it leads to; a file system that does not tell the kind is asked.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status;
            file = fstatat(dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        // File names are UTF-8 on this system, as Qt takes them.
        if (file) names.append(QString::fromUtf8(entry->d_name));
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return nameBefore(a, b); });
    return names;
}

int readingSliderMaximum(int filesSeen, int current) {
    if (filesSeen > 1000) return 10000;
    if (filesSeen > 100) return 1000;
    return current;
}

QString folderDialogFilter() {
    return QStringLiteral("Bild (*.jpg;*.bmp;*.wmf)|*.jpg;*.bmp;*.wmf|") + QStringLiteral("Bild (*.jpg))|*.jpg|") +
           QStringLiteral("Windows-Bitmap (*.bmp)|*.bmp|") + QStringLiteral("Alle Dateien (*.*)|*.*|");
}

QString formatQuestion(const QString& chosenName) {
    const qsizetype dot = chosenName.lastIndexOf(u'.');
    // The name up to and with its last dot; a name without a dot keeps all of it.
    const QString stem = dot < 0 ? chosenName : chosenName.left(dot + 1);
    const QStringList lines{chosenName,
                            QString(),
                            QStringLiteral("Bitte anderes Format auswählen z.B."),
                            stem + QStringLiteral("jpg"),
                            stem + QStringLiteral("bmp"),
                            stem + QStringLiteral("wmf"),
                            QString(),
                            QStringLiteral("oder"),
                            QString(),
                            QStringLiteral("Bildprogramm starten und konvertieren?")};
    return lines.join(QStringLiteral("\r\n"));
}

QString secondsHint(const QString& storedSeconds) {
    return QStringLiteral("[Bearbeiten] Nächste Seite nach Sekunden ") + storedSeconds;
}

}  // namespace kelvano::slides
