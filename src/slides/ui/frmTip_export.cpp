// The HTML album and slide-show export.
#include "engine/ProgramTexts.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/ui/HtmlViewHost.h"
#include "slides/AlbumPages.h"
#include "slides/ExportQuestions.h"
#include "slides/SlideList.h"
#include "slides/ui/SlideGlue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace kelvano {

namespace {

// The copyright notice of the information file: the program's name, then mark, year and maker.
QString productWithCopyright() {
    return texts::ProductName.toString() + QStringLiteral("©") + QString::number(texts::ReleaseYear) +
           QStringLiteral(", ") + texts::CompanyName.toString();
}

// True only when the file opened and every byte of the encoded page was written.
bool writePage(const QString& path, const QString& page) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = slides::pageBytes(page);
    return file.write(bytes) == bytes.size();
}

// A copy replaces one of the same name; a file that cannot be copied is left out without a word.
void copyInto(const QString& from, const QString& to) {
    // The error_code overload reports failure through error instead of throwing, and error is not
    // checked here; an existing target file is overwritten.
    std::error_code error;
    std::filesystem::copy_file(std::filesystem::path(QFile::encodeName(from).toStdString()),
                               std::filesystem::path(QFile::encodeName(to).toStdString()),
                               std::filesystem::copy_options::overwrite_existing, error);
}

// T: the caption of the last checked transition item.
QString checkedTransition(const frmTip& w) {
    QString caption = slides::OhneEinstellung.toString();
    // The loop does not stop at a match, so when several items are checked the last one in this
    // order gives the caption.
    for (const char* name : {"mnuBildübergang23", "mnuBildübergang12", "mnuBildübergang6", "mnuBildübergang5"}) {
        const QAction* item = w.mnu(QString::fromUtf8(name));
        if (item && item->isChecked()) caption = frmTip::caption(item);
    }
    return caption;
}

// All export questions share this title and the question icon.
MsgAnswer ask(frmTip& w, const QString& text, MsgButtons buttons) {
    MessageRequest request;
    request.title = slides::exportTitle(texts::ProductName);
    request.text = text;
    request.buttons = buttons;
    request.icon = MsgIcon::Question;
    return w.dialogs().message(request);
}

}  // namespace

