<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ozzle::Artwork</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Apples</source>
        <extracomment>The apples still to take.</extracomment>
        <translation>Pommes</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vies</translation>
    </message>
    <message>
        <source>Got</source>
        <extracomment>The box that shows the key Ozzle carries.</extracomment>
        <translation>En main</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Reads up the side of a bar, as do Bonus and Level: the time left.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The level reached (a bar in the game), and the level shown in the editor beside its letter.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>LEVEL EDITOR</source>
        <translation>ÉDITEUR DE NIVEAUX</translation>
    </message>
    <message>
        <source>Tile</source>
        <extracomment>The editor's chosen tile, shown above its picture.</extracomment>
        <translation>Case</translation>
    </message>
    <message>
        <source>HEAD GARDENERS</source>
        <extracomment>The high-score table on the title screen.</extracomment>
        <translation>JARDINIERS EN CHEF</translation>
    </message>
    <message>
        <source>LEVEL CLEAR</source>
        <translation>NIVEAU TERMINÉ</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>After the last garden.</extracomment>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
</context>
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
        <translation>Vider ce niveau ?</translation>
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
        <translation>&amp;Déplacer : le niveau quitte sa place</translation>
    </message>
    <message>
        <source>Copy Level To</source>
        <translation>Copier le niveau vers</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Level %1 (%2), with its solution and hint, goes to:</source>
        <translation>Le niveau %1 (%2), avec sa solution et son indice, va vers :</translation>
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
        <translation>Mot de passe d'édition :</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorMenus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <translation>Enregistrer &amp;sous..</translation>
    </message>
    <message>
        <source>Export &amp;Picture…</source>
        <translation>E&amp;xporter l'image…</translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation>&amp;Quitter l'éditeur</translation>
    </message>
    <message>
        <source>Level &amp;A</source>
        <translation>Niveau &amp;A</translation>
    </message>
    <message>
        <source>Level &amp;B</source>
        <translation>Niveau &amp;B</translation>
    </message>
    <message>
        <source>Level &amp;C</source>
        <translation>Niveau &amp;C</translation>
    </message>
    <message>
        <source>Level &amp;D</source>
        <translation>Niveau &amp;D</translation>
    </message>
    <message>
        <source>Level &amp;E</source>
        <translation>Niveau &amp;E</translation>
    </message>
    <message>
        <source>Level &amp;F</source>
        <translation>Niveau &amp;F</translation>
    </message>
    <message>
        <source>Level &amp;G</source>
        <translation>Niveau &amp;G</translation>
    </message>
    <message>
        <source>Level &amp;H</source>
        <translation>Niveau &amp;H</translation>
    </message>
    <message>
        <source>Level &amp;I</source>
        <translation>Niveau &amp;I</translation>
    </message>
    <message>
        <source>Level &amp;J</source>
        <translation>Niveau &amp;J</translation>
    </message>
    <message>
        <source>C&amp;opy Level To…</source>
        <translation>C&amp;opier le niveau vers…</translation>
    </message>
    <message>
        <source>Hi&amp;nt…</source>
        <translation>I&amp;ndice…</translation>
    </message>
    <message>
        <source>&amp;Level Settings</source>
        <translation>&amp;Paramètres du niveau</translation>
    </message>
    <message>
        <source>&amp;Exchange Levels</source>
        <translation>É&amp;changer les niveaux</translation>
    </message>
    <message>
        <source>&amp;Clear Level</source>
        <translation>&amp;Vider le niveau</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Test Level</source>
        <translation>&amp;Tester le niveau</translation>
    </message>
    <message>
        <source>Test &amp;From Cursor</source>
        <translation>Tester depuis le c&amp;urseur</translation>
    </message>
    <message>
        <source>&amp;Record Solution</source>
        <translation>&amp;Enregistrer une solution</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>Vér&amp;ifier le niveau</translation>
    </message>
    <message>
        <source>Level &amp;Statistics</source>
        <translation>&amp;Statistiques du niveau</translation>
    </message>
    <message>
        <source>&amp;Pencil</source>
        <translation>&amp;Crayon</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>F&amp;illed Rectangle</source>
        <translation>Rectangle &amp;plein</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>Re&amp;mplir</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>P&amp;aste at the Cursor</source>
        <translation>Coller &amp;au curseur</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorStatus</name>
    <message>
        <source>verified</source>
        <comment>a level's solution</comment>
        <translation>vérifiée</translation>
    </message>
    <message>
        <source>stale</source>
        <comment>a level's solution</comment>
        <translation>périmée</translation>
    </message>
    <message>
        <source>checking</source>
        <comment>a level's solution</comment>
        <translation>en vérification</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a level's solution</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Niveau %1 : %2</translation>
    </message>
