/*
 * Gives each command the objectName of its menu item from one constexpr table of (command, name)
 * pairs. The table is read by the enumerator's value, so a compile-time check makes sure each pair
 * sits at its enumerator's position. A new command needs its pair added at the same place as in
 * the enumeration.
 */
#include "Commands.h"

#include <array>
#include <utility>

namespace {

// In the order of the enumeration, which a static_assert below keeps in step.
constexpr std::array kCommandNames = {
    std::pair{Command::FichierNouveau, "FichierNouveau"},
    std::pair{Command::FichierOuvrir, "FichierOuvrir"},
    std::pair{Command::FichierFermer, "FichierFermer"},
    std::pair{Command::FichierEnregistrer, "FichierEnregistrer"},
    std::pair{Command::FichierEnregistrerSous, "FichierEnregistrerSous"},
    std::pair{Command::FichierExporter, "FichierExporter"},
    std::pair{Command::FileQuit, "FileQuit"},
    std::pair{Command::EditUndo, "EditUndo"},
    std::pair{Command::EditRedo, "EditRedo"},
    std::pair{Command::EditCut, "EditCut"},
    std::pair{Command::EditCopy, "EditCopy"},
    std::pair{Command::EditPaste, "EditPaste"},
    std::pair{Command::EditClear, "EditClear"},
    std::pair{Command::CellulesNouveauPoint, "CellulesNouveauPoint"},
    std::pair{Command::CellulesNouvelleLigne, "CellulesNouvelleLigne"},
    std::pair{Command::NouveauPlanenX, "NouveauPlanenX"},
    std::pair{Command::NouveauPlanenY, "NouveauPlanenY"},
    std::pair{Command::NouveauPlanenZ, "NouveauPlanenZ"},
    std::pair{Command::CellulesNouveauCube, "CellulesNouveauCube"},
    std::pair{Command::CellulesNouveauCylindre, "CellulesNouveauCylindre"},
    std::pair{Command::CellulesCouper, "CellulesCouper"},
    std::pair{Command::CellulesCopier, "CellulesCopier"},
    std::pair{Command::CellulesColler, "CellulesColler"},
    std::pair{Command::CellulesEffacer, "CellulesEffacer"},
    std::pair{Command::OptionsCalcul, "OptionsCalcul"},
    std::pair{Command::OptionsGraphique, "OptionsGraphique"},
    std::pair{Command::OptionsOptions, "OptionsOptions"},
    std::pair{Command::AppleAproposdeMirelune, "AppleAproposdeMirelune"},
};

// True only when entry i holds the enumerator whose value is i; for example, kCommandNames[7] must
// be EditUndo, and a swapped pair makes it false.
constexpr bool namesFollowTheEnumeration() {
    for (std::size_t i = 0; i < kCommandNames.size(); ++i) {
        if (static_cast<std::size_t>(kCommandNames[i].first) != i)
            return false;
    }
    return true;
}
// Checked at compile time, so a table out of order stops the build instead of giving a menu item
// the wrong name.
static_assert(namesFollowTheEnumeration());

} // namespace

QString commandName(Command command) {
    // Reads the table by the enumerator's value, which the check above keeps in step; every name
    // shown is ASCII, so Latin-1 decoding keeps it unchanged.
    return QString::fromLatin1(kCommandNames[static_cast<std::size_t>(command)].second);
}
