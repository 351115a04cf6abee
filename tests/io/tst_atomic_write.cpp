// Writing bytes to a path atomically: the new bytes whole, or on any failure the old file
// exactly as it was and no temporary file left beside it.
#include "AtomicWrite.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace testfiles;

// Tests of fileio::writeAtomically, each starting from an empty temporary folder, so that
// entries() shows any temporary file a write left beside its target.
class TestAtomicWrite : public QObject {
    Q_OBJECT
private slots:
    void init();

    void writesTheBytes_data();
    void writesTheBytes();
    void failingWriteKeepsTheOldFile_data();
    void failingWriteKeepsTheOldFile();
    void pathThatCannotTakeAFile_data();
    void pathThatCannotTakeAFile();
    void leftoversOfKilledWritesGoWithTheNextWrite();
    void permissionsAreKept_data();
    void permissionsAreKept();
    void writingThroughALinkKeepsTheLink();

private:
    // One folder for the whole suite; init() empties it before each test function and each data
    // row.
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Hidden and system entries are listed too, so a leftover temporary file shows up in every
    // comparison, whatever its name starts with.
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// QtTest calls this before each row. Subfolders are removed recursively, so the folders made by
// pathThatCannotTakeAFile and writingThroughALinkKeepsTheLink do not reach the next row.
void TestAtomicWrite::init() {
    QVERIFY(folder.isValid());
    for (const QString& name : entries())
        QVERIFY(QFileInfo(folder.filePath(name)).isDir()
                    ? QDir(folder.filePath(name)).removeRecursively()
                    : QFile::remove(folder.filePath(name)));
}

void TestAtomicWrite::writesTheBytes_data() {
    QTest::addColumn<QByteArray>("old"); // "none": no file before
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new file") << QByteArray("none") << QByteArray("solid\0data", 10);
    QTest::newRow("nothing to write") << QByteArray("none") << QByteArray();
    QTest::newRow("over a longer file") << QByteArray(100000, 'x') << QByteArray("short");
    QTest::newRow("over a shorter file") << QByteArray("old") << QByteArray(300000, 'y');
}

void TestAtomicWrite::writesTheBytes() {
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, bytes);
    if (old != "none")
        QVERIFY(writeFile(path("out.stl"), old));
    QVERIFY(fileio::writeAtomically(path("out.stl"), bytes));
    QCOMPARE(contentOf(path("out.stl")), bytes);
    // Only the target is left: the temporary file the write used was put in place or removed.
    QCOMPARE(entries(), QStringList{"out.stl"});
}

void TestAtomicWrite::failingWriteKeepsTheOldFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit"); // the largest file this process may write
    QTest::newRow("no byte can be written") << 100000 << 0;
    QTest::newRow("fails after 4 KiB") << 100000 << 4096;
    QTest::newRow("fails on the last byte") << 100000 << 99999;
    // Small enough to stay in a write buffer until the file is committed.
    QTest::newRow("small, fails half-way") << 100 << 50;
    QTest::newRow("small, fails on the last byte") << 100 << 99;
}

// A file size limit makes the write fail part way. The old content must stay exactly as it was and
// nothing may be left beside it.
void TestAtomicWrite::failingWriteKeepsTheOldFile() {
    QFETCH(int, size);
    QFETCH(int, limit);
    const QByteArray original("the old file");
    QVERIFY(writeFile(path("out.stl"), original));
    const QByteArray bytes(size, 'n');

    bool written = true;
    bool limited = false;
    {
        // In a block of its own, so that the limit applies only to this write; the write after the
        // checks runs without it.
        FileSizeLimit fileSize{rlim_t(limit)};
        limited = fileSize.active;
        written = fileio::writeAtomically(path("out.stl"), bytes);
    }
    // If the limit could not be set, the failure checks below would prove nothing, so this is
    // checked first.
    QVERIFY(limited);
    QVERIFY(!written);
    QCOMPARE(contentOf(path("out.stl")), original);
    QCOMPARE(entries(), QStringList{"out.stl"});

    // Without the limit the same write succeeds: the failure came from the limit.
    QVERIFY(fileio::writeAtomically(path("out.stl"), bytes));
    QCOMPARE(contentOf(path("out.stl")), bytes);
}

