/*
 * Parses a page-exit transition and plays it as a widget laid over the view. hold() keeps a
 * picture of the old page, picks the effect, shuffles the cell order for a dissolve, shows itself
 * and arms a three-second deadline. play() starts the clock and a 16 ms frame timer, either when
 * called or when the deadline fires. Each step() turns elapsed time into progress and repaints,
 * and finish() drops the picture once progress reaches 1.
 */
#include "htmlview/TransitionOverlay.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kelvano {

// Returns an empty PageExit (effect 0) when there is no revealtrans(...) or no transition number
// inside it, and a missing duration means one second. Example:
// "RevealTrans(Duration=2.5,Transition=6)" gives effect 6 over 2.5 seconds.
PageExit parsePageExit(const QString& content) {
    static const QRegularExpression reveal(QStringLiteral("revealtrans\\s*\\(([^)]*)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression duration(QStringLiteral("duration\\s*=\\s*([0-9]*\\.?[0-9]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression transition(QStringLiteral("transition\\s*=\\s*([0-9]+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = reveal.match(content);
    if (!m.hasMatch()) return {};
    const QString args = m.captured(1);
    PageExit exit;
    const QRegularExpressionMatch t = transition.match(args);
    if (!t.hasMatch()) return {};
    exit.effect = t.captured(1).toInt();
    const QRegularExpressionMatch d = duration.match(args);
    exit.seconds = d.hasMatch() ? d.captured(1).toDouble() : 1.0;
    return exit;
}

TransitionOverlay::TransitionOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TransitionOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, [this] { step(); });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { play(); });
}

void TransitionOverlay::hold(const QImage& oldPage, int effectNumber, double seconds) {
    if (oldPage.isNull() || effectNumber <= 0) return;
    static constexpr int others[] = {effect::Dissolve, effect::WipeRight, effect::WipeDown};
    if (effectNumber == effect::RandomOther) effectNumber = others[QRandomGenerator::global()->bounded(3)];
    // Effects without a drawing of their own dissolve.
    if (effectNumber != effect::WipeDown && effectNumber != effect::WipeRight) effectNumber = effect::Dissolve;
    m_effect = effectNumber;
    setProperty("effect", m_effect);
    // Durations are kept between 0.2 and 10 seconds, so 0 becomes 0.2 and 30 becomes 10.
    m_seconds = std::clamp(seconds, 0.2, 10.0);
    m_old = oldPage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_progress = 0;
    // An invalid clock is what marks the overlay as holding and lets the next play() start it.
    m_clock.invalidate();
    m_frames.stop();
    m_cells.clear();
    m_revealed = 0;
    if (m_effect == effect::Dissolve) {
        // A cell is 8 logical pixels counted in device pixels, so at ratio 2 it is 16. Columns and
        // rows round up, so a 1000-pixel-wide picture gets 63 columns.
        m_cellSize = std::max(1, static_cast<int>(std::lround(8 * m_old.devicePixelRatio())));
        m_columns = (m_old.width() + m_cellSize - 1) / m_cellSize;
        const int rows = (m_old.height() + m_cellSize - 1) / m_cellSize;
        m_cells.resize(static_cast<size_t>(m_columns) * static_cast<size_t>(rows));
        for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i] = static_cast<int>(i);
        std::shuffle(m_cells.begin(), m_cells.end(), *QRandomGenerator::global());
    }
    setGeometry(parentWidget() ? parentWidget()->rect() : rect());
    raise();
    show();
    update();
    // If the new page never reports back, the deadline starts the transition after three seconds
    // anyway.
    m_deadline.start(3000);
}

void TransitionOverlay::play() {
    m_deadline.stop();
    // Does nothing with nothing held or once running, so a late deadline or a second load finish
    // cannot restart the clock.
    if (m_old.isNull() || m_clock.isValid()) return;
    m_clock.start();
    m_frames.start();
}

void TransitionOverlay::step() {
    // Progress is elapsed milliseconds over the duration, capped at 1. For example, 500 ms into a
    // 2-second transition gives 0.25.
    m_progress = std::min(1.0, static_cast<double>(m_clock.elapsed()) / (m_seconds * 1000.0));
    if (m_effect == effect::Dissolve) {
        // Clear the cells due by now; the old page shows only where cells remain.
        const auto due = static_cast<size_t>(m_progress * static_cast<double>(m_cells.size()));
        QPainter p(&m_old);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // m_revealed carries over between frames, so each cell is cleared once and a slow frame
        // catches up. At 0.25 of 400 cells, the first 100 of the shuffled order are clear.
        for (; m_revealed < due; ++m_revealed) {
            const int cell = m_cells[m_revealed];
            p.fillRect((cell % m_columns) * m_cellSize, (cell / m_columns) * m_cellSize, m_cellSize, m_cellSize,
                       Qt::transparent);
        }
    }
    update();
    if (m_progress >= 1.0) finish();
}

void TransitionOverlay::finish() {
    m_frames.stop();
    m_clock.invalidate();
    m_old = QImage();
    m_cells.clear();
    hide();
}

void TransitionOverlay::paintEvent(QPaintEvent*) {
    if (m_old.isNull()) return;
    QPainter p(this);
    const qreal dpr = m_old.devicePixelRatio();
    QRect target = rect();
    // A wipe draws only the part not yet passed. At 0.25 on an 800-pixel-wide overlay, the old
    // page is drawn from x = 200 rightward.
    if (m_effect == effect::WipeRight) target.setLeft(static_cast<int>(m_progress * width()));
    if (m_effect == effect::WipeDown) target.setTop(static_cast<int>(m_progress * height()));
    if (target.isEmpty()) return;
    // The same area in the picture's device pixels, so a high-DPI grab maps onto the widget
    // without shifting.
    const QRectF source(target.left() * dpr, target.top() * dpr, target.width() * dpr, target.height() * dpr);
    p.drawImage(QRectF(target), m_old, source);
}

}  // namespace kelvano
