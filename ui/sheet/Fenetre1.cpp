/*
 * Runs one document window around a shared sheet, with the grid canvas, header strips, scroll
 * bars, entry field and validation square, and lays them out again on each resize. The scroll bar
 * values are what the sheet's Xpos and Ypos and the strips' offsets follow. Keys offered by the
 * entry field, menu commands and wheel events come through this window. It commits the field's
 * text through docops, moves the current cell, then reselects it with SelCellule. Changes of the
 * sheet come back through the listener registered in the constructor and end in sheetChanged.
 * Closing asks about saving through a replaceable function and stores the window's geometry in the
 * preferences.
 */
#include "Fenetre1.h"

#include "Beep.h"
#include "CCellule.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellKinds.h"
#include "DocumentFile.h"
#include "DocumentOperations.h"
#include "EntryField.h"
#include "FieldOrCell.h"
#include "HeaderStrip.h"
#include "HistoryMenuItems.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SaveDialog.h"
#include "SheetCanvas.h"
#include "SheetHistory.h"
#include "SheetLimits.h"
#include "SheetMoves.h"
#include "SheetWindowLayout.h"
#include "TextConstants.h"
#include "WindGraph3D.h"
#include "WindowPlacement.h"
#include "caracteristics.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollBar>

std::function<void(Fenetre1&)> Fenetre1::showOptions;

// Until the application installs its own question, the answer is Cancel, so a changed document
// refuses to close.
std::function<QString(const QString&)> Fenetre1::askSaveChanges = [](const QString&) {
    return QStringLiteral("Cancel");
};
std::function<QString(QWidget*, const QString&, const QString&)> Fenetre1::chooseSaveFile =
    savedialog::askForDocument;

Fenetre1::Fenetre1() : sheet(std::make_shared<CTableau>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(300, 200);
    setMaximumSize(32000, 32000);
    Menu::instance().installInto(menuBar());
    buildControls();

    const Preferences& prefs = Module1::Prefs;
    placeWindow(*this, prefs.PrefWindowLeft, prefs.PrefWindowTop, prefs.PrefWindowWidth,
                prefs.PrefWindowHeight);

    // The sheet is sized before the strips take its counts and before layoutControls, whose scroll
    // ranges read those sizes.
    sheet->InitTableau(limits::NewSheetRows, limits::NewSheetColumns, limits::RowHeight.fallback,
                       limits::ColumnWidth.fallback);
    titreCol->init(sheet->NbColonnes, sheet->LargColonnes);
    titreRangees->init(sheet->NbRangees, sheet->HautRangees);
    layoutControls();
    updateTitle();
    AddMenuHandlers();
    // Every change of the sheet, asked from this window, the palette or the options,
    // shows here.
    changeListener = sheet->addChangeListener([this] { sheetChanged(); });
}

// The sheet may outlive its window (the palette can hold it).
Fenetre1::~Fenetre1() {
    // Without this, a sheet kept alive by the palette would call back into a destroyed window.
    sheet->removeChangeListener(changeListener);
}

void Fenetre1::buildControls() {
    auto* area = new QWidget(this);
    setCentralWidget(area);

    canvas = new SheetCanvas(sheet, area);
    barHori = new QScrollBar(Qt::Horizontal, area);
    barVert = new QScrollBar(Qt::Vertical, area);
    titreCol = new HeaderStrip(HeaderStrip::Axis::Columns, area);
    titreRangees = new HeaderStrip(HeaderStrip::Axis::Rows, area);
    entry = new EntryField(area);
    validation = new ValidationSquare(area, [this] { Validation_MouseDown(); });

    validation->setToolTip(QString::fromUtf8("Bouton de validation d'une saisie."));
    setTabOrder(barHori, barVert);
    setTabOrder(barVert, entry);

    connect(canvas, &SheetCanvas::ClickCell, this,
            [this](std::int64_t column, std::int64_t row) { SelCellule(column, row); });
    connect(canvas, &SheetCanvas::MouseWheel, this,
            [this](std::int64_t dx, std::int64_t dy) { Tableau_MouseWheel(dx, dy); });
    // The bar is what moves the view: Xpos and the column strip's offset take its value whenever
    // it changes, whether it was dragged or set by showCurrentCell or the wheel.
    connect(barHori, &QScrollBar::valueChanged, this, [this](int value) {
        sheet->Xpos = value;
        titreCol->scroll = value;
        canvas->update();
        titreCol->update();
    });
    connect(barVert, &QScrollBar::valueChanged, this, [this](int value) {
        sheet->Ypos = value;
        titreRangees->scroll = value;
        canvas->update();
        titreRangees->update();
    });
    entry->keyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        // Shift-Tab arrives as Backtab; it is turned into Tab with Shift so Saisie_KeyDown has one
        // key to test for both directions.
        if (key == Qt::Key_Backtab)
            return Saisie_KeyDown(Qt::Key_Tab, modifiers | Qt::ShiftModifier);
        return Saisie_KeyDown(key, modifiers);
    };
}

