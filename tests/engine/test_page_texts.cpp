// The status line texts, the date caption, the slider's scale for large files, the key tables.
#include "engine/KeyTables.h"
#include "engine/StatusLine.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kelvano;

namespace {

// Baseline input for the rows below: mode 1 with its own kind label, size step 10, page 3 of 10,
// and an existing source. Seconds, direction and start-file marks are all left unset. Each row
// copies this and changes only a field or two.
StatusInput plain() {
    StatusInput in;
    in.buch = QStringLiteral("/home/anna/Verse/Tipp des Tages.txt");
    in.buchExists = true;
    in.mode = 1;
    in.kindLabel = kindLabel(1);
    in.zoom = 10;
    in.tippIndex = 3;
    in.count = 10;
    return in;
}

// Panel one is the file name without its folder, five spaces, the kind label, two spaces, then
// "Zoom:" and the step. Any marks follow, joined by ", ".
TEST(StatusTexts, PanelOne) {
    struct Row {
        const char* name;
        StatusInput in;
        const char* panel1;
    };
    // Copies the baseline and applies the given lambda to it, so each row states only how it
    // differs. The generic parameter accepts any callable.
    auto with = [](auto change) {
        StatusInput in = plain();
        change(in);
        return in;
    };
    const Row rows[] = {
        {"no marks", plain(), "Tipp des Tages.txt     Nur-Text  Zoom:10"},
        {"seconds and direction >", with([](StatusInput& in) {
             in.sekunden = 10;
             in.direction = 2;
         }),
         "Tipp des Tages.txt     Nur-Text  Zoom:10, Sek:10, >"},
        {"start file, direction <", with([](StatusInput& in) {
             in.startdatei = 1;
             in.direction = 1;
         }),
         "Tipp des Tages.txt     Nur-Text  Zoom:10, SD, <"},
        {"random direction, seconds 2.5", with([](StatusInput& in) {
             // A fractional number of seconds keeps its fraction in the text: 2.5 prints as "2.5".
             in.sekunden = 2.5;
             in.direction = 3;
         }),
         "Tipp des Tages.txt     Nur-Text  Zoom:10, Sek:2.5, <N\u00E4>"},
        {"unknown direction is the number itself", with([](StatusInput& in) { in.direction = 7; }),
         "Tipp des Tages.txt     Nur-Text  Zoom:107"},
        {"RTF with a negative size step", with([](StatusInput& in) {
             in.mode = 2;
             in.kindLabel = kindLabel(2);
             in.zoom = -2;
         }),
         "Tipp des Tages.txt     RTF-Text  Zoom:-2"},
        {"slides with text carry the line mark", with([](StatusInput& in) {
             in.mode = 5;
             in.kindLabel = kindLabel(5);
             // The line mark of page 3 of 10 appears after the step as ",  Zeile:3/10", with two
             // spaces after the comma.
             in.mark = lineMark(3, 10);
         }),
         "Tipp des Tages.txt     Dia -Text  Zoom:10,  Zeile:3/10"},
        {"a source gone", with([](StatusInput& in) { in.buchExists = false; }),
         "Tipp des Tages.txt     Nur-Text Nicht gefunden!  Zoom:10"},
    };
    // The two checks after this loop pick rows by position: index 7 is the missing-source row and
    // index 0 is the baseline. Reordering the table would break them.
    for (const Row& r : rows) EXPECT_EQ(statusTexts(r.in).panel1, QString::fromUtf8(r.panel1)) << r.name;
    EXPECT_TRUE(statusTexts(rows[7].in).notFound);
    EXPECT_FALSE(statusTexts(rows[0].in).notFound);
}

// Panel two is "Zeile index/count". The tool tip is the path's first 45 characters plus "...", so
// a path of 60 characters becomes 45 of them followed by the three dots.
TEST(StatusTexts, PanelTwoAndToolTip) {
    StatusInput in = plain();
    const StatusTexts full = statusTexts(in);
    EXPECT_EQ(full.panel2, QStringLiteral("Zeile 3/10"));
    EXPECT_EQ(full.toolTip, QStringLiteral("/home/anna/Verse/Tipp des Tages.txt..."));
    in.buch = QString(60, u'x');
    EXPECT_EQ(statusTexts(in).toolTip, QString(45, u'x') + QStringLiteral("..."));

    in.mode = 5;
    in.diaIndex = 4;
    in.count = 120;
    EXPECT_EQ(statusTexts(in).panel2, QStringLiteral("Diashow 4/120"));
    // In quick mode, panel two shows a fixed word in place of the slide counter.
    in.quick = true;
    EXPECT_EQ(statusTexts(in).panel2, QStringLiteral("Zephrin"));

    // Counts and positions beyond 16 bits are shown as they are.
    in = plain();
    // Both values exceed the 16-bit ranges: 40000 is above 32767 and 70000 is above 65535. The
    // expected text proves neither is truncated.
    in.tippIndex = 40000;
    in.count = 70000;
    EXPECT_EQ(statusTexts(in).panel2, QStringLiteral("Zeile 40000/70000"));
}

// Every non-empty label starts with a space, mode 3's also ends with one, and mode 4 has none at
// all. Panel one's spacing follows from these.
TEST(StatusTexts, KindLabels) {
    EXPECT_EQ(kindLabel(1), QStringLiteral(" Nur-Text"));
    EXPECT_EQ(kindLabel(2), QStringLiteral(" RTF-Text"));
    EXPECT_EQ(kindLabel(3), QStringLiteral(" HTML-Text "));
    EXPECT_EQ(kindLabel(4), QString());
    EXPECT_EQ(kindLabel(5), QStringLiteral(" Dia -Text"));
}

// The ASSERT confirms the premise about the weekday first. The caption is then the name, five
// spaces, the locale's short weekday, the date as dd.MM.yyyy and a fixed suffix.
TEST(DateCaption, WeekdayOfTheLocale) {
    const QDate thursday(2026, 12, 10);
    ASSERT_EQ(thursday.dayOfWeek(), 4);
    EXPECT_EQ(dateCaption(QStringLiteral("Morandel"), thursday, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("Morandel     Do 10.12.2026 n.Chr."));
    EXPECT_EQ(dateCaption(QStringLiteral("Kelvano"), QDate(2027, 1, 3), QLocale(QLocale::English)),
              QStringLiteral("Kelvano     Sun 03.01.2027 n.Chr."));
}

// Maps byte offsets onto the slider's int range. Small totals map one to one. Larger totals are
// scaled so the maximum fits in an int but stays above a quarter of INT_MAX, with 0 mapping to 0,
// the end to the maximum, and the middle to half within 1e-6.
TEST(Progress, ScalesByteCountsBeyondTheSlider) {
    const ProgressScale small(5000);
    EXPECT_EQ(small.maximum(), 5000);
    EXPECT_EQ(small.value(1234), 1234);
    // 5 << 30 is 5368709120, more than twice INT_MAX (2147483647), so these offsets cannot be
    // slider values unscaled.
    const std::int64_t huge = std::int64_t(5) << 30;  // 5 GB
    const ProgressScale big(huge);
    EXPECT_LE(big.maximum(), std::numeric_limits<int>::max());
    EXPECT_GT(big.maximum(), std::numeric_limits<int>::max() / 4);
    EXPECT_EQ(big.value(huge), big.maximum());
    EXPECT_EQ(big.value(0), 0);
    EXPECT_NEAR(double(big.value(huge / 2)) / big.maximum(), 0.5, 1e-6);
}

// Modifiers must match exactly. Plain 4 gives None while keypad 4 gives Previous, and Alt+N gives
// Random while Alt+Shift+N gives None.
TEST(KeyTables, Window) {
    const auto none = Qt::NoModifier;
    const auto pad = Qt::KeypadModifier;
    struct Row {
        int key;
        Qt::KeyboardModifiers mods;
        KeyCommand command;
    };
    const Row rows[] = {
        {Qt::Key_Escape, none, KeyCommand::Stop},     {Qt::Key_Left, none, KeyCommand::Previous},
        {Qt::Key_Down, pad, KeyCommand::Previous},    {Qt::Key_Right, none, KeyCommand::Next},
        {Qt::Key_Up, none, KeyCommand::Next},         {Qt::Key_N, Qt::AltModifier, KeyCommand::Random},
        {Qt::Key_N, none, KeyCommand::None},          {Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, KeyCommand::None},
        {Qt::Key_4, pad, KeyCommand::Previous},       {Qt::Key_8, pad, KeyCommand::Previous},
        {Qt::Key_6, pad, KeyCommand::Next},           {Qt::Key_2, pad, KeyCommand::Next},
        {Qt::Key_4, none, KeyCommand::None},          {Qt::Key_Minus, pad, KeyCommand::Smaller},
        {Qt::Key_Plus, pad, KeyCommand::Larger},      {Qt::Key_Minus, none, KeyCommand::Smaller},
        {Qt::Key_Space, none, KeyCommand::NextIdle},  {Qt::Key_Pause, none, KeyCommand::NextIdle},
        {Qt::Key_Return, none, KeyCommand::NextIdle}, {Qt::Key_Enter, pad, KeyCommand::NextIdle},
        {Qt::Key_A, Qt::ControlModifier, KeyCommand::None},
    };
    // On failure, std::hex prints the key code in hex, as the Qt::Key values are declared.
    for (const Row& r : rows) EXPECT_EQ(windowKeyCommand(r.key, r.mods), r.command) << std::hex << r.key;
}

// The Text1 table differs from the window's: Down, Space and Return also step, while Escape and
// Alt+N do nothing here.
TEST(KeyTables, Text1) {
    EXPECT_EQ(textKeyCommand(Qt::Key_Left, {}), KeyCommand::Previous);
    EXPECT_EQ(textKeyCommand(Qt::Key_Down, {}), KeyCommand::Previous);
    EXPECT_EQ(textKeyCommand(Qt::Key_Right, {}), KeyCommand::Next);
    EXPECT_EQ(textKeyCommand(Qt::Key_Space, {}), KeyCommand::Next);
    EXPECT_EQ(textKeyCommand(Qt::Key_Return, {}), KeyCommand::Next);
    EXPECT_EQ(textKeyCommand(Qt::Key_Escape, {}), KeyCommand::None);
    EXPECT_EQ(textKeyCommand(Qt::Key_N, Qt::AltModifier), KeyCommand::None);
}

}  // namespace
