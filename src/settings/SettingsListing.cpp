/*
 * String builders for the settings dialog. The reset question begins with CR LF, which after the
 * listing's final CR LF leaves one empty line.
 */
#include "settings/SettingsListing.h"

namespace kelvano {

QString settingsListing(const QList<QPair<QString, QString>>& pairs) {
    QString text;
    for (const auto& [key, value] : pairs)
        text += key + QStringLiteral(" = ") + value + QStringLiteral("\r\n");
    return text;
}

QString resetQuestion(const QString& listing) {
    return listing +
           QStringLiteral("\r\nEinstellungen löschen?\r\n(Alles zurücksetzen = Standardeinstellungen)");
}

}  // namespace kelvano
