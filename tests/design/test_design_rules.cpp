// Which design a setting shows, and when the design mark counts as applied.
#include "design/DesignTable.h"

#include <gtest/gtest.h>

using namespace kelvano;

TEST(DesignRules, DesignSettingSelectsADesignByItsRoundedLeadingNumber) {
    struct Case {
        const char* setting;
        int design;
    };
    // "0" is what "Standard" stores; an absent key reads as "0".
    const Case cases[] = {{"0", 3},   {"", 3},    {"1", 1},    {"8", 8},   {"9", 3},
                          {"12", 3},  {"8.6", 3}, {"2.4", 2},  {"6.5", 6}, {"7.5", 8},
                          {"-1", -1}, {" 5x", 5}, {"Rosa", 3}, {"-0.4", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(designNumber(QString::fromLatin1(c.setting)), c.design) << c.setting;
    EXPECT_EQ(designRow(-1), nullptr);
    EXPECT_EQ(designRow(9), nullptr);
    EXPECT_EQ(designRow(6)->buttonSet, u"Blau");
}

TEST(DesignRules, TheMarkCountsAsAppliedOnlyWhenItReadsAsOne) {
    EXPECT_TRUE(designApplied(u"1"));
    EXPECT_TRUE(designApplied(u"1.0"));
    for (QStringView mark : {u"", u"0", u"2", u"0.9", u"Ja"})
        EXPECT_FALSE(designApplied(mark)) << mark.toString().toStdString();
}
