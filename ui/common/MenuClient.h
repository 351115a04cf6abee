// What a window does with the menu bar while it is in front: enable its items and handle
// the commands it knows, each found by item name.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class Menu;

class MenuClient {
public:
    virtual ~MenuClient() = default;

    // Enables the items this window offers, in the state it is in now.
    virtual void EnableMenuItems(Menu& menu) = 0;

    // Runs the handler attached to the item; true when the command was handled.
    bool handleMenuItem(const QString& itemName) {
        const auto handler = menuHandlers.constFind(itemName);
        return handler != menuHandlers.constEnd() && (*handler)();
    }

protected:
    void addMenuHandler(const QString& itemName, std::function<bool()> handler) {
        menuHandlers.insert(itemName, std::move(handler));
    }

private:
    QHash<QString, std::function<bool()>> menuHandlers;
};
