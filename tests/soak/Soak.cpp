/*
 * Drives the whole program for a fixed time from one random seed: the constructor keeps the
 * actions allowed in this run, and run repeatedly draws one by weight among those possible now,
 * runs it, processes events and checks what it left behind. A 5 ms timer answers every modal
 * dialog as the current action asked, through saveChangesAnswer, pathToOpen and optionsPlan; each
 * dialog is answered once until it hides. Actions report problems with fault, and the loop stops
 * after the action that found the first one. A watchdog thread ends the process when no action
 * completes for two minutes. At the end the program is quit without saving and must leave no
 * document window behind.
 */
#include "Soak.h"

#include "Beep.h"
#include "CApp.h"
#include "CTableau.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "OptionDoc.h"
#include "SaveChanges.h"
#include "WindGraph3D.h"
#include "caracteristics.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The code of a message box's text, 0 when it is none of the program's messages.
qint64 messageCode(const QString& text) {
    // Only codes 1 to 5 are tried; any other box text gives 0, which checkAfterAction reports like
    // any message other than 1.
    for (qint64 code = 1; code <= 5; ++code) {
        if (Module1::MessageErreurText(code) == text)
            return code;
    }
    return 0;
}

// Stops the process when no action ends for two minutes: a dialog nobody answers, an
// endless loop. A hang is a fault like any other, and must not stall a test run.
class Watchdog {
public:
    // Each second the thread compares progress with its previous reading; still counts consecutive
    // unchanged readings, so a stuck action is reported after 120 of them. seen starts at -1 so
    // the first reading, 0, never counts as still.
    explicit Watchdog(const std::atomic<long long>& progress, quint32 seed)
        : thread([this, &progress, seed] {
              long long seen = -1;
              int still = 0;
              while (!stopped) {
                  std::this_thread::sleep_for(std::chrono::seconds(1));
                  const long long now = progress.load();
                  still = now == seen ? still + 1 : 0;
                  seen = now;
                  if (still >= 120) {
                      std::fprintf(stderr,
                                   "soak: FAULT: action %lld has not ended after two minutes "
                                   "(seed %u)\n",
                                   now, seed);
                      // _Exit skips destructors and exit handlers, which could wait on the blocked
                      // main thread.
                      std::_Exit(3);
                  }
              }
          }) {}
    // Stopping can take up to one second, the length of the thread's sleep.
    ~Watchdog() {
        stopped = true;
        thread.join();
    }

private:
    // Declared before the thread, so it is initialised before the thread starts reading it.
    std::atomic<bool> stopped{false};
    std::thread thread;
};

} // namespace

// available points into the static table from soakActions, which lives for the whole process;
// actions that use views are kept only when views are on.
Soak::Soak(const Options& options) : options(options), random(options.seed) {
    for (const SoakAction& action : soakActions()) {
        if (options.views || !action.usesViews)
            available.push_back(&action);
    }
}

Soak::~Soak() = default;

// Only recorded here; the run loop stops on the next faulty() check, after the current action.
void Soak::fault(const QString& what) {
    faults << what;
}

// Hidden windows, such as one closing and waiting to be deleted, are skipped.
QList<Fenetre1*> Soak::sheetWindows() const {
    QList<Fenetre1*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Fenetre1*>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

QList<WindGraph3D*> Soak::views() const {
    QList<WindGraph3D*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* view = qobject_cast<WindGraph3D*>(widget); view && view->isVisible())
            found << view;
    }
    return found;
}

// Up to three tries of five seconds each; true as soon as the window is active, and a fault when
// it never is.
bool Soak::makeActive(QWidget* window) {
    // A window asked in front before it was mapped is made active once it is, which may come
    // after a later request for another window: the request is made again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (QApplication::activeWindow() == window)
            return true;
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 5000))
            return true;
    }
    fault(QStringLiteral("%1 \"%2\" could not be brought in front")
              .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle()));
    return false;
}

// The current window is kept while it is still visible; when it was closed (the QPointer turns
// null) or hidden, the first visible one takes its place. Null when it cannot be brought in front,
// which every action takes as nothing to do.
Fenetre1* Soak::document() {
    QList<Fenetre1*> windows = sheetWindows();
    if (windows.isEmpty()) {
        application->NewDocument();
        windows = sheetWindows();
    }
    if (!current || !windows.contains(current.data()))
        current = windows.constFirst();
    return makeActive(current) ? current.data() : nullptr;
}

void Soak::press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