</context>
<context>
    <name>ozzle::EffectBank</name>
    <message>
        <source>not PCM</source>
        <comment>a sound file</comment>
        <translation>pas du PCM</translation>
    </message>
    <message>
        <source>%1 channels, not one</source>
        <comment>a sound file</comment>
        <translation>%1 canaux au lieu d'un</translation>
    </message>
    <message>
        <source>%1 bits a sample</source>
        <comment>a sound file</comment>
        <translation>%1 bits par échantillon</translation>
    </message>
    <message>
        <source>%1 samples a second</source>
        <comment>a sound file</comment>
        <translation>%1 échantillons par seconde</translation>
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
        <translation>Échanger ce niveau avec :</translation>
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
        <translation>Exporter l'image</translation>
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
        <translation>É&amp;chelle :</translation>
    </message>
</context>
<context>
    <name>ozzle::FixedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ozzle::GameAudio</name>
    <message>
        <source>Cannot play music: %1</source>
        <translation>Impossible de jouer la musique : %1</translation>
    </message>
</context>
<context>
    <name>ozzle::GameView</name>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus : %1</translation>
    </message>
    <message>
        <source>ALL APPLES COLLECTED</source>
        <translation>TOUTES LES POMMES !</translation>
    </message>
    <message>
        <source>THE GARDEN IS SAVED!</source>
        <translation>JARDIN SAUVÉ !</translation>
    </message>
    <message>
        <source>Level %1 Password:</source>
        <translation>Mot de passe %1 :</translation>
    </message>
</context>
<context>
    <name>ozzle::HighScoreDialog</name>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation>FÉLICITATIONS !</translation>
    </message>
    <message>
        <source>You have a new high score.</source>
        <translation>Vous avez un nouveau record.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Entrez votre nom :</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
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
        <translation>&amp;Indice du niveau %1, montré à qui le demande pendant la pause (Partie, Indice). Laissez vide pour n'en donner aucun.</translation>
    </message>
    <message>
        <source>%1 of %2 lines of %3 characters</source>
        <translation>%1 lignes sur %2, de %3 caractères</translation>
    </message>
    <message>
        <source>Too long: %1 lines, the pause shows %2 of %3 characters</source>
        <translation>Trop long : %1 lignes, la pause en montre %2 de %3 caractères</translation>
    </message>
</context>
<context>
    <name>ozzle::LanguageChoice</name>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <translation>Langue du jeu dès le prochain démarrage : %1.</translation>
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
        <translation>Cette étape a modifié un autre fichier de niveaux, illisible pour l'instant ; elle ne peut donc pas être annulée :
%1</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be redone:
%1</source>
        <translation>Cette étape a modifié un autre fichier de niveaux, illisible pour l'instant ; elle ne peut donc pas être rétablie :
