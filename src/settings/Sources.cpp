#include "settings/Sources.h"

#include <QFileInfo>

namespace kelvano {

bool isPackage(const QString& path) {
    return QFileInfo(path).suffix().compare(u"exe", Qt::CaseInsensitive) == 0;
}

namespace {
// The entries both dialogs share, before the Testament entries.
QString commonFilterHead() {
    return QStringLiteral(
        "Textdatei (*.htm;*.txt;*.rtf)|*.htm;*.txt;*.rtf|"
        "HTML Dokument, Internetseite (*.htm;*.html)|*.htm;*.html|"
        "Nur-Textdatei (*.txt)|*.txt|"
        "Richt Text Format (*.rtf)|*.rtf|");
}
QString allFiles() { return QStringLiteral("Alle Dateien (*.*)|*.*|"); }
}  // namespace

QString openFilter() {
    return commonFilterHead() +
           QStringLiteral(
               "Altes Testament (* AT *.*)|* AT *.*|"
               "Neues Testament (* NT *.*)|* NT *.*|"
               "Paket, Texte & Bilder (*entpacken*.exe)|*entpacken*.exe|") +
           allFiles();
}

QString startFileFilter() {
    // This list never had the package entry, and its Testament patterns have no blank before "*.*".
    return commonFilterHead() +
           QStringLiteral(
               "Altes Testament (* AT*.*)|* AT*.*|"
               "Neues Testament (* NT*.*)|* NT*.*|") +
           allFiles();
}

QString workingFileRefusal(const QString& workingFileName) {
    return workingFileName + QStringLiteral(" = Programmdatei. FEHLER. Andere Datei wählen.");
}

}  // namespace kelvano
