// Text constants: defaults without a table, the French base table, the English table,
// lookups made at every call, and keys that differ only by letter case.
#include "TextConstants.h"
#include "TextTables.h"

#include <QTest>
#include <QTranslator>

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Installed tables are cleared before each test, so one test's tables never reach another;
    // cleanupTestCase leaves none installed once the tests end.
    void init() { texttables::clear(); }
    void cleanupTestCase() { texttables::clear(); }

    void defaultsWithoutAnyTable_data();
    void defaultsWithoutAnyTable();
    void frenchBaseTableGivesTheMenuTextsWithoutDefault_data();
    void frenchBaseTableGivesTheMenuTextsWithoutDefault();
    void frenchBaseTableLeavesTheOtherDefaults();
    void englishTableOnTopOfTheBase_data();
    void englishTableOnTopOfTheBase();
    void englishTableHasEveryConstant();
    void explicitLanguageCode();
    void lookupHappensAtEveryCall();
    void keysDifferingByCaseAreDistinct();
    void entryEqualToItsKeyIsStillTheEntry();
};

// With no table installed, each accessor returns its built-in French default. mCellules and
// mGraphique have no default and return an empty string.
void TestTexts::defaultsWithoutAnyTable_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Module1.Comment01")
        << Module1::Comment01() << "Coordonnee du centre de gravite,Xg";
    QTest::newRow("Module1.comment12") << Module1::comment12() << "R/y";
    QTest::newRow("Module1.Comment18") << Module1::Comment18() << "Epaisseur / Z";
    QTest::newRow("Module1.kErreur") << Module1::kErreur() << "erreur";
    QTest::newRow("Module1.kErrCercle")
        << Module1::kErrCercle() << QString::fromUtf8("Cercle de références : %1.");
    QTest::newRow("Module1.efEnregistrerModif")
        << Module1::efEnregistrerModif() << "Enregistrer les modifications avant de fermer";
    QTest::newRow("mMenu.mApropos") << mMenu::mApropos() << "A propos de Kubrane...";
    QTest::newRow("mMenu.mSauvegarderSous") << mMenu::mSauvegarderSous() << "Sauvegarder Sous...";
    QTest::newRow("mMenu.mCellules, no default") << mMenu::mCellules() << "";
    QTest::newRow("mMenu.mGraphique, no default") << mMenu::mGraphique() << "";
    QTest::newRow("TextFenetre.SansTitre") << TextFenetre::SansTitre() << "Sans Titre";
    QTest::newRow("TextFenetre.HauteurRangees")
        << TextFenetre::HauteurRangees() << QString::fromUtf8("Hauteur des rangées");
    QTest::newRow("TextFenetre.Caracteristiques")
        << TextFenetre::Caracteristiques() << "Caracteristiques";
    QTest::newRow("TextFenetre.AideRotXmoins")
        << TextFenetre::AideRotXmoins() << QString::fromUtf8("Tourner autour de l'axe X (−10°)");
    QTest::newRow("TextFenetre.AideLoupeMoins")
        << TextFenetre::AideLoupeMoins() << QString::fromUtf8("Éloigner (zoom arrière)");
    QTest::newRow("TextFenetre.AideGauche")
        << TextFenetre::AideGauche() << QString::fromUtf8("Déplacer vers la gauche");
}

void TestTexts::defaultsWithoutAnyTable() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Each named constant has no French default and gets its text only from the base table.
void TestTexts::frenchBaseTableGivesTheMenuTextsWithoutDefault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mCellules") << "mCellules"
                               << "Cellules";
    QTest::newRow("mNouveauPoint") << "mNouveauPoint"
                                   << "Nouveau point";
    QTest::newRow("mNouvelleLigne") << "mNouvelleLigne"
                                    << "Nouvelle ligne";
    QTest::newRow("mNouveauPlan") << "mNouveauPlan"
                                  << "Nouveau plan";
    QTest::newRow("mEnX") << "mEnX"
                          << "en X";
    QTest::newRow("mEnY") << "mEnY"
                          << "en Y";
    QTest::newRow("mEnZ") << "mEnZ"
                          << "en Z";
    QTest::newRow("mNouveauPave") << "mNouveauPave" << QString::fromUtf8("Nouveau pavé");
    QTest::newRow("mNouveauCylindre") << "mNouveauCylindre"
                                      << "Nouveau cylindre";
    QTest::newRow("mGraphique") << "mGraphique"
                                << "Graphique";
}

void TestTexts::frenchBaseTableGivesTheMenuTextsWithoutDefault() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // text() with an empty language code uses the installed tables.
    QVERIFY(texttables::installBase());
    for (const TextConstant& constant : allTextConstants()) {
        // Searches by name; if no constant matches, the loop ends and QFAIL reports the missing
        // name.
        if (constant.name == name) {
            QVERIFY(constant.frenchDefault.isEmpty());
            QCOMPARE(constant.text(QString()), expected);
            return;
        }
    }
    QFAIL("no such constant");
}

