/*
 * Builds the not-found message from fixed German lines, the missing path, the product name and the
 * program folder, joined into one text.
 */
#include "engine/ProgramTexts.h"

#include <QStringList>

namespace kelvano::texts {

QString notFoundText(const QString& buch, const QString& programDir) {
    // ProductName is a QStringView constant, so it is turned into a QString before it is joined to
    // other strings.
    const QString p = ProductName.toString();
    const QStringList lines = {
        QStringLiteral("Nicht gefunden:"),
        buch,
        QString(),
        QStringLiteral("Umbenannt, verschoben, gelöscht?"),
        QStringLiteral("Im Menü [Datei] eine andere Datei öffnen."),
        QString(),
        QStringLiteral("Beispieldatei unter [Datei] & [Öffnen Standard]."),
        QStringLiteral("Oder unter [Bearbeiten] mit Taste-F3 eine neue Textdatei mit einem beliebigen Namen erstellen."),
        QStringLiteral("Ein Vers je Zeile. "),
        QStringLiteral("Die neu erstellte Textdatei im selben Verzeichnis (Ordner), in der auch dieses Programm \"") + p +
            QStringLiteral("\"(.exe) ist, "),
        programDir + u'/',
        QStringLiteral("ablegen und im Menü [Datei] öffnen."),
        QStringLiteral("Evtl. Beilage im selben Ordner neu entpacken oder von Internetseite runterladen (update)."),
    };
    // Lines are joined with CR LF, and no line end follows the last one.
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace kelvano::texts
