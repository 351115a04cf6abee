// Documents on disk: the atomic save (the old file survives any failure, no temporary
// file is left, Modif is cleared only once the file is in place) and opening a path.
#include "CTableau.h"
#include "CellFactory.h"
#include "DocumentBytes.h"
#include "DocumentFile.h"
#include "MessageErreur.h"
#include "SheetComparison.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace documentbytes;
using namespace testfiles;
using document::ReadResult;

// Registers ReadResult with Qt's meta-type system so the data table of openingReportsTheReadResult
// can hold it in a column.
Q_DECLARE_METATYPE(ReadResult)

namespace {

// A modified sheet whose file is 40036 bytes or more.
CTableau modifiedDefaultSheet() {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    // The only cell is at the last position, 200,50, so its entry comes after 9,999 empty
    // positions of 4 bytes each. The whole header and almost every position are written before it.
    sheet.setCell(200, 50, filledCell(kind::Box, QStringLiteral("last")));
    sheet.Modif = true;
    return sheet;
}

} // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveThenOpen();
    void saveReplacesAnOlderFile();
    void failingWriteKeepsTheOldFile_data();
    void failingWriteKeepsTheOldFile();
    void folderAtTheTargetPath();
    void missingFolder();
    void overlongTextKeepsTheOldFile();

    void openingWhatCannotBeOpened_data();
    void openingWhatCannotBeOpened();
    void openingReportsTheReadResult_data();
    void openingReportsTheReadResult();

private:
    // One temporary folder serves every test; init empties it first, so entries() sees only what
    // the running test made.
    QTemporaryDir folder;
    // Codes handed to the message presenter during one test, in order. An empty list means nothing
    // was shown.
    QList<qint64> shown;
    // The presenter that was in place before init; cleanup puts it back.
    Module1::MessagePresenter previousPresenter;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Every entry of the test folder, to see that no temporary file is left.
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

void TestDocumentFile::init() {
    QVERIFY(folder.isValid());
    // Removes every entry left by an earlier test, folders recursively. A failed removal fails the
    // test rather than leaving stray entries that would break the entries() comparisons.
    for (const QString& name : entries())
        QVERIFY(QFileInfo(folder.filePath(name)).isDir()
                    ? QDir(folder.filePath(name)).removeRecursively()
                    : QFile::remove(folder.filePath(name)));
    shown.clear();
    // The replacement presenter only records the code and ignores the text, so a test compares
    // shown with the list it expects and nothing appears on screen.
    previousPresenter = Module1::SetMessagePresenter(
        [this](std::int64_t code, const QString&) { shown.append(code); });
}

void TestDocumentFile::cleanup() {
    Module1::SetMessagePresenter(previousPresenter);
}

void TestDocumentFile::saveThenOpen() {
    CTableau sheet = oneOfEachKind();
    sheet.Modif = true;
    QVERIFY(document::saveToPath(sheet, path("doc.sdx")));
    QVERIFY(!sheet.Modif);
    QCOMPARE(contentOf(path("doc.sdx")), saved(sheet));
    // The document is the only entry, so no temporary file used by the save is left behind.
    QCOMPARE(entries(), QStringList{"doc.sdx"});

    CTableau back;
    QCOMPARE(document::openFromPath(back, path("doc.sdx")), ReadResult::Complete);
    QCOMPARE(sheetcomparison::documentDifference(sheet, back), QString());
    QCOMPARE(shown, QList<qint64>());
}

void TestDocumentFile::saveReplacesAnOlderFile() {
    // The old file is 100,000 bytes, longer than the new document. A save that wrote over it
    // without truncating would leave a tail of 'x' bytes, which the content comparison would
    // catch.
    QVERIFY(writeFile(path("doc.sdx"), QByteArray(100000, 'x')));
    CTableau sheet = oneOfEachKind();
    sheet.Modif = true;
    QVERIFY(document::saveToPath(sheet, path("doc.sdx")));
    QCOMPARE(contentOf(path("doc.sdx")), saved(sheet)); // no tail of the longer old file
    QCOMPARE(entries(), QStringList{"doc.sdx"});
}

void TestDocumentFile::failingWriteKeepsTheOldFile_data() {
    QTest::addColumn<bool>("small"); // a small file is written when it is committed
    // For example, -1 with a document of N bytes becomes N - 1, so every byte but the last can be
    // written.
    QTest::addColumn<int>("limit");  // negative: counted back from the end of the file
    QTest::newRow("no byte can be written") << false << 0;
    QTest::newRow("fails inside the header") << false << 9;
    QTest::newRow("fails after 4 KiB") << false << 4096;
    QTest::newRow("fails on the last byte") << false << -1;
    QTest::newRow("small file, fails on commit") << true << 100;
    QTest::newRow("small file, fails on its last byte") << true << -1;
}

