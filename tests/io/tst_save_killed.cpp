// A save killed at any moment: a child process saves two large documents over each other
// at one path until it is killed with SIGKILL at a random moment, a hundred times. After
// every kill the file opens whole as one of the two documents, and what a killed save left
// beside it is gone once a later save has succeeded.
#include "DocumentBytes.h"
#include "DocumentFile.h"
#include "LargeDocuments.h"
#include "SheetComparison.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr int kills = 100;

struct Run {
    QList<QByteArray> lines;       // what the child said, in order
    int savesCompleted = 0;        // "end" lines
    bool killedInsideSave = false; // the last line is a "begin"
};

} // namespace

class TestSaveKilled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedSavesLeaveOneDocumentWhole();

private:
    // Starts the child and waits until it is about to save.
    bool startChild(QProcess& child);
    Run killChild(QProcess& child);
    QStringList partialFiles() const;

    QTemporaryDir folder;
    QTemporaryDir sources; // the two documents, which the child reads
    QString path;
    std::unique_ptr<CTableau> documents[2];
    QByteArray bytes[2];
};

void TestSaveKilled::initTestCase() {
    QVERIFY(folder.isValid());
    QVERIFY(sources.isValid());
    path = folder.filePath(QStringLiteral("large.sdx"));
    documents[0] = largedocuments::solids();
    documents[1] = largedocuments::values();
    for (int i = 0; i < 2; ++i) {
        bytes[i] = documentbytes::saved(*documents[i]);
        QVERIFY(bytes[i] != "refused");
        QVERIFY(testfiles::writeFile(sources.filePath(QString::number(i)), bytes[i]));
    }
    QVERIFY(bytes[0].size() != bytes[1].size());
    QVERIFY(bytes[0].size() > 2'000'000);
}

bool TestSaveKilled::startChild(QProcess& child) {
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(KUBRANE_SAVE_LOOP), {path, sources.filePath(QStringLiteral("0")),
                                                    sources.filePath(QStringLiteral("1"))});
    if (!child.waitForStarted())
        return false;
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(-1))
            return false;
    }
    return child.readLine() == "ready\n";
}

Run TestSaveKilled::killChild(QProcess& child) {
    child.kill(); // SIGKILL
    child.waitForFinished(-1);
    Run run;
    run.lines = child.readAllStandardOutput().split('\n');
    run.lines.removeAll(QByteArray());
    for (const QByteArray& line : std::as_const(run.lines)) {
        if (line.startsWith("end "))
            ++run.savesCompleted;
    }
    run.killedInsideSave = !run.lines.isEmpty() && run.lines.constLast().startsWith("begin ");
    return run;
}

QStringList TestSaveKilled::partialFiles() const {
    QStringList names =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("large.sdx"));
    return names;
}

void TestSaveKilled::killedSavesLeaveOneDocumentWhole() {
    const quint32 seed = qEnvironmentVariableIsSet("KUBRANE_KILL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KUBRANE_KILL_SEED"))
                             : QRandomGenerator::system()->generate();
    qInfo("seed %u (KUBRANE_KILL_SEED=%u draws the same delays)", seed, seed);
    QRandomGenerator random(seed);
    QVERIFY(document::saveToPath(*documents[0], path));

    // How long one save takes in the child, so that the moments spread over several saves.
    QProcess timing;
    QVERIFY(startChild(timing));
    QElapsedTimer clock;
    clock.start();
    int ended = 0;
    while (ended < 4 && timing.waitForReadyRead(-1)) {
        while (timing.canReadLine())
            ended += timing.readLine().startsWith("end ") ? 1 : 0;
    }
    const qint64 saveMicroseconds = clock.nsecsElapsed() / 1000 / std::max(ended, 1);
    killChild(timing);

    int insideSave = 0;
    int withPartialFile = 0;
    int withoutCompletedSave = 0;
    int asFirst = 0;
    // Partial files left by kills, which the next save that completes must take away.
    QSet<QString> awaitingRemoval;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess child;
        QVERIFY(startChild(child));
        QThread::usleep(random.bounded(quint64(6 * saveMicroseconds)));
        const Run run = killChild(child);
        const QString where =
            QStringLiteral("kill %1 after %2")
                .arg(kill)
                .arg(QString::fromLatin1(run.lines.isEmpty() ? "nothing" : run.lines.constLast()));

        // The file is one of the two documents, whole, and opens as it.
        const QByteArray content = testfiles::contentOf(path);
        const int which = content == bytes[0] ? 0 : content == bytes[1] ? 1 : -1;
        QVERIFY2(which >= 0, qPrintable(where + QStringLiteral(": the file is damaged")));
        CTableau opened;
        QCOMPARE(document::openFromPath(opened, path), document::ReadResult::Complete);
        QCOMPARE(sheetcomparison::documentDifference(opened, *documents[which]), QString());
        asFirst += which == 0 ? 1 : 0;

        // A new partial file is the one the killed save was writing; once the child has
        // completed a save, nothing an earlier kill left is still there.
        const QStringList left = partialFiles();
        QStringList fresh;
        for (const QString& name : left) {
            if (!awaitingRemoval.contains(name))
                fresh << name;
        }
        QVERIFY2(fresh.size() <= 1, qPrintable(where + ": " + fresh.join(' ')));
        if (!fresh.isEmpty())
            QVERIFY2(run.killedInsideSave, qPrintable(where + ": " + fresh.join(' ')));
        insideSave += run.killedInsideSave ? 1 : 0;
        withPartialFile += fresh.size();
        if (run.savesCompleted > 0) {
            QVERIFY2(left == fresh, qPrintable(where + ": stayed " + left.join(' ')));
            awaitingRemoval.clear();
        } else {
            ++withoutCompletedSave;
        }
        for (const QString& name : fresh)
            awaitingRemoval.insert(name);
    }
    qInfo("%d kills, one save every %lld us in the child: %d inside a save, %d of them while "
          "its partial file was being written; %d before the child completed a save; the file "
          "held the boxes and cylinders %d times, the values %d times",
          kills, saveMicroseconds, insideSave, withPartialFile, withoutCompletedSave, asFirst,
          kills - asFirst);
    // Only kills that land while the new file is being written really try the save; about one
    // in ten does, as encoding the cells in memory takes most of a save's time.
    QVERIFY(withPartialFile > 0);

    // The next successful save takes away whatever the last kill left.
    QVERIFY(document::saveToPath(*documents[1], path));
    QCOMPARE(partialFiles(), QStringList());
    QCOMPARE(testfiles::contentOf(path), bytes[1]);
}

QTEST_GUILESS_MAIN(TestSaveKilled)
#include "tst_save_killed.moc"
