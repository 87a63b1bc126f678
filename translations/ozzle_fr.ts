<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ozzle::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>For Linux desktops</source>
        <translation>Pour les bureaux Linux</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
</context>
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
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>What the check found in the level.</source>
        <translation>Ce que la vérification a trouvé dans le niveau.</translation>
    </message>
</context>
<context>
    <name>ozzle::ChooserCards</name>
    <message>
        <source>Level %1, locked</source>
        <translation>Niveau %1, verrouillé</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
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
    <name>ozzle::ControlsDialog</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Commande&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Touche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Other key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Autre touche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Click a key, then press the key you want for it.
Backspace clears it; Escape keeps it.</source>
        <translation>Cliquez sur une touche, puis appuyez sur celle que vous voulez.
Retour arrière l’efface ; Échap la garde.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>%1, key: %2</source>
        <translation>%1, touche : %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, autre touche : %2</translation>
    </message>
    <message>
        <source>Press the key for %1.</source>
        <translation>Appuyez sur la touche pour %1.</translation>
    </message>
    <message>
        <source>%1 is already taken by %2. Choose another key, or change %2 first.</source>
        <translation>%1 est déjà prise par %2. Choisissez une autre touche, ou changez d’abord %2.</translation>
    </message>
    <message>
        <source>%1 is already taken by the menu item %2. Choose another key.</source>
        <translation>%1 est déjà prise par l’élément de menu %2. Choisissez une autre touche.</translation>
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
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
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
    <message>
        <source>Edit password</source>
        <translation>Mot de passe d'édition</translation>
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
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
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
    <name>ozzle::KeyBindings</name>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Space to finish a level</source>
        <translation>Espace pour finir un niveau</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Rewind (in a practice)</source>
        <translation>Rembobiner (en entraînement)</translation>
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
    <name>ozzle::LetterPicker</name>
    <message>
        <source>Arrows or the D-pad choose a letter, Return or A types it, Escape or B deletes the last one</source>
        <translation>Les flèches ou la croix choisissent une lettre, Entrée ou A la tape, Échap ou B efface la dernière</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On %1, nothing typed yet.</source>
        <translation>Sur %1, rien de saisi pour l'instant.</translation>
    </message>
    <message>
        <source>On %1, typed so far: %2.</source>
        <translation>Sur %1, saisi jusqu'ici : %2.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelChecks</name>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Level %1 has no hero start</source>
        <translation>Le niveau %1 n’a pas de départ du héros</translation>
    </message>
    <message>
        <source>Level %1 has another hero start at %2: the game starts the hero at %3 and this cell stays a block</source>
        <translation>Le niveau %1 a un autre départ du héros en %2 : le jeu fait partir le héros de %3 et cette case reste un bloc</translation>
    </message>
    <message>
        <source>Level %1 has no exit door</source>
        <translation>Le niveau %1 n’a pas de porte de sortie</translation>
    </message>
    <message>
        <source>Level %1 has another exit door at %2 besides the one at %3</source>
        <translation>Le niveau %1 a une autre porte de sortie en %2, en plus de celle en %3</translation>
    </message>
    <message>
        <source>Level %1 has no apples: the exit opens at once</source>
        <translation>Le niveau %1 n’a pas de pommes : la sortie s’ouvre tout de suite</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 but no axe the hero can reach</source>
        <translation>Niveau %1 : %2 en %3, mais aucune hache que le héros puisse atteindre</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that the hero cannot reach from the start, even by digging</source>
        <translation>Niveau %1 : %2 en %3 est hors de portée du héros depuis le départ, même en creusant</translation>
    </message>
    <message>
        <source>Level %1 has a gate at %2 but no key</source>
        <translation>Le niveau %1 a une grille en %2 mais pas de clé</translation>
    </message>
    <message>
        <source>Level %1 has a key at %2 but no gate</source>
        <translation>Le niveau %1 a une clé en %2 mais pas de grille</translation>
    </message>
    <message>
        <source>Level %1 has time %2: the hero dies before he can finish (the shortest walk to every apple and out is at least %3 steps, time %4, counting every hourglass)</source>
        <translation>Le niveau %1 a le temps %2 : le héros meurt avant de pouvoir finir (le plus court chemin vers toutes les pommes et la sortie fait au moins %3 pas, temps %4, en comptant chaque sablier)</translation>
    </message>
    <message>
        <source>Level %1 has time %2: the hero dies before he can finish (the shortest walk to every apple and out is at least %3 steps, time %4)</source>
        <translation>Le niveau %1 a le temps %2 : le héros meurt avant de pouvoir finir (le plus court chemin vers toutes les pommes et la sortie fait au moins %3 pas, temps %4)</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that may grow into the hero's start at any tick</source>
        <translation>Niveau %1 : %2 en %3 peut pousser à tout moment jusqu’au départ du héros</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that falls onto the hero's head at the first tick</source>
        <translation>Niveau %1 : %2 en %3 tombe sur la tête du héros dès le premier tick</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that gets into the hero's start at the first tick</source>
        <translation>Niveau %1 : %2 en %3 atteint le départ du héros dès le premier tick</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>un monstre</translation>
    </message>
    <message>
        <source>a snail</source>
        <translation>un escargot</translation>
    </message>
    <message>
        <source>a butterfly</source>
        <translation>un papillon</translation>
    </message>
    <message>
        <source>a bush</source>
        <translation>un buisson</translation>
    </message>
    <message>
        <source>a nut</source>
        <translation>une noix</translation>
    </message>
    <message>
        <source>an egg</source>
        <translation>un œuf</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>une bombe</translation>
    </message>
    <message>
        <source>an apple</source>
        <translation>une pomme</translation>
    </message>
    <message>
        <source>an apple tree</source>
        <translation>un pommier</translation>
    </message>
    <message>
        <source>a key</source>
        <translation>une clé</translation>
    </message>
    <message>
        <source>a gate</source>
        <translation>une grille</translation>
    </message>
    <message>
        <source>an exit door</source>
        <translation>une porte de sortie</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelChooser</name>
    <message>
        <source>No solution of this level is recorded.</source>
        <translation>Aucune solution de ce niveau n’est enregistrée.</translation>
    </message>
    <message>
        <source>The level has changed since its solution was recorded.</source>
        <translation>Le niveau a changé depuis l’enregistrement de sa solution.</translation>
    </message>
    <message>
        <source>Its recorded solution no longer finishes the level.</source>
        <translation>Sa solution enregistrée ne finit plus le niveau.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>Atteint</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Type its password</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Pas de mot de passe</translation>
    </message>
    <message>
        <source>Password %1</source>
        <translation>Mot de passe %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Meilleur %1</translation>
    </message>
    <message>
        <source>Fastest %1</source>
        <translation>Plus rapide %1</translation>
    </message>
    <message>
        <source>%1 ticks at %2 ms</source>
        <translation>%1 ticks à %2 ms</translation>
    </message>
    <message>
        <source>Choose Level</source>
        <translation>Choisir un niveau</translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Fichiers de niveaux</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>S’&amp;entraîner</translation>
    </message>
    <message>
        <source>Watch S&amp;olution</source>
        <translation>Voir la s&amp;olution</translation>
    </message>
    <message>
        <source>Watch &amp;Best Score</source>
        <translation>Meilleur &amp;score</translation>
    </message>
    <message>
        <source>Watch &amp;Fastest</source>
        <translation>Le plus &amp;rapide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Level %1 is locked: type its password to open it.</source>
        <translation>Le niveau %1 est verrouillé : tapez son mot de passe pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Watch Solution: %1</source>
        <translation>Voir la solution : %1</translation>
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
    <name>ozzle::LevelFileCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>The solutions file %1 is damaged:</source>
        <translation>Le fichier de solutions %1 est endommagé :</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>The solutions that could be read are kept.</source>
        <translation>Les solutions lisibles sont conservées.</translation>
    </message>
    <message>
        <source>When the levels are saved, the damaged file is kept as %1.bak.</source>
        <translation>À l’enregistrement des niveaux, le fichier endommagé est gardé sous %1.bak.</translation>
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
    <message>
        <source>Level %1 password</source>
        <translation>Mot de passe du niveau %1</translation>
    </message>
    <message>
        <source>Level %1 time</source>
        <translation>Temps du niveau %1</translation>
    </message>
    <message>
        <source>Level %1 bonus</source>
        <translation>Bonus du niveau %1</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelStatistics</name>
    <message>
        <source>its replay cannot be read (line %1: %2)</source>
        <translation>son enregistrement est illisible (ligne %1 : %2)</translation>
    </message>
    <message>
        <source>its replay starts at level %1</source>
        <translation>son enregistrement commence au niveau %1</translation>
    </message>
    <message>
        <source>the Suicide command ended the hero's life</source>
        <translation>la commande Suicide a mis fin à la vie du héros</translation>
    </message>
    <message>
        <source>the time ran out</source>
        <translation>le temps est écoulé</translation>
    </message>
    <message>
        <source>the hero died</source>
        <translation>le héros est mort</translation>
    </message>
    <message>
        <source>the replay ends before the level is finished (%1 apples left)</source>
        <translation>l’enregistrement s’arrête avant la fin du niveau (%1 pommes restantes)</translation>
    </message>
    <message>
        <source>the hero reaches the exit at tick %1</source>
        <translation>le héros atteint la sortie au tick %1</translation>
    </message>
    <message>
        <source>at tick %1 %2</source>
        <translation>au tick %1 : %2</translation>
    </message>
    <message>
        <source>Apples: %1 placed</source>
        <translation>Pommes : %1 posées</translation>
    </message>
    <message>
        <source>%2 and %1 apple tree</source>
        <translation>%2 et %1 pommier</translation>
    </message>
    <message>
        <source>%2 and %1 apple trees</source>
        <translation>%2 et %1 pommiers</translation>
    </message>
    <message>
        <source>%1; %2 to take: the exit opens at once</source>
        <translation>%1 ; %2 à prendre : la sortie s’ouvre tout de suite</translation>
    </message>
    <message>
        <source>%1; %2 to take, all within reach</source>
        <translation>%1 ; %2 à prendre, toutes accessibles</translation>
    </message>
    <message>
        <source>%1; %2 to take, %3 out of the hero's reach</source>
        <translation>%1 ; %2 à prendre, %3 hors de portée du héros</translation>
    </message>
    <message>
        <source>%1 monster</source>
        <translation>%1 monstre</translation>
    </message>
    <message>
        <source>%1 monsters</source>
        <translation>%1 monstres</translation>
    </message>
    <message>
        <source>%1 snail</source>
        <translation>%1 escargot</translation>
    </message>
    <message>
        <source>%1 snails</source>
        <translation>%1 escargots</translation>
    </message>
    <message>
        <source>%1 butterfly</source>
        <translation>%1 papillon</translation>
    </message>
    <message>
        <source>%1 butterflies</source>
        <translation>%1 papillons</translation>
    </message>
    <message>
        <source>Creatures: none</source>
        <translation>Créatures : aucune</translation>
    </message>
    <message>
        <source>Creatures: %1</source>
        <translation>Créatures : %1</translation>
    </message>
    <message>
        <source>%2; %1 egg to hatch</source>
        <translation>%2 ; %1 œuf à éclore</translation>
    </message>
    <message>
        <source>%2; %1 eggs to hatch</source>
        <translation>%2 ; %1 œufs à éclore</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>%2 and %1 hourglass</source>
        <translation>%2 et %1 sablier</translation>
    </message>
    <message>
        <source>%2 and %1 hourglasses</source>
        <translation>%2 et %1 sabliers</translation>
    </message>
    <message>
        <source>%1; the shortest walk needs at least %2</source>
        <translation>%1 ; le plus court chemin demande au moins %2</translation>
    </message>
    <message>
        <source>%1; no solution</source>
        <translation>%1 ; pas de solution</translation>
    </message>
    <message>
        <source>%1; the solution %2</source>
        <translation>%1 ; la solution %2</translation>
    </message>
    <message>
        <source>%1; the solution is stale and no longer finishes the level</source>
        <translation>%1 ; la solution est périmée et ne termine plus le niveau</translation>
    </message>
    <message>
        <source>%1; the stale solution uses %2 (tick %3)</source>
        <translation>%1 ; la solution périmée utilise %2 (tick %3)</translation>
    </message>
    <message>
        <source>%1; the solution uses %2 (tick %3)</source>
        <translation>%1 ; la solution utilise %2 (tick %3)</translation>
    </message>
    <message>
        <source>%1: %2 to spare</source>
        <translation>%1 : %2 de marge</translation>
    </message>
    <message>
        <source>%1, %2 more than the time (the hourglasses make up for it)</source>
        <translation>%1, %2 de plus que le temps (les sabliers compensent)</translation>
    </message>
    <message>
        <source>Tiles: none</source>
        <translation>Cases : aucune</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Cases : %1</translation>
    </message>
    <message>
        <source>verified: %1</source>
        <translation>vérifiée : %1</translation>
    </message>
    <message>
        <source>fails: %1</source>
        <translation>échoue : %1</translation>
    </message>
    <message>
        <source>fails at tick %1: %2</source>
        <translation>échoue au tick %1 : %2</translation>
    </message>
    <message>
        <source>stale: the level has changed since its solution was recorded; the solution still finishes it (%1)</source>
        <translation>périmée : le niveau a changé depuis l’enregistrement de sa solution ; la solution le termine encore (%1)</translation>
    </message>
    <message>
        <source>stale: the level has changed since its solution was recorded; the solution no longer finishes it (%1)</source>
        <translation>périmée : le niveau a changé depuis l’enregistrement de sa solution ; la solution ne le termine plus (%1)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absente</translation>
    </message>
    <message>
        <source>Level %1: no password, time %2, bonus %3</source>
        <translation>Niveau %1 : pas de mot de passe, temps %2, bonus %3</translation>
    </message>
    <message>
        <source>Level %1: password "%2", time %3, bonus %4</source>
        <translation>Niveau %1 : mot de passe « %2 », temps %3, bonus %4</translation>
    </message>
    <message>
        <source>Keys %1, gates %2</source>
        <translation>Clés %1, portails %2</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelStore</name>
    <message>
        <source>The Default Level File</source>
        <translation>Le fichier de niveaux par défaut</translation>
    </message>
    <message>
        <source>Cannot be located. Please re-install Ozzle's Garden.</source>
        <translation>est introuvable. Veuillez réinstaller Ozzle's Garden.</translation>
    </message>
    <message>
        <source>Application will now terminate.</source>
        <translation>Le programme va maintenant se fermer.</translation>
    </message>
    <message>
        <source>The Level File</source>
        <translation>Le fichier de niveaux</translation>
    </message>
    <message>
        <source>Cannot be located. Please check file.</source>
        <translation>est introuvable. Veuillez vérifier le fichier.</translation>
    </message>
    <message>
        <source>Is not an Ozzle's Garden Level File or is corrupted.</source>
        <translation>n’est pas un fichier de niveaux d'Ozzle's Garden ou est endommagé.</translation>
    </message>
    <message>
        <source>Cleared all levels in memory to prevent system failure.</source>
        <translation>Tous les niveaux en mémoire ont été vidés pour éviter une panne.</translation>
    </message>
    <message>
        <source>Has been corrupted. Please re-install Ozzle's Garden.</source>
        <translation>est endommagé. Veuillez réinstaller Ozzle's Garden.</translation>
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
    <name>ozzle::MainWindow</name>
    <message>
        <source>The changes to %1 were not saved when Ozzle's Garden was last ended.