%1</translation>
    </message>
    <message>
        <source>The hero cannot start on the exit door: put the cursor elsewhere.</source>
        <translation>Le héros ne peut pas commencer sur la porte de sortie : placez le curseur ailleurs.</translation>
    </message>
    <message>
        <source>The recorded game does not finish level %1 when it is played again (tick %2: %3). It was not kept.</source>
        <translation>La partie enregistrée ne termine pas le niveau %1 quand elle est rejouée (tick %2 : %3). Elle n'a pas été gardée.</translation>
    </message>
    <message>
        <source>Level %1 was finished. Keep this game as the level's solution?</source>
        <translation>Niveau %1 terminé. Garder cette partie comme solution du niveau ?</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Les mots de passe doivent différer au sein d'un fichier de niveaux : le niveau %1 a déjà le mot de passe %2. Rien n'a été modifié ; donnez d'abord un autre mot de passe à l'un des deux dans les Paramètres du niveau.</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 of %3 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Les mots de passe doivent différer au sein d'un fichier de niveaux : le niveau %1 de %3 a déjà le mot de passe %2. Rien n'a été modifié ; donnez d'abord un autre mot de passe à l'un des deux dans les Paramètres du niveau.</translation>
    </message>
    <message>
        <source>%1 has an edit password: open it in the editor to change its levels.</source>
        <translation>%1 a un mot de passe d'édition : ouvrez-le dans l'éditeur pour modifier ses niveaux.</translation>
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
        <translation>L'indice est plus long que ce que montre la pause : il est coupé après %1 lignes.</translation>
    </message>
    <message>
        <source>The picture was not saved:
%1

%2</source>
        <translation>L'image n'a pas été enregistrée :
%1

%2</translation>
    </message>
    <message>
        <source>the game's pictures are missing</source>
        <translation>les images du jeu sont introuvables</translation>
    </message>
    <message>
        <source>Level %1 was saved as %2.</source>
        <translation>Le niveau %1 a été enregistré sous %2.</translation>
    </message>
    <message>
        <source>Copied; the hero's start and the exit door are never copied.</source>
        <translation>Copié ; le départ du héros et la porte de sortie ne sont jamais copiés.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste.</source>
        <translation>Le presse-papiers ne contient aucune case à coller.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard's text is not a block of garden cells.

Line %1, column %2: %3.</source>
        <translation>Rien n'a été collé : le texte du presse-papiers n'est pas un bloc de cases du jardin.

Ligne %1, colonne %2 : %3.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard's text is not a block of garden cells.

Line %1: %2.</source>
        <translation>Rien n'a été collé : le texte du presse-papiers n'est pas un bloc de cases du jardin.

Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>Select the cells to flip first.</source>
        <translation>Sélectionnez d'abord les cases à retourner.</translation>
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
        <translation>Mot de passe d'édition</translation>
    </message>
    <message>
        <source>Level Settings - </source>
        <translation>Paramètres du niveau - </translation>
    </message>
</context>
<context>
    <name>ozzle::MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Watch Last Game</source>
        <translation>&amp;Revoir la dernière partie</translation>
    </message>
    <message>
        <source>Open &amp;Replay…</source>
        <translation>&amp;Ouvrir un enregistrement…</translation>
    </message>
    <message>
        <source>Save Replay &amp;As…</source>
        <translation>Enregistrer la partie &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>&amp;Effacer les records</translation>
    </message>
    <message>
        <source>Game &amp;Speed</source>
        <translation>&amp;Vitesse du jeu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>&amp;Suicide</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation>&amp;Reprendre la main</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>&amp;Quitter la partie</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Éditeur</translation>
    </message>
    <message>
        <source>Zoom &amp;1×</source>
        <translation>Zoom &amp;1×</translation>
    </message>
    <message>
        <source>Zoom &amp;2×</source>
        <translation>Zoom &amp;2×</translation>
    </message>
    <message>
        <source>Zoom &amp;3×</source>
        <translation>Zoom &amp;3×</translation>
    </message>
    <message>
        <source>Zoom &amp;4×</source>
        <translation>Zoom &amp;4×</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Cases à &amp;fort contraste</translation>
    </message>
    <message>
        <source>&amp;Pause When Inactive</source>
        <translation>Pa&amp;use en arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>&amp;Commandes…</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>&amp;Help on Ozzle</source>
        <translation>&amp;Aide sur Ozzle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Choose &amp;Level…</source>
        <translation>&amp;Choisir un niveau…</translation>
    </message>
</context>
<context>
    <name>ozzle::MusicPlayer</name>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <translation>Impossible d'ouvrir le fichier de musique %1 : %2</translation>
    </message>
    <message>
        <source>Cannot play the music file %1: %2</source>
        <translation>Impossible de jouer le fichier de musique %1 : %2</translation>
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