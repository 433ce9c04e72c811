// The page presenter Tipp.
#include "engine/ui/frmTip.h"

#include "design/ui/Pictures.h"
#include "engine/ModeTable.h"
#include "engine/ProgramTexts.h"
#include "engine/SourceFiles.h"
#include "engine/StatusLine.h"
#include "platform/RtfDocument.h"
#include "slides/SlidePicture.h"

#include <QSignalBlocker>

namespace kelvano {

namespace {

// The slider shows the position in its list; the copy back into the position is not needed here.
void setSlider(frmTip& f, int count, int position) {
    // The blocker keeps valueChanged from firing while the maximum and the value are set, and it
    // lifts when the function returns.
    const QSignalBlocker quiet(f.Slider1);
    f.Slider1->setMaximum(count);
    f.Slider1->setValue(position);
}

QString plainPage(const QString& page, const QStringList& list) {
    // An empty list shows the program's empty-text message. An empty page, such as a blank line,
    // shows ">" so the box is never blank.
    if (list.isEmpty()) return texts::NurTextLeer.toString();
    return page.isEmpty() ? QStringLiteral(">") : page;
}

QString rtfPage(const QString& page, const QStringList& list, int k) {
    if (list.isEmpty()) return QString::fromLatin1(texts::RtfLeer);
    // A step of 0 skips shiftFontSizes.
    const QString shifted = k != 0 ? shiftFontSizes(page, k) : page;
    return shifted.isEmpty() ? QStringLiteral(">") : shifted;
}

// A page far beyond any saying (a binary file, a source without line ends) is shown in part, so
// that laying it out cannot hold the window up.
QString shown(const QString& page) {
    if (page.size() <= texts::LongestShownPage) return page;
    return page.left(texts::LongestShownPage) + QStringLiteral(" ...");
}

QString withoutTabs(QString text) { return text.replace(u'\t', QStringLiteral("  ")); }

// In the slide windows a ticked box means the show is stopped: showing a page does not restart it.
bool slideShowStopped(const frmTip& f) {
    // Both tests are needed: the box carries the stop caption only after Fensterinhalt has
    // switched it for the slide windows. A ticked box that still bears another caption does not
    // count as stopped.
    return (f.Fensterumstellung == mode::Dia || f.Fensterumstellung == mode::DiaMitText) &&
           f.chkLoadTipsAtStartup->isChecked() && f.chkLoadTipsAtStartup->text() == stopBoxCaption();
}

}  // namespace

void frmTip::Tipp() {
    // Each text mode replaces this default zoom; Dia keeps it.
    double zoom = roundHalfEven(Text1->plainFontSize());
    StatusBar1->Panels(3)->setPicture(QPixmap());
    StatusBar1->Panels(3)->setVisible(false);
    const double sekunden = settings().number(reads::Sekunden);
    if (sekunden > 0 && !slideShowStopped(*this)) {
        // QTimer::start restarts a running timer, so checking isActive first keeps the current
        // countdown.
        if (!Timer1->isActive()) Timer1->start();
    } else {
        Timer1->stop();
    }

    const int k = roundHalfEven(settings().number(reads::RtfSchriftgroessePlus));
    const double nurTextSize = settings().number(reads::NurTextSchriftgroesse);
    const bool plainSource = sourceKind(Buch) == SourceKind::PlainText;
    QString kind = kindLabel(Fensterumstellung);
    QString mark;
    int count = 0;
    switch (Fensterumstellung) {
        case mode::NurText: {
            const QStringList& list = pages.TippsNurText;
            TippIndex = wrapPosition(TippIndex, list.size());
            count = list.size();
            setSlider(*this, count, TippIndex);
            Text1->setText(shown(plainPage(item(list, TippIndex), list)));
            zoom = nurTextSize;
            break;
        }
        case mode::Rtf: {
            const QStringList& list = pages.TippsRTF;
            TippIndex = wrapPosition(TippIndex, list.size());
            count = list.size();
            setSlider(*this, count, TippIndex);
            Text1->setTextRTF(QString());
            Text1->setTextRTF(rtfPage(item(list, TippIndex), list, k));
            zoom = k;
            break;
        }
        case mode::Html: {
            TippIndex = wrapPosition(TippIndex, pages.TippsHTML.size());
            BriefpapierIndex = wrapPosition(BriefpapierIndex, Briefpapiere.size());
            count = pages.TippsHTML.size();
            setSlider(*this, count, TippIndex);
            // htmlStatus is preset with the current kind and zoom and an empty mark. TippHTML
            // overwrites these fields, and they are read back at once.
            htmlStatus = {kind, static_cast<int>(zoom), QString()};
            TippHTML();
            kind = htmlStatus.kindLabel;
            zoom = htmlStatus.zoom;
            mark = htmlStatus.stationeryMark;
            break;
        }
        // TippDia handles its own slider, so the status gets a count of 0 here.
        case mode::Dia:
            TippDia();
            break;
        case mode::DiaMitText: {
            // The slider counts pictures and stands at DiaIndex, which matches Slider1_Change
            // writing DiaIndex in this mode.
            const QStringList& list = plainSource ? pages.TippsNurText : pages.TippsRTF;
            TippIndex = wrapPosition(TippIndex, list.size());
            DiaIndex = wrapPosition(DiaIndex, DiaBilder.size());
            count = DiaBilder.size();
            setSlider(*this, count, DiaIndex);
            QString text;
            if (plainSource) {
                text = withoutTabs(shown(plainPage(item(list, TippIndex), list)));
                Text1->setText(text);
                zoom = nurTextSize;
            } else {
                Text1->setTextRTF(QString());
                Text1->setTextRTF(list.isEmpty() ? QString::fromLatin1(texts::RtfLeer)
                                                 : (k != 0 ? shiftFontSizes(item(list, TippIndex), k)
                                                           : item(list, TippIndex)));
                // For RTF the labels get the plain text of the page just loaded into Text1.
                text = withoutTabs(shown(Text1->Text()));
                zoom = k;
            }
            mark = lineMark(TippIndex, list.size());
            for (QLabel* label : {Labeltext, Labeltextb}) {
                // PlainText keeps the labels from reading page text as markup.
                label->setTextFormat(Qt::PlainText);
                label->setText(text);
            }
            const slides::LoadedPicture picture = slides::loadPicture(item(DiaBilder, DiaIndex), Image2->size());
            // If the picture fails to load, Image2 keeps its previous picture.
            if (picture.ok()) Image2->setPicture(QPixmap::fromImage(picture.image));
            break;
        }
        default: break;
    }

    // Fensterinhalt may turn ExportSeite into Html, and the status below reads the mode after that
    // change.
    Fensterinhalt();

    StatusInput in;
    in.buch = Buch;
    in.buchExists = isSourceFile(Buch);
    in.mode = Fensterumstellung;
    in.kindLabel = kind;
    in.zoom = zoom;
    in.sekunden = sekunden;
    in.startdatei = settings().number(reads::StartdateiEinAus);
    in.direction = settings().number(reads::NaechsteSeite);
    in.mark = mark;
    in.tippIndex = TippIndex;
    in.diaIndex = DiaIndex;
    in.count = count;
    in.quick = !StartTipp;
    const StatusTexts status = statusTexts(in);
    StatusPanel* panel1 = StatusBar1->Panels(1);
    panel1->setText(status.panel1);
    panel1->setPicture(status.notFound ? designBitmap(QStringLiteral("Frage")) : QPixmap());
    panel1->setToolTipText(status.toolTip);
    StatusBar1->Panels(2)->setText(status.panel2);
}

}  // namespace kelvano
