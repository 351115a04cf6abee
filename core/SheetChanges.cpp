// The sheet's change listeners: how a view learns that it should repaint.
#include "CTableau.h"

std::uint64_t CTableau::addChangeListener(ChangeListener listener) {
    const std::uint64_t id = ++lastListenerId;
    changeListeners.emplace_back(id, std::move(listener));
    return id;
}

void CTableau::removeChangeListener(std::uint64_t id) {
    std::erase_if(changeListeners, [id](const auto& entry) { return entry.first == id; });
}

void CTableau::notifyChanged() const {
    // A copy, so that a listener may add or remove listeners, or let the sheet go, while
    // the others are being told.
    const auto listeners = changeListeners;
    for (const auto& [id, listener] : listeners) {
        if (listener)
            listener();
    }
}