void Fenetre1::layoutControls() {
    using namespace sheetlayout;
    const QSize area = centralWidget()->size();
    canvas->setGeometry(placed(tableauPlace, area));
    barHori->setGeometry(placed(barHoriPlace, area));
    barVert->setGeometry(placed(barVertPlace, area));
    titreCol->setGeometry(placed(titreColPlace, area));
    titreRangees->setGeometry(placed(titreRangeesPlace, area));
    entry->setGeometry(placed(saisiePlace, area));
    validation->setGeometry(placed(validationPlace, area));
    // Ranges are recomputed last, since they depend on the canvas size just placed.
    updateScrollRanges();
}

void Fenetre1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
}

void Fenetre1::updateScrollRanges() {
    using sheetmoves::scrollExtent;
    barHori->setRange(0, scrollExtent(sheet->NbColonnes, sheet->LargColonnes, canvas->width()));
    // The page step is kept at 1 or more, so a canvas with no size yet still gives the bar a valid
    // step.
    barHori->setPageStep(std::max(canvas->width(), 1));
    // Clicking a bar's arrows moves the view by 10 pixels.
    barHori->setSingleStep(10);
    barVert->setRange(0, scrollExtent(sheet->NbRangees, sheet->HautRangees, canvas->height()));
    barVert->setPageStep(std::max(canvas->height(), 1));
    barVert->setSingleStep(10);
}

void Fenetre1::sheetChanged() {
    // Unlike HeaderStrip::init, these assignments keep the strips' current scroll offset.
    titreCol->count = sheet->NbColonnes;
    titreCol->step = sheet->LargColonnes;
    titreRangees->count = sheet->NbRangees;
    titreRangees->step = sheet->HautRangees;
    // Every column and row stays reachable at the sheet's sizes.
    updateScrollRanges();
    updateTitle();
    refresh();
}

void Fenetre1::updateTitle() {
    // Qt replaces "[*]" with its modified mark while windowModified is set, and shows nothing
    // there otherwise.
    setWindowTitle(sheet->displayName() + QStringLiteral("[*]"));
    setWindowModified(sheet->Modif);
}

void Fenetre1::showCurrentCell() {
    // With no current cell there is nothing to bring into view, and the scroll stays where it is.
    if (!sheet->hasCurrentCell())
        return;
    const QPoint scroll =
        sheetmoves::scrollToShow(*sheet, sheet->yCell, sheet->xCell, canvas->size());
    // Setting the bars goes through their valueChanged handlers, which move Xpos, Ypos and the
    // strips; a value equal to the current one changes nothing.
    barHori->setValue(scroll.x());
    barVert->setValue(scroll.y());
}

void Fenetre1::refresh() {
    canvas->update();
    titreCol->update();
    titreRangees->update();
}

void Fenetre1::ValidEdit() {
    // A text the document cannot hold is refused: the field keeps it for the user to
    // shorten.
    if (docops::setEntry(*sheet, entry->text()) == docops::Outcome::TooLong)
        Beep();
}

void Fenetre1::SelCellule(std::int64_t column, std::int64_t row, bool mayCreatePalette) {
    // The field is filled first; borrowCell may give null for an empty position, and the field
    // then shows empty text and still takes the focus.
    entry->showCell(sheet->borrowCell(row, column));
    canvas->EditCell(column, row, mayCreatePalette);
    showCurrentCell();
}

