// The document window: the grid of one sheet with its header strips, scroll bars and entry
// field. It enables and handles the commands of its document, asks whether to save a
// changed document before it closes, and remembers its geometry in the preferences.
#pragma once

#include "MenuClient.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>

class CTableau;
class CTitreCol;
class CTitreRangees;
class EntryField;
class QScrollBar;
class SheetCanvas;

class Fenetre1 : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    Fenetre1();
    ~Fenetre1() override;

    // The question asked before a changed document closes: "Save", "NoSave" or "Cancel".
    // Installed by the application; tests install their own answer.
    static std::function<QString()> askSaveChanges;
    // The file dialogs, replaceable for tests: a chosen path, or empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& title,
                                 const QString& suggestedName)>
        chooseSaveFile;
    // Qt's own save dialog (not the system's), filtered on documents, adding ".sdx" to a
    // name typed without extension.
    static QString qtSaveDialog(QWidget* parent, const QString& title,
                                const QString& suggestedName);

    // Opens the document options for a window. Installed by the application.
    static std::function<void(Fenetre1& window)> showOptions;

    const std::shared_ptr<CTableau>& sheet() const { return tableau; }
    QString myFolderItem; // the document's file; empty for a new document

    // Entry field, navigation and scrolling.
    void ValidEdit();
    // Loads the cell at (column, row) into the entry field and the palette. The palette is
    // brought up for a solid unless mayCreatePalette is false (opening a document).
    void SelCellule(std::int64_t column, std::int64_t row, bool mayCreatePalette = true);
    bool Saisie_KeyDown(int key, bool shift);
    bool Validation_MouseDown();
    bool Tableau_MouseWheel(std::int64_t deltaX, std::int64_t deltaY);
    // Scroll ranges from the sheet's own size and geometry and the canvas's size.
    void updateScrollRanges();
    // Header strips and scroll bars follow the sheet after its size or geometry changed.
    void sheetGeometryChanged();
    // Repaints the grid and both strips.
    void refresh();

    // A new solid of a kind in the current cell, selected and calculated.
    void insertSolid(std::int64_t kindCode);
    // The cell clipboard: the current cell as text on the system clipboard, and back.
    void CopieCellule();
    void ColleCellule();
    void EffaceCellule();
    // Column width, row height and the display options, as the options dialog sets them.
    void SetOptions(std::int64_t largColonnes, std::int64_t hautRangees, std::int64_t affContour,
                    std::int64_t affSurface, std::int64_t affSurfGris);

    // Files. Each returns true when the document was written.
    bool Enregistre();
    bool EnregistreSous();
    // Reads a document into this (new) window; false when nothing could be shown.
    bool openDocument(const QString& path);

    void EnableMenuItems(Menu& menu) override;

    // Controls, reachable by tests.
    SheetCanvas* Tableau() const { return canvas; }
    EntryField* Saisie() const { return entry; }
    QWidget* Validation() const { return validation; }
    QScrollBar* ScrollBarHori() const { return barHori; }
    QScrollBar* ScrollBarVert() const { return barVert; }
    CTitreCol* TitreCol() const { return titreCol; }
    CTitreRangees* TitreRangees() const { return titreRangees; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void AddMenuHandlers();
    bool CancelClose();
    void storeGeometry() const;
    bool saveTo(const QString& path);
    void setTitleFromPath(const QString& path);

    std::shared_ptr<CTableau> tableau;
    SheetCanvas* canvas = nullptr;
    EntryField* entry = nullptr;
    QWidget* validation = nullptr;
    QScrollBar* barHori = nullptr;
    QScrollBar* barVert = nullptr;
    CTitreCol* titreCol = nullptr;
    CTitreRangees* titreRangees = nullptr;
    std::uint64_t changeListener = 0;
};
