// Old formulas keep their answers: every formula of the corpus, written with the evaluator as
// it was before the functions added after sin, gives the same value bits and error flag on
// both sheets of the corpus, with every function known and with the sine alone.
#include "FormulaCorpus.h"
#include "FormulaEvaluator.h"

#include <QFile>
#include <QTest>

class TestFormulaCorpus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oldFormulasKeepTheirAnswers_data();
    void oldFormulasKeepTheirAnswers();

private:
    // One corpus line: its number in the file for failure messages, the formula after unescaping,
    // and the answers recorded on the narrow and the wide sheet.
    struct Entry {
        int line;
        QString formula;
        QString narrow;
        QString wide;
    };
    QList<Entry> entries;
};

void TestFormulaCorpus::initTestCase() {
    QFile file(QStringLiteral(KUBRANE_FORMULA_CORPUS));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Blank lines and lines starting with '#' are skipped; every other line must hold exactly
        // three tab-separated fields, and a failure names the line counted from 1.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QVERIFY2(fields.size() == 3, qPrintable(QStringLiteral("line %1").arg(i + 1)));
        Entry entry{i + 1, QString(), fields[1], fields[2]};
        QVERIFY2(formulacorpus::unescape(fields[0], entry.formula),
                 qPrintable(QStringLiteral("line %1").arg(i + 1)));
        // The corpus holds old formulas only.
        QVERIFY2(!formulacorpus::mayUseNewNames(entry.formula),
                 qPrintable(QStringLiteral("line %1").arg(i + 1)));
        entries.append(entry);
    }
    // A floor on the count, so a truncated or empty corpus cannot pass with nothing compared.
    QVERIFY(entries.size() > 10000);
}

void TestFormulaCorpus::oldFormulasKeepTheirAnswers_data() {
    QTest::addColumn<bool>("allFunctions");
    QTest::newRow("every function") << true;
    QTest::newRow("the sine alone") << false;
}

void TestFormulaCorpus::oldFormulasKeepTheirAnswers() {
    QFETCH(bool, allFunctions);
    // SineOnly runs the same corpus with only the sine known, which old formulas must not notice.
    const FunctionSet functions = allFunctions ? FunctionSet::All : FunctionSet::SineOnly;
    const CTableau narrowSheet = formulacorpus::narrowSheet();
    const CTableau wideSheet = formulacorpus::wideSheet();
    const FormulaEvaluator narrow(narrowSheet, functions);
    const FormulaEvaluator wide(wideSheet, functions);
    QStringList differences;
    for (const Entry& entry : std::as_const(entries)) {
        // One flag serves both sheets because evaluate writes it on success as well as failure,
        // which tst_formula_evaluator checks by starting the flag at the opposite value.
        bool error = false;
        const double narrowValue = narrow.evaluate(entry.formula, error);
        const QString narrowAnswer = formulacorpus::answerText(narrowValue, error);
        const double wideValue = wide.evaluate(entry.formula, error);
        const QString wideAnswer = formulacorpus::answerText(wideValue, error);
        // Mismatches are collected rather than failing at the first, so the message gives their
        // count and the first 20, each formula cut to 60 characters.
        if (narrowAnswer != entry.narrow || wideAnswer != entry.wide)
            differences << QStringLiteral("line %1 \"%2\": %3 | %4, recorded %5 | %6")
                               .arg(entry.line)
                               .arg(entry.formula.left(60), narrowAnswer, wideAnswer, entry.narrow,
                                    entry.wide);
    }
    QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("%1 formulas moved:\n%2")
                                                   .arg(differences.size())
                                                   .arg(differences.mid(0, 20).join(u'\n'))));
}

QTEST_GUILESS_MAIN(TestFormulaCorpus)
#include "tst_formula_corpus.moc"