bool Fenetre1::Saisie_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Delete) {
        if (entry->wasTouched())
            return false; // the field deletes its own text
        EffaceCellule();
        return true;
    }
    const bool confirms = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
    // Home without Ctrl is neither, and it is returned unconsumed so the field moves its own
    // cursor; every other offered key (Up, Down, Page Up, Page Down, Ctrl+Home) counts as a move.
    const bool moves = !confirms && (key != Qt::Key_Home || modifiers & Qt::ControlModifier);
    if (!confirms && !moves)
        return false;
    // A move confirms only what was typed, so that moving never turns an empty position
    // into a text cell or renames a solid.
    if ((confirms || entry->wasEdited()) &&
        docops::setEntry(*sheet, entry->text()) == docops::Outcome::TooLong) {
        // The entry stays in the field and the cell does not change; returning true keeps the key
        // from reaching the field.
        Beep();
        return true;
    }
    if (key == Qt::Key_Tab) {
        if (modifiers & Qt::ShiftModifier)
            sheet->PrecColonne();
        else
            sheet->NextColonne();
    } else if (confirms) {
        sheet->NextRangee();
    } else {
        sheetmoves::moveForKey(*sheet, key, modifiers,
                               sheetmoves::rowsPerPage(*sheet, canvas->height()));
    }
    // The moves change xCell and yCell on the sheet; reselecting loads the new cell into the field
    // and palette and scrolls it into view.
    SelCellule(sheet->xCell, sheet->yCell);
    return true;
}

bool Fenetre1::Validation_MouseDown() {
    ValidEdit();
    return false;
}

bool Fenetre1::Tableau_MouseWheel(std::int64_t deltaX, std::int64_t deltaY) {
    // Down and up by whole rows, across by pixels, never past either end.
    const int v =
        sheetmoves::clampedScroll(sheet->Ypos + deltaY * sheet->HautRangees, barVert->maximum());
    // Worked example: with Ypos 100, deltaY 2 and rows 20 pixels high, the vertical target is 140
    // before clamping to the bar's maximum, while deltaX is added as pixels unchanged.
    const int h = sheetmoves::clampedScroll(sheet->Xpos + deltaX, barHori->maximum());
    // Ypos and the strip are set before the bar, so that its valueChanged, if it fires, finds them
    // already at its value.
    sheet->Ypos = v;
    titreRangees->scroll = v;
    barVert->setValue(v);
    sheet->Xpos = h;
    titreCol->scroll = h;
    barHori->setValue(h);
    // The column strip is not repainted here: barHori->setValue repaints it through valueChanged
    // when the horizontal value changes, and it has not moved otherwise.
    canvas->update();
    titreRangees->update();
    return true;
}

void Fenetre1::AddMenuHandlers() {
    addMenuHandler(Command::FichierEnregistrer, [this] {
        Enregistre();
        return false;
    });
    addMenuHandler(Command::FichierEnregistrerSous, [this] {
        EnregistreSous();
        return false;
    });
    addMenuHandler(Command::OptionsCalcul, [this] {
        sheet->Calcul();
        return true;
    });
    addMenuHandler(Command::FichierFermer, [this] {
        close();
        return false;
    });
    addMenuHandler(Command::OptionsGraphique, [this] {
        WindGraph3D::open(sheet);
        return true;
    });
    // Only kinds with an insert command get a handler, and each lambda keeps its own copy of the
    // kind's code.
    for (const CellKind& entry : cellKinds()) {
        if (!entry.insertCommand)
            continue;
        addMenuHandler(*entry.insertCommand, [this, code = entry.code] {
            insertSolid(code);
            return false;
        });
    }
    const std::pair<Command, void (Fenetre1::*)()> clipboardCommands[] = {
        {Command::CellulesCopier, &Fenetre1::CopieCellule},
        {Command::CellulesColler, &Fenetre1::ColleCellule},
        {Command::CellulesEffacer, &Fenetre1::EffaceCellule},
        {Command::CellulesCouper, &Fenetre1::CoupeCellule},
    };
    for (const auto& [command, action] : clipboardCommands) {
        // The binding is copied into an init-capture because structured bindings cannot be
        // captured by name before C++20.
        addMenuHandler(command, [this, action = action] {
            (this->*action)();
            return false;
        });
    }
    // All six Edition commands go through editionCommand, which chooses between the field and the
    // current cell.
    for (const Command command : {Command::EditUndo, Command::EditRedo, Command::EditCut,
                                  Command::EditCopy, Command::EditPaste, Command::EditClear}) {
        addMenuHandler(command, [this, command] {
            editionCommand(command);
            return true;
        });
    }
    addMenuHandler(Command::OptionsOptions, [this] {
        // Nothing happens until the application installs showOptions.
        if (showOptions)
            showOptions(*this);
        return true;
    });
}

