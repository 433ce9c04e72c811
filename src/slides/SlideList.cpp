#include "slides/SlideList.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace kelvano::slides {

QString fileName(QStringView path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.mid(slash + 1).toString();
}

QString folderOf(QStringView path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash).toString();
}

QString extensionName(QStringView path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

namespace {
constexpr QStringView kPictureKinds[] = {u"jpg", u"bmp", u"wmf"};
}

bool isSlidePicture(QStringView name) {
    const QString ext = extensionName(name).toLower();
    return std::any_of(std::begin(kPictureKinds), std::end(kPictureKinds), [&](QStringView k) { return ext == k; });
}

bool looksLikePicture(QStringView name) {
    const QString ext = extensionName(name).toLower().left(3);
    return std::any_of(std::begin(kPictureKinds), std::end(kPictureKinds), [&](QStringView k) { return ext == k; });
}

QString slideFolder(const QString& storedPicture, const QString& programDir) {
    QString folder = folderOf(storedPicture);
    // "/x.jpg" has the root as its folder.
    if (folder.isEmpty() && storedPicture.startsWith(u'/')) folder = QStringLiteral("/");
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = programDir;
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QStringList folderFiles(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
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