Restore them?</source>
        <translation>Les modifications de %1 n’ont pas été enregistrées à la dernière fermeture d'Ozzle's Garden.

Les restaurer ?</translation>
    </message>
    <message>
        <source>Watch a &amp;High Score</source>
        <translation>Revoir &amp;un record</translation>
    </message>
    <message>
        <source>There is no hint for this level.</source>
        <translation>Ce niveau n’a pas d’indice.</translation>
    </message>
    <message>
        <source>Clear High Score Table?</source>
        <translation>Effacer le tableau des records ?</translation>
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
    <name>ozzle::PasswordDialog</name>
    <message>
        <source>Level Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter password to access level:</source>
        <translation>Mot de passe du niveau :</translation>
    </message>
    <message>
        <source>Level password</source>
        <translation>Mot de passe du niveau</translation>
    </message>
</context>
<context>
    <name>ozzle::PauseMenu</name>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Choose &amp;Level…</source>
        <translation>&amp;Choisir un niveau…</translation>
    </message>
    <message>
        <source>&amp;Watch Last Game</source>
        <translation>Revoir la &amp;dernière partie</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>C&amp;ommandes…</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>&amp;Quitter la partie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>ozzle::PickerDialog</name>
    <message>
        <source>Level Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter password to access level:</source>
        <translation>Mot de passe du niveau :</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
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
</context>
<context>
    <name>ozzle::Prompter</name>
    <message>
        <source>Ozzle's Garden Replays (*.ozr);;All Files (*)</source>
        <translation>Enregistrements d'Ozzle's Garden (*.ozr);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>%1
