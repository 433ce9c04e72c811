// The slide list, the slide presenter and the slide commands.
#include "design/ui/Pictures.h"
#include "engine/ProgramTexts.h"
#include "platform/ProgramFolder.h"
#include "slides/SlideList.h"
#include "slides/SlidePicture.h"
#include "slides/SlideStatus.h"
#include "slides/ui/SlideGlue.h"

#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>

namespace kelvano {

// ---- the picture in Image2 -------------------------------------------------------------------

SlidePictureView::SlidePictureView(ImageControl* image) : QObject(image), m_image(image) {
    // The filter lets fit crop again on each resize of the control. Being parented to the control,
    // the view is deleted together with it.
    image->installEventFilter(this);
}

void SlidePictureView::show(const QImage& picture) {
    // The full decoded picture is kept, so every resize crops from the original rather than from
    // an earlier crop.
    m_picture = picture;
    fit();
}

bool SlidePictureView::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the watched control, and only once a picture has been shown, cause a refit.
    // The base call returns false, so the control still handles its own resize.
    if (watched == m_image && event->type() == QEvent::Resize && !m_picture.isNull()) fit();
    return QObject::eventFilter(watched, event);
}

void SlidePictureView::fit() {
    // Only the part with the view's proportions is handed over; the control scales it when it is
    // painted, so a picture replaced before it is ever painted (the placeholder of a read) costs no
    // scaling.
    m_image->setPicture(QPixmap::fromImage(m_picture.copy(slides::coverCrop(m_picture.size(), m_image->size()))));
}

namespace {

// Pictures are decoded at no more than it takes to cover the screen, so a maximised window still
// gets a sharp picture while a camera's 24 megapixels are not decoded in full.
QSize decodeSize(const QWidget* view) {
    // With no screen the area is an empty size, and only the view's own pixel size counts.
    const QScreen* screen = view->screen();
    const QSize area = screen ? screen->size() * screen->devicePixelRatio() : QSize();
    // expandedTo takes the larger width and the larger height separately. For example, a 1920x1080
    // screen at ratio 1 with a 2400x800 view gives 2400x1080.
    return area.expandedTo(view->size() * view->devicePixelRatioF());
}

// Right button on the picture or the overlay text opens the slide pop-up.
class RightButtonPopup : public QObject {
public:
    // The filter is parented to the watched widget, so it goes away with it. The form pointer is
    // only used, not owned.
    RightButtonPopup(QWidget* watched, frmTip* form) : QObject(watched), m_form(form) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                m_form->slidePopup(mouse->globalPosition().toPoint());
                // Returning true consumes the right press, so the widget itself never sees it.
                // Every other event and button passes on unchanged.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmTip* m_form;
};

}  // namespace

bool frmTip::showSlidePicture(const QString& path, QString* failure) {
    // The picture is decoded no larger than decodeSize allows for Image2.
    slides::LoadedPicture loaded = slides::loadPicture(path, decodeSize(Image2));
    // On failure the reason goes to `failure` when one is given, and the picture on display stays
    // as it was.
    if (!loaded.ok()) {
        if (failure) *failure = loaded.failure;
        return false;
    }
    // The view is made once, on the first picture, and reused after that.
    if (!m_slideView) m_slideView = new SlidePictureView(Image2);
    m_slideView->show(loaded.image);
    return true;
}

void frmTip::slidePopup(const QPoint& globalPos) {
    // A missing menu of that name opens nothing.
    if (QMenu* popup = menu(QStringLiteral("mnuMaus"))) popup->popup(globalPos);
}

// ---- reading the slide folder ----------------------------------------------------------------

