#pragma once
// The HTML window's document: one page of an HTML source set into the stationery's (or the
// source's own) head, with the program's font sizes, a base address and an optional page
// transition. Pure text work; the caller writes the file and shows it.

#include <QString>
#include <QStringView>

namespace kelvano {

struct ComposerInput {
    QString page;         // the page of TippsHTML
    QString dateiAnfang;  // head of the document, ending with the body start tag
    QString dateiEnde;    // "</body>" CR LF "</html>" after a full read, else empty
    QString buch;         // full path of the source
    QString stationery;   // path of the stationery, or a word such as "Original"
    bool stationeryIsFile = false;         // the stationery names an existing file
    bool stationeryFolderExists = false;   // its folder exists
    int sizeStep = 0;                      // "HTML-Text SchriftgrößePlus"
    int transition = 0;                    // "Bildübergang"
    int stationeryIndex = 0;               // BriefpapierIndex
    int stationeryCount = 0;               // entries of Briefpapiere
};

struct ComposedPage {
    QString document;        // the whole document (the file adds one line end)
    QString bild;            // path or address of the first background picture, or empty
    QString displayName;     // the stationery's name for the status line
    QString kindLabel;       // " HTML-Text " followed by the name
    QString styleBlock;      // the six lines put before the body start tag
    QString stationeryMark;  // ",  BW:i/n" and ",  BÜ" when a transition is set
    int zoom = 0;
};

ComposedPage composeHtmlPage(const ComposerInput& in);

// Parts of the composition that other places need as well.
QString stationeryDisplayName(const QString& stationery, bool isFile);
QString htmlStyleBlock(const QString& displayName, int sizeStep);
// A well-formed file URL (percent-encoded) of a folder, ending in "/".
QString folderFileUrl(const QString& folder);
// The Page-Exit meta element of a transition, with its leading line end; empty for 0.
QString pageExitMeta(int transition);
// Rewrites font sizes by the size step (nothing when the step is 0).
QString shiftHtmlFontSizes(QString html, int sizeStep);

// The file name of the document in the program folder: the product name and ".htm".
QString htmlDocumentName();

}  // namespace kelvano