This file is set to read-only.</source>
        <translation>%1
Ce fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>Save Replay As</source>
        <translation>Enregistrer l'enregistrement sous</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l'image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ozzle::RecordingLibrary</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>ozzle::ReplayBar</name>
    <message>
        <source>Timeline: drag or click to go to any tick</source>
        <translation>Frise : glissez ou cliquez pour aller à un tick</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Ligne de temps</translation>
    </message>
    <message>
        <source>The replay's ticks, from the first to the last; drag or click to go to any tick.</source>
        <translation>Les ticks de l'enregistrement, du premier au dernier ; faites glisser ou cliquez pour aller à un tick.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play or pause the replay</source>
        <translation>Lire ou mettre en pause l’enregistrement</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>One tick forward</source>
        <translation>Un tick en avant</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Vitesse de l'enregistrement</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Go to the start of a level</source>
        <translation>Aller au début d’un niveau</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Reprendre la main</translation>
    </message>
    <message>
        <source>Play on from here yourself</source>
        <translation>Continuer à jouer vous-même d’ici</translation>
    </message>
    <message>
        <source>Level %1 – tick %2</source>
        <translation>Niveau %1 – tick %2</translation>
    </message>
    <message>
        <source>Plays differently from tick %1</source>
        <translation>Se déroule autrement dès le tick %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Level %1  Tick %2 of %3</source>
        <translation>Niveau %1  Tick %2 sur %3</translation>
    </message>
