// What a window does with the menu bar while it is in front: enable its items and handle
// the commands it knows.
#pragma once

#include "Commands.h"

#include <functional>
#include <map>

class Menu;

class MenuClient {
public:
    virtual ~MenuClient() = default;

    // Enables the items this window offers, in the state it is in now.
    virtual void EnableMenuItems(Menu& menu) = 0;

    // Whether a key of the command should go to what the user is typing in this window
    // (its field or an editor) rather than to the command: undo and the clipboard act on
    // unconfirmed typing as a text field does. Asked before a shortcut is matched.
    virtual bool leavesShortcutToTyping(Command command) const {
        (void)command;
        return false;
    }

    // Runs the handler attached to the command; true when the command was handled.
    bool handleMenuItem(Command command) {
        const auto handler = menuHandlers.find(command);
        return handler != menuHandlers.end() && handler->second();
    }

protected:
    void addMenuHandler(Command command, std::function<bool()> handler) {
        menuHandlers.insert_or_assign(command, std::move(handler));
    }

private:
    std::map<Command, std::function<bool()>> menuHandlers;
};
