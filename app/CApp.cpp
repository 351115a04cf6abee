/*
 * Sets up the application object and runs the commands that work on the front window. The
 * constructor installs the shared hooks: the message box, the save-changes question and the
 * options dialog. It also registers the object as the menu's application client and binds each
 * command to a handler. start reads the preferences, shows the About box, then opens the given
 * documents or a new one. New and opened windows are placed one step down and right of the sheet
 * window in front. quit closes sheet windows first, then every other window, and both quit and the
 * aboutToQuit signal write the preferences, which the prefsSaved flag lets happen only once.
 */
#include "CApp.h"

#include "CTableau.h"
#include "DialAbout.h"
#include "DocumentExport.h"
#include "DocumentFolder.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "OptionDoc.h"
#include "Preferences.h"
#include "SaveChanges.h"
#include "SaveDialog.h"
#include "TextConstants.h"
#include "WindowPlacement.h"
#include "caracteristics.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace {

// The export formats, one filter each; STL unless another is chosen.
QString qtExportDialog(QWidget* parent, const QString& suggestedPath) {
    return savedialog::ask(parent, mMenu::mExporter(), suggestedPath,
                           {QStringLiteral("STL (*.stl)"), QStringLiteral("OBJ (*.obj)"),
                            QStringLiteral("PNG (*.png)"), QStringLiteral("CSV (*.csv)")});
}

} // namespace

// Holds the Qt dialog by default. Because it is a plain static function object, it can be
// reassigned before exportFrontDocument runs.
std::function<QString(QWidget*, const QString&)> CApp::chooseExportFile = qtExportDialog;

