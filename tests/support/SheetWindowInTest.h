// A sheet window for a window test: opened in front and active, and closed again as
// unchanged, so that no save question is asked. Call both through QVERIFY.
#pragma once

#include "CTableau.h"
#include "Fenetre1.h"

#include <QPointer>
#include <QTest>

namespace sheetwindowintest {

// A new sheet window, shown and active; false when it could not be shown or activated.
inline bool openInFront(QPointer<Fenetre1>& window) {
    window = new Fenetre1;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Closes the window, if any, as unchanged; true once it is gone.
inline bool closeUnchanged(QPointer<Fenetre1>& window) {
    if (window) {
        window->sheet->Modif = false;
        window->close();
    }
    return QTest::qWaitFor([&window] { return window.isNull(); });
}

} // namespace sheetwindowintest
