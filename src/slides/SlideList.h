#pragma once
// The slide list's rules: which files are slide pictures, which folder is the slide folder, how the
// slider's maximum grows while a folder is read, and the texts of the folder choice.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kelvano::slides {

// The text after the last "." of the last path element, as written; empty when there is none.
QString extensionName(QStringView path);
// The last path element.
QString fileName(QStringView path);
// The path without its last element and without the separator ("" when there is no folder).
QString folderOf(QStringView path);

// A slide picture: the lower-cased extension is exactly "jpg", "bmp" or "wmf".
bool isSlidePicture(QStringView name);
// The folder dialog's looser test: the lower-cased extension begins with "jpg", "bmp" or "wmf".
bool looksLikePicture(QStringView name);

// The slide folder for the stored picture path ("DiashowOrdner"): that file's folder when it exists,
// otherwise the program folder; always ending in "/".
QString slideFolder(const QString& storedPicture, const QString& programDir);

// The names of the files directly in `folder`, sorted by name without regard to case (the order in
// which the original's file system listed a folder). Hidden files and subfolders are left out.
QStringList folderFiles(const QString& folder);

// The slider's maximum after `filesSeen` files of a read: 1000 above 100 files, 10000 above 1000.
int readingSliderMaximum(int filesSeen, int current);

// The bar of " |" marks that grows in panel 1 while a loop runs, one mark per item. It shows no more
// marks than fill the panel: what the user sees is the same, and laying out thousands of marks that
// nobody can see at every pause would make a long loop quadratic.
class MarkBar {
public:
    explicit MarkBar(const QString& start = {}) : m_start(start) {}
    void mark() { ++m_marks; }
    int marks() const { return m_marks; }
    const QString& start() const { return m_start; }
    // The text with at most `room` marks.
    QString text(int room) const { return m_start + QStringLiteral(" |").repeated(qBound(0, m_marks, room)); }

private:
    QString m_start;
    int m_marks = 0;
};

// The folder dialog.
inline constexpr QStringView FolderDialogTitle = u"Ordner für Diashow öffnen";
inline constexpr QStringView FolderDialogFileName = u"Eine Bild-Datei öffnen";
QString folderDialogFilter();

// The question for a chosen file that is not a slide picture (lines joined by CR LF).
QString formatQuestion(const QString& chosenName);

// Status texts of the read.
inline constexpr QStringView KeinBild = u"Kein Bild gefunden. Anderen Ordner auswählen.";
QString secondsHint(const QString& storedSeconds);

}  // namespace kelvano::slides