void frmTip::Diashoweinlesen() {
    // A call that comes while a read is running returns at once, so the list is not rebuilt over
    // itself.
    if (m_readingSlides) return;
    const LoopGuard guard(m_readingSlides);
    const WaitCursor hourglass;
    Labeltext->hide();
    Labeltextb->hide();
    if (!m_slideView) m_slideView = new SlidePictureView(Image2);
    // Until the first slide is shown, the placeholder picture and the lamp in panel 1 mark the
    // read as running.
    m_slideView->show(designBitmap(QStringLiteral("DIASHOW")).toImage());
    StatusBar1->Panels(1)->setPicture(designBitmap(QStringLiteral("LED")));
    StatusBar1->Panels(1)->setText(QString());
    StatusBar1->Panels(3)->setVisible(false);
    // The timer is stopped so no slide change fires while the list is rebuilt.
    Timer1->stop();
    Slider1->setMaximum(100);
    // The list is emptied first, so the names read below are appended to an empty list.
    DiawechselLöschen();

    const QString folder = slides::slideFolder(settings().text(reads::DiashowOrdner), ProgramFolder::dir());
    const QStringList names = slides::folderFiles(folder);
    // The folder's file count is an upper bound, because only picture names are added.
    DiaBilder.reserve(names.size());
    slides::MarkBar bar;
    int seen = 0;
    // The maximum is kept locally and written to the slider only in flush, rather than once per
    // file.
    int sliderMaximum = Slider1->maximum();
    // flush puts the running count in panel 2 and the mark bar in panel 1, then moves the slider.
    auto flush = [&] {
        const int found = int(DiaBilder.size());
        StatusBar1->Panels(2)->setText(QString::number(found));
        StatusBar1->Panels(1)->setText(barText(StatusBar1->Panels(1), bar));
        if (Slider1->maximum() != sliderMaximum) Slider1->setMaximum(sliderMaximum);
        // The slider refuses a value above its maximum.
        if (found <= Slider1->maximum()) Slider1->setValue(found);
    };
    SlideLoop reading(*this, flush);
    for (const QString& name : names) {
        if (slides::isSlidePicture(name)) {
            DiaBilder.append(folder + name);
            bar.mark();
        }
        // Every file counts toward `seen`, picture or not, so the maximum follows progress through
        // the whole folder.
        sliderMaximum = slides::readingSliderMaximum(++seen, sliderMaximum);
        // After a stop, the names found so far stay in the list, the timer stays stopped and no
        // slide is shown.
        if (!reading.step()) {
            reading.flush();
            StatusBar1->Panels(1)->setText(texts::Abgebrochen.toString());
            return;
        }
    }
    reading.flush();

    // Once the read is complete, the slider spans exactly the list, one step per picture.
    Slider1->setMaximum(int(DiaBilder.size()));
    StatusBar1->Panels(1)->setText(slides::secondsHint(settings().text(reads::Sekunden)));
    // An empty list replaces the seconds hint with the no-picture text.
    if (DiaBilder.isEmpty()) StatusBar1->Panels(1)->setText(slides::KeinBild.toString());
    clock.Sekunden = 0;
    // The show starts at the first slide, counting from 1, with the clock reset.
    DiaIndex = 1;
    TippDia();
    // A seconds setting of 0 or less leaves the timer off, so slides change only on command.
    if (settings().number(reads::Sekunden) > 0) Timer1->start();
}

void frmTip::DiawechselLöschen() { DiaBilder.clear(); }

// ---- showing the current picture -------------------------------------------------------------

void frmTip::TippDia() {
    const int count = int(DiaBilder.size());
    // The position is brought into the list's range before it is used for the slider or the list.
    DiaIndex = wrapPosition(DiaIndex, count);
    const int index = DiaIndex;
    // With an empty list the maximum is 0.
    Slider1->setMaximum(count);
    Slider1->setValue(index);
    // The slider's change handler copies a value it had to clamp; the position stays the one shown.
    DiaIndex = index;
    if (!Picture1->isHidden()) Fensterinhalt();

    const QString path = item(DiaBilder, DiaIndex);
    const QFileInfo file(path);
    // An empty path, a folder or a file that has gone since the read all count as missing.
    const bool present = !path.isEmpty() && file.isFile();
    // Only a present file writes a new status. Otherwise panel 1 keeps its earlier text, and the
    // failure is appended to it below.
    if (present) {
        StatusBar1->Panels(1)->setText(slides::pictureStatus(file.fileName(), file.size(),
                                                             settings().number(reads::Sekunden),
                                                             settings().number(reads::NaechsteSeiteDia), QLocale()));
    }
    StatusBar1->Panels(1)->setToolTipText(slides::pathToolTip(path));
    StatusBar1->Panels(2)->setText(slides::slidePosition(DiaIndex, count));

    QString failure;
    // The checks run in order: empty list, then missing file, then decode. showSlidePicture fills
    // `failure` only when the decode fails.
    if (count == 0) {
        failure = slides::ListeLeerText.toString();
    } else if (!present) {
        failure = slides::FehltText.toString();
    } else {
        showSlidePicture(path, &failure);
    }
    // The failure is appended to panel 1's current text, so the status written above stays in
    // front of it.
    if (!failure.isEmpty())
        StatusBar1->Panels(1)->setText(StatusBar1->Panels(1)->text() + slides::FehlerNichtGefunden.toString() + failure);
}

// ---- commands --------------------------------------------------------------------------------

namespace {

// While a slide show runs its stop box is unticked: ticked means stopped. Set without running the
// box's handler, which would take the change for the user's.
void markShowRunning(frmTip& w) {
    // The blocker restores the box's signals when it goes out of scope at the function's end.
    const QSignalBlocker quiet(w.chkLoadTipsAtStartup);
    w.chkLoadTipsAtStartup->setChecked(false);
}

}  // namespace

