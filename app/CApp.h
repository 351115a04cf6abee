// The application: start-up (preferences, About box, first document), the commands that
// hold whatever window is in front (New, Open, Export, About, Quit), and quitting in order.
#pragma once

#include "MenuClient.h"

#include <QObject>
#include <QStringList>
#include <functional>

class Fenetre1;

class CApp : public QObject, public MenuClient {
    Q_OBJECT
public:
    CApp();
    ~CApp() override;

    // Start-up: preferences, the About box until it is clicked, then the documents given
    // (each in its own window) or, when none opens, a new document.
    void start(const QStringList& documents, bool showAboutBox = true);

    // A new sheet window, the palette shown, the new window in front.
    Fenetre1* NewDocument();
    // Opens one document in a new window; null when nothing could be shown.
    Fenetre1* Event_OpenDocument(const QString& path);
    bool _FichierOuvrir_Action();
    // Exporter...: the front sheet window's document to a file the user chooses, in the
    // format of its extension. A failure is reported with message 2 and leaves no file.
    bool exportFrontDocument();
    // The export dialog, replaceable for tests: a chosen path, or empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& suggestedPath)> chooseExportFile;
    void showAbout();
    // Closes the sheet windows (each may ask to save; a Cancel stops here and returns
    // false), then every other window, then writes the preferences and quits.
    bool quit();

    void EnableMenuItems(Menu& menu) override;

    static bool isSheetWindow(QWidget* window);

private:
    void AddMenuHandlers();
    void savePrefsOnce();

    bool prefsSaved = false;
};
