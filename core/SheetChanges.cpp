// The sheet's change listeners: how a view learns that it should repaint.
#include "CTableau.h"

#include <algorithm>

std::uint64_t CTableau::addChangeListener(ChangeListener listener) {
    const std::uint64_t id = ++lastListenerId;
    changeListeners.emplace_back(id, std::move(listener));
    return id;
}

void CTableau::removeChangeListener(std::uint64_t id) {
    std::erase_if(changeListeners, [id](const auto& entry) { return entry.first == id; });
}

void CTableau::notifyChanged() const {
    // The listeners registered now are told, each only if it is still registered when its
    // turn comes: a listener may add or remove listeners (a view that closes another) while
    // the others are being told. The sheet must outlive the notification.
    std::vector<std::uint64_t> ids;
    ids.reserve(changeListeners.size());
    for (const auto& entry : changeListeners)
        ids.push_back(entry.first);
    for (const std::uint64_t id : ids) {
        const auto found = std::find_if(changeListeners.begin(), changeListeners.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == changeListeners.end() || !found->second)
            continue;
        const ChangeListener listener = found->second; // survives its own removal
        listener();
    }
}
