// The preferences file: its layouts old and new, the marker test, conversion of each line,
// the defaults, and where the file lies.
#include "Preferences.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Registers Preferences as a meta-type so it can be a QTest data column and be read back with
// QFETCH in parse.
Q_DECLARE_METATYPE(Preferences)

using namespace testfiles;

namespace {

// The twelve values in the file's order: each window's left, top, height, width.
Preferences inFileOrder(const std::array<std::int64_t, 12>& v) {
    // Starts from a default-constructed Preferences but overwrites all twelve fields, so the
    // result never depends on what Preferences() holds.
    Preferences p;
    p.PrefWindowLeft = v[0];
    p.PrefWindowTop = v[1];
    p.PrefWindowHeight = v[2];
    p.PrefWindowWidth = v[3];
    p.PrefGraphiqueLeft = v[4];
    p.PrefGraphiqueTop = v[5];
    p.PrefGraphiqueHeight = v[6];
    p.PrefGraphiqueWidth = v[7];
    p.PrefWinCaracLeft = v[8];
    p.PrefWinCaracTop = v[9];
    p.PrefWinCaracHeight = v[10];
    p.PrefWinCaracWidth = v[11];
    return p;
}

// Each field holds its own position in the file, so PrefGraphiqueTop is 6, the sixth value,
// written as the seventh line after the marker.
const Preferences ownValues = inFileOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

} // namespace

namespace QTest {
// QCOMPARE prints a mismatched Preferences as its file text on one line; the text is copied with
// qstrdup because QTest frees the returned string with delete[].
template <> char* toString(const Preferences& p) {
    return qstrdup(preferences::format(p).replace('\n', ' ').constData());
}
} // namespace QTest

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void parse_data();
    void parse();
    void formatIsTheMarkerThenTheFileOrder();
    void savedFileReadsBack();
    void fileThatCannotBeRead_data();
    void fileThatCannotBeRead();
    void saveCreatesTheFolder();
    void failedSaveKeepsTheOldFile();
    void programValuesGoToTheUsersConfigFolder();
};

void TestPreferences::defaults() {
    const Preferences d = preferences::defaults();
    QCOMPARE(d, inFileOrder({20, 50, 418, 418, 80, 50, 380, 459, 440, 50, 418, 300}));
}

