/*
 * Qt widgets standing in for the window's controls. ImageControl stretches its picture and reports
 * clicks, right presses and mouse moves; PictureBox paints a colour and an unscaled picture;
 * StatusBar holds three StatusPanels. Twip positions become pixels through tw in placeTwips. A
 * right press on the bar and a double click on any panel both end in the one popupRequested
 * signal.
 */
#include "platform/ui/Controls.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace kelvano {

// Each value rounds to the nearest pixel, so 1440 twips become (1440 + 7) / 15 = 96 pixels.
void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void ImageControl::setClickable(bool clickable) {
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Focus is refused whether or not the image is clickable, so a click never takes focus from
    // another control.
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::setToolTipText(const QString& text) {
    setToolTip(text);
    setAccessibleName(text);
}

void ImageControl::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) m_pressed = true;
    if (e->button() == Qt::RightButton) emit rightPressed(e->globalPosition().toPoint());
    QLabel::mousePressEvent(e);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e) {
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A click needs a left press that began on this control and a release still inside it;
    // dragging off before letting go emits nothing.
    if (e->button() == Qt::LeftButton && wasPressed && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void ImageControl::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(e);
}

void ImageControl::paintEvent(QPaintEvent* e) {
    if (m_picture.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    // Scaled once per size, not at every paint. Bilinear drawing costs a fraction of Qt's
    // area-averaging scaler, and on the frames' soft textures the difference does not show.
    const QSize target = size() * devicePixelRatioF();
    if (m_scaled.size() != target || m_scaledFrom != m_picture.cacheKey()) {
        if (m_picture.size() == target || target.isEmpty()) {
            m_scaled = m_picture;
        } else {
            m_scaled = QPixmap(target);
            m_scaled.fill(Qt::transparent);
            QPainter scaler(&m_scaled);
            scaler.setRenderHint(QPainter::SmoothPixmapTransform);
            scaler.drawPixmap(QRect(QPoint(), target), m_picture);
        }
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
        m_scaledFrom = m_picture.cacheKey();
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_scaled);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PictureBox::setBackColor(const QColor& color) {
    m_back = color;
    m_hasBack = true;
    update();
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is filled only after setBackColor has been called; the picture is drawn at
    // its own size at the top left.
    if (m_hasBack) p.fillRect(rect(), m_back);
    if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QWidget::mouseMoveEvent(e);
}

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent), m_icon(new QLabel(this)), m_text(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    m_icon->hide();
    m_text->setTextFormat(Qt::PlainText);
    // A long text (a file name, a reading bar of thousands of marks) is cut at the panel's edge
    // instead of widening the status bar and with it the whole window.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setMinimumWidth(0);
}

void StatusPanel::setText(const QString& text) {
    m_text->setText(text);
    m_text->setAccessibleName(text);
}

void StatusPanel::setPicture(const QPixmap& picture) {
    m_picture = picture;
    // The icon is hidden for a null picture and otherwise shown at most 16 by 16 with its
    // proportions kept, while picture() still returns the original.
    m_icon->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_icon->setVisible(!picture.isNull());
}

void StatusPanel::setToolTipText(const QString& text) { setToolTip(text); }

void StatusPanel::mouseDoubleClickEvent(QMouseEvent* e) {
    emit doubleClicked(e->globalPosition().toPoint());
    QWidget::mouseDoubleClickEvent(e);
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // The first panel gets three times the spare width of each of the other two.
    const int stretch[3] = {3, 1, 1};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new StatusPanel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        addPermanentWidget(m_panels[i], stretch[i]);
        connect(m_panels[i], &StatusPanel::doubleClicked, this, &StatusBar::popupRequested);
    }
}

// Out-of-range indexes are clamped, so 0 gives panel 1 and 7 gives panel 3.
StatusPanel* StatusBar::Panels(int index) const { return m_panels[qBound(1, index, 3) - 1]; }

void StatusBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) emit popupRequested(e->globalPosition().toPoint());
    QStatusBar::mousePressEvent(e);
}

}  // namespace kelvano