void frmTip::mnuExport_Click() {
    // A folder read in progress would hand the export half a list.
    if (m_exporting || m_readingSlides) return;
    // Sets m_exporting for the whole command and clears it on every return, early cancels and Esc
    // included.
    const LoopGuard guard(m_exporting);
    StatusPanel* panel1 = StatusBar1->Panels(1);
    StatusPanel* panel2 = StatusBar1->Panels(2);

    // 1-3: where from, where to, and a slide list of that folder.
    Timer1->stop();
    QString source = slides::slideFolder(settings().text(reads::DiashowOrdner), ProgramFolder::dir());
    const int driveType = slides::driveTypeOfFolder(source);
    const QString driveName = slides::driveTypeName(driveType);
    const QString readingFrom = slides::readingFrom(driveName);
    // A CD-ROM always refuses writing; any other drive refuses only when the folder itself is not
    // writable.
    const bool refusesWriting = driveType == slides::drive::CdRom || !QFileInfo(source).isWritable();
    // A source that refuses writing goes on only after OK; the export then goes to the home
    // folder.
    if (refusesWriting && ask(*this, slides::cannotSaveQuestion(readingFrom), MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // The list counts as stale when it is empty or its first picture lies in another folder; the
    // '/' is added because slideFolder always ends in one.
    if (DiaBilder.isEmpty() || slides::folderOf(DiaBilder.first()) + u'/' != source) {
        if (ask(*this, slides::readAgainQuestion(readingFrom, source), MsgButtons::OkCancel) != MsgAnswer::Ok) return;
        Diashoweinlesen();
    }

    // 4-5: what is made, and from which files.
    source = slides::slideFolder(settings().text(reads::DiashowOrdner), ProgramFolder::dir());
    // The stored folder is looked up again above after the possible re-read, so source and target
    // follow what DiashowOrdner holds now.
    const QString targetBase = slides::targetBaseFolder(source, refusesWriting, QDir::homePath());
    const QString folderName = slides::exportFolderName(clockSource().now(), QLocale());
    const QString exportFolder = targetBase + folderName;
    const QString seconds = settings().text(reads::SekundenExport);
    slides::ExportQuestion question{driveName, checkedTransition(*this), seconds, int(DiaBilder.size()),
                                    targetBase, folderName};
    // Yes exports only the listed pictures, No every file in the folder; any other answer cancels.
    const MsgAnswer which = ask(*this, slides::exportQuestion(question), MsgButtons::YesNoCancel);
    if (which != MsgAnswer::Yes && which != MsgAnswer::No) return;

    // 6-7: the export list.
    StatusBar1->Panels(3)->setVisible(false);
    const WaitCursor hourglass;
    const QString preparing = QStringLiteral("Vorbereiten...");
    const QString exported = QStringLiteral("Diashow exportiert...");
    panel1->setText(preparing);
    QStringList names;
    const bool onlyPictures = which == MsgAnswer::Yes;
    const QString listStart = onlyPictures ? exported : preparing;
    slides::MarkBar listBar(listStart);
    auto aborted = [&] { panel1->setText(texts::Abgebrochen.toString()); };
    auto listFlush = [&] {
        panel2->setText(QStringLiteral("einlesen...") + QString::number(names.size()));
        panel1->setText(barText(panel1, listBar));
        // The slider is only set while the count is within its maximum.
        if (names.size() <= Slider1->maximum()) Slider1->setValue(int(names.size()));
    };
    SlideLoop listing(*this, listFlush);
    if (onlyPictures) {
        // The picture names come straight from DiaBilder, with no pause for events.
        for (const QString& entry : std::as_const(DiaBilder)) {
            names.append(slides::fileName(entry));
            listBar.mark();
        }
    } else {
        // seen lets the slider's maximum grow to 1000 and then 10000 as the count passes 100 and
        // 1000.
        int seen = 0;
        for (const QString& name : slides::folderFiles(source)) {
            names.append(name);
            listBar.mark();
            const int maximum = slides::readingSliderMaximum(++seen, Slider1->maximum());
            if (maximum != Slider1->maximum()) Slider1->setMaximum(maximum);
            // Esc leaves here before any page is written and shows the cancel text.
            if (!listing.step()) return aborted();
        }
    }
    // A final flush shows the full count and bar even when no pause was due.
    listing.flush();
    const int n = int(names.size());

    // 8-11: the start page, then a page and a copy for every picture.
    const slides::PageCommon common{texts::ProductName.toString(), clockSource().now().date().year()};
    const int transition = int(settings().number(reads::Bilduebergang));
    QDir().mkpath(exportFolder);
    const QString folder = exportFolder + u'/';
    // The start page is written before any slide page.
    writePage(folder + slides::StartPageName.toString(), slides::startPage(common));
    panel1->setText(exported);
    slides::MarkBar pagesBar(exported);
    Slider1->setMaximum(n);
    int i = 0;
    auto pageFlush = [&] {
        panel2->setText(QStringLiteral("gespeichert ") + QString::number(i) + u'/' + QString::number(n));
        panel1->setText(barText(panel1, pagesBar));
        Slider1->setValue(i);
    };
    SlideLoop saving(*this, pageFlush);
    // Pages are numbered from 1; each slide page is written, then the source file is copied under
    // the same name.
    for (i = 1; i <= n; ++i) {
        const QString& name = names.at(i - 1);
        writePage(folder + slides::slidePageName(i), slides::slidePage(common, {name, i, n, transition, seconds}));
        copyInto(source + name, folder + name);
        pagesBar.mark();
        if (!saving.step()) return aborted();
    }
    // The loop leaves i at n + 1; it is reset so that the final flush shows n/n.
    i = n;
    saving.flush();

    // 12: album pages of 50 thumbnails.
    Slider1->setMaximum(n);
    const int albumPages = slides::albumPageCount(n);
    QStringList thumbnails;
    int k = 0;
    SlideLoop album(*this, [] {});
    for (int j = 1; j <= n; ++j) {
        if (!album.step()) return aborted();
        thumbnails.append(slides::thumbnailLine(names.at(j - 1)));
        // A page is written when 50 thumbnails are collected or at the last name; e.g. with 120
        // names, pages are written at j = 50, 100 and 120, and k runs 1 to 3.
        if (thumbnails.size() == slides::ThumbnailsPerAlbumPage || j == n) {
            ++k;
            writePage(folder + slides::albumPageName(k),
                      slides::albumPage(common, thumbnails, names.at(j - 1), k, albumPages));
            thumbnails.clear();
        }
        if (!album.step()) return aborted();
    }

    // 13-14: the information file and the recent entry.
    writeTextFile(folder + slides::infoFileName(targetBase),
                  slides::infoFileLines(QLocale().toString(clockSource().now().date(), QLocale::ShortFormat),
                                        productWithCopyright(), source, exportFolder, n));
    // With no names, the start page stands as the last page.
    const QString lastPage = folder + (n > 0 ? slides::albumPageName(albumPages) : slides::StartPageName.toString());
    recentAppend(lastPage);

    // 15-18: report, show the album, open the folder.
    if (!QFileInfo(lastPage).isFile()) {
        panel1->setText(QStringLiteral("Fehler beim Speichern."));
        panel2->setText(QStringLiteral("?"));
    }
    // Switches the window to the export page, shows the last page in the browser, and opens the
    // export folder in the system's file manager.
    Fensterumstellung = mode::ExportSeite;
    Fensterinhalt();
    WebBrowser1->Navigate(lastPage);
    shell().openUrl(QUrl::fromLocalFile(exportFolder));
    setWindowTitle(QStringLiteral("Siehe ? - ") + exportFolder);
    Timer1->stop();
}

}  // namespace kelvano
