// The command line: how the arguments are read, and the headless export run as a user runs
// it, the real program with no X display, one case for each exit status.
#include "CCelNum.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "CommandLine.h"
#include "DocumentFile.h"
#include "TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Registering CommandLine::Action as a metatype lets it be stored in a QTest data column and read
// back with QTEST. Without it, addColumn<Action> in arguments_data would not compile.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// A 2 x 2 document: a box in A1, a number in B1, and in A2 what the case asks for.
bool saveDocument(const QString& path, std::shared_ptr<CCellule> inA2 = nullptr) {
    CTableau sheet;
    sheet.InitTableau(2, 2, 20, 80);
    sheet.setCell(1, 1, makeCell(kind::Box));
    auto number = std::make_shared<CCelNum>();
    // The number cell holds a formula rather than a literal. The exported CSV therefore carries a
    // value the program had to compute.
    number->SetTEXT(QStringLiteral("=1/4"), 0);
    sheet.setCell(1, 2, number);
    // By default, inA2 is null, so A2 is set to nothing. Only the "error" case passes a box here.
    sheet.setCell(2, 1, std::move(inA2));
    // Callers wrap this in QVERIFY, so a failed save stops the case before the program is run.
    return document::saveToPath(sheet, path);
}

// An exitCode of -1 is what a default Run holds. It covers both a run that did not finish in time
// and one that crashed. Neither matches any status a case expects.
struct Run {
    int exitCode = -1;
    QString errors;
    QString output;
};

