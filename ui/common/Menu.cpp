#include "Menu.h"

#include "MenuClient.h"
#include "TextConstants.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

Menu& Menu::instance() {
    static Menu* bar = new Menu; // lives as long as the program; windows hold its actions
    return *bar;
}

Menu::Menu() {
    build();
}

Menu::~Menu() = default;

QMenu* Menu::addMenu(QMenu* parent, const QString& name, const QString& text) {
    QMenu* created = nullptr;
    if (parent) {
        created = parent->addMenu(text);
        items.insert(name, created->menuAction());
        names.append(name);
    } else {
        topMenus.push_back(std::make_unique<QMenu>(text));
        created = topMenus.back().get();
    }
    created->setObjectName(name);
    created->menuAction()->setObjectName(name);
    menus.insert(name, created);
    connect(created, &QMenu::aboutToShow, this, [this] { updateEnabling(); });
    return created;
}

QAction* Menu::addItem(QMenu* parent, const QString& name, const QString& text,
                       const char* shortcut) {
    QAction* action = parent->addAction(text);
    action->setObjectName(name);
    if (shortcut) {
        // Ctrl stands for the Command key on macOS; shortcuts work in every window of the
        // program, the palette included.
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    items.insert(name, action);
    names.append(name);
    return action;
}

void Menu::addSeparator(QMenu* parent, const QString& name) {
    QAction* separator = parent->addSeparator();
    separator->setObjectName(name);
    items.insert(name, separator);
    names.append(name);
}

void Menu::build() {
    QMenu* fichier = addMenu(nullptr, QStringLiteral("menuFichier"), mMenu::mFichier());
    addItem(fichier, QStringLiteral("FichierNouveau"), mMenu::mNouveau(), "Ctrl+N");
    addItem(fichier, QStringLiteral("FichierOuvrir"), mMenu::mOuvrir(), "Ctrl+O");
    addItem(fichier, QStringLiteral("FichierFermer"), mMenu::mFermer(), "Ctrl+W");
    addItem(fichier, QStringLiteral("FichierEnregistrer"), mMenu::mSauvegarder(), "Ctrl+S");
    addItem(fichier, QStringLiteral("FichierEnregistrerSous"), mMenu::mSauvegarderSous());
    QAction* quit = addItem(fichier, QStringLiteral("FileQuit"), mMenu::mQuitter(), "Ctrl+Q");
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edition = addMenu(nullptr, QStringLiteral("menuEdition"), mMenu::mEdition());
    addItem(edition, QStringLiteral("EditUndo"), mMenu::mAnnuler(), "Ctrl+Z");
    addSeparator(edition, QStringLiteral("UntitledMenu4"));
    addItem(edition, QStringLiteral("EditCut"), mMenu::mCouper(), "Ctrl+X");
    addItem(edition, QStringLiteral("EditCopy"), mMenu::mCopier(), "Ctrl+C");
    addItem(edition, QStringLiteral("EditPaste"), mMenu::mColler(), "Ctrl+V");
    addItem(edition, QStringLiteral("EditClear"), mMenu::mEffacer());

    QMenu* cellules = addMenu(nullptr, QStringLiteral("menuCellules"), mMenu::mCellules());
    addItem(cellules, QStringLiteral("CellulesNouveauPoint"), mMenu::mNouveauPoint());
    addItem(cellules, QStringLiteral("CellulesNouvelleLigne"), mMenu::mNouvelleLigne());
    QMenu* plans = addMenu(cellules, QStringLiteral("CellulesNouveauPlan"), mMenu::mNouveauPlan());
    addItem(plans, QStringLiteral("NouveauPlanenX"), mMenu::mEnX());
    addItem(plans, QStringLiteral("NouveauPlanenY"), mMenu::mEnY());
    addItem(plans, QStringLiteral("NouveauPlanenZ"), mMenu::mEnZ());
    addItem(plans, QStringLiteral("UntitledMenu7"), QString());
    addItem(cellules, QStringLiteral("CellulesNouveauCube"), mMenu::mNouveauPave());
    addItem(cellules, QStringLiteral("CellulesNouveauCylindre"), mMenu::mNouveauCylindre());
    addSeparator(cellules, QStringLiteral("CellulesSepar"));
    addItem(cellules, QStringLiteral("CellulesCouper"), mMenu::mCouper());
    addItem(cellules, QStringLiteral("CellulesCopier"), mMenu::mCopier());
    addItem(cellules, QStringLiteral("CellulesColler"), mMenu::mColler());
    addItem(cellules, QStringLiteral("CellulesEffacer"), mMenu::mEffacer());

    // The application's own menu keeps its fixed title in every language.
    QMenu* kubrane = addMenu(nullptr, QStringLiteral("menuKubrane"), QStringLiteral("Kubrane"));
    addItem(kubrane, QStringLiteral("OptionsCalcul"), mMenu::mCalcul(), "Ctrl+K");
    addItem(kubrane, QStringLiteral("OptionsGraphique"), mMenu::mGraphique(), "Ctrl+G");
    addSeparator(kubrane, QStringLiteral("UntitledMenu1"));
    addItem(kubrane, QStringLiteral("OptionsOptions"), mMenu::mOptions());
    QAction* about = addItem(kubrane, QStringLiteral("AppleAproposdeMirelune"), mMenu::mApropos());
    about->setMenuRole(QAction::AboutRole);

    qApp->installEventFilter(this);
    updateEnabling(nullptr);
}

QAction* Menu::item(const QString& name) const {
    return items.value(name);
}

QMenu* Menu::menu(const QString& name) const {
    return menus.value(name);
}

void Menu::Enable(const QString& itemName, bool enabled) {
    if (QAction* action = items.value(itemName))
        action->setEnabled(enabled);
}

void Menu::installInto(QMenuBar* bar) const {
    for (const auto& top : topMenus)
        bar->addMenu(top.get());
}

QWidget* Menu::frontWindow() {
    return QApplication::activeWindow();
}

void Menu::updateEnabling(QWidget* front) {
    for (QAction* action : std::as_const(items)) {
        if (action->objectName() != QLatin1String("FileQuit"))
            action->setEnabled(false);
    }
    if (application)
        application->EnableMenuItems(*this);
    if (auto* client = dynamic_cast<MenuClient*>(front))
        client->EnableMenuItems(*this);
}

void Menu::updateEnabling() {
    updateEnabling(frontWindow());
}

void Menu::dispatch(const QString& itemName) {
    if (auto* client = dynamic_cast<MenuClient*>(frontWindow())) {
        if (client->handleMenuItem(itemName))
            return;
    }
    if (application)
        application->handleMenuItem(itemName);
}

bool Menu::eventFilter(QObject* watched, QEvent* event) {
    // A disabled action ignores its shortcut: bring the enabling up to date before Qt
    // matches the key, so a shortcut follows the state the document is in right now.
    if (event->type() == QEvent::ShortcutOverride) {
        updateEnabling();
        // A text field claims some keys for itself (Ctrl+K deletes to the end of the line on
        // X11); the program's own commands win over it. The Edition items are left to the
        // field: they act on the text being typed.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const char* command :
             {"FichierNouveau", "FichierOuvrir", "FichierFermer", "FichierEnregistrer", "FileQuit",
              "OptionsCalcul", "OptionsGraphique"}) {
            const QAction* action = items.value(QString::fromLatin1(command));
            if (action && action->isEnabled() && action->shortcut() == pressed)
                return true; // not offered to the field: the shortcut goes to the command
        }
    }
    return QObject::eventFilter(watched, event);
}
