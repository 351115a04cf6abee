// The menu bar: every menu and item of the program, created once, shown in the menu bar of
// every window. Items are found by name; before the menus show and before a shortcut is
// matched, every item but Quit is disabled and then the application and the front window
// enable theirs. A chosen item goes to the front window's handler, then the application's.
#pragma once

#include "Commands.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class MenuClient;

class Menu : public QObject {
    Q_OBJECT
public:
    // The single menu bar, built on first use.
    static Menu& instance();
    ~Menu() override;

    // The item of that name (its objectName), or null.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // Every item name, in the order of the bar, separators included.
    const QStringList& itemNames() const { return names; }
    QAction* item(Command command) const;
    void Enable(Command command, bool enabled = true);

    // Adds the four menus to a window's menu bar.
    void installInto(QMenuBar* bar) const;

    // The application's part: enabling rules and handlers that hold whatever window is in
    // front. Installed once by the application.
    void setApplicationClient(MenuClient* client) { application = client; }

    // Sets the text of Annuler or Rétablir for the step it would apply ("Annuler la saisie en
    // B3"); an empty step name gives the item's plain text.
    void nameStep(Command command, const QString& stepName);

    // Disables all but Quit, then lets the application and the given window enable theirs.
    void updateEnabling(QWidget* frontWindow);
    // The same for the window that is in front now.
    void updateEnabling();
    // Dispatches a chosen command: front window first, then the application.
    void dispatch(Command command);

    // The window whose rules and handlers apply: the active window, or one a test names.
    static QWidget* frontWindow();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Menu();
    void build();
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& text);
    QAction* addItem(QMenu* parent, Command command, const QString& text,
                     const char* shortcut = nullptr);
    // The command's plain item text, as built.
    std::map<Command, QString> plainTexts;
    // One item for each kind that has an insertion command, in the order of the table of
    // kinds; the three planes go in their own submenu.
    void addInsertionItems(QMenu* cellules);
    void addSeparator(QMenu* parent, const QString& name);

    std::vector<std::unique_ptr<QMenu>> topMenus;
    QHash<QString, QAction*> items;
    QHash<QString, QMenu*> menus;
    QStringList names;
    MenuClient* application = nullptr;
};