// Each character becomes one press and one release. For example, "Ab" sends Key_A with Shift and
// text "A", then Key_B with text "b"; "é" is sent as Key_unknown with text "é".
void Soak::typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is sent as one event with two code units; a high surrogate at the very
        // end is sent alone.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        const char16_t unit = character[0].unicode();
        // Letters and digits as their keys, anything else as the text a keyboard layout or
        // an input method hands over.
        int key = Qt::Key_unknown;
        if (unit >= u'0' && unit <= u'9')
            key = Qt::Key_0 + (unit - u'0');
        else if (unit >= u'a' && unit <= u'z')
            key = Qt::Key_A + (unit - u'a');
        else if (unit >= u'A' && unit <= u'Z')
            key = Qt::Key_A + (unit - u'A');
        else if (unit == u' ')
            key = Qt::Key_Space;
        const Qt::KeyboardModifiers modifiers =
            unit >= u'A' && unit <= u'Z' ? Qt::ShiftModifier : Qt::NoModifier;
        // sendEvent delivers at once, so the widget has handled each character before the next one
        // is sent.
        QKeyEvent down(QEvent::KeyPress, key, modifiers, character);
        QApplication::sendEvent(widget, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, character);
        QApplication::sendEvent(widget, &up);
    }
}

// The item's slot runs inside trigger; a modal dialog it opens is answered by the responder timer
// within that dialog's event loop, so its outcome can be checked as soon as choose returns.
bool Soak::choose(Command command) {
    Menu& menu = Menu::instance();
    menu.updateEnabling(); // as the menu does when it opens
    QAction* item = menu.item(command);
    if (!item || !item->isEnabled())
        return false;
    item->trigger();
    return true;
}

// Events are processed while waiting; gives up after 20 seconds.
bool Soak::waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 20000);
}

// The counter is raised before use, so the first file is "document 1.sdx" and no two saves share a
// name.
QString Soak::freshDocumentPath() {
    return folder.filePath(QStringLiteral("document %1.sdx").arg(++documentsSaved));
}

// Called every 5 ms; a dialog already answered is skipped until it hides, so it is not answered
// twice while it closes.
void Soak::respondToModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answeredModal)
        return;
    answeredModal = modal;
    // Answered once per showing: the program reuses some dialogs.
    modal->installEventFilter(this);

    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The message's code is recorded for checkAfterAction to judge; the box itself is always
        // accepted.
        messagesShown << messageCode(box->text());
        box->accept();
        return;
    }
    if (modal == &SaveChanges::instance()) {
        SaveChanges& question = SaveChanges::instance();
        // Any answer other than "Save" or "Cancel" clicks the button that closes without saving.
        QPushButton* button = saveChangesAnswer == QLatin1String("Save")     ? question.Save()
                              : saveChangesAnswer == QLatin1String("Cancel") ? question.Cancel()
                                                                             : question.NoSave();
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        // Save dialogs get a new file in the temporary folder. An open dialog gets pathToOpen
        // once, which is then cleared, so a second open dialog nobody asked for is rejected and
        // reported.
        if (dialog->acceptMode() == QFileDialog::AcceptSave) {
            dialog->selectFile(freshDocumentPath());
        } else if (!pathToOpen.isEmpty()) {
            ++openDialogsAnswered;
            // The result is kept for the fault message saveAndReopen writes when no window opens.
            connect(dialog, &QDialog::finished, this,
                    [this](int result) { lastOpenDialogResult = result; });
            dialog->selectFile(pathToOpen);
            pathToOpen.clear();
        } else {
            fault(QStringLiteral("an open dialog nobody asked for"));
            dialog->reject();
            return;
        }
        QMetaObject::invokeMethod(dialog, "accept");
        return;
    }
    if (auto* options = qobject_cast<OptionDoc*>(modal)) {
        // The plan is taken out and cleared before it runs, so it answers only one showing of the
        // dialog; with no plan the dialog is rejected.
        const auto plan = std::move(optionsPlan);
        optionsPlan = nullptr;
        if (plan)
            plan(*options);
        else
            options->reject();
        return;
    }
    // Any other modal dialog is a fault, and closing it lets the run go on to its end-of-action
    // checks.
    fault(QStringLiteral("an unexpected dialog: %1 \"%2\"")
              .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
    modal->close();
}