void frmTip::mnuDiashow_Click() {
    // The mode is set before the read, so Fensterinhalt arranges the window for the slide show
    // before the list is read.
    StartTipp = true;
    Fensterumstellung = mode::Dia;
    Fensterinhalt();
    markShowRunning(*this);
    Diashoweinlesen();
    // The lamp of the read goes out once the show runs; a stop during the read keeps it lit.
    if (!chkLoadTipsAtStartup->isChecked() && Fensterumstellung == mode::Dia)
        StatusBar1->Panels(1)->setPicture(QPixmap());
    Menüchecken();
}

void frmTip::mnuDiashowOrdner_Click() {
    OpenFileRequest request;
    request.title = slides::FolderDialogTitle.toString();
    const QString stored = settings().text(reads::DiashowOrdner);
    // The setting holds a file inside the slide folder. Its folder is offered when that file still
    // exists, otherwise the program folder.
    request.initialDir = QFileInfo(stored).isFile() ? slides::folderOf(stored) : ProgramFolder::dir();
    request.fileName = slides::FolderDialogFileName.toString();
    request.filter = slides::folderDialogFilter();
    request.filterIndex = 1;
    const std::optional<QString> chosen = dialogs().openFile(request);
    // Cancelling, or choosing an empty name, leaves the setting and the list untouched.
    if (!chosen || chosen->isEmpty()) return;

    // A new read happens only in the two slide modes. In any other mode nothing is read.
    auto readAgain = [this] {
        if (Fensterumstellung == mode::Dia) mnuDiashow_Click();
        else if (Fensterumstellung == mode::DiaMitText) Diashoweinlesen();
    };
    const QString name = slides::fileName(*chosen);
    // A picture name is stored as the new folder's file and read at once.
    if (slides::looksLikePicture(name)) {
        settings().write(keys::DiashowOrdner, *chosen);
        readAgain();
        return;
    }
    MessageRequest question;
    question.title = texts::ProductName.toString();
    question.text = slides::formatQuestion(name);
    question.buttons = MsgButtons::OkCancel;
    question.icon = MsgIcon::Information;
    // For any other file, Ok stores it anyway and opens the picture program. Cancel stores nothing
    // and reads the old folder again.
    if (dialogs().message(question) == MsgAnswer::Ok) {
        settings().write(keys::DiashowOrdner, *chosen);
        Bildprogramm();
        return;
    }
    readAgain();
}

void frmTip::mnuFensterumschaltenDia_Click() {
    // With no list, the full start runs, read included. Otherwise the current slide is shown again
    // without a new read.
    if (DiaBilder.isEmpty()) {
        mnuDiashow_Click();
        return;
    }
    Fensterumstellung = mode::Dia;
    Fensterinhalt();
    markShowRunning(*this);
    TippDia();
}

namespace {

// The list is read only when it is empty. The text file named by `source` then becomes Buch, and
// Tipp shows it over the slide.
void showWithText(frmTip& w, const SettingRead& source) {
    if (w.DiaBilder.isEmpty()) w.Diashoweinlesen();
    w.Buch = w.settings().text(source);
    w.Fensterumstellung = mode::DiaMitText;
    markShowRunning(w);
    w.Tipp();
}

}  // namespace

void frmTip::mnuFensterumschaltenDiaNurText_Click() { showWithText(*this, reads::Datei1); }

void frmTip::mnuFensterumschaltenDiaRTFText_Click() { showWithText(*this, reads::Datei2); }

void frmTip::mnuDiashowschliessen_Click() {
    // Stopping the timer first keeps a pending slide change from firing after the switch back to
    // the HTML view.
    Timer1->stop();
    Fensterumstellung = mode::Html;
    einlesen();
}

// Several commands are reached from two menu entries each.
void frmTip::connectSlideCommands() {
    connect(mnu(QStringLiteral("mnuDiashow")), &QAction::triggered, this, [this] { mnuDiashow_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowOrdner")), &QAction::triggered, this, [this] { mnuDiashowOrdner_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowOrdner2")), &QAction::triggered, this, [this] { mnuDiashowOrdner_Click(); });
    connect(mnu(QStringLiteral("mnuFensterumschaltenDia")), &QAction::triggered, this, [this] { mnuFensterumschaltenDia_Click(); });
    connect(mnu(QStringLiteral("mnuFensterumschaltenDiaNurText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaNurText_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowNurText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaNurText_Click(); });
    connect(mnu(QStringLiteral("mnuFensterumschaltenDiaRTFText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowRTFText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowschliessen")), &QAction::triggered, this, [this] { mnuDiashowschliessen_Click(); });
    connect(mnu(QStringLiteral("mnuExport")), &QAction::triggered, this, [this] { mnuExport_Click(); });
    // Image2 reports right presses through its own signal, while Labeltext gets the event filter
    // instead. That filter is owned by Labeltext.
    connect(Image2, &ImageControl::rightPressed, this, [this](const QPoint& p) { slidePopup(p); });
    new RightButtonPopup(Labeltext, this);
}

}  // namespace kelvano