</context>
<context>
    <name>ozzle::ReplayDesk</name>
    <message>
        <source>The replay file

%1

cannot be watched: line %2: %3</source>
        <translation>L’enregistrement

%1

ne peut pas être revu : ligne %2 : %3</translation>
    </message>
    <message>
        <source>The replay file

%1

cannot be watched: %2</source>
        <translation>L’enregistrement

%1

ne peut pas être revu : %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>No recording of this score is kept.</source>
        <translation>Aucun enregistrement de ce score n’est gardé.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Aucune partie n’a encore été enregistrée.</translation>
    </message>
    <message>
        <source>it holds %1 ticks; a replay may hold at most %2</source>
        <translation>il contient %1 ticks ; un enregistrement en contient au plus %2</translation>
    </message>
    <message>
        <source>Preparing the replay…</source>
        <translation>Préparation de l’enregistrement…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This recording no longer plays the same from tick %1: it was made with another level file or another version of the game</source>
        <translation>Cet enregistrement se déroule autrement dès le tick %1 : il a été fait avec un autre fichier de niveaux ou une autre version du jeu</translation>
    </message>
    <message>
        <source>The replay could not be saved:

%1

%2</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé :

%1

%2</translation>
    </message>
    <message>
        <source>The recording of this game could not be kept:

