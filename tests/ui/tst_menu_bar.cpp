// The menu bar as built: menus, items in order, texts, shortcuts, separators, roles.
#include "Menu.h"
#include "TextTables.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Checks the shared menu built by Menu::instance(): menus, items, separators, shortcuts and roles.
class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menusInOrder();
    void items_data();
    void items();
    void planesSubmenu();
    void everyWindowShowsTheSameItems();
    void onlyQuitStaysEnabledWithoutRules();
};

void TestMenuBar::initTestCase() {
    texttables::clear();
    // The base text tables supply the French texts compared below.
    QVERIFY(texttables::installBase());
}

void TestMenuBar::menusInOrder() {
    QMainWindow window;
    Menu::instance().installInto(window.menuBar());
    const QList<QAction*> tops = window.menuBar()->actions();
    // Exactly four top-level menus, in the order Fichier, Edition, Cellules, Kubrane.
    QCOMPARE(tops.size(), 4);
    // The stored titles, each with the mnemonic of its first letter: Alt+F, Alt+E, Alt+C,
    // Alt+K open them.
    QCOMPARE(tops[0]->text(), QStringLiteral("&Fichier"));
    QCOMPARE(tops[1]->text(), QStringLiteral("&Edition"));
    QCOMPARE(tops[2]->text(), QStringLiteral("&Cellules"));
    QCOMPARE(tops[3]->text(), QStringLiteral("&Kubrane"));
    QCOMPARE(tops[3]->menu()->objectName(), QStringLiteral("menuKubrane"));
}

// Each row lists a menu's actions in order; separators have a name but empty text and shortcut,
// and an empty shortcut string gives an empty QKeySequence.
void TestMenuBar::items_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::newRow("Fichier") << "menuFichier" << QStringList{"FichierNouveau",
                                                             "FichierOuvrir",
                                                             "FichierFermer",
                                                             "FichierEnregistrer",
                                                             "FichierEnregistrerSous",
                                                             "FichierExporter",
                                                             "FileQuit"}
                             << QStringList{"Nouveau",     "Ouvrir...",           "Fermer",
                                            "Sauvegarder", "Sauvegarder Sous...", "Exporter...",
                                            "Quitter"}
                             << QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+W", "Ctrl+S",
                                            "",       "Ctrl+E", "Ctrl+Q"};
    QTest::newRow("Edition")
        << "menuEdition" << QStringList{"EditUndo", "EditRedo",  "UntitledMenu4", "EditCut",
                                        "EditCopy", "EditPaste", "EditClear"}
        << QStringList{"Annuler", QString::fromUtf8("Rétablir"), "", "Couper", "Copier", "Coller",
                       "Effacer"}
        << QStringList{"Ctrl+Z", "Ctrl+Y", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", ""};
    QTest::newRow("Cellules") << "menuCellules"
                              << QStringList{"CellulesNouveauPoint",    "CellulesNouvelleLigne",
                                             "CellulesNouveauPlan",     "CellulesNouveauCube",
                                             "CellulesNouveauCylindre", "CellulesSepar",
                                             "CellulesCouper",          "CellulesCopier",
                                             "CellulesColler",          "CellulesEffacer"}
                              << QStringList{"Nouveau point",    "Nouvelle ligne",
                                             "Nouveau plan",     QString::fromUtf8("Nouveau pavé"),
                                             "Nouveau cylindre", "",
                                             "Couper",           "Copier",
                                             "Coller",           "Effacer"}
                              << QStringList(10, QString());
    QTest::newRow("Kubrane") << "menuKubrane"
                             << QStringList{"OptionsCalcul", "OptionsGraphique", "UntitledMenu1",
                                            "OptionsOptions", "AppleAproposdeMirelune"}
                             << QStringList{"Calcul", "Graphique", "", "Options",
                                            "A propos de Kubrane..."}
                             << QStringList{"Ctrl+K", "Ctrl+G", "", "", ""};
}

void TestMenuBar::items() {
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shortcuts);
    // The menu is found by its object name.
    const QList<QAction*> actions = Menu::instance().menu(menu)->actions();
    QCOMPARE(actions.size(), names.size());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->text(), texts[i]);
        QCOMPARE(actions[i]->shortcut(), QKeySequence(shortcuts[i]));
        // Only the names starting with "UntitledMenu" and "CellulesSepar" are separators in these
        // menus.
        QCOMPARE(actions[i]->isSeparator(),
                 names[i].startsWith("UntitledMenu") || names[i] == "CellulesSepar");
        // Looking an item up by name must give back the very action in the menu.
        QCOMPARE(Menu::instance().item(names[i]), actions[i]);
        // Items with a shortcut use the application context, so the shortcut works in whichever
        // window of the application is active.
        if (!shortcuts[i].isEmpty())
            QCOMPARE(actions[i]->shortcutContext(), Qt::ApplicationShortcut);
    }
    // Qt may place items with the quit and about roles in the platform's application menu.
    QCOMPARE(Menu::instance().item("FileQuit")->menuRole(), QAction::QuitRole);
    QVERIFY(Menu::instance().item("EditRedo")->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    QCOMPARE(Menu::instance().item("AppleAproposdeMirelune")->menuRole(), QAction::AboutRole);
}

// The planes submenu is found under its item's name: three directions and a fourth entry.
void TestMenuBar::planesSubmenu() {
    const QMenu* plans = Menu::instance().menu("CellulesNouveauPlan");
    QVERIFY(plans);
    const QList<QAction*> actions = plans->actions();
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("NouveauPlanenX"));
    QCOMPARE(actions[0]->text(), QStringLiteral("en X"));
    QCOMPARE(actions[1]->text(), QStringLiteral("en Y"));
    QCOMPARE(actions[2]->text(), QStringLiteral("en Z"));
    QCOMPARE(actions[3]->objectName(), QStringLiteral("UntitledMenu7"));
    QVERIFY(actions[3]->text().isEmpty());
    // Here an "UntitledMenu" entry is a plain empty item, not a separator, unlike those in
    // items_data.
    QVERIFY(!actions[3]->isSeparator());
}

void TestMenuBar::everyWindowShowsTheSameItems() {
    QMainWindow first;
    QMainWindow second;
    Menu::instance().installInto(first.menuBar());
    Menu::instance().installInto(second.menuBar());
    // Both menu bars hold the same action objects, so one change to an item shows in every window.
    QCOMPARE(first.menuBar()->actions(), second.menuBar()->actions());
}

void TestMenuBar::onlyQuitStaysEnabledWithoutRules() {
    Menu& menu = Menu::instance();
    // With no window, only the rule for FileQuit leaves an item enabled.
    menu.updateEnabling(nullptr);
    // Every name itemNames lists is checked, so any new item is covered too.
    for (const QString& name : menu.itemNames())
        QCOMPARE(menu.item(name)->isEnabled(), name == QLatin1String("FileQuit"));
}

QTEST_MAIN(TestMenuBar)
#include "tst_menu_bar.moc"