void Fenetre1::showOperationOutcome(docops::Outcome outcome) {
    if (outcome == docops::Outcome::TooLong) {
        // The document could not hold one of its texts: nothing changed.
        Beep();
        return;
    }
    if (outcome == docops::Outcome::Nothing)
        return;
    // Any other outcome reselects the cell first, so the field and palette show the result before
    // message 1 reports a failed calculation.
    SelCellule(sheet->xCell, sheet->yCell);
    if (outcome == docops::Outcome::CalculationFailed)
        Module1::MessageErreur(1);
}

void Fenetre1::insertSolid(std::int64_t kindCode) {
    showOperationOutcome(docops::insertSolid(*sheet, kindCode));
}

void Fenetre1::CopieCellule() {
    // With no cell at the current position, the clipboard keeps what it held.
    if (const auto cell = sheet->currentCell())
        QGuiApplication::clipboard()->setText(cellclipboard::textOf(*cell));
}

void Fenetre1::ColleCellule() {
    showOperationOutcome(docops::pasteCell(*sheet, QGuiApplication::clipboard()->text()));
}

void Fenetre1::CoupeCellule() {
    if (!sheet->hasCurrentCell())
        return;
    // This is read before cutting, since the cut removes the cell; cutting an empty position
    // leaves the clipboard as it was but still reselects.
    const bool hadCell = sheet->currentCell() != nullptr;
    const QString text = docops::cutCell(*sheet);
    if (hadCell)
        QGuiApplication::clipboard()->setText(text);
    SelCellule(sheet->xCell, sheet->yCell);
}

void Fenetre1::EffaceCellule() {
    showOperationOutcome(docops::clearCell(*sheet));
}

bool Fenetre1::leavesShortcutToTyping(Command command) const {
    return fieldorcell::leavesShortcutToTyping(*entry, command);
}

void Fenetre1::editionCommand(Command command) {
    if (command == Command::EditUndo || command == Command::EditRedo) {
        // Undo and redo go to the sheet's history here; the field's own undo is reached only when
        // leavesShortcutToTyping leaves the shortcut to it.
        stepThroughHistory(*sheet, command);
        // The field and the palette show the cell as it is now.
        SelCellule(sheet->xCell, sheet->yCell, false);
        return;
    }
    // Cut, copy, paste and clear act on the field's selection when the user worked in the field,
    // or on a paste of plain text.
    if (fieldorcell::editsTheField(*entry, command)) {
        fieldorcell::actOnField(*entry, command);
        return;
    }
    switch (command) {
    case Command::EditCut:
        CoupeCellule();
        break;
    case Command::EditCopy:
        CopieCellule();
        break;
    case Command::EditPaste:
        ColleCellule();
        break;
    // In this window, EditClear is the only other command that reaches here.
    default:
        EffaceCellule();
        break;
    }
}

