// The user's commands, one identifier each. Every command is a menu item whose name (the
// item's objectName) is given here and nowhere else; windows attach handlers and enable
// items by identifier, never by a repeated string.
#pragma once

#include <QString>

enum class Command {
    FichierNouveau,
    FichierOuvrir,
    FichierFermer,
    FichierEnregistrer,
    FichierEnregistrerSous,
    FichierExporter,
    FileQuit,
    EditUndo,
    EditRedo,
    EditCut,
    EditCopy,
    EditPaste,
    EditClear,
    CellulesNouveauPoint,
    CellulesNouvelleLigne,
    NouveauPlanenX,
    NouveauPlanenY,
    NouveauPlanenZ,
    CellulesNouveauCube,
    CellulesNouveauCylindre,
    CellulesCouper,
    CellulesCopier,
    CellulesColler,
    CellulesEffacer,
    OptionsCalcul,
    OptionsGraphique,
    OptionsOptions,
    AppleAproposdeMirelune,
};

// The name of the command's menu item.
QString commandName(Command command);
