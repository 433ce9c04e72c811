/*
 * Checks the settings store from outside: sections and keys that match without regard to case,
 * listing order, per-read fallbacks, deletion, the leading-number and flag rules, rounding,
 * sharing between connections, survival of a killed process, recovery from a damaged file and
 * quiet behaviour when no database can be opened. Each fixture test gets a fresh temporary folder,
 * and the store path lies two not-yet-existing folders below it, so opening a store there also
 * exercises folder creation.
 */
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kelvano;

namespace {

// Each test builds its own QTemporaryDir, so no store sees data left by another test, and the
// folder is removed with the fixture.
struct StoreTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/cfg/Kelvano/Kelvano.sqlite"); }
};

// A write under a differently cased section or key replaces the existing entry instead of adding
// one, so after three spellings of the same pair list still returns a single pair holding the last
// value.
TEST_F(StoreTest, KeysAndSectionsCompareWithoutCaseAndListOnce) {
    SettingsStore s(path());
    s.write(u"Optionen", u"SchalterFront", QStringLiteral("1"));
    EXPECT_EQ(s.read(u"optionen", u"Schalterfront", u"0"), QStringLiteral("1"));
    s.write(u"OPTIONEN", u"Schalterfront", QStringLiteral("0"));
    const auto pairs = s.list(u"Optionen");
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].second, QStringLiteral("0"));
}

// list returns pairs in the order the keys were first written. Rewriting Sekunden from 5 to 7
// updates it in place, so it stays ahead of Design. Keys of another section are never mixed in,
// and an unknown section gives an empty list.
TEST_F(StoreTest, ListKeepsOrderOfFirstCreationAndSectionsApart) {
    SettingsStore s(path());
    s.write(keys::Sekunden, QStringLiteral("5"));
    s.write(keys::Design, QStringLiteral("3"));
    s.write(u"Merk_Liste", u"Recent1", QStringLiteral("/a.txt"));
    s.write(keys::Sekunden, QStringLiteral("7"));  // a rewrite keeps its place
    const auto pairs = s.list(u"Optionen");
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0], qMakePair(QStringLiteral("Sekunden"), QStringLiteral("7")));
    EXPECT_EQ(pairs[1], qMakePair(QStringLiteral("Design"), QStringLiteral("3")));
    EXPECT_TRUE(s.list(u"Nirgends").isEmpty());
}

// With nothing stored, text returns a fallback chosen per read: 7000 for FensterPosWeite, a phrase
// for SekundenExport, and 0 for Sekunden and Design. Removing an absent key does nothing, and
// deleteSection clears only the named section.
TEST_F(StoreTest, FallbacksDeleteKeyAndDeleteSection) {
    SettingsStore s(path());
    EXPECT_EQ(s.text(reads::FensterPosWeite), QStringLiteral("7000"));
    EXPECT_EQ(s.text(reads::SekundenExport), QStringLiteral("Ohne Einstellung"));
    s.write(keys::Sekunden, QStringLiteral("10"));
    s.remove(keys::Sekunden);
    EXPECT_EQ(s.text(reads::Sekunden), QStringLiteral("0"));
    s.remove(keys::Sekunden);  // deleting what is gone is no failure
    s.write(keys::Design, QStringLiteral("2"));
    s.write(u"Merk_Liste", u"Recent1", QStringLiteral("x"));
    // The lower-case name still clears Optionen, so deleteSection also matches without regard to
    // case.
    s.deleteSection(u"optionen");
    EXPECT_TRUE(s.list(u"Optionen").isEmpty());
    EXPECT_EQ(s.list(u"Merk_Liste").size(), 1);
    EXPECT_EQ(s.text(reads::Design), QStringLiteral("0"));
}

// These fallbacks are built from a folder that is not fixed, so only their ending is checked. The
// information fallback is an empty string.
TEST_F(StoreTest, ProgramFolderFallbacksNameTheDefaultSources) {
    SettingsStore s(path());
    EXPECT_TRUE(s.text(reads::Datei1).endsWith(QStringLiteral("/TIPP_DES_TAGES.TXT")));
    EXPECT_EQ(s.text(reads::Datei1Info), QString());
}

// leadingNumber skips leading blanks and tabs, reads the longest number at the start and gives 0
// when there is none. '8.6.1' stops at the second dot and gives 8.6, '1e5' stops before the
// exponent and gives 1, '.5' needs no integer part, and '-' alone gives 0.
TEST(NumberRule, ReadsTheNumberAtTheStartOfTheText) {
    const struct {
        const char16_t* text;
        double number;
    } cases[] = {
        {u"10", 10},      {u"  7 Sek.", 7}, {u"2.4", 2.4},  {u"-1", -1},    {u"+3x", 3},
        {u"Standard", 0}, {u"", 0},         {u"8.6.1", 8.6}, {u".5", 0.5},   {u"-", 0},
        {u"Original", 0}, {u"180", 180},    {u"1e5", 1},    {u"\t12", 12},
    };
    // The streamed text names the failing case in the test output.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(QStringView(c.text)), c.number) << QString::fromUtf16(c.text).toStdString();
}