void Fenetre1::EnableMenuItems(Menu& menu) {
    // Save is offered only for a changed document.
    if (sheet->Modif)
        menu.Enable(Command::FichierEnregistrer);
    // A copy can be saved under another name at any time.
    menu.Enable(Command::FichierEnregistrerSous);
    enableHistoryItems(menu, *sheet);
    // Pasting needs both text on the clipboard and a current position, even when the cell there is
    // still empty.
    fieldorcell::enableClipboardItems(menu, *entry, sheet->currentCell() != nullptr,
                                      !QGuiApplication::clipboard()->text().isEmpty() &&
                                          sheet->hasCurrentCell());
    for (const CellKind& entry : cellKinds()) {
        if (entry.insertCommand)
            menu.Enable(*entry.insertCommand);
    }
    // This item is looked up by name and is enabled only if the menu has it.
    if (QAction* planes = menu.item(QStringLiteral("CellulesNouveauPlan")))
        planes->setEnabled(true);
    for (const Command command :
         {Command::FichierFermer, Command::FichierExporter, Command::OptionsGraphique,
          Command::OptionsCalcul, Command::OptionsOptions, Command::CellulesCouper,
          Command::CellulesCopier, Command::CellulesColler, Command::CellulesEffacer})
        menu.Enable(command);
}

bool Fenetre1::saveTo(const QString& path) {
    if (!document::saveToPath(*sheet, path)) {
        // A failed write reports message 2 and leaves the history and the title as they were.
        Module1::MessageErreur(2);
        return false;
    }
    // Undoing back to this step makes the document unmodified again.
    sheethistory::markSaved(*sheet);
    updateTitle();
    return true;
}

bool Fenetre1::Enregistre() {
    if (sheet->documentPath.isEmpty())
        return EnregistreSous();
    return saveTo(sheet->documentPath);
}

bool Fenetre1::EnregistreSous() {
    const QString path =
        chooseSaveFile(this, mMenu::mSauvegarderSous(), savedialog::proposedPath(*sheet));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return false;
    // The document takes the new path only after the write succeeded, so a failed Save As leaves
    // its previous file in place.
    if (!saveTo(path))
        return false;
    // The chosen file becomes the document's file: the next Save writes there, and every
    // window of the document is told its new name.
    docops::setDocumentFile(*sheet, path);
    return true;
}

bool Fenetre1::openDocument(const QString& path) {
    const document::ReadResult result = document::openFromPath(*sheet, path);
    // A message may come even when the sheet was read; the two checks are independent.
    if (const std::int64_t message = document::messageAfterReading(result))
        Module1::MessageErreur(message);
    if (!document::sheetWasRead(result))
        return false;
    // The path is kept only for a sheet that was read.
    sheet->documentPath = path;
    // Shown as it was when saved, error words included; the recalculation is no change.
    sheet->Calcul();
    // Opening a document does not bring up the palette, even for a solid in A1.
    SelCellule(sheet->xCell, sheet->yCell, false);
    // The strips restart at offset zero with the read sheet's size, then sheetChanged sets the
    // scroll ranges and the title and repaints.
    titreCol->init(sheet->NbColonnes, sheet->LargColonnes);
    titreRangees->init(sheet->NbRangees, sheet->HautRangees);
    sheetChanged();
    return true;
}

void Fenetre1::storeGeometry() const {
    Preferences& prefs = Module1::Prefs;
    storeWindowGeometry(*this, prefs.PrefWindowLeft, prefs.PrefWindowTop, prefs.PrefWindowWidth,
                        prefs.PrefWindowHeight);
}

bool Fenetre1::CancelClose() {
    // The geometry is stored even when the close is cancelled afterwards.
    storeGeometry();
    if (!sheet->Modif)
        return false;
    // The window asked about comes to the front first.
    raise();
    activateWindow();
    const QString answer = askSaveChanges(sheet->displayName());
    // Returning true keeps the window open.
    if (answer == QLatin1String("Cancel"))
        return true;
    if (answer == QLatin1String("Save")) {
        // The window stays open, with its changes, when the save did not happen.
        return !Enregistre();
    }
    // Any other answer, such as NoSave, closes without saving.
    return false;
}

void Fenetre1::closeEvent(QCloseEvent* event) {
    if (CancelClose()) {
        event->ignore();
        return;
    }
    // This is reached only once CancelClose has let the close go ahead.
    storeGeometry();
    if (caracteristics* palette = caracteristics::existing())
        palette->GetCell(nullptr, nullptr);
    event->accept();
}
