// Copying, the mail page and the picture program.
#include "engine/ui/frmTip.h"

#include "desktop/ExternalPrograms.h"
#include "engine/HtmlComposer.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfDocument.h"
#include "platform/ui/HtmlViewHost.h"
#include "stationery/MailPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kelvano {

namespace {

// Entry `index` (from 1) of a list, or empty when there is none.
QString entry(const QStringList& list, int index) { return index >= 1 ? list.value(index - 1) : QString(); }

void notFound(frmTip& form) { form.StatusBar1->Panels(1)->setText(texts::ProgramNotFound.toString()); }

}  // namespace

void frmTip::mnuKopieren_Click() {
    // Mode 1 copies plain text, mode 2 RTF with plain text beside it, mode 3 the page file's
    // source and modes 4 and 5 the picture. Any other mode leaves the clipboard as it was.
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (Fensterumstellung) {
        case 1:
            Text1->selectAll();
            clipboard->clear();
            clipboard->setText(Text1->Text());
            break;
        case 2: {
            Text1->selectAll();
            clipboard->clear();
            // Word processors take the RTF; everything else finds the plain text beside it.
            const QByteArray rtf = rtfBytes(Text1->TextRTF());
            // The clipboard takes ownership of the mime data once it is set.
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/rtf"), rtf);
            data->setData(QStringLiteral("application/rtf"), rtf);
            data->setText(Text1->Text());
            clipboard->setMimeData(data);
            break;
        }
        case 3:
            clipboard->clear();
            // Only a page file that could be read goes on the clipboard, never what the hidden
            // view held before.
            if (Text1->LoadFile(ProgramFolder::writePath(htmlDocumentName()), RichTextView::PlainText))
                clipboard->setText(Text1->Text());
            break;
        case 4:
        case 5:
            clipboard->clear();
            // An empty picture leaves the clipboard cleared.
            if (!Image2->picture().isNull()) clipboard->setImage(Image2->picture().toImage());
            break;
        default: break;
    }
}

void frmTip::mnuEMail_Click() {
    // Copying comes first, so the clipboard already holds what the instructions in the subject
    // tell the user to paste.
    mnuKopieren_Click();
    Timer1->stop();
    QString text;
    switch (Fensterumstellung) {
        case 1:
        case 2: text = Text1->Text(); break;
        case 4:
            // In mode 4 the caption is set to "Text" before the mail page is built, and no body is
            // sent. In mode 5 the caption's own text becomes the body.
            Labeltext->setText(QStringLiteral("Text"));
            MailBild();
            break;
        case 5:
            text = Labeltext->text();
            MailBild();
            break;
        default: break;
    }
    const QByteArray address = mail::mailtoAddress(mail::message(Fensterumstellung, text));
    // The address is parsed strictly. A launch that fails reports a missing program in panel 1.
    if (!shell().openUrl(QUrl::fromEncoded(address, QUrl::StrictMode))) notFound(*this);
}

void frmTip::MailBild() {
    const QString slide = entry(DiaBilder, DiaIndex);
    // With no current slide the page text is empty.
    const QString page =
        slide.isEmpty() ? QString() : mail::slidePage(slide, Labeltext->text(), Labeltext->font().pointSizeF());
    // The copied picture stays on the clipboard beside the page.
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    const QMimeData* now = clipboard->mimeData();
    // The image taken from the clipboard's current content is kept next to the page text, so both
    // can be pasted.
    if (now && now->hasImage()) data->setImageData(now->imageData());
    data->setText(page);
    clipboard->setMimeData(data);
}

void frmTip::mnuBildbearbeiten_Click() { Bildprogramm(); }

void frmTip::Bildprogramm() {
    // The current stationery replaces Bild only when Bild is not an existing file and the HTML
    // view is visible. A visible slide view always puts its current slide in Bild.
    if (!fs::FileExists(Bild) && WebBrowser1->isVisibleTo(this) && !entry(Briefpapiere, BriefpapierIndex).isEmpty())
        Bild = entry(Briefpapiere, BriefpapierIndex);
    if (Image2->isVisibleTo(this) && !entry(DiaBilder, DiaIndex).isEmpty()) Bild = entry(DiaBilder, DiaIndex);
    if (!launch(shell(), launchPlan(ExternalCommand::Bildprogramm, Bild))) notFound(*this);
}

}  // namespace kelvano
