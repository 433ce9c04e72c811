#include "settings/Sources.h"

#include <QFileInfo>

namespace kelvano {

QString extensionOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

SourceKind kindOf(const QString& path) {
    const QString ext = extensionOf(path);
    if (ext == u"txt") return SourceKind::PlainText;
    if (ext == u"rtf") return SourceKind::Rtf;
    if (ext.startsWith(u"htm")) return SourceKind::Html;
    if (ext == u"exe") return SourceKind::Package;
    return SourceKind::Other;
}

bool isSlideShowPage(const QString& path) {
    return kindOf(path) == SourceKind::Html && path.contains(u"diashow", Qt::CaseInsensitive);
}

bool isAlbumPage(const QString& path) {
    return kindOf(path) == SourceKind::Html && path.contains(u"album", Qt::CaseInsensitive);
}

std::optional<SettingKey> rememberedSourceKey(SourceKind kind) {
    switch (kind) {
        case SourceKind::PlainText: return keys::Datei1;
        case SourceKind::Rtf: return keys::Datei2;
        case SourceKind::Html: return keys::Datei3;
        case SourceKind::Package:
        case SourceKind::Other: break;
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