%1

%2</source>
        <translation>L’enregistrement de cette partie n’a pas pu être gardé :

%1

%2</translation>
    </message>
</context>
<context>
    <name>ozzle::Screen</name>
    <message>
        <source>Title screen</source>
        <translation>Écran d'accueil</translation>
    </message>
    <message>
        <source>The high scores. Enter chooses a level; the menus start a game.</source>
        <translation>Les records. Entrée choisit un niveau ; les menus lancent une partie.</translation>
    </message>
    <message>
        <source>Garden</source>
        <translation>Jardin</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <source>The level's map and the palette: click a tile in the palette, then click or drag on the map.</source>
        <translation>La carte du niveau et la palette : cliquez sur une case de la palette, puis cliquez ou faites glisser sur la carte.</translation>
    </message>
</context>
<context>
    <name>ozzle::SettingsStore</name>
    <message>
        <source>The settings file

%1

is not a regular file. It cannot be set aside (%2): the game starts with its default settings and cannot keep them.</source>
        <translation>Le fichier de réglages

%1

n’est pas un fichier ordinaire. Impossible de le mettre de côté (%2) : le jeu démarre avec ses réglages par défaut et ne peut pas les garder.</translation>
    </message>
    <message>
        <source>The settings file

%1

is not a regular file. It was set aside as