void TestDocumentFile::failingWriteKeepsTheOldFile() {
    QFETCH(bool, small);
    QFETCH(int, limit);
    const QByteArray original = saved(oneOfEachKind());
    QVERIFY(writeFile(path("doc.sdx"), original));
    CTableau sheet = small ? oneOfEachKind() : modifiedDefaultSheet();
    sheet.Modif = true;
    const qsizetype size = saved(sheet).size();
    if (limit < 0)
        limit += size;

    bool written = true;
    bool limited = false;
    {
        FileSizeLimit fileSize{rlim_t(limit)};
        limited = fileSize.active;
        written = document::saveToPath(sheet, path("doc.sdx"));
    }
    // Requires that the limit actually took effect. Without this, a platform where it cannot be
    // set would pass every row without a failing write.
    QVERIFY(limited);
    QVERIFY(!written);
    QVERIFY(sheet.Modif);
    QCOMPARE(contentOf(path("doc.sdx")), original);
    QCOMPARE(entries(), QStringList{"doc.sdx"});

    // Once the limit is gone the same save succeeds: the failure came from the limit.
    QVERIFY(document::saveToPath(sheet, path("doc.sdx")));
    QCOMPARE(contentOf(path("doc.sdx")).size(), size);
}

void TestDocumentFile::folderAtTheTargetPath() {
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("doc.sdx")));
    QVERIFY(writeFile(path("doc.sdx/inside"), "kept"));
    CTableau sheet = modifiedDefaultSheet();
    // A folder already holds the target name. The save fails, and the folder and its contents stay
    // exactly as they were.
    QVERIFY(!document::saveToPath(sheet, path("doc.sdx")));
    QVERIFY(sheet.Modif);
    QVERIFY(QFileInfo(path("doc.sdx")).isDir());
    QCOMPARE(contentOf(path("doc.sdx/inside")), QByteArray("kept"));
    QCOMPARE(QDir(path("doc.sdx")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"inside"});
    QCOMPARE(entries(), QStringList{"doc.sdx"});
}

void TestDocumentFile::missingFolder() {
    CTableau sheet = modifiedDefaultSheet();
    // The parent folder does not exist. The save fails without creating it or leaving any file in
    // the test folder.
    QVERIFY(!document::saveToPath(sheet, path("nowhere/doc.sdx")));
    QVERIFY(sheet.Modif);
    QCOMPARE(entries(), QStringList());
}

void TestDocumentFile::overlongTextKeepsTheOldFile() {
    const QByteArray original = saved(oneOfEachKind());
    QVERIFY(writeFile(path("doc.sdx"), original));
    CTableau sheet = modifiedDefaultSheet();
    // 256 one-byte characters is one byte over the 255 that a text may take. The save is refused
    // and the old file stays byte for byte.
    sheet.cell(200, 50)->SetNom(QString(256, QLatin1Char('n')));
    QVERIFY(!document::saveToPath(sheet, path("doc.sdx")));
    QVERIFY(sheet.Modif);
    QCOMPARE(contentOf(path("doc.sdx")), original);
    QCOMPARE(entries(), QStringList{"doc.sdx"});
}

void TestDocumentFile::openingWhatCannotBeOpened_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.sdx";
    QTest::newRow("a folder") << "folder.sdx";
}

void TestDocumentFile::openingWhatCannotBeOpened() {
    QFETCH(QString, name);
    // The folder is made in every row, so the missing-file row also runs with a folder beside the
    // path.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.sdx")));
    CTableau sheet = oneOfEachKind();
    sheet.Modif = true;
    QCOMPARE(document::openFromPath(sheet, folder.filePath(name)), ReadResult::CannotOpen);
    QVERIFY(sheet.Modif); // untouched
    QCOMPARE(sheet.HautRangees, 25);
    QVERIFY(sheet.cell(3, 3));
    // openFromPath shows nothing itself; the message for CannotOpen is left to the caller.
    QCOMPARE(shown, QList<qint64>());
}

void TestDocumentFile::openingReportsTheReadResult_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadResult>("result");
    QTest::addColumn<QList<qint64>>("messages");
    QTest::newRow("empty file") << QByteArray() << ReadResult::HeaderRefused << QList<qint64>();
    // Sides of 65,536 x 65,536 in 16 bytes are refused before anything is read.
    QTest::newRow("huge header") << header(65536, 65536) << ReadResult::HeaderRefused
                                 << QList<qint64>();
    // A 2 x 2 header followed by its four empty positions and no trailer: the header holds, but
    // the end is missing.
    QTest::newRow("truncated") << header(2, 2) + emptyPositions(4) << ReadResult::Damaged
                               << QList<qint64>();
    QTest::newRow("kind 99") << header(1, 1) + int32(99) + trailer() << ReadResult::UnknownKind
                             << QList<qint64>(); // the reader shows nothing
    QTest::newRow("kind 99 and nothing after it")
        << header(200, 50) + int32(99) << ReadResult::UnknownKind << QList<qint64>();
    QTest::newRow("new sheet cut after 30,000 bytes")
        << saved(modifiedDefaultSheet()).left(30000) << ReadResult::Damaged << QList<qint64>();
    QTest::newRow("new sheet") << saved(modifiedDefaultSheet()) << ReadResult::Complete
                               << QList<qint64>();
}

void TestDocumentFile::openingReportsTheReadResult() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadResult, result);
    QFETCH(QList<qint64>, messages);
    QVERIFY(writeFile(path("doc.sdx"), bytes));
    CTableau sheet;
    QCOMPARE(document::openFromPath(sheet, path("doc.sdx")), result);
    // In every row the open shows no message, whatever it returns.
    QCOMPARE(shown, messages);
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_document_file.moc"