void TestPreferences::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Preferences>("values");
    const Preferences d = preferences::defaults();
    Preferences p;

    // The marker -200 as first line selects the thirteen-line layout; the -150 row below is taken
    // for the marker too, while -100 is read as the older layout's first coordinate.
    QTest::newRow("thirteen lines with the marker")
        << QByteArray("-200\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n") << ownValues;
    QTest::newRow("older twelve lines, first line 35")
        << QByteArray("35\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n")
        << inFileOrder({35, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    QTest::newRow("first line -150 is taken for the marker")
        << QByteArray("-150\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n") << ownValues;
    QTest::newRow("first line -100 is a coordinate")
        << QByteArray("-100\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n")
        << inFileOrder({-100, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // -100.9 is truncated toward zero to -100 and, like -100, kept as the main window's left
    // rather than taken for the marker.
    QTest::newRow("first line -100.9 truncates to a coordinate")
        << QByteArray("-100.9\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n")
        << inFileOrder({-100, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    QTest::newRow("empty file") << QByteArray() << d;
    p = d;
    p.PrefWindowHeight = 418;
    p.PrefWindowWidth = -418;
    p.PrefGraphiqueLeft = 1000;
    // After the marker, 418.9 becomes 418, -418.9 becomes -418 and 1e3 becomes 1000; the file ends
    // there, so the last six fields keep their defaults.
    QTest::newRow("fractions toward zero, exponent")
        << QByteArray("-200\n20\n50\n418.9\n-418.9\n1e3\n") << p;
    p = d;
    p.PrefWindowTop = 7;
    // Lines that truncate to zero, such as 0, 0.4 and -0.7, and lines that are not plain decimal
    // numbers, such as 0x10, nan, inf, 1,5, 12abc or an empty line, give the field's default; only
    // 7 is kept.
    QTest::newRow("zeros and lines that are not numbers give defaults")
        << QByteArray("-200\n0\n7\nabc\n12abc\n\n0.4\n-0.7\n0x10\nnan\ninf\n1,5\n") << p;
    QTest::newRow("short file") << QByteArray("-200\n1\n2\n3") << [&] {
        Preferences s = d;
        s.PrefWindowLeft = 1;
        s.PrefWindowTop = 2;
        s.PrefWindowHeight = 3;
        return s;
    }();
    QTest::newRow("CR LF and spaces")
        << QByteArray("-200\r\n 1\r\n2 \r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n")
        << ownValues;
    p = d;
    p.PrefWindowTop = -2147483648LL;
    p.PrefWindowHeight = 2147483647LL;
    // Only values inside the signed 32-bit range are kept: 2147483648, -2147483649 and 1e300 give
    // defaults while -2147483648 and 2147483647 survive.
    QTest::newRow("beyond 32 bits gives the default")
        << QByteArray("-200\n2147483648\n-2147483648\n2147483647\n-2147483649\n1e300\n") << p;
    QTest::newRow("lines after the thirteenth are ignored")
        << QByteArray("-200\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n") << ownValues;
}

void TestPreferences::parse() {
    QFETCH(QByteArray, text);
    QFETCH(Preferences, values);
    QCOMPARE(preferences::parse(text), values);
}

// format always starts with -200 and writes every field on its own newline-terminated line,
// negatives and zero included, even though parse turns a zero back into the default.
void TestPreferences::formatIsTheMarkerThenTheFileOrder() {
    Preferences p = ownValues;
    p.PrefGraphiqueTop = -6;
    p.PrefWinCaracWidth = 0;
    QCOMPARE(preferences::format(p), QByteArray("-200\n1\n2\n3\n4\n5\n-6\n7\n8\n9\n10\n11\n0\n"));
}

void TestPreferences::savedFileReadsBack() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kubrane prefs"));
    Preferences p = ownValues;
    p.PrefWindowLeft = 0; // a window at left 0 reopens at the default left
    p.PrefGraphiqueTop = -30;
    QVERIFY(writeFile(path, QByteArray(500, 'x'))); // replaced whole
    QVERIFY(preferences::save(p, path));
    QCOMPARE(contentOf(path), preferences::format(p));
    // read applies the same zero rule as parse, so the saved left of 0 comes back as the default
    // 20, while the negative -30 survives.
    p.PrefWindowLeft = 20;
    QCOMPARE(preferences::read(path), p);
}

void TestPreferences::fileThatCannotBeRead_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder") << "folder";
}

// The folder is made in every row, so the name folder is a directory; read falls back to the
// defaults for it and for a missing path alike.
void TestPreferences::fileThatCannotBeRead() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(preferences::read(folder.filePath(name)), preferences::defaults());
}

void TestPreferences::saveCreatesTheFolder() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a/b/Kubrane prefs"));
    // save makes the missing folders a and b before writing.
    QVERIFY(preferences::save(ownValues, path));
    QCOMPARE(preferences::read(path), ownValues);

    // A file standing where the folder should be: nothing written, reported.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("file")), "x"));
    QVERIFY(!preferences::save(ownValues, folder.filePath(QStringLiteral("file/Kubrane prefs"))));
}

// While the FileSizeLimit exists the save of the defaults fails; the block ends it before the
// checks, which then find the old text and no other file beside it, hidden ones included.
void TestPreferences::failedSaveKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kubrane prefs"));
    QVERIFY(preferences::save(ownValues, path));
    bool saved = true;
    {
        const FileSizeLimit limit(10);
        QVERIFY(limit.active);
        saved = preferences::save(preferences::defaults(), path);
    }
    QVERIFY(!saved);
    QCOMPARE(contentOf(path), preferences::format(ownValues));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Kubrane prefs"});
}

void TestPreferences::programValuesGoToTheUsersConfigFolder() {
    // The user's configuration folder is moved into a temporary one, not yet created.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    // Whether the variable was set is kept apart from its value, so an unset variable is unset
    // again afterwards instead of being left empty.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    const QString file = config + QStringLiteral("/Kubrane prefs");
    // Asked after the variable changes and before anything is saved, so the path must follow
    // XDG_CONFIG_HOME even though config does not exist yet.
    const QString located = preferences::filePath();

    // Prefs is reset before each ReadPrefs so the values compared later come from the read, not
    // from what Prefs already held.
    Module1::Prefs = Preferences();
    Module1::ReadPrefs(); // no file yet
    const Preferences first = Module1::Prefs;
    Module1::Prefs = ownValues;
    const bool saved = Module1::savePrefs();
    Module1::Prefs = Preferences();
    Module1::ReadPrefs();
    const Preferences second = Module1::Prefs;
    const QByteArray written = contentOf(file);
    // Every result is gathered first and the variable restored before any QCOMPARE, since a
    // failing check returns from the test and would leave the environment changed.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
    Module1::Prefs = Preferences();

    QCOMPARE(located, file);
    QCOMPARE(first, preferences::defaults());
    QVERIFY(saved);
    QCOMPARE(written, preferences::format(ownValues));
    QCOMPARE(second, ownValues);
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