// The program as installed, with no X display to fall back on.
Run kubrane(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables removed, the program cannot reach a display server. Each export
    // must therefore succeed or fail on its own, headless.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Mesa's driver leaks at exit with unnamed frames, as in every test that renders.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KUBRANE_EXECUTABLE), arguments);
    // The wait is 120000 ms, two minutes. On timeout, the empty Run is returned with exitCode -1
    // and no output.
    if (!process.waitForFinished(120000))
        return {};
    // After a crash, QProcess's exitCode carries no status, so it is replaced by -1. The streams
    // are still read, so a failing comparison can show what was printed.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Each case in a folder of its own.
    void init() {
        // init runs before every test function and every data row. Each row therefore gets an
        // empty folder, and the previous QTemporaryDir is destroyed with its files.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void arguments_data();
    void arguments();
    void versionAndHelp();
    void exportStatus_data();
    void exportStatus();
    void failedExportKeepsTheOldFile();

private:
    std::unique_ptr<QTemporaryDir> folder;
    // This joins a name onto the current row's folder. It is only valid once init has run.
    QString path(const QString& name) const { return folder->filePath(name); }
};

void TestCommandLine::arguments_data() {
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("documents");
    QTest::newRow("nothing: a new document")
        << QStringList() << Action::OpenWindows << QSize(800, 600) << QStringList();
    QTest::newRow("documents open in windows")
        << QStringList{"a.sdx", "b.sdx"} << Action::OpenWindows << QSize(800, 600)
        << QStringList{"a.sdx", "b.sdx"};
    QTest::newRow("export, default size")
        << QStringList{"--export", "o.png", "d.sdx"} << Action::Export << QSize(800, 600)
        << QStringList{"d.sdx"};
    QTest::newRow("export with a size")
        << QStringList{"--size", "1024X768", "--export", "o.png", "d.sdx"} << Action::Export
        << QSize(1024, 768) << QStringList{"d.sdx"};
    // After "--", every argument is a document, even one beginning with "--".
    QTest::newRow("a document named like an option, after --")
        << QStringList{"--export", "o.csv", "--", "--odd.sdx"} << Action::Export << QSize(800, 600)
        << QStringList{"--odd.sdx"};
    // For Invalid and Help rows, arguments() returns before comparing size and documents. Only the
    // action and the error text are checked for them.
    QTest::newRow("size 0x0") << QStringList{"--export", "o.png", "--size", "0x0", "d.sdx"}
                              << Action::Invalid << QSize(800, 600) << QStringList();
    QTest::newRow("size 99999x99999")
        << QStringList{"--export", "o.png", "--size", "99999x99999", "d.sdx"} << Action::Invalid
        << QSize(800, 600) << QStringList();
    QTest::newRow("size abc") << QStringList{"--export", "o.png", "--size", "abc", "d.sdx"}
                              << Action::Invalid << QSize(800, 600) << QStringList();
    QTest::newRow("export without a document")
        << QStringList{"--export", "o.png"} << Action::Invalid << QSize(800, 600) << QStringList();
    QTest::newRow("export of two documents") << QStringList{"--export", "o.png", "a.sdx", "b.sdx"}
                                             << Action::Invalid << QSize(800, 600) << QStringList();
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << Action::Invalid << QSize(800, 600) << QStringList();
    // --help decides the action even when a document comes before it.
    QTest::newRow("help wins") << QStringList{"a.sdx", "--help"} << Action::Help << QSize(800, 600)
                               << QStringList();
}

void TestCommandLine::arguments() {
    QFETCH(QStringList, arguments);
    const CommandLine line = parseCommandLine(arguments);
    QTEST(line.action, "action");
    // The error text is empty exactly when the action is valid. An invalid line must always
    // explain itself, and a valid one must carry no error.
    QCOMPARE(line.error.isEmpty(), line.action != CommandLine::Action::Invalid);
    if (line.action == CommandLine::Action::Invalid || line.action == CommandLine::Action::Help)
        return;
    QTEST(line.pictureSize, "size");
    QTEST(line.documents, "documents");
}

void TestCommandLine::versionAndHelp() {
    const Run version = kubrane({"--version"});
    QCOMPARE(version.exitCode, 0);
    // The whole of standard output is compared, the trailing newline included. Any extra line
    // would fail.
    QCOMPARE(version.output, QStringLiteral("Kubrane 2.0.3\n"));
    const Run help = kubrane({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.output.contains("--export OUT"));
    QVERIFY(help.output.contains("--size WxH"));
}

void TestCommandLine::exportStatus_data() {
    // "missing" writes nothing, so the path names a file that does not exist. "junk" writes plain
    // text under the document's extension.
    QTest::addColumn<QString>("document"); // good, error, damaged, missing, junk
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("written");
    QTest::newRow("STL of a box") << "good"
                                  << "box.stl" << QStringList() << 0 << true;
    QTest::newRow("extension in capitals") << "good"
                                           << "box.STL" << QStringList() << 0 << true;
    QTest::newRow("OBJ") << "good"
                         << "box.obj" << QStringList() << 0 << true;
    QTest::newRow("PNG with a size") << "good"
                                     << "box.png" << QStringList{"--size", "64x48"} << 0 << true;
    QTest::newRow("CSV") << "good"
                         << "values.csv" << QStringList() << 0 << true;
    // Status 2 is partial success. The file is written, but something in the document could not be
    // exported.
    QTest::newRow("a solid in error is skipped") << "error"
                                                 << "box.stl" << QStringList() << 2 << true;
    QTest::newRow("a damaged document exports what was read")
        << "damaged"
        << "values.csv" << QStringList() << 2 << true;
    QTest::newRow("unknown extension") << "good"
                                       << "box.txt" << QStringList() << 1 << false;
    // An out-of-range size is a status 1 failure with no file written. This differs from
    // arguments(), where it only makes the line Invalid.
    QTest::newRow("size out of range")
        << "good"
        << "box.png" << QStringList{"--size", "99999x99999"} << 1 << false;
    // The folder "none" is never created inside the temporary folder, so the output cannot be
    // opened.
    QTest::newRow("a missing folder") << "good"
                                      << "none/box.stl" << QStringList() << 1 << false;
    QTest::newRow("no such document") << "missing"
                                      << "box.stl" << QStringList() << 1 << false;
    QTest::newRow("not a document") << "junk"
                                    << "box.stl" << QStringList() << 1 << false;
}

void TestCommandLine::exportStatus() {
    QFETCH(QString, document);
    QFETCH(QString, output);
    QFETCH(QStringList, extra);
    const QString documentPath = path(document + ".sdx");
    if (document == "good" || document == "damaged") {
        QVERIFY(saveDocument(documentPath));
    } else if (document == "error") {
        auto box = makeCell(kind::Box);
        // Z99 lies outside the 2 x 2 sheet, so the box's formula cannot be evaluated. The box ends
        // up in error.
        box->SetTEXT(QStringLiteral("=Z99"), 0); // outside the 2 x 2 sheet
        QVERIFY(saveDocument(documentPath, box));
    } else if (document == "junk") {
        QVERIFY(testfiles::writeFile(documentPath, "not a document"));
    }
    if (document == "damaged") {
        const QByteArray whole = testfiles::contentOf(documentPath);
        // Dropping the last 8 bytes truncates the saved document. What was read before the cut
        // must still be exported, with status 2.
        QVERIFY(testfiles::writeFile(documentPath, whole.left(whole.size() - 8)));
    }

    // The extra options go before --export, so sizes are tested ahead of the output path.
    const Run run = kubrane(extra + QStringList{"--export", path(output), documentPath});
    QFETCH(int, exitCode);
    // On a mismatch, the program's standard error is printed as the reason.
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.errors));
    QTEST(QFile::exists(path(output)), "written");
    // Every status but 0 says why on standard error, one line per cause.
    QCOMPARE(run.errors.isEmpty(), exitCode == 0);
    // A successful status alone is not enough: the written file must also be non-empty.
    if (exitCode == 0)
        QVERIFY(QFileInfo(path(output)).size() > 0);
}

void TestCommandLine::failedExportKeepsTheOldFile() {
    // An existing file is replaced only by a complete new one: a picture too large to draw
    // leaves the old file as it was.
    QVERIFY(saveDocument(path("good.sdx")));
    QVERIFY(testfiles::writeFile(path("old.png"), "old picture"));
    // The width 8193 makes the picture too large to draw. The failure comes after the old file
    // already exists.
    const Run run = kubrane({"--export", path("old.png"), "--size", "8193x10", path("good.sdx")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(testfiles::contentOf(path("old.png")), QByteArray("old picture"));
    // Exactly two files must remain, good.sdx and old.png. No partial or temporary file may be
    // left beside them.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), 2);
}

// The test process itself needs no GUI. Only the child program renders.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
