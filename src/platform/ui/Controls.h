#pragma once
// The window controls the program's logic asks for (images that stretch their picture and report
// clicks and mouse moves, picture boxes, the three-panel status bar), on top of Qt widgets.

#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QWidget>

namespace kelvano {

// Twips to device-independent pixels (15 twips per pixel at 96 dots per inch).
constexpr int tw(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }
constexpr int toTwips(int pixels) { return pixels * 15; }
void placeTwips(QWidget* w, int left, int top, int width, int height);

// An image control: shows its picture stretched to its size; clicks, right clicks and mouse moves.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }
    // A clickable image shows the hand pointer and is reached by accessibility tools by its tool tip.
    void setClickable(bool clickable);
    void setToolTipText(const QString& text);

signals:
    void clicked();
    void rightPressed(const QPoint& globalPos);
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;  // m_picture at the control's size
    qint64 m_scaledFrom = 0;
    bool m_pressed = false;
};

// A picture box: a plain container with a background colour and an optional picture in its corner.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setBackColor(const QColor& color);
    // The colour set above; invalid while none was set.
    QColor backColor() const { return m_hasBack ? m_back : QColor(); }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPixmap m_picture;
    QColor m_back;
    bool m_hasBack = false;
};

// One panel of the status bar: text, picture, tool tip and visibility.
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text->text(); }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }
    void setToolTipText(const QString& text);
    QString toolTipText() const { return toolTip(); }

signals:
    void doubleClicked(const QPoint& globalPos);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QLabel* m_icon;
    QLabel* m_text;
    QPixmap m_picture;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    // Panels are numbered from 1, as the program counts them.
    StatusPanel* Panels(int index) const;

signals:
    void popupRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    StatusPanel* m_panels[3];
};

}  // namespace kelvano
