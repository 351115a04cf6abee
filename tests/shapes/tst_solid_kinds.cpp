// The kinds of cell as the factory builds them: codes, parameter counts, flags, default
// formulas and labels of every solid.
#include "CCelPlan.h"
#include "CCellule.h"
#include "CellFactory.h"
#include "TextTables.h"

#include <QTest>

// Qt Test class whose slots check what makeCell builds for each kind code, which codes it refuses,
// the default texts and labels of each solid, and when those labels are read from the text tables.
class TestSolidKinds : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before every test function and every data row, so a language installed by
    // labelsAreLookedUpWhenTheSolidIsBuilt never reaches another test, which all expect the labels
    // seen without one.
    void init() { texttables::clear(); }
    void cleanupTestCase() { texttables::clear(); }

    void factoryBuildsEveryKind_data();
    void factoryBuildsEveryKind();
    void factoryRefusesOtherCodes_data();
    void factoryRefusesOtherCodes();
    void solidDefaultsAndLabels_data();
    void solidDefaultsAndLabels();
    void labelsAreLookedUpWhenTheSolidIsBuilt();
};

// One row per accepted code: its parameter count, whether it is flagged as calculated, whether it
// is flagged to draw its outline, and the end of its class name.
void TestSolidKinds::factoryBuildsEveryKind_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("nbVal");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("affTrait");
    QTest::addColumn<QString>("className");
    QTest::newRow("1 text") << 1 << 0 << true << false << "CCelText";
    QTest::newRow("2 number") << 2 << 1 << false << false << "CCelNum";
    QTest::newRow("10 point") << 10 << 4 << false << false << "CCelPt";
    QTest::newRow("11 line") << 11 << 6 << false << false << "CCelLigne";
    QTest::newRow("20 plane in X") << 20 << 8 << false << true << "CCelPlanX";
    QTest::newRow("21 plane in Y") << 21 << 8 << false << true << "CCelPlanY";
    QTest::newRow("22 plane in Z") << 22 << 8 << false << true << "CCelPlanZ";
    QTest::newRow("30 box") << 30 << 9 << false << true << "CCelCube";
    QTest::newRow("40 cylinder") << 40 << 9 << false << true << "CCelCyl";
}

void TestSolidKinds::factoryBuildsEveryKind() {
    QFETCH(int, code);
    QFETCH(int, nbVal);
    QFETCH(bool, calculated);
    QFETCH(bool, affTrait);
    QFETCH(QString, className);

    const auto cell = makeCell(code);
    QVERIFY(cell);
    QCOMPARE(cell->GetType(), code);
    QCOMPARE(cell->NbVal, nbVal);
    QCOMPARE(cell->bCalcul, calculated);
    QVERIFY(!cell->bError);
    QCOMPARE(cell->bAffTrait, affTrait);
    QVERIFY(cell->Nom.isEmpty());
    // Text and ValNum may hold more entries than NbVal; only the first NbVal values are checked,
    // and each must start at 0.
    QVERIFY(cell->Text.size() >= nbVal);
    QVERIFY(cell->ValNum.size() >= std::size_t(nbVal));
    for (int i = 0; i < nbVal; ++i)
        QCOMPARE(cell->GetValNum(i), 0.0);
    // The same default colour is expected of every kind, plain cells included.
    QCOMPARE(cell->kRed, 0.98);
    QCOMPARE(cell->kGreen, 0.97);
    QCOMPARE(cell->kBlue, 0.72);
    QCOMPARE(cell->kAlpha, 1.0);
    // typeid names are implementation-defined and may carry a prefix (a length under the Itanium
    // ABI, "class " under MSVC), so only the ending is compared.
    QVERIFY(QByteArray(typeid(*cell).name()).endsWith(className.toLatin1()));
    // The three plane codes must also share the CCelPlan base.
    if (code >= 20 && code <= 22)
        QVERIFY(dynamic_cast<CCelPlan*>(cell.get()));
}

// Rejected codes include the neighbours of valid ones and values past 32 bits: cut to its low 32
// bits, (1 << 32) + 1 would become 1 and (1 << 32) + 40 would become 40, both codes that build a
// cell.
void TestSolidKinds::factoryRefusesOtherCodes_data() {
    QTest::addColumn<qint64>("code");
    for (qint64 code : std::initializer_list<qint64>{0, -1, 3, 9, 12, 23, 31, 41, 99, 1LL << 32,
                                                     (1LL << 32) + 1, (1LL << 32) + 40})
        QTest::newRow(QByteArray::number(code)) << code;
}

void TestSolidKinds::factoryRefusesOtherCodes() {
    QFETCH(qint64, code);
    QVERIFY(!makeCell(code));
}

void TestSolidKinds::solidDefaultsAndLabels_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("labels");

    const QStringList placedLabels = {
        "Coordonnee du centre de gravite,Xg", "Yg", "Zg", "Orientation,R/x", "R/y", "R/z"};
    const QStringList planeLabels = placedLabels + QStringList{"Dimensions,Longueur", "Largeur"};
    // Six zeros: the centre and orientation every placed solid starts at.
    const QStringList zeros(6, QStringLiteral("0"));

    QTest::newRow("point") << 10 << QStringList{"0", "0", "0", "3"}
                           << QStringList{"Coordonnee du centre de gravite,Xg", "Yg", "Zg",
                                          "Rayon en pixels"};
    QTest::newRow("line") << 11 << zeros
                          << QStringList{"Coordonnees du debut de la ligne,x",  "y", "z",
                                         "Coordonnees de la fin de la ligne,x", "y", "z"};
    for (int code : {20, 21, 22})
        QTest::newRow(qPrintable(QStringLiteral("plane %1").arg(code)))
            << code << zeros + QStringList{"10", "5"} << planeLabels;
    QTest::newRow("box") << 30 << zeros + QStringList{"10", "7", "4"}
                         << placedLabels + QStringList{"Dimensions,Longueur / X", "Largeur / Y",
                                                       "Epaisseur / Z"};
    QTest::newRow("cylinder") << 40 << zeros + QStringList{"10", "5", "12"}
                              << placedLabels + QStringList{"Dimensions,Longueur / Y", "Rayon",
                                                            "Nb de facettes"};
}

// Only the first NbVal texts and labels are compared, since the lists may be longer.
void TestSolidKinds::solidDefaultsAndLabels() {
    QFETCH(int, code);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, labels);
    const auto cell = makeCell(code);
    // NbVal must equal the number of defaults in the row, so a parameter added without a default
    // fails here.
    QCOMPARE(cell->NbVal, texts.size());
    QCOMPARE(cell->Text.mid(0, cell->NbVal), texts);
    QCOMPARE(cell->Commentaire.mid(0, cell->NbVal), labels);
}

// The labels are copied into the cell when it is built: a box built before English is installed
// keeps its French label, and one built after gets the English label.
void TestSolidKinds::labelsAreLookedUpWhenTheSolidIsBuilt() {
    const auto before = makeCell(30);
    QVERIFY(texttables::installLanguage(QStringLiteral("en")));
    const auto after = makeCell(30);
    // Index 8 is the box's third dimension: six placement labels, then length, width and
    // thickness.
    QCOMPARE(before->Commentaire.at(8), QStringLiteral("Epaisseur / Z"));
    QCOMPARE(after->Commentaire.at(8), QStringLiteral("Thickness / Z"));
    QCOMPARE(after->Commentaire.at(0), QStringLiteral("Centre of gravity,Xg"));
}

// Runs without a GUI application, since nothing here shows a window.
QTEST_GUILESS_MAIN(TestSolidKinds)
#include "tst_solid_kinds.moc"
