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
class EntryField;
class HeaderStrip;
namespace docops {
enum class Outcome;
}
class QScrollBar;
class SheetCanvas;

class Fenetre1 : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    Fenetre1();
    ~Fenetre1() override;

    // The question asked before a changed document closes, naming the document: "Save",
    // "NoSave" or "Cancel". Installed by the application; tests install their own answer.
    static std::function<QString(const QString& documentName)> askSaveChanges;
    // The save dialog (savedialog::askForDocument), replaceable for tests: a chosen path,
    // or empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& title,
                                 const QString& suggestedName)>
        chooseSaveFile;

    // Opens the document options for a window. Installed by the application.
    static std::function<void(Fenetre1& window)> showOptions;

    // The document shown, for the whole life of the window; its file is the sheet's
    // documentPath. The palette and 3D views may keep it after the window has closed.
    const std::shared_ptr<CTableau> sheet;

    // Entry field, navigation and scrolling.
    void ValidEdit();
    // Loads the cell at (column, row) into the entry field and the palette. The palette is
    // brought up for a solid unless mayCreatePalette is false (opening a document).
    void SelCellule(std::int64_t column, std::int64_t row, bool mayCreatePalette = true);
    // Return, Enter, Tab and Shift-Tab confirm the entry and move; the moves (Up, Down, Page
    // Up, Page Down, Ctrl+Home) confirm it only when it was edited, then move; Delete in a
    // field the user has not worked in clears the current cell.
    bool Saisie_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool Validation_MouseDown();
    bool Tableau_MouseWheel(std::int64_t deltaX, std::int64_t deltaY);
    // Scroll ranges from the sheet's own size and geometry and the canvas's size.
    void updateScrollRanges();
    // Header strips and scroll bars follow the sheet's size and geometry, and everything
    // is repainted: what the window does whenever the sheet tells it that it changed.
    void sheetChanged();
    // Repaints the grid and both strips.
    void refresh();

    // A new solid of a kind in the current cell, selected and calculated.
    void insertSolid(std::int64_t kindCode);
    // The cell clipboard: the current cell as text on the system clipboard, and back.
    void CopieCellule();
    void ColleCellule();
    void CoupeCellule();
    void EffaceCellule();

    // Files. Each returns true when the document was written.
    bool Enregistre();
    bool EnregistreSous();
    // Reads a document into this (new) window; false when nothing could be shown.
    bool openDocument(const QString& path);

    void EnableMenuItems(Menu& menu) override;
    bool leavesShortcutToTyping(Command command) const override;

    // Controls, reachable by tests.
    SheetCanvas* Tableau() const { return canvas; }
    EntryField* Saisie() const { return entry; }
    QWidget* Validation() const { return validation; }
    QScrollBar* ScrollBarHori() const { return barHori; }
    QScrollBar* ScrollBarVert() const { return barVert; }
    HeaderStrip* TitreCol() const { return titreCol; }
    HeaderStrip* TitreRangees() const { return titreRangees; }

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
    // The title is the document's name with Qt's modified mark, following Modif.
    void updateTitle();
    // Scrolls the grid so that the current cell is seen whole.
    void showCurrentCell();
    void editionCommand(Command command);
    // Shows the outcome of an operation on the current cell: the cell in the field and the
    // palette, then message 1 or a beep when the operation asks for one.
    void showOperationOutcome(docops::Outcome outcome);

    SheetCanvas* canvas = nullptr;
    EntryField* entry = nullptr;
    QWidget* validation = nullptr;
    QScrollBar* barHori = nullptr;
    QScrollBar* barVert = nullptr;
    HeaderStrip* titreCol = nullptr;
    HeaderStrip* titreRangees = nullptr;
    std::uint64_t changeListener = 0;
};
