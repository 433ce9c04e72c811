#pragma once
// Plays a page transition over the web view: the old page, held as a picture, gives way to the
// new one by a dissolve or a wipe. The web engine ignores the "Page-Exit" meta element, so the
// view does this itself.

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace kelvano {

// Effect numbers as the page transition filter counts them.
namespace effect {
constexpr int WipeDown = 5;      // top to bottom
constexpr int WipeRight = 6;     // left to right
constexpr int Dissolve = 12;     // random dissolve
constexpr int RandomOther = 23;  // one of the others at random
}  // namespace effect

// "RevealTrans(Duration=3,Transition=23)" -> 23 and 3 seconds; 0 when the text names none.
struct PageExit {
    int effect = 0;
    double seconds = 0;
};
PageExit parsePageExit(const QString& content);

class TransitionOverlay : public QWidget {
public:
    explicit TransitionOverlay(QWidget* parent);
    // Covers the view with the old page and waits for play(); effect 23 picks one of the others.
    void hold(const QImage& oldPage, int effectNumber, double seconds);
    // Lets the old page give way over the duration; nothing when no page is held.
    void play();
    bool holding() const { return !m_old.isNull() && !m_clock.isValid(); }
    int effectShown() const { return m_effect; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void step();
    void finish();

    QImage m_old;
    int m_effect = 0;
    double m_seconds = 0;
    double m_progress = 0;
    QElapsedTimer m_clock;
    QTimer m_frames;
    QTimer m_deadline;  // plays anyway when the new page never reports back
    std::vector<int> m_cells;  // dissolve order
    int m_cellSize = 8;        // in the picture's pixels
    int m_columns = 0;
    size_t m_revealed = 0;
};

}  // namespace kelvano
