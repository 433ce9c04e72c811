// The text source reader: einlesen, LoadTips, the refresh command.
#include "engine/ui/frmTip.h"

#include "design/ui/Pictures.h"
#include "engine/HtmlPageCutter.h"
#include "engine/LineBlocks.h"
#include "engine/ModeTable.h"
#include "engine/ProgramTexts.h"
#include "engine/QuickRead.h"
#include "engine/SourceFiles.h"
#include "engine/StatusLine.h"
#include "engine/ui/ReadProgress.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfDocument.h"
#include "platform/TextFile.h"
#include "platform/ui/HtmlViewHost.h"

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopedValueRollback>

namespace kelvano {

namespace {

// The hourglass for as long as a read runs, however it ends.
struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Esc: the pages read so far stay, nothing is written, the page on screen stays.
void readStopped(frmTip& f) {
    f.StatusBar1->Panels(1)->setText(texts::Abgebrochen.toString());
    f.Text1->setVisible(true);
}

bool readPlainText(frmTip& f, const QString& path, bool full) {
    const std::int64_t size = QFileInfo(path).size();
    f.Text1->setVisible(false);
    ReadProgress progress(f, size);
    f.Text1->setPlainFont(QStringLiteral("Arial"), f.settings().number(reads::NurTextSchriftgroesse));
    QStringList& pages = f.pages.TippsNurText;
    if (full) {
        LineBlocks file(path);
        QByteArrayView line;
        while (file.next(line)) {
            pages.append(decodeLine(line, file.utf8Bom()));
            if (!progress.step(file.pos(), pages.size())) return false;
        }
    } else {
        if (auto line = quickPlainLine(path, f.random().next())) pages.append(*line);
        if (!progress.step(size, pages.size())) return false;
    }
    f.settings().write(keys::Datei1, path);
    f.Fensterumstellung = mode::NurText;
    f.Text1->setVisible(true);
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    return file.commit();
}

bool readRtf(frmTip& f, const QString& path, bool full) {
    f.Text1->setVisible(false);
    RtfDocument doc;
    if (full) {
        doc.load(path, true);
    } else {
        f.Text1->setText(QString());
        // The head, the first paragraph and one random line of RTF code go to the program's own file.
        const QString temp = ProgramFolder::writePath(texts::ProductName.toString() + QStringLiteral(".rtf"));
        if (const auto text = quickRtfText(path, f.random().next())) {
            writeBytes(temp, *text);
            if (!f.yieldEvery(ReadProgress::YieldAfter)) return false;
            doc.load(temp, true);
        } else {
            // Without any "\par" line the whole source has just been read: it is its own first page
            // (a file left from an earlier source must not be shown for this one).
            doc.load(path, true);
        }
    }
    // The slider counts the "\par" words (more than the paragraphs: "\pard" counts too); the
    // pages are the paragraphs.
    ReadProgress progress(f, doc.toRtf().count("\\par"));
    QStringList& pages = f.pages.TippsRTF;
    for (int i = 0; i < doc.paragraphCount(); ++i) {
        // A last paragraph without its end and without text gives nothing to select.
        const bool emptyTail = i == doc.paragraphCount() - 1 && !doc.lastParagraphEnded() &&
                               doc.paragraphText(i).isEmpty();
        if (!emptyTail) pages.append(rtfString(doc.rangeToRtf(i, 1)));
        if (!progress.step(i + 1, pages.size())) return false;
    }
    f.settings().write(keys::Datei2, path);
    f.Fensterumstellung = mode::Rtf;
    f.Text1->setVisible(true);
    return true;
}

bool readHtml(frmTip& f, const QString& path, bool full) {
    ReadProgress progress(f, QFileInfo(path).size());
    f.pages.DateiAnfang.clear();
    f.pages.DateiEnde.clear();
    QStringList& pages = f.pages.TippsHTML;
    if (full) {
        LineBlocks file(path);
        HtmlPageCutter cutter(pages);
        QByteArrayView line;
        while (file.next(line)) {
            if (!progress.step(file.pos(), pages.size())) {
                f.pages.DateiAnfang = cutter.head();
                return false;
            }
            if (!cutter.addLine(decodeLine(line, file.utf8Bom()))) break;
        }
        cutter.finish();
        f.pages.DateiAnfang = cutter.head();
        f.pages.DateiEnde = cutter.tail();
    } else {
        const QuickHtmlResult quick = quickHtmlLine(
            path, [&f] { return f.random().next(); },
            [&progress, &pages] { return progress.step(0, pages.size()); });
        if (quick.stopped) return false;
        if (quick.line) pages.append(*quick.line);
    }
    f.Hintergrund();
    f.settings().write(keys::Datei3, path);
    f.Fensterumstellung = mode::Html;
    return true;
}

void showNotFound(frmTip& f) {
    f.Menüchecken();
    if (f.Buch.isEmpty()) f.Buch = defaultSource(mode::NurText);
    f.Fensterinhalt();
    f.StatusBar1->Panels(1)->setText(QFileInfo(f.Buch).fileName() + texts::NichtGefunden.toString());
    f.StatusBar1->Panels(1)->setPicture(designBitmap(QStringLiteral("Frage")));
    f.StatusBar1->Panels(2)->setText(QStringLiteral("?"));
    f.StatusBar1->Panels(3)->setVisible(false);
    f.Text1->setPlainFont(f.Text1->font().family(), 10);
    f.Text1->setText(texts::notFoundText(f.Buch, ProgramFolder::dir()));
    f.Image2->hide();
    f.WebBrowser1->hide();
    f.Labeltext->hide();
    f.Labeltextb->hide();
    f.Picture1->show();
    f.Text1->setVisible(true);
}

void clearPages(PageLists& pages) {
    pages.TippsNurText.clear();
    pages.TippsRTF.clear();
    pages.TippsHTML.clear();
}

}  // namespace

void frmTip::einlesen() {
    // An event handled while a read yields may ask for another read: the running one goes on.
    if (m_reading) return;
    const QScopedValueRollback reading(m_reading, true);
    Image2->setPicture(QPixmap());
    if (isExportedPage(Buch)) {
        Fensterumstellung = mode::Html;
        Fensterinhalt();
        Timer1->stop();
        WebBrowser1->Navigate(Buch);
        if (isSourceFile(Buch)) return;  // shown as it is, not cut into pages
    }
    const SourceKind kind = sourceKind(Buch);
    if (kind == SourceKind::PlainText && !isSourceFile(Buch)) Buch = defaultSource(mode::NurText);
    if (kind == SourceKind::Rtf && !isSourceFile(Buch)) Buch = defaultSource(mode::Rtf);
    for (const char* item : {"mnuHTMHintergrund", "mnuHTMHintergrundStandard", "mnuHTMLBildübergänge",
                             "mnuBriefpapierwechselautom"})
        if (QAction* a = mnu(QString::fromUtf8(item))) a->setEnabled(kind == SourceKind::Html);
    if (kind == SourceKind::Html && !isSourceFile(Buch)) Buch = defaultSource(mode::Html);
    StatusBar1->Panels(1)->setText(Buch);
    setCaption(mnu(QStringLiteral("mnuDatei1")), Buch);
    random().reseed();
    if (isSourceFile(Buch))
        LoadTips();
    else
        showNotFound(*this);
}

void frmTip::LoadTips() {
    const Hourglass hourglass;
    StatusBar1->Panels(1)->setText(texts::Einlesen.toString());
    StatusBar1->Panels(2)->setText(QStringLiteral("einlesen..."));
    clearPages(pages);
    // Mode and path are taken once: a key released during the read does not turn it into a quick
    // read, and a source chosen meanwhile is not remembered for the one being read.
    const bool full = StartTipp;
    const QString path = Buch;
    bool completed = true;
    switch (sourceKind(path)) {
        case SourceKind::PlainText: completed = readPlainText(*this, path, full); break;
        case SourceKind::Rtf: completed = readRtf(*this, path, full); break;
        case SourceKind::Html: completed = readHtml(*this, path, full); break;
        case SourceKind::Other: break;
    }
    if (!completed) {
        readStopped(*this);
        return;
    }
    Zufallstipp();
}

void frmTip::TippsLöschen() {
    // Never while a read fills the lists.
    if (m_reading) return;
    clearPages(pages);
}

void frmTip::mnuAktualisieren_Click() {
    if (m_reading) return;
    const int kept = TippIndex;
    einlesen();
    // An exported page is shown as it is; composing a page over it would hide it.
    if (isExportedPage(Buch) && isSourceFile(Buch)) return;
    TippIndex = kept;
    Tipp();
}

void frmTip::connectReaderCommands() {
    connect(mnu(QStringLiteral("mnuAktualisieren")), &QAction::triggered, this, [this] { mnuAktualisieren_Click(); });
}

}  // namespace kelvano