TEST(NumberRule, FlagsAreOnAboveZeroAndRoundingGoesToTheEvenNeighbour) {
    QTemporaryDir dir;
    SettingsStore s(dir.path() + QStringLiteral("/s.sqlite"));
    for (const auto& [value, on] : {std::pair{"1", true}, {"0", false}, {"Ja", false}, {"-1", false}, {"0.5", true}}) {
        s.write(keys::MusikEinAus, QString::fromLatin1(value));
        EXPECT_EQ(s.flag(reads::MusikEinAus), on) << value;
    }
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(7.6), 8);
    EXPECT_EQ(roundHalfEven(1e300), 2147483647);
}

// Two stores open on one file each see the other's writes at once, so reads are not served from a
// per-connection copy. After both are destroyed, a third store finds all three values.
TEST_F(StoreTest, WritesSurviveReopeningAndAreSharedBetweenConnections) {
    {
        SettingsStore first(path());
        SettingsStore second(path());
        first.write(keys::Design, QStringLiteral("4"));
        EXPECT_EQ(second.text(reads::Design), QStringLiteral("4"));
        second.write(keys::Sekunden, QStringLiteral("5"));
        first.write(keys::Bilduebergang, QStringLiteral("12"));
        EXPECT_EQ(first.text(reads::Sekunden), QStringLiteral("5"));
    }
    SettingsStore again(path());
    EXPECT_EQ(again.text(reads::Design), QStringLiteral("4"));
    EXPECT_EQ(again.text(reads::Sekunden), QStringLiteral("5"));
    EXPECT_EQ(again.text(reads::Bilduebergang), QStringLiteral("12"));
}

// A valid store is written and closed, then its file is overwritten with 4096 filler bytes.
// Opening the path again must still give an open, empty and writable store, and exactly one file
// matching *.damaged-* must appear beside it.
TEST_F(StoreTest, ADamagedFileIsMovedAsideAndANewStoreStarts) {
    {
        SettingsStore s(path());
        s.write(keys::Design, QStringLiteral("4"));
    }
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    // Removing the side files leaves only the overwritten main file for the store to deal with.
    QFile::remove(path() + QStringLiteral("-wal"));
    QFile::remove(path() + QStringLiteral("-shm"));

    SettingsStore s(path());
    EXPECT_TRUE(s.isOpen());
    EXPECT_EQ(s.text(reads::Design), QStringLiteral("0"));
    s.write(keys::Design, QStringLiteral("5"));
    EXPECT_EQ(s.text(reads::Design), QStringLiteral("5"));
    const QStringList aside = QDir(QFileInfo(path()).absolutePath()).entryList({QStringLiteral("*.damaged-*")});
    EXPECT_EQ(aside.size(), 1);
}

// When the folder cannot be created, isOpen is false, writes are dropped without error, reads
// return their fallbacks and list returns nothing.
TEST(StoreUnreachable, GivesFallbacksAndSkipsWrites) {
    // A folder cannot be made below a plain file, so no database can be opened there.
    QTemporaryDir dir;
    const QString blocked = dir.path() + QStringLiteral("/blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsStore s(blocked + QStringLiteral("/Kelvano.sqlite"));
    EXPECT_FALSE(s.isOpen());
    s.write(keys::Design, QStringLiteral("2"));
    EXPECT_EQ(s.text(reads::Design), QStringLiteral("0"));
    EXPECT_TRUE(s.list(u"Optionen").isEmpty());
}

}  // namespace

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A forked child writes one value and kills itself with SIGKILL, so no destructor or exit handler
// runs. The parent must still find the value, which requires the write to reach the file before
// write returns.
TEST_F(StoreTest, AWriteJustBeforeTheProcessIsKilledIsThereAtTheNextStart) {
    const QString p = path();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore s(p);
        s.write(keys::LetzteDatei, QStringLiteral("/home/anna/Sprüche.txt"));
        raise(SIGKILL);
        // This line runs only if the signal is not delivered. _exit keeps the child from returning
        // into the test runner.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child ended by the signal and did not exit normally.
    ASSERT_TRUE(WIFSIGNALED(status));
    SettingsStore s(p);
    EXPECT_EQ(s.text(reads::LetzteDatei), QStringLiteral("/home/anna/Sprüche.txt"));
}

}  // namespace
