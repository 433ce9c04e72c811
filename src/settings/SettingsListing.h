#pragma once
// The listing of "Einstellungen...": every stored option with its value, and the reset question.

#include <QList>
#include <QPair>
#include <QString>

namespace kelvano {

// "key = value" and CR LF for each pair, in the order given; empty for no pairs.
QString settingsListing(const QList<QPair<QString, QString>>& pairs);
// The listing, a blank line and the question whether to reset everything.
QString resetQuestion(const QString& listing);
inline constexpr const char16_t* NoSettingsFound = u"Keine Einstellungen gefunden.";

}  // namespace kelvano
