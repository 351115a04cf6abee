#include "Menu.h"

#include "CCellule.h"
#include "CellKinds.h"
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
        // The first letter opens the menu from the keyboard (Alt+F, Alt+E, Alt+C, Alt+K);
        // the stored texts stay as they are.
        QString title = text;
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        topMenus.push_back(std::make_unique<QMenu>(QLatin1Char('&') + title));
        created = topMenus.back().get();
    }
    created->setObjectName(name);
    created->menuAction()->setObjectName(name);
    menus.insert(name, created);
    connect(created, &QMenu::aboutToShow, this, [this] { updateEnabling(); });
    return created;
}

QAction* Menu::addItem(QMenu* parent, Command command, const QString& text, const char* shortcut) {
    const QString name = commandName(command);
    QAction* action = parent->addAction(text);
    action->setObjectName(name);
    if (shortcut) {
        // Ctrl stands for the Command key on macOS; shortcuts work in every window of the
        // program, the palette included.
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(action, &QAction::triggered, this, [this, command] { dispatch(command); });
    plainTexts.insert_or_assign(command, text);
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
    addItem(fichier, Command::FichierNouveau, mMenu::mNouveau(), "Ctrl+N");
    addItem(fichier, Command::FichierOuvrir, mMenu::mOuvrir(), "Ctrl+O");
    addItem(fichier, Command::FichierFermer, mMenu::mFermer(), "Ctrl+W");
    addItem(fichier, Command::FichierEnregistrer, mMenu::mSauvegarder(), "Ctrl+S");
    addItem(fichier, Command::FichierEnregistrerSous, mMenu::mSauvegarderSous());
    addItem(fichier, Command::FichierExporter, mMenu::mExporter(), "Ctrl+E");
    QAction* quit = addItem(fichier, Command::FileQuit, mMenu::mQuitter(), "Ctrl+Q");
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edition = addMenu(nullptr, QStringLiteral("menuEdition"), mMenu::mEdition());
    addItem(edition, Command::EditUndo, mMenu::mAnnuler(), "Ctrl+Z");
    QAction* redo = addItem(edition, Command::EditRedo, mMenu::mRetablir(), "Ctrl+Y");
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    addSeparator(edition, QStringLiteral("UntitledMenu4"));
    addItem(edition, Command::EditCut, mMenu::mCouper(), "Ctrl+X");
    addItem(edition, Command::EditCopy, mMenu::mCopier(), "Ctrl+C");
    addItem(edition, Command::EditPaste, mMenu::mColler(), "Ctrl+V");
    addItem(edition, Command::EditClear, mMenu::mEffacer());

    QMenu* cellules = addMenu(nullptr, QStringLiteral("menuCellules"), mMenu::mCellules());
    addInsertionItems(cellules);
    addSeparator(cellules, QStringLiteral("CellulesSepar"));
    addItem(cellules, Command::CellulesCouper, mMenu::mCouper());
    addItem(cellules, Command::CellulesCopier, mMenu::mCopier());
    addItem(cellules, Command::CellulesColler, mMenu::mColler());
    addItem(cellules, Command::CellulesEffacer, mMenu::mEffacer());

    // The application's own menu keeps its fixed title in every language.
    QMenu* kubrane = addMenu(nullptr, QStringLiteral("menuKubrane"), QStringLiteral("Kubrane"));
    addItem(kubrane, Command::OptionsCalcul, mMenu::mCalcul(), "Ctrl+K");
    addItem(kubrane, Command::OptionsGraphique, mMenu::mGraphique(), "Ctrl+G");
    addSeparator(kubrane, QStringLiteral("UntitledMenu1"));
    addItem(kubrane, Command::OptionsOptions, mMenu::mOptions());
    QAction* about = addItem(kubrane, Command::AppleAproposdeMirelune, mMenu::mApropos());
    about->setMenuRole(QAction::AboutRole);

    qApp->installEventFilter(this);
    updateEnabling(nullptr);
}

void Menu::addInsertionItems(QMenu* cellules) {
    QMenu* planes = nullptr;
    bool planesClosed = false;
    for (const CellKind& entry : cellKinds()) {
        if (!entry.insertCommand)
            continue;
        const bool plane = entry.code >= kind::PlaneX && entry.code <= kind::PlaneZ;
        if (plane && !planes) {
            planes =
                addMenu(cellules, QStringLiteral("CellulesNouveauPlan"), mMenu::mNouveauPlan());
        } else if (!plane && planes && !planesClosed) {
            // An empty item closes the planes' submenu, as it always has.
            QAction* closing = planes->addAction(QString());
            closing->setObjectName(QStringLiteral("UntitledMenu7"));
            items.insert(closing->objectName(), closing);
            names.append(closing->objectName());
            planesClosed = true;
        }
        addItem(plane ? planes : cellules, *entry.insertCommand, entry.menuText(QString()));
    }
}

QAction* Menu::item(const QString& name) const {
    return items.value(name);
}

QMenu* Menu::menu(const QString& name) const {
    return menus.value(name);
}

QAction* Menu::item(Command command) const {
    return items.value(commandName(command));
}

void Menu::Enable(Command command, bool enabled) {
    if (QAction* action = item(command))
        action->setEnabled(enabled);
}

void Menu::installInto(QMenuBar* bar) const {
    for (const auto& top : topMenus)
        bar->addMenu(top.get());
}

QWidget* Menu::frontWindow() {
    return QApplication::activeWindow();
}

void Menu::nameStep(Command command, const QString& stepName) {
    if (QAction* action = item(command)) {
        const auto found = plainTexts.find(command);
        const QString plain = found != plainTexts.end() ? found->second : action->text();
        action->setText(stepName.isEmpty() ? plain : plain + QLatin1Char(' ') + stepName);
    }
}

void Menu::updateEnabling(QWidget* front) {
    for (QAction* action : std::as_const(items)) {
        if (action->objectName() != QLatin1String("FileQuit"))
            action->setEnabled(false);
    }
    nameStep(Command::EditUndo, QString());
    nameStep(Command::EditRedo, QString());
    if (application)
        application->EnableMenuItems(*this);
    if (auto* client = dynamic_cast<MenuClient*>(front))
        client->EnableMenuItems(*this);
}

void Menu::updateEnabling() {
    updateEnabling(frontWindow());
}

void Menu::dispatch(Command command) {
    if (auto* client = dynamic_cast<MenuClient*>(frontWindow())) {
        if (client->handleMenuItem(command))
            return;
    }
    if (application)
        application->handleMenuItem(command);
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
        const auto* front = dynamic_cast<const MenuClient*>(frontWindow());
        for (const Command command :
             {Command::FichierNouveau, Command::FichierOuvrir, Command::FichierFermer,
              Command::FichierEnregistrer, Command::FichierExporter, Command::FileQuit,
              Command::OptionsCalcul, Command::OptionsGraphique, Command::EditUndo,
              Command::EditRedo, Command::EditCut, Command::EditCopy, Command::EditPaste}) {
            const QAction* action = item(command);
            if (!action || !action->isEnabled() || !action->shortcuts().contains(pressed))
                continue;
            if (front && front->leavesShortcutToTyping(command))
                continue; // the field or the editor handles it as a text field does
            return true;  // not offered to the field: the shortcut goes to the command
        }
    }
    return QObject::eventFilter(watched, event);
}
