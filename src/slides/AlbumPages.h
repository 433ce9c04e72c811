#pragma once
// The exported slide show: file names and the whole texts of its pages and information file.
// Names of pictures go into the pages escaped for HTML text and attributes, and percent-encoded
// where they are links, each naming its file exactly as it is written.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kelvano::slides {

inline constexpr int ThumbnailsPerAlbumPage = 50;
inline constexpr QStringView StartPageName = u"diashow000.htm";

// At least three digits with leading zeros ("001"; 1000 stays "1000").
QString pageNumber(int number);
QString slidePageName(int i);  // "diashow001.htm"
QString albumPageName(int k);  // "album001.htm"
int albumPageCount(int slides);

// "&", "<", ">" and '"' as entities.
QString htmlEscape(QStringView text);
// A file name as a relative URL: UTF-8, everything but the unreserved characters as %XX.
QString urlOfName(QStringView name);

struct PageCommon {
    QString product;  // P
    int year = 0;     // Y
};

QString startPage(const PageCommon& common);

struct SlidePage {
    QString name;         // the file the page shows
    int index = 0;        // i, from 1
    int count = 0;        // n
    int transition = 0;   // "Bildübergang" N; a Page-Exit line when above 0
    QString seconds;      // "Sekunden" S as stored; a Refresh line when it is a number above 0
};
QString slidePage(const PageCommon& common, const SlidePage& page);

// One thumbnail line of an album page.
QString thumbnailLine(const QString& name);
// Album page k of K; `thumbnails` are its lines, `lastName` the name of its last entry (its title).
QString albumPage(const PageCommon& common, const QStringList& thumbnails, const QString& lastName, int k,
                  int pages);

// A whole page as it is written: ASCII, other characters as "&#N;", CR LF after every line.
QByteArray pageBytes(const QString& page);

// The information file.
QString infoFileName(const QString& targetBase);  // "Diashow aus _home_anna_Bilder_.txt"
QStringList infoFileLines(const QString& createdOn, const QString& productWithCopyright,
                          const QString& sourceFolder, const QString& exportFolder, int slides);

// "Diashow  Fr 14-02-2003 10.15.30" with the locale's abbreviated weekday.
QString exportFolderName(const QDateTime& when, const QLocale& locale);

}  // namespace kelvano::slides
