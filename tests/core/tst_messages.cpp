// The fixed messages: their texts, exactly as shown, and the replaceable presenter.
#include "MessageErreur.h"

#include <QTest>

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void presenterReceivesCodeAndText();
};

// MessageErreurText maps a code to a fixed French text, compared character for character.
void TestMessages::texts_data() {
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << qint64(1) << QString::fromUtf8("Valeur numérique incorrecte.");
    QTest::newRow("2") << qint64(2)
                       << QString::fromUtf8("L'enregistrement du fichier n'a pu se réaliser.");
    // The text is compared exactly, spelling included.
    QTest::newRow("3, object as written")
        << qint64(3)
        << QString::fromUtf8("Lecture d'un object cellule non prévu par le programmeur");
    QTest::newRow("4") << qint64(4)
                       << QString::fromUtf8(
                              "Le document est endommagé : la lecture s'est arrêtée.");
    QTest::newRow("5") << qint64(5) << QString::fromUtf8("Le document n'a pu être ouvert.");
    // Codes 0, 6 and -1 all get the same generic text.
    QTest::newRow("0") << qint64(0) << QString::fromUtf8("Une erreur s'est produite.");
    QTest::newRow("6") << qint64(6) << QString::fromUtf8("Une erreur s'est produite.");
    QTest::newRow("-1") << qint64(-1) << QString::fromUtf8("Une erreur s'est produite.");
}

void TestMessages::texts() {
    QFETCH(qint64, code);
    QFETCH(QString, text);
    QCOMPARE(Module1::MessageErreurText(code), text);
}

// SetMessagePresenter installs a presenter and returns the one it replaced, so the test can
// restore it.
void TestMessages::presenterReceivesCodeAndText() {
    QList<QPair<qint64, QString>> shown;
    const auto previous =
        Module1::SetMessagePresenter([&shown](std::int64_t code, const QString& text) {
            // The presenter captures the local list by reference; restoring the previous presenter
            // before returning keeps it from writing into the list once it is destroyed.
            shown.append({code, text});
        });
    Module1::MessageErreur(2);
    // The unknown code 77 still reaches the presenter, with the generic text.
    Module1::MessageErreur(77);
    Module1::SetMessagePresenter(previous);
    Module1::MessageErreur(1); // back to the previous presenter: not recorded
    // Only the two calls made while the recording presenter was installed are counted.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].first, 2);
    QCOMPARE(shown[0].second, Module1::MessageErreurText(2));
    QCOMPARE(shown[1].second, QString::fromUtf8("Une erreur s'est produite."));
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