void TestAtomicWrite::pathThatCannotTakeAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("a folder at the path") << "folder" << QStringList{"folder"};
    QTest::newRow("a folder that does not exist") << "nowhere/out.stl" << QStringList{"folder"};
}

// Both rows need a folder at "folder" holding a file. The write must fail and leave the folder,
// its file and the parent folder exactly as they were.
void TestAtomicWrite::pathThatCannotTakeAFile() {
    QFETCH(QString, name);
    QFETCH(QStringList, left);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeFile(path("folder/inside"), "kept"));
    QVERIFY(!fileio::writeAtomically(folder.filePath(name), "bytes"));
    QCOMPARE(entries(), left);
    QCOMPARE(contentOf(path("folder/inside")), QByteArray("kept"));
    QCOMPARE(QDir(path("folder")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"inside"});
}

// Only names made of the target's name, then ".kubrane-partial-", then anything at all (even
// nothing) are leftovers. A name missing the final dash or belonging to another target stays.
void TestAtomicWrite::leftoversOfKilledWritesGoWithTheNextWrite() {
    // What a write killed before its rename leaves, beside files that only look alike.
    const QStringList leftovers{"out.stl.kubrane-partial-1x2y3z", "out.stl.kubrane-partial-"};
    const QStringList others{"out.stl.backup", "out.stl.kubrane-partial", "other.stl",
                             "other.stl.kubrane-partial-1x2y3z", "out.stl~"};
    for (const QString& name : leftovers + others)
        QVERIFY(writeFile(folder.filePath(name), "partial"));
    QVERIFY(writeFile(path("out.stl"), "old"));

    // A write that fails leaves them: only a write that put its file in place may.
    {
        // A 2-byte limit, so the 7 bytes of "refused" cannot be written.
        FileSizeLimit fileSize{rlim_t(2)};
        QVERIFY(fileSize.active);
        QVERIFY(!fileio::writeAtomically(path("out.stl"), "refused"));
    }
    // Nothing was removed: the 2 leftovers, the 5 others and out.stl make 8 entries.
    QCOMPARE(entries().size(), leftovers.size() + others.size() + 1);

    QVERIFY(fileio::writeAtomically(path("out.stl"), "new"));
    // entries() lists names sorted, so the expected list is sorted before the comparison.
    QStringList expected = others + QStringList{"out.stl"};
    expected.sort();
    QCOMPARE(entries(), expected);
    QCOMPARE(contentOf(path("out.stl")), QByteArray("new"));
}

void TestAtomicWrite::permissionsAreKept_data() {
    QTest::addColumn<int>("before"); // -1: no file before
    QTest::addColumn<int>("after");
    const mode_t mask = umask(0); // read by setting it, then set back
    umask(mask);
    // Permissions of a new file: 0666 less the umask, for example 0644 under a umask of 022.
    const int fromUmask = 0666 & ~int(mask);
    QTest::newRow("a new file: the umask's") << -1 << fromUmask;
    QTest::newRow("owner only") << 0600 << 0600;
    QTest::newRow("group can read") << 0640 << 0640;
    QTest::newRow("executable") << 0755 << 0755;
}

void TestAtomicWrite::permissionsAreKept() {
    QFETCH(int, before);
    QFETCH(int, after);
    const QByteArray name = QFile::encodeName(path("out.stl"));
    if (before >= 0) {
        QVERIFY(writeFile(path("out.stl"), "old"));
        QCOMPARE(chmod(name.constData(), mode_t(before)), 0);
    }
    QVERIFY(fileio::writeAtomically(path("out.stl"), "new"));
    struct stat status {};
    QCOMPARE(stat(name.constData(), &status), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits.
    QCOMPARE(int(status.st_mode & 07777), after);
}

// A write through a symbolic link must change the file the link points to. The link stays a link,
// and no temporary file is left in the real file's folder.
void TestAtomicWrite::writingThroughALinkKeepsTheLink() {
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("real")));
    QVERIFY(writeFile(path("real/out.stl"), "old"));
    QVERIFY(QFile::link(path("real/out.stl"), path("link.stl")));
    QVERIFY(fileio::writeAtomically(path("link.stl"), "new"));
    QVERIFY(QFileInfo(path("link.stl")).isSymLink());
    QCOMPARE(contentOf(path("real/out.stl")), QByteArray("new"));
    QCOMPARE(QDir(path("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"out.stl"});
}

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomic_write.moc"
