#pragma once
// The help text shown when the help page is missing, and the designer window's information text.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace kelvano::help {

// The help page in the program folder.
inline constexpr QStringView HelpFileName = u"Hilfe.htm";
// Status panel 1 after the help file's path when it is missing.
inline constexpr QStringView NichtGefunden = u" Nicht gefunden!";
// The point size of the built-in help text.
inline constexpr double FallbackPointSize = 12;

// The built-in help: nineteen lines joined by CR LF, a CR LF after the last.
QString fallbackText(const QString& helpPath);

// One remembered source in the information text: the stored path, or the program's default file of
// that kind when the stored one is gone.
struct SourceLine {
    QString stored;       // "Datei n" (empty when absent)
    QString defaultPath;  // the default file of that kind in the program folder
};

struct InfoInput {
    QString productName;
    QString version;      // "2.1.162"
    int year = 0;         // the current year
    QString programFile;  // the program folder and the executable's name
    QString company;      // the maker, for the copyright line
    QString webAddress;
    std::array<SourceLine, 3> sources;  // plain text, RTF, HTML
    QString package;  // the first "*beilage*entpacken*.exe" of the program folder, or empty
};

// The pattern of the enclosed package that the information text points at.
inline constexpr QStringView PackagePattern = u"*beilage*entpacken*.exe";

// The information text. Its file list looks at the files themselves (size and last change).
QString infoText(const InfoInput& in, const QLocale& locale);

// The two lines of a source: "n  path" and "    size  date", each ended by CR LF.
QString sourceLines(int n, const SourceLine& source, const QLocale& locale);
// "12 KB" with the locale's thousands grouping; "0 KB (300 Byte)" when it rounds to nothing.
QString sizeText(qint64 bytes, const QLocale& locale);
// "Ddd dd.mm.yyyy  hh:nn" with the locale's abbreviated weekday.
QString changeText(const QDateTime& when, const QLocale& locale);

}  // namespace kelvano::help
