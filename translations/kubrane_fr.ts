<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>mMenu</name>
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
