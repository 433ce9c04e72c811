// The HTML window's part of Tipp: the page set into its document.
#include "engine/HtmlComposer.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/ui/HtmlViewHost.h"

#include <QFileInfo>

namespace kelvano {

void frmTip::TippHTML() {
    ComposerInput in;
    if (settings().flag(reads::BriefpapierwechselAutom)) {
        Hintergrund();
        // The page Hintergrund chose, so the status line names the stationery shown.
        in.stationery = m_stationeryChosen;
    } else {
        in.stationery = settings().text(reads::HtmlBriefpapierKeins);
    }
    const QFileInfo stationery(in.stationery);
    in.stationeryIsFile = !in.stationery.isEmpty() && stationery.isFile();
    in.stationeryFolderExists = in.stationery.contains(u'/') && QFileInfo(stationery.path()).isDir();
    in.page = item(pages.TippsHTML, TippIndex);
    in.dateiAnfang = pages.DateiAnfang;
    in.dateiEnde = pages.DateiEnde;
    in.buch = Buch;
    in.sizeStep = roundHalfEven(settings().number(reads::HtmlSchriftgroessePlus));
    in.transition = roundHalfEven(settings().number(reads::Bilduebergang));
    in.stationeryIndex = BriefpapierIndex;
    in.stationeryCount = static_cast<int>(Briefpapiere.size());

    const ComposedPage page = composeHtmlPage(in);
    Bild = page.bild;
    htmlStatus.kindLabel = page.kindLabel;
    htmlStatus.zoom = page.zoom;
    htmlStatus.stationeryMark = page.stationeryMark;

    const QString path = ProgramFolder::writePath(htmlDocumentName());
    // ASCII with character references: right whatever charset the head declares. Written in one
    // step, so a failed write leaves the last page as it was.
    writeText(path, QString::fromLatin1(toAsciiHtml(page.document + QStringLiteral("\r\n"))));
    WebBrowser1->setHomePage(path);
    WebBrowser1->Navigate(path);
}

}  // namespace kelvano