%2

and the game starts with its default settings.</source>
        <translation>Le fichier de réglages

%1

n’est pas un fichier ordinaire. Il a été mis de côté sous

%2

et le jeu démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Impossible d’enregistrer « %1 »</translation>
    </message>
    <message>
        <source>The settings file could not be read. It was set aside as

%1

%2</source>
        <translation>Le fichier de réglages est illisible. Il a été mis de côté sous

%1

%2</translation>
    </message>
    <message>
        <source>The settings file could not be read. It was set aside as

%1

and the speed and the high scores were written to a new one.</source>
        <translation>Le fichier de réglages est illisible. Il a été mis de côté sous

%1

et la vitesse et les records ont été écrits dans un nouveau.</translation>
    </message>
</context>
<context>
    <name>ozzle::SpeedDialog</name>
    <message>
        <source>Game Speed</source>
        <translation>Vitesse du jeu</translation>
    </message>
    <message>
        <source>Modify Game Speed</source>
        <translation>Changer la vitesse</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Vitesse du jeu</translation>
    </message>
    <message>
        <source>Left is slower, right is faster.</source>
        <translation>À gauche plus lent, à droite plus rapide.</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Vitesse %1</translation>
    </message>
</context>
<context>
    <name>ozzle::StatisticsDialog</name>
    <message>
        <source>Level Statistics</source>
        <translation>Statistiques du niveau</translation>
    </message>
</context>
<context>
    <name>ozzle::StatusPanel</name>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Apples left: %1</source>
        <translation>Pommes restantes : %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vies : %1</translation>
    </message>
    <message>
        <source>Lots!</source>
        <translation>Plein !</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Key held</source>
        <translation>Clé en main</translation>
    </message>
    <message>
        <source>key held</source>
        <translation>clé en main</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>pas de clé</translation>
    </message>
    <message>
        <source>Score %1, apples left %2, lives %3, %4, time left %5%</source>
        <translation>Score %1, pommes restantes %2, vies %3, %4, temps restant %5 %</translation>
    </message>
