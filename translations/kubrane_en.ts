<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Module1</name>
    <message>
        <source>efEnregistrerModifDe</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Comment01</source>
        <translation>Centre of gravity,Xg</translation>
    </message>
    <message>
        <source>Comment02</source>
        <translation>Yg</translation>
    </message>
    <message>
        <source>Comment03</source>
        <translation>Zg</translation>
    </message>
    <message>
        <source>Comment04</source>
        <translation>Radius in pixels</translation>
    </message>
    <message>
        <source>Comment05</source>
        <translation>Start of the line,x</translation>
    </message>
    <message>
        <source>Comment06</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Comment07</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Comment08</source>
        <translation>End of the line,x</translation>
    </message>
    <message>
        <source>Comment09</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Comment10</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Comment11</source>
        <translation>Orientation,R/x</translation>
    </message>
    <message>
        <source>comment12</source>
        <translation>R/y</translation>
    </message>
    <message>
        <source>Comment13</source>
        <translation>R/z</translation>
    </message>
    <message>
        <source>Comment14</source>
        <translation>Dimensions,Length</translation>
    </message>
    <message>
        <source>Comment15</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Comment16</source>
        <translation>Dimensions,Length / X</translation>
    </message>
    <message>
        <source>Comment17</source>
        <translation>Width / Y</translation>
    </message>
    <message>
        <source>Comment18</source>
        <translation>Thickness / Z</translation>
    </message>
    <message>
        <source>Comment19</source>
        <translation>Dimensions,Length / Y</translation>
    </message>
    <message>
        <source>Comment20</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Comment21</source>
        <translation>Number of facets</translation>
    </message>
    <message>
        <source>kErreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>kErrHorsFeuille</source>
        <translation>The reference %1 is outside the sheet.</translation>
    </message>
    <message>
        <source>kErrCelluleEnErreur</source>
        <translation>This formula reads %1, which is in error.</translation>
    </message>
    <message>
        <source>kErrNonCalculee</source>
        <translation>Still not calculated after the last pass: %1, which this formula reads, was not calculated in time (a chain of references longer than the passes allow). Calculate again.</translation>
    </message>
    <message>
        <source>kErrCercle</source>
        <translation>Circle of references: %1.</translation>
    </message>
    <message>
        <source>kErrOperande</source>
        <translation>“%1” is neither a number nor a reference.</translation>
    </message>
    <message>
        <source>kErrParenthese</source>
        <translation>Unexpected “)” at character %1.</translation>
    </message>
    <message>
        <source>kErrCaractere</source>
        <translation>The character “%1” has no place here, at character %2.</translation>
    </message>
    <message>
        <source>kErrImbrication</source>
        <translation>Groups nested too deeply (more than 256 levels) at character %1.</translation>
    </message>
    <message>
        <source>kErrInconnue</source>
        <translation>No reason known: calculate again (Ctrl+K).</translation>
    </message>
    <message>
        <source>AproposDescription</source>
        <translation>A program for drawing simple parametric shapes.</translation>
    </message>
    <message>
        <source>Aproposname</source>
        <translation>Written by the Kubrane team</translation>
    </message>
    <message>
        <source>AproposComment</source>
        <translation>Made in C++ with Qt and OpenGL.</translation>
    </message>
    <message>
        <source>AproposCourriel</source>
        <translation>E-mail: kubrane@example.org</translation>
    </message>
    <message>
        <source>AproposSite</source>
        <translation>Web site: https://example.org/kubrane</translation>
    </message>
    <message>
        <source>efEnregistrerModif</source>
        <translation>Save the changes before closing</translation>
    </message>
    <message>
        <source>bNePasEnregistrer</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>bAnnuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>bEnregistrer</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>mMenu</name>
    <message>
        <source>mRetablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>mEtapeSaisie</source>
        <translation>entry in %1</translation>
    </message>
    <message>
        <source>mEtapeInsertion</source>
        <translation>insertion in %1</translation>
    </message>
    <message>
        <source>mEtapeCollage</source>
        <translation>paste in %1</translation>
    </message>
    <message>
        <source>mEtapeCoupe</source>
        <translation>cut in %1</translation>
    </message>
    <message>
        <source>mEtapeEffacement</source>
        <translation>clear in %1</translation>
    </message>
    <message>
        <source>mEtapeParametre</source>
        <translation>parameter in %1</translation>
    </message>
    <message>
        <source>mEtapeOptions</source>
        <translation>document options</translation>
    </message>
    <message>
        <source>mFichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>mNouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>mOuvrir</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>mFermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>mSauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>mSauvegarderSous</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>mExporter</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>mQuitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>mEdition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>mAnnuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>mCouper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>mCopier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>mColler</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>mEffacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>mCellules</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>mNouveauPoint</source>
        <translation>New point</translation>
    </message>
    <message>
        <source>mNouvelleLigne</source>
        <translation>New line</translation>
    </message>
    <message>
        <source>mNouveauPlan</source>
        <translation>New plane</translation>
    </message>
    <message>
        <source>mEnX</source>
        <translation>in X</translation>
    </message>
    <message>
        <source>mEnY</source>
        <translation>in Y</translation>
    </message>
    <message>
        <source>mEnZ</source>
        <translation>in Z</translation>
    </message>
    <message>
        <source>mNouveauPave</source>
        <translation>New box</translation>
    </message>
    <message>
        <source>mNouveauCylindre</source>
        <translation>New cylinder</translation>
    </message>
    <message>
        <source>mCalcul</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>mGraphique</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>mOptions</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>mApropos</source>
        <translation>About Kubrane...</translation>
    </message>
</context>
<context>
    <name>TextFenetre</name>
    <message>
        <source>Tableur</source>
        <translation>Spreadsheet</translation>
    </message>
    <message>
        <source>Graphique</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>AffContSurf</source>
        <translation>Show the outline of surfaces</translation>
    </message>
    <message>
        <source>Surfaces</source>
        <translation>Surfaces</translation>
    </message>
    <message>
        <source>Rien</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Blanches</source>
        <translation>White</translation>
    </message>
    <message>
        <source>LargeurColonnes</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>HauteurRangees</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>OptionsDocument</source>
        <translation>Document Options</translation>
    </message>
    <message>
        <source>SansTitre</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Caracteristiques</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>AideRotYplus</source>
        <translation>Turn about the Y axis (+10°)</translation>
    </message>
    <message>
        <source>AideRotYmoins</source>
        <translation>Turn about the Y axis (−10°)</translation>
    </message>
    <message>
        <source>AideRotXplus</source>
        <translation>Turn about the X axis (+10°)</translation>
    </message>
    <message>
        <source>AideRotXmoins</source>
        <translation>Turn about the X axis (−10°)</translation>
    </message>
    <message>
        <source>AideLoupePlus</source>
        <translation>Move nearer (zoom in)</translation>
    </message>
    <message>
        <source>AideLoupeMoins</source>
        <translation>Move away (zoom out)</translation>
    </message>
    <message>
        <source>AideHaut</source>
        <translation>Shift up</translation>
    </message>
    <message>
        <source>AideBas</source>
        <translation>Shift down</translation>
    </message>
    <message>
        <source>AideGauche</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>AideDroite</source>
        <translation>Shift right</translation>
    </message>
</context>
</TS>