CApp::CApp() {
    // The message number is ignored. The warning box is parented to whatever window is active, and
    // exec() blocks until Ok is pressed.
    Module1::SetMessagePresenter([](std::int64_t, const QString& text) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kubrane"), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    });
    // Fenetre1 reaches the two singleton dialogs only through these hooks, so they must be set
    // before any sheet window asks to save or to show its options.
    Fenetre1::askSaveChanges = [](const QString& documentName) {
        return SaveChanges::instance().ask(documentName);
    };
    Fenetre1::showOptions = [](Fenetre1& window) { OptionDoc::instance().showFor(&window); };
    Menu::instance().setApplicationClient(this);
    AddMenuHandlers();
    // Covers the program ending without quit(), such as its last window closing. savePrefsOnce
    // makes the later call after quit() do nothing.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePrefsOnce(); });
}

CApp::~CApp() {
    // Clears the pointer the constructor handed to the menu, so the menu is not left holding this
    // destroyed object.
    Menu::instance().setApplicationClient(nullptr);
}

void CApp::AddMenuHandlers() {
    addMenuHandler(Command::FichierNouveau, [this] {
        NewDocument();
        return true;
    });
    addMenuHandler(Command::FichierOuvrir, [this] { return _FichierOuvrir_Action(); });
    addMenuHandler(Command::FichierExporter, [this] { return exportFrontDocument(); });
    addMenuHandler(Command::AppleAproposdeMirelune, [this] {
        showAbout();
        return true;
    });
    addMenuHandler(Command::FileQuit, [this] {
        quit();
        return true;
    });
}

void CApp::EnableMenuItems(Menu& menu) {
    menu.Enable(Command::FichierOuvrir);
    menu.Enable(Command::AppleAproposdeMirelune);
    menu.Enable(Command::FichierNouveau);
}

void CApp::start(const QStringList& documents, bool showAboutBox) {
    Module1::ReadPrefs();
    if (showAboutBox) {
        DialAbout about;
        about.setAttribute(Qt::WA_DeleteOnClose, false);
        about.exec();
    }
    bool opened = false;
    // The call comes before the ||, so every path is tried even after one has opened. Written as
    // "opened || Event_OpenDocument(path)", the second and later documents would be skipped once
    // the first succeeded.
    for (const QString& path : documents)
        opened = Event_OpenDocument(path) || opened;
    // This covers no arguments, only empty paths, or every open failing. Each of these cases gets
    // one untitled window.
    if (!opened)
        NewDocument();
}

namespace {
// A new window opens one step down and right of the sheet window in front, so that the
// two can be told apart.
void cascade(Fenetre1& window, const QWidget* front) {
    if (front)
        window.setGeometry(cascadedFrom(front->geometry(), window.size()));
}
} // namespace

Fenetre1* CApp::NewDocument() {
    // This is null when the active window is not a sheet window, such as the About box or the
    // palette. The new window then keeps its own place.
    const QWidget* front = qobject_cast<Fenetre1*>(QApplication::activeWindow());
    auto* window = new Fenetre1;
    cascade(*window, front);
    window->show();
    // Reached only after the window is showing, so the window exists before the palette is asked
    // for.
    caracteristics::instance();
    window->raise();
    window->activateWindow();
    // Puts the keyboard in the entry field, so typing goes straight into the new sheet.
    window->Saisie()->setFocus();
    return window;
}

Fenetre1* CApp::Event_OpenDocument(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    const QWidget* front = qobject_cast<Fenetre1*>(QApplication::activeWindow());
    // A QPointer turns null if the window is destroyed while the document loads, so the delete
    // below acts on nothing rather than on a freed window.
    QPointer<Fenetre1> window = new Fenetre1;
    cascade(*window, front);
    // A window whose document fails to load is never shown. It is deleted, and the caller gets
    // null.
    if (!window->openDocument(path)) {
        delete window;
        return nullptr;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool CApp::_FichierOuvrir_Action() {
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(),
                       QStringLiteral("Document (*.sdx)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(documentfolder::userDocuments());
    // The selection is checked before constFirst, because constFirst needs a non-empty list.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        Event_OpenDocument(dialog.selectedFiles().constFirst());
    // Returns false whether or not a document opened.
    return false;
}

bool CApp::exportFrontDocument() {
    // Without a sheet window in front there is no sheet to export, and the command returns false.
    auto* window = qobject_cast<Fenetre1*>(Menu::frontWindow());
    if (!window)
        return false;
    CTableau& sheet = *window->sheet;
    // Beside the document, named after it; in the user's documents for a new one.
    const QString suggested =
        QDir(documentfolder::of(sheet))
            .filePath(QFileInfo(sheet.displayName()).completeBaseName() + ".stl");
    const QString path = chooseExportFile(window, suggested);
    // An empty path means the dialog was cancelled. That still counts as handled, so it returns
    // true.
    if (path.isEmpty())
        return true;
    // The report's failure text is not shown here; the user sees message 2 instead. Skipped solids
    // are not reported by this command.
    if (!documentexport::exportSheet(sheet, path).written)
        Module1::MessageErreur(2);
    return true;
}

void CApp::showAbout() {
    // Lives on the heap and is not modal. The WA_DeleteOnClose flag set by DialAbout's constructor
    // frees it when it is clicked closed.
    auto* about = new DialAbout;
    about->setModal(false);
    about->show();
}

bool CApp::isSheetWindow(QWidget* window) {
    return qobject_cast<Fenetre1*>(window) != nullptr;
}

bool CApp::quit() {
    // Sheet windows go first because each may ask to save. When one refuses to close, the later
    // windows stay untouched and nothing is saved. Each widget is re-checked through a QPointer,
    // since closing one window can destroy others on this list.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QPointer<QWidget> guard = window;
        if (guard && isSheetWindow(guard) && guard->isVisible() && !guard->close())
            return false;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QPointer<QWidget> guard = window;
        // The save-changes singleton is left alone here. Every other visible top-level window is
        // closed, whatever close() answers.
        if (guard && guard->isVisible() && guard != &SaveChanges::instance())
            guard->close();
    }
    savePrefsOnce();
    QCoreApplication::quit();
    return true;
}

void CApp::savePrefsOnce() {
    // quit() calls this, and QCoreApplication::quit then emits aboutToQuit, which calls it again.
    // The flag makes the second call return at once.
    if (prefsSaved)
        return;
    // The palette's place is kept even when the program ends by its last window closing.
    if (caracteristics* palette = caracteristics::existing())
        palette->close();
    Module1::savePrefs();
    prefsSaved = true;
}