</context>
<context>
    <name>ozzle::Tiles</name>
    <message>
        <source>Unknown tile</source>
        <translation>Case inconnue</translation>
    </message>
    <message>
        <source>Ozzle (start)</source>
        <translation>Ozzle (départ)</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monstre</translation>
    </message>
    <message>
        <source>Snail (right)</source>
        <translation>Escargot (droite)</translation>
    </message>
    <message>
        <source>Snail (left)</source>
        <translation>Escargot (gauche)</translation>
    </message>
    <message>
        <source>Butterfly (up)</source>
        <translation>Papillon (haut)</translation>
    </message>
    <message>
        <source>Butterfly (right)</source>
        <translation>Papillon (droite)</translation>
    </message>
    <message>
        <source>Butterfly (down)</source>
        <translation>Papillon (bas)</translation>
    </message>
    <message>
        <source>Butterfly (left)</source>
        <translation>Papillon (gauche)</translation>
    </message>
    <message>
        <source>Empty ground</source>
        <translation>Sol nu</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Soil mound</source>
        <translation>Butte de terre</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rocher</translation>
    </message>
    <message>
        <source>Rock, rounded top-left</source>
        <translation>Rocher, arrondi en haut à gauche</translation>
    </message>
    <message>
        <source>Rock, rounded top-right</source>
        <translation>Rocher, arrondi en haut à droite</translation>
    </message>
    <message>
        <source>Rock, rounded bottom-left</source>
        <translation>Rocher, arrondi en bas à gauche</translation>
    </message>
    <message>
        <source>Rock, rounded bottom-right</source>
        <translation>Rocher, arrondi en bas à droite</translation>
    </message>
    <message>
        <source>Rock, rounded top</source>
        <translation>Rocher, arrondi en haut</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Clôture</translation>
    </message>
    <message>
        <source>Wall, across</source>
        <translation>Mur, horizontal</translation>
    </message>
    <message>
        <source>Wall, upright</source>
        <translation>Mur, vertical</translation>
    </message>
    <message>
        <source>Skull block</source>
        <translation>Bloc à tête de mort</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Stone, rounded top-left</source>
        <translation>Pierre, arrondie en haut à gauche</translation>
    </message>
    <message>
        <source>Stone, rounded top-right</source>
        <translation>Pierre, arrondie en haut à droite</translation>
    </message>
    <message>
        <source>Stone, rounded bottom-left</source>
        <translation>Pierre, arrondie en bas à gauche</translation>
    </message>
    <message>
        <source>Stone, rounded bottom-right</source>
        <translation>Pierre, arrondie en bas à droite</translation>
    </message>
    <message>
        <source>Stone, rounded top</source>
        <translation>Pierre, arrondie en haut</translation>
    </message>
    <message>
        <source>Turf</source>
        <translation>Gazon</translation>
    </message>
    <message>
        <source>Hedge</source>
        <translation>Haie</translation>
    </message>
    <message>
        <source>Hedge, rounded top-left</source>
        <translation>Haie, arrondie en haut à gauche</translation>
    </message>
    <message>
        <source>Hedge, rounded top-right</source>
        <translation>Haie, arrondie en haut à droite</translation>
    </message>
    <message>
        <source>Hedge, rounded bottom-left</source>
        <translation>Haie, arrondie en bas à gauche</translation>
    </message>
    <message>
        <source>Hedge, rounded bottom-right</source>
        <translation>Haie, arrondie en bas à droite</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Water, rounded top-left</source>
        <translation>Eau, arrondie en haut à gauche</translation>
    </message>
    <message>
        <source>Water, rounded top-right</source>
        <translation>Eau, arrondie en haut à droite</translation>
    </message>
    <message>
        <source>Water, rounded bottom-left</source>
        <translation>Eau, arrondie en bas à gauche</translation>
    </message>
    <message>
        <source>Water, rounded bottom-right</source>
        <translation>Eau, arrondie en bas à droite</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Pomme</translation>
    </message>
    <message>
        <source>Apple tree</source>
        <translation>Pommier</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Hache</translation>
    </message>
    <message>
        <source>Toadstool</source>
        <translation>Champignon vénéneux</translation>
    </message>
    <message>
        <source>Nut</source>
        <translation>Noix</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <source>Thorny bush</source>
        <translation>Buisson épineux</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>Flame</source>
        <translation>Flamme</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Épée</translation>
    </message>
    <message>
        <source>Snapping plant</source>
        <translation>Plante carnivore</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Statue</translation>
    </message>
    <message>
        <source>Watering can</source>
        <translation>Arrosoir</translation>
    </message>
    <message>
        <source>Exit door</source>
        <translation>Porte de sortie</translation>
    </message>
    <message>
        <source>Exit door (open)</source>
        <translation>Porte de sortie (ouverte)</translation>
    </message>
    <message>
        <source>Odd rock</source>
        <translation>Rocher étrange</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sablier</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Œuf</translation>
    </message>
    <message>
        <source>Cracked egg</source>
        <translation>Œuf fêlé</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Bomb (lit)</source>
        <translation>Bombe (allumée)</translation>
    </message>
    <message>
        <source>Bomb (falling)</source>
        <translation>Bombe (en chute)</translation>
    </message>
</context>
<context>
    <name>ozzle::WindowDialogs</name>
    <message>
        <source>The Help File

%1

Cannot be located.</source>
        <translation>Le fichier d’aide

%1

est introuvable.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
</TS>