// Every constant that has a default still returns exactly that default once the base table is
// installed; the base table changes only the constants without one.
void TestTexts::frenchBaseTableLeavesTheOtherDefaults() {
    QVERIFY(texttables::installBase());
    for (const TextConstant& constant : allTextConstants()) {
        if (!constant.frenchDefault.isEmpty())
            QCOMPARE(constant.text(QString()), constant.frenchDefault);
    }
}

// The actual texts are computed here, right after installing the base and English tables, so each
// row holds the English text. comment12 reads "R/y" in both languages.
void TestTexts::englishTableOnTopOfTheBase_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QVERIFY(texttables::installBase());
    QVERIFY(texttables::installLanguage(QStringLiteral("en")));
    QTest::newRow("mMenu.mFichier") << mMenu::mFichier() << "File";
    QTest::newRow("mMenu.mCellules") << mMenu::mCellules() << "Cells";
    QTest::newRow("Module1.comment12") << Module1::comment12() << "R/y";
    QTest::newRow("Module1.Comment18") << Module1::Comment18() << "Thickness / Z";
    QTest::newRow("Module1.kErreur") << Module1::kErreur() << "error";
    QTest::newRow("Module1.kErrHorsFeuille")
        << Module1::kErrHorsFeuille() << "The reference %1 is outside the sheet.";
    QTest::newRow("TextFenetre.SansTitre") << TextFenetre::SansTitre() << "Untitled";
    QTest::newRow("TextFenetre.AideRotYplus")
        << TextFenetre::AideRotYplus() << QString::fromUtf8("Turn about the Y axis (+10°)");
    QTest::newRow("TextFenetre.AideLoupePlus")
        << TextFenetre::AideLoupePlus() << "Move nearer (zoom in)";
    QTest::newRow("TextFenetre.AideBas") << TextFenetre::AideBas() << "Shift down";
}

void TestTexts::englishTableOnTopOfTheBase() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Loads the English file directly, without texttables, and checks every constant has a non-empty
// translation under its module as context and its name as key. Requiring at least 60 constants
// keeps an empty list from passing the loop with nothing checked.
void TestTexts::englishTableHasEveryConstant() {
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/kubrane_en.qm")));
    QVERIFY(allTextConstants().size() >= 60);
    for (const TextConstant& constant : allTextConstants()) {
        const QString text = english.translate(constant.module, constant.name);
        QVERIFY2(!text.isEmpty(), constant.name);
    }
}

void TestTexts::explicitLanguageCode() {
    // The installed tables stay French while a call may ask for English.
    QVERIFY(texttables::installBase());
    // The language argument applies to one call only; the call without it still returns the French
    // base text.
    QCOMPARE(mMenu::mQuitter(QStringLiteral("en")), QStringLiteral("Quit"));
    QCOMPARE(mMenu::mEnX(QStringLiteral("en")), QStringLiteral("in X"));
    QCOMPARE(mMenu::mQuitter(), QStringLiteral("Quitter"));
    // A language without a table: the French base, then the defaults.
    QCOMPARE(mMenu::mEnX(QStringLiteral("xx")), QStringLiteral("en X"));
    QCOMPARE(mMenu::mQuitter(QStringLiteral("xx")), QStringLiteral("Quitter"));
}

// The accessors consult the tables on every call, not once. Without a table, Graphique gives its
// default and mNouveauPave gives an empty string. Installing the base, then English, changes each
// later call, and clear brings back the default.
void TestTexts::lookupHappensAtEveryCall() {
    QCOMPARE(TextFenetre::Graphique(), QStringLiteral("Graphique"));
    QCOMPARE(mMenu::mNouveauPave(), QString());
    QVERIFY(texttables::installBase());
    QCOMPARE(mMenu::mNouveauPave(), QString::fromUtf8("Nouveau pavé"));
    QVERIFY(texttables::installLanguage(QStringLiteral("en")));
    QCOMPARE(TextFenetre::Graphique(), QStringLiteral("Graphics"));
    texttables::clear();
    QCOMPARE(TextFenetre::Graphique(), QStringLiteral("Graphique"));
}

void TestTexts::keysDifferingByCaseAreDistinct() {
    auto table = std::make_unique<QTranslator>();
    QVERIFY(table->load(QStringLiteral(":/test/key_case_table.qm")));
    // The table is handed to texttables by unique_ptr, so the test keeps no pointer to it.
    texttables::install(std::move(table));
    // The test table's entry for the exact key comment12 is returned, not an entry under a key
    // that differs from it only by letter case.
    QCOMPARE(Module1::comment12(), QStringLiteral("clef en minuscule"));
}

void TestTexts::entryEqualToItsKeyIsStillTheEntry() {
    // The table's own text wins even when it reads like the key.
    auto table = std::make_unique<QTranslator>();
    QVERIFY(table->load(QStringLiteral(":/test/key_case_table.qm")));
    texttables::install(std::move(table));
    // The table's entry "kErreur" is returned, although it equals its own key, instead of the
    // default "erreur".
    QCOMPARE(Module1::kErreur(), QStringLiteral("kErreur"));
}

// Builds main() with a non-GUI application object; the generated moc file included after it
// supplies the Q_OBJECT code.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