// When the answered dialog hides, it is forgotten, so a dialog shown again is answered again. The
// event is never consumed.
bool Soak::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == answeredModal) {
        watched->removeEventFilter(this);
        answeredModal = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

// Weighted draw among the actions possible now. For example, with weights 10, 10 and 6 the total
// is 26; a draw of 15 is not below 10, leaves 5 after subtracting, and 5 is below 10, so the
// second action is taken.
const SoakAction& Soak::drawAction() {
    std::vector<const SoakAction*> possible;
    int total = 0;
    for (const SoakAction* action : available) {
        if (!action->possible || action->possible(*this)) {
            possible.push_back(action);
            total += action->weight;
        }
    }
    int drawn = below(total);
    for (const SoakAction* action : possible) {
        if (drawn < action->weight)
            return *action;
        drawn -= action->weight;
    }
    return *possible.back();
}

void Soak::checkAfterAction() {
    // messagesChecked remembers how far the list was judged, so each message counts once.
    for (; messagesChecked < messagesShown.size(); ++messagesChecked) {
        // Message 1, a solid whose default formulas failed, is the program telling the user
        // about the sheet; any other (cannot save, cannot open, damaged) is a fault here.
        if (messagesShown[messagesChecked] != 1)
            fault(QStringLiteral("message %1 shown").arg(messagesShown[messagesChecked]));
    }
    // A dialog still open after the action and its events is a fault; closing it gives the next
    // action a clean start.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        fault(QStringLiteral("a dialog was left open: %1")
                  .arg(QString::fromLatin1(modal->metaObject()->className())));
        modal->close();
    }
    // Every visible document must keep a current cell whatever the action did.
    for (Fenetre1* window : sheetWindows()) {
        if (!window->sheet->hasCurrentCell())
            fault(QStringLiteral("\"%1\" has no current cell").arg(window->windowTitle()));
    }
}

// Exit status: 2 without a temporary folder, 1 after a fault, 0 otherwise.
int Soak::run() {
    if (!folder.isValid()) {
        std::fprintf(stderr, "soak: no temporary folder\n");
        return 2;
    }
    std::printf("soak: seed %u, %lld s, %s\n", options.seed, options.seconds,
                options.views ? "with 3D views (leak detection off)"
                              : "without 3D views (leak detection on)");
    std::fflush(stdout);
    // Closing the last document must not end the event loop mid-run; document() then opens a new
    // one.
    QApplication::setQuitOnLastWindowClosed(false);
    // An empty beeper keeps the run silent.
    SetBeeper([] {});
    application = std::make_unique<CApp>();
    // The responder is parented to this object and started before the program starts, so dialogs
    // shown during startup are answered too.
    responder = new QTimer(this);
    connect(responder, &QTimer::timeout, this, [this] { respondToModal(); });
    responder->start(5);
    application->start({}, false);

    std::atomic<long long> progress{0};
    long long actions = 0;
    QString last;
    {
        Watchdog watchdog(progress, options.seed);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < options.seconds * 1000 && !faulty()) {
            const SoakAction& action = drawAction();
            last = QString::fromLatin1(action.name);
            ++taken[last];
            action.run(*this);
            QCoreApplication::processEvents();
            checkAfterAction();
            // Progress is set after the checks, so the watchdog measures each action together with
            // its checks.
            progress = ++actions;
        }
        tearDown();
    }

    std::printf("soak: %lld actions, seed %u, %s\n", actions, options.seed,
                options.views ? "with 3D views" : "without 3D views");
    // QMap iterates keys in sorted order, so the counts print alphabetically by action name.
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        std::printf("  %6d  %s\n", it.value(), qPrintable(it.key()));
    if (faulty()) {
        for (const QString& what : std::as_const(faults))
            std::printf("soak: FAULT in action %lld (%s): %s\n", actions, qPrintable(last),
                        qPrintable(what));
        std::printf("soak: repeat with the same seed: %u\n", options.seed);
        return 1;
    }
    std::printf("soak: no fault\n");
    return 0;
}

void Soak::tearDown() {
    // Quit as a person would, declining to save, so that everything the program holds is
    // freed as it would be and a leak of ours shows at exit.
    saveChangesAnswer = QStringLiteral("NoSave");
    // Views are closed before the program quits, so only documents are left when it does.
    for (WindGraph3D* view : views())
        view->close();
    application->quit();
    // processEvents alone does not run deleteLater requests made at this loop level, so deferred
    // deletes are sent explicitly; the pass is repeated because one deletion can schedule another.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    responder->stop();
    // CApp is destroyed here, before the check, so a document window still visible afterwards is
    // one that outlived the program.
    application.reset();
    if (!sheetWindows().isEmpty())
        fault(QStringLiteral("document windows are left after quitting"));
}
