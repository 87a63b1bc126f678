<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ozzle::CheckLevelDialog</name>
    <message>
        <source>Check Level</source>
        <translation>Vérifier le niveau</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
</context>
<context>
    <name>ozzle::ClearLevelDialog</name>
    <message>
        <source>Clear Level</source>
        <translation>Vider le niveau</translation>
    </message>
    <message>
        <source>Clear current level?</source>
        <translation>Vider ce niveau&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ozzle::CopyLevelDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>&amp;Move: the level leaves its place</source>
        <translation>&amp;Déplacer&#xa0;: le niveau quitte sa place</translation>
    </message>
    <message>
        <source>Copy Level To</source>
        <translation>Copier le niveau vers</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level %1 (%2), with its solution and hint, goes to:</source>
        <translation>Le niveau %1 (%2), avec sa solution et son indice, va vers&#xa0;:</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>sans mot de passe</translation>
    </message>
    <message>
        <source>This file (%1)</source>
        <translation>Ce fichier (%1)</translation>
    </message>
    <message>
        <source>(no password)</source>
        <translation>(sans mot de passe)</translation>
    </message>
    <message>
        <source>Level %1   %2</source>
        <translation>Niveau %1   %2</translation>
    </message>
</context>
<context>
    <name>ozzle::EditPasswordDialog</name>
    <message>
        <source>Password Protected Levels</source>
        <translation>Niveaux protégés</translation>
    </message>
    <message>
        <source>Levels are password protected. </source>
        <translation>Les niveaux sont protégés. </translation>
    </message>
    <message>
        <source>Enter edit password to unlock:</source>
        <translation>Mot de passe d&apos;édition&#xa0;:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorStatus</name>
    <message>
        <source>verified</source>
        <comment>a level&apos;s solution</comment>
        <translation>vérifiée</translation>
    </message>
    <message>
        <source>stale</source>
        <comment>a level&apos;s solution</comment>
        <translation>périmée</translation>
    </message>
    <message>
        <source>checking</source>
        <comment>a level&apos;s solution</comment>
        <translation>en vérification</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a level&apos;s solution</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Niveau %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ozzle::ExchangeDialog</name>
    <message>
        <source>Exchange Level</source>
        <translation>Échanger le niveau</translation>
    </message>
    <message>
        <source>Exchange current level with:</source>
        <translation>Échanger ce niveau avec&#xa0;:</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>ozzle::ExportPictureDialog</name>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>%1 pixels a cell, as the game (%2)</source>
        <translation>%1 pixels par case, comme le jeu (%2)</translation>
    </message>
    <message>
        <source>%1 pixels a cell (%2)</source>
        <translation>%1 pixels par case (%2)</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ozzle::HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>&amp;Hint for level %1, shown to a player who asks for it in the pause (Game, Hint). Leave it empty for none.</source>
        <translation>&amp;Indice du niveau %1, montré à qui le demande pendant la pause (Partie, Indice). Laissez vide pour n&apos;en donner aucun.</translation>
    </message>
    <message>
        <source>%1 of %2 lines of %3 characters</source>
        <translation>%1 lignes sur %2, de %3 caractères</translation>
    </message>
    <message>
        <source>Too long: %1 lines, the pause shows %2 of %3 characters</source>
        <translation>Trop long&#xa0;: %1 lignes, la pause en montre %2 de %3 caractères</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelEditor</name>
    <message>
        <source>Incorrect Password. Unable to edit levels</source>
        <translation>Mot de passe incorrect. Impossible de modifier les niveaux</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be undone:
%1</source>
        <translation>Cette étape a modifié un autre fichier de niveaux, illisible pour l&apos;instant&#xa0;; elle ne peut donc pas être annulée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be redone:
%1</source>
        <translation>Cette étape a modifié un autre fichier de niveaux, illisible pour l&apos;instant&#xa0;; elle ne peut donc pas être rétablie&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The hero cannot start on the exit door: put the cursor elsewhere.</source>
        <translation>Le héros ne peut pas commencer sur la porte de sortie&#xa0;: placez le curseur ailleurs.</translation>
    </message>
    <message>
        <source>The recorded game does not finish level %1 when it is played again (tick %2: %3). It was not kept.</source>
        <translation>La partie enregistrée ne termine pas le niveau %1 quand elle est rejouée (tick %2&#xa0;: %3). Elle n&apos;a pas été gardée.</translation>
    </message>
    <message>
        <source>Level %1 was finished. Keep this game as the level&apos;s solution?</source>
        <translation>Niveau %1 terminé. Garder cette partie comme solution du niveau&#xa0;?</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Les mots de passe doivent différer au sein d&apos;un fichier de niveaux&#xa0;: le niveau %1 a déjà le mot de passe %2. Rien n&apos;a été modifié&#xa0;; donnez d&apos;abord un autre mot de passe à l&apos;un des deux dans les Paramètres du niveau.</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 of %3 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Les mots de passe doivent différer au sein d&apos;un fichier de niveaux&#xa0;: le niveau %1 de %3 a déjà le mot de passe %2. Rien n&apos;a été modifié&#xa0;; donnez d&apos;abord un autre mot de passe à l&apos;un des deux dans les Paramètres du niveau.</translation>
    </message>
    <message>
        <source>%1 has an edit password: open it in the editor to change its levels.</source>
        <translation>%1 a un mot de passe d&apos;édition&#xa0;: ouvrez-le dans l&apos;éditeur pour modifier ses niveaux.</translation>
    </message>
    <message>
        <source>Level %1 is already there.</source>
        <translation>Le niveau %1 y est déjà.</translation>
    </message>
    <message>
        <source>Level %1 was copied to level %2.</source>
        <translation>Le niveau %1 a été copié vers le niveau %2.</translation>
    </message>
    <message>
        <source>Level %1 was moved to level %2 of %3.</source>
        <translation>Le niveau %1 a été déplacé vers le niveau %2 de %3.</translation>
    </message>
    <message>
        <source>Level %1 was copied to level %2 of %3.</source>
        <translation>Le niveau %1 a été copié vers le niveau %2 de %3.</translation>
    </message>
    <message>
        <source>Level %1 is now level %2.</source>
        <translation>Le niveau %1 est maintenant le niveau %2.</translation>
    </message>
    <message>
        <source>The hint is longer than the pause shows: it is cut after %1 lines.</source>
        <translation>L&apos;indice est plus long que ce que montre la pause&#xa0;: il est coupé après %1 lignes.</translation>
    </message>
    <message>
        <source>The picture was not saved:
%1

%2</source>
        <translation>L&apos;image n&apos;a pas été enregistrée&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>the game&apos;s pictures are missing</source>
        <translation>les images du jeu sont introuvables</translation>
    </message>
    <message>
        <source>Level %1 was saved as %2.</source>
        <translation>Le niveau %1 a été enregistré sous %2.</translation>
    </message>
    <message>
        <source>Copied; the hero&apos;s start and the exit door are never copied.</source>
        <translation>Copié&#xa0;; le départ du héros et la porte de sortie ne sont jamais copiés.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste.</source>
        <translation>Le presse-papiers ne contient aucune case à coller.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard&apos;s text is not a block of garden cells.

Line %1, column %2: %3.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le texte du presse-papiers n&apos;est pas un bloc de cases du jardin.

Ligne %1, colonne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard&apos;s text is not a block of garden cells.

Line %1: %2.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le texte du presse-papiers n&apos;est pas un bloc de cases du jardin.

Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Select the cells to flip first.</source>
        <translation>Sélectionnez d&apos;abord les cases à retourner.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelSettingsDialog</name>
    <message>
        <source>Level Settings</source>
        <translation>Paramètres du niveau</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Edit Password</source>
        <translation>Mot de passe d&apos;édition</translation>
    </message>
    <message>
        <source>Level Settings - </source>
        <translation>Paramètres du niveau - </translation>
    </message>
</context>
<context>
    <name>ozzle::StatisticsDialog</name>
    <message>
        <source>Level Statistics</source>
        <translation>Statistiques du niveau</translation>
    </message>
</context>
</TS>
