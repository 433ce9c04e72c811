#pragma once
// The designer window opened from a real main window on fakes, and a few ways to touch it.

#include "design/ui/Info.h"
#include "design/ui/Pictures.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace kelvano::test {

inline std::function<void(SettingsStore&)> with(std::initializer_list<std::pair<SettingKey, const char*>> values) {
    std::vector<std::pair<SettingKey, QString>> copy;
    for (const auto& [k, v] : values) copy.emplace_back(k, QString::fromUtf8(v));
    return [copy](SettingsStore& s) {
        for (const auto& [k, v] : copy) s.write(k, v);
    };
}

inline bool shows(const QPixmap& picture, const char* bitmap) {
    return !picture.isNull() && picture.toImage() == designBitmap(QString::fromLatin1(bitmap)).toImage();
}

// The main window started and the designer opened from its "?" menu.
inline Info& openDesigner(Window& w) {
    w.start();
    w.form->mnu(QStringLiteral("mnuInfo"))->trigger();
    EXPECT_NE(w.form->info, nullptr);
    return *w.form->info;
}

inline void moveOver(QWidget* w, QPoint at = {2, 2}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }

// A key pressed and released where the user's key would arrive: the designer's focused control.
inline void key(Info& d, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && d.isAncestorOf(focus) ? focus : &d, k, m);
}

// A point of the strip that no button, check box or symbol covers.
inline QPoint bareStrip(const Info& d) {
    for (int x = d.Picture3->width() - 1; x >= 0; --x)
        for (int y = 0; y < d.Picture3->height(); ++y)
            if (!d.Picture3->childAt(x, y)) return {x, y};
    ADD_FAILURE() << "the strip has no bare place";
    return {};
}

inline QString setting(Window& w, const SettingRead& r) { return w.settings().text(r); }

}  // namespace kelvano::test
