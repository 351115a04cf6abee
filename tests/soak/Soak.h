// The soak: the whole program in one process, its real windows driven through their widgets,
// keys and menu by random user actions drawn from a seed, for a given time. Every action
// checks what it can see of its own effect; after every save the document is opened again
// from its file and compared, field by field, with the sheet. Any difference, any message
// a working program would not show, any dialog left open, is a fault; the sanitizers catch
// the rest.
#pragma once

#include "Commands.h"
#include "Fenetre1.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

class CApp;
class CCellule;
class CTableau;
class OptionDoc;
class QTimer;
class WindGraph3D;

class Soak;

// One kind of user action. Each step draws one of the actions possible at that moment, with
// a chance proportional to its weight: a new action (undo, redo…) is one more entry of the
// table in SoakActions.cpp.
struct SoakAction {
    const char* name;
    int weight;
    // Opens or uses 3D views: taken only in runs with views, whose leak detection is off
    // (Mesa's leaks carry no library name to suppress them by).
    bool usesViews;
    // Whether the action can be taken now; empty for always.
    std::function<bool(Soak&)> possible;
    std::function<void(Soak&)> run;
};

const std::vector<SoakAction>& soakActions();

class Soak : public QObject {
    Q_OBJECT
public:
    struct Options {
        qint64 seconds = 0;
        quint32 seed = 0;
        bool views = false;
    };
    explicit Soak(const Options& options);
    ~Soak() override;

    // Runs the actions until the time is over or a fault is found; 0 when none was.
    int run();

    // ---- What the actions use ----
    const Options options;
    QRandomGenerator random;
    int below(int bound) { return bound > 0 ? int(random.bounded(bound)) : 0; }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const QList<T>& items) {
        return items[below(int(items.size()))];
    }

    // Reports a fault: the run stops after the current action.
    void fault(const QString& what);
    bool faulty() const { return !faults.isEmpty(); }

    // The visible document windows and 3D views, oldest first.
    QList<Fenetre1*> sheetWindows() const;
    QList<WindGraph3D*> views() const;
    // The document the actions work on, in front; a new one when none is left.
    Fenetre1* document();
    void setDocument(Fenetre1* window) { current = window; }
    // Brings a window in front and waits until it is the active one.
    bool makeActive(QWidget* window);

    // A key, as pressed on a widget (shortcuts included); text, one character at a time.
    void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeText(QWidget* widget, const QString& text);
    // A menu item chosen with the mouse: nothing when the menu shows it disabled.
    bool choose(Command command);
    // Waits until the condition holds, handling events; false after a long while.
    bool waitFor(const std::function<bool()>& condition);

    // Texts a person types or pastes.
    QString numberText();
    QString formulaText();
    QString plainText();
    QString junkText(int longest);
    QString clipboardText();

    // What the modal dialogs of the next steps are answered.
    QString saveChangesAnswer = QStringLiteral("NoSave");
    QString pathToOpen;
    std::function<void(OptionDoc&)> optionsPlan;
    // A new file in the soak's folder.
    QString freshDocumentPath();

    // Saves the document shown by the window with Ctrl+S (through the save dialog for a new
    // one), opens its file in a new window with Ctrl+O and compares the two sheets; then
    // works on one of the two windows and closes the other.
    void saveAndReopen(bool saveAs);

private:
    void respondToModal();
    bool eventFilter(QObject* watched, QEvent* event) override;
    const SoakAction& drawAction();
    void checkAfterAction();
    void tearDown();

    QTemporaryDir folder;
    int documentsSaved = 0;
    std::unique_ptr<CApp> application;
    QPointer<Fenetre1> current;
    QTimer* responder = nullptr;
    QPointer<QWidget> answeredModal;
    // What became of the open dialogs, told in a fault when Ctrl+O opens nothing.
    int openDialogsAnswered = 0;
    int lastOpenDialogResult = -1;
    QList<qint64> messagesShown;
    int messagesChecked = 0;
    QStringList faults;
    QMap<QString, int> taken;
    std::vector<const SoakAction*> available;
};
