<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Module1</name>
    <message>
        <source>kErrHorsFeuille</source>
        <translation>La référence %1 est en dehors de la feuille.</translation>
    </message>
    <message>
        <source>kErrCelluleEnErreur</source>
        <translation>Cette formule lit %1, qui est en erreur.</translation>
    </message>
    <message>
        <source>kErrNonCalculee</source>
        <translation>Toujours pas calculée après le dernier passage : %1, que cette formule lit, ne l'était pas à temps (une chaîne de références plus longue que les passages ne le permettent). Recalculez.</translation>
    </message>
    <message>
        <source>kErrCercle</source>
        <translation>Cercle de références : %1.</translation>
    </message>
    <message>
        <source>kErrOperande</source>
        <translation>« %1 » n'est ni un nombre ni une référence.</translation>
    </message>
    <message>
        <source>kErrParenthese</source>
        <translation>Parenthèse fermante « ) » inattendue, caractère %1.</translation>
    </message>
    <message>
        <source>kErrCaractere</source>
        <translation>Le caractère « %1 » n'a pas sa place ici, caractère %2.</translation>
    </message>
    <message>
        <source>kErrImbrication</source>
        <translation>Parenthèses imbriquées trop profondément (plus de 256 niveaux), caractère %1.</translation>
    </message>
    <message>
        <source>kErrInconnue</source>
        <translation>Raison inconnue : recalculez (Ctrl+K).</translation>
    </message>
</context>
<context>
    <name>mMenu</name>
    <message>
        <source>mRetablir</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>mEtapeSaisie</source>
        <translation>la saisie en %1</translation>
    </message>
    <message>
        <source>mEtapeInsertion</source>
        <translation>l&apos;insertion en %1</translation>
    </message>
    <message>
        <source>mEtapeCollage</source>
        <translation>le collage en %1</translation>
    </message>
    <message>
        <source>mEtapeCoupe</source>
        <translation>la coupe en %1</translation>
    </message>
    <message>
        <source>mEtapeEffacement</source>
        <translation>l&apos;effacement en %1</translation>
    </message>
    <message>
        <source>mEtapeParametre</source>
        <translation>le paramètre en %1</translation>
    </message>
    <message>
        <source>mEtapeOptions</source>
        <translation>les options du document</translation>
    </message>
    <message>
        <source>mApropos</source>
        <translation>A propos de Kubrane...</translation>
    </message>
    <message>
        <source>mExporter</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>mCellules</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>mNouveauPoint</source>
        <translation>Nouveau point</translation>
    </message>
    <message>
        <source>mNouvelleLigne</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>mNouveauPlan</source>
        <translation>Nouveau plan</translation>
    </message>
    <message>
        <source>mEnX</source>
        <translation>en X</translation>
    </message>
    <message>
        <source>mEnY</source>
        <translation>en Y</translation>
    </message>
    <message>
        <source>mEnZ</source>
        <translation>en Z</translation>
    </message>
    <message>
        <source>mNouveauPave</source>
        <translation>Nouveau pavé</translation>
    </message>
    <message>
        <source>mNouveauCylindre</source>
        <translation>Nouveau cylindre</translation>
    </message>
    <message>
        <source>mGraphique</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>efEnregistrerModifDe</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
</context>
<context>
    <name>TextFenetre</name>
    <message>
        <source>AideRotYplus</source>
        <translation>Tourner autour de l'axe Y (+10°)</translation>
    </message>
    <message>
        <source>AideRotYmoins</source>
        <translation>Tourner autour de l'axe Y (−10°)</translation>
    </message>
    <message>
        <source>AideRotXplus</source>
        <translation>Tourner autour de l'axe X (+10°)</translation>
    </message>
    <message>
        <source>AideRotXmoins</source>
        <translation>Tourner autour de l'axe X (−10°)</translation>
    </message>
    <message>
        <source>AideLoupePlus</source>
        <translation>Rapprocher (zoom avant)</translation>
    </message>
    <message>
        <source>AideLoupeMoins</source>
        <translation>Éloigner (zoom arrière)</translation>
    </message>
    <message>
        <source>AideHaut</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>AideBas</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>AideGauche</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>AideDroite</source>
        <translation>Déplacer vers la droite</translation>
    </message>
</context>
</TS>
