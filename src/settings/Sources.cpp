#include "settings/Sources.h"

#include <QFileInfo>

namespace kelvano {

QString extensionOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

FileKind fileKind(const QString& path) {
    const QString ext = extensionOf(path);
    if (ext == u"txt") return FileKind::PlainText;
    if (ext == u"rtf") return FileKind::Rtf;
    if (ext.startsWith(u"htm")) return FileKind::Html;
    if (ext == u"exe") return FileKind::Package;
    return FileKind::Other;
}

bool isSlideShowPage(const QString& path) {
    return fileKind(path) == FileKind::Html && path.contains(u"diashow", Qt::CaseInsensitive);
}

bool isAlbumPage(const QString& path) {
    return fileKind(path) == FileKind::Html && path.contains(u"album", Qt::CaseInsensitive);
}

std::optional<SettingKey> rememberedSourceKey(FileKind kind) {
    switch (kind) {
        case FileKind::PlainText: return keys::Datei1;
        case FileKind::Rtf: return keys::Datei2;
        case FileKind::Html: return keys::Datei3;
        case FileKind::Package:
        case FileKind::Other: break;
    }
    return std::nullopt;
}

namespace {
// The entries both dialogs share, before the Testament entries.
QString commonFilterHead() {
    return QStringLiteral("Textdatei (*.htm;*.txt;*.rtf)|*.htm;*.txt;*.rtf|"
                          "HTML Dokument, Internetseite (*.htm;*.html)|*.htm;*.html|"
                          "Nur-Textdatei (*.txt)|*.txt|"
                          "Richt Text Format (*.rtf)|*.rtf|");
}
QString allFiles() { return QStringLiteral("Alle Dateien (*.*)|*.*|"); }
}  // namespace

QString openFilter() {
    return commonFilterHead() +
           QStringLiteral("Altes Testament (* AT *.*)|* AT *.*|"
                          "Neues Testament (* NT *.*)|* NT *.*|"
                          "Paket, Texte & Bilder (*entpacken*.exe)|*entpacken*.exe|") +
           allFiles();
}

QString startFileFilter() {
    // This list never had the package entry, and its Testament patterns have no blank before "*.*".
    return commonFilterHead() +
           QStringLiteral("Altes Testament (* AT*.*)|* AT*.*|"
                          "Neues Testament (* NT*.*)|* NT*.*|") +
           allFiles();
}

QString workingFileRefusal(const QString& workingFileName) {
    return workingFileName + QStringLiteral(" = Programmdatei. FEHLER. Andere Datei wählen.");
}

}  // namespace kelvano
