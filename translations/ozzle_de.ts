<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ozzle::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>For Linux desktops</source>
        <translation>Für Linux-Desktops</translation>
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
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Apples</source>
        <extracomment>The apples still to take.</extracomment>
        <translation>Äpfel</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Got</source>
        <extracomment>The box that shows the key Ozzle carries.</extracomment>
        <translation>Dabei</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Reads up the side of a bar, as do Bonus and Level: the time left.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The level reached (a bar in the game), and the level shown in the editor beside its letter.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>LEVEL EDITOR</source>
        <translation>LEVEL-EDITOR</translation>
    </message>
    <message>
        <source>Tile</source>
        <extracomment>The editor's chosen tile, shown above its picture.</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>HEAD GARDENERS</source>
        <extracomment>The high-score table on the title screen.</extracomment>
        <translation>OBERGÄRTNER</translation>
    </message>
    <message>
        <source>LEVEL CLEAR</source>
        <translation>LEVEL GESCHAFFT</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>After the last garden.</extracomment>
        <translation>GUT GEMACHT!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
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
        <translation>Level prüfen</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>What the check found in the level.</source>
        <translation>Was die Prüfung im Level gefunden hat.</translation>
    </message>
</context>
<context>
    <name>ozzle::ChooserCards</name>
    <message>
        <source>Level %1, locked</source>
        <translation>Level %1, gesperrt</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
</context>
<context>
    <name>ozzle::ClearLevelDialog</name>
    <message>
        <source>Clear Level</source>
        <translation>Level leeren</translation>
    </message>
    <message>
        <source>Clear current level?</source>
        <translation>Dieses Level leeren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ozzle::ControlsDialog</name>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Other key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Andere Taste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Click a key, then press the key you want for it.
Backspace clears it; Escape keeps it.</source>
        <translation>Klick auf eine Taste und drück dann die Taste, die du dafür willst.
Rücktaste löscht sie, Escape behält sie.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>%1, key: %2</source>
        <translation>%1, Taste: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, andere Taste: %2</translation>
    </message>
    <message>
        <source>Press the key for %1.</source>
        <translation>Drück die Taste für %1.</translation>
    </message>
    <message>
        <source>%1 is already taken by %2. Choose another key, or change %2 first.</source>
        <translation>%1 ist schon an %2 vergeben. Wähl eine andere Taste oder ändere zuerst %2.</translation>
    </message>
    <message>
        <source>%1 is already taken by the menu item %2. Choose another key.</source>
        <translation>%1 ist schon an den Menüpunkt %2 vergeben. Wähl eine andere Taste.</translation>
    </message>
</context>
<context>
    <name>ozzle::CopyLevelDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>Du&amp;rchsuchen…</translation>
    </message>
    <message>
        <source>&amp;Move: the level leaves its place</source>
        <translation>&amp;Verschieben: das Level verlässt seinen Platz</translation>
    </message>
    <message>
        <source>Copy Level To</source>
        <translation>Level kopieren nach</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Level %1 (%2), with its solution and hint, goes to:</source>
        <translation>Level %1 (%2) geht mit Lösung und Hinweis nach:</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>ohne Passwort</translation>
    </message>
    <message>
        <source>This file (%1)</source>
        <translation>Diese Datei (%1)</translation>
    </message>
    <message>
        <source>(no password)</source>
        <translation>(ohne Passwort)</translation>
    </message>
    <message>
        <source>Level %1   %2</source>
        <translation>Level %1   %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>ozzle::EditPasswordDialog</name>
    <message>
        <source>Password Protected Levels</source>
        <translation>Geschützte Level</translation>
    </message>
    <message>
        <source>Levels are password protected. </source>
        <translation>Die Level sind geschützt. </translation>
    </message>
    <message>
        <source>Enter edit password to unlock:</source>
        <translation>Editor-Passwort zum Entsperren:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit password</source>
        <translation>Editor-Passwort</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorMenus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <translation>Speichern &amp;unter..</translation>
    </message>
    <message>
        <source>Export &amp;Picture…</source>
        <translation>Bild e&amp;xportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation>Editor &amp;beenden</translation>
    </message>
    <message>
        <source>Level &amp;A</source>
        <translation>Level &amp;A</translation>
    </message>
    <message>
        <source>Level &amp;B</source>
        <translation>Level &amp;B</translation>
    </message>
    <message>
        <source>Level &amp;C</source>
        <translation>Level &amp;C</translation>
    </message>
    <message>
        <source>Level &amp;D</source>
        <translation>Level &amp;D</translation>
    </message>
    <message>
        <source>Level &amp;E</source>
        <translation>Level &amp;E</translation>
    </message>
    <message>
        <source>Level &amp;F</source>
        <translation>Level &amp;F</translation>
    </message>
    <message>
        <source>Level &amp;G</source>
        <translation>Level &amp;G</translation>
    </message>
    <message>
        <source>Level &amp;H</source>
        <translation>Level &amp;H</translation>
    </message>
    <message>
        <source>Level &amp;I</source>
        <translation>Level &amp;I</translation>
    </message>
    <message>
        <source>Level &amp;J</source>
        <translation>Level &amp;J</translation>
    </message>
    <message>
        <source>C&amp;opy Level To…</source>
        <translation>Level k&amp;opieren nach…</translation>
    </message>
    <message>
        <source>Hi&amp;nt…</source>
        <translation>Hi&amp;nweis…</translation>
    </message>
    <message>
        <source>&amp;Level Settings</source>
        <translation>&amp;Level-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Exchange Levels</source>
        <translation>Level t&amp;auschen</translation>
    </message>
    <message>
        <source>&amp;Clear Level</source>
        <translation>Level l&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Test Level</source>
        <translation>Level &amp;testen</translation>
    </message>
    <message>
        <source>Test &amp;From Cursor</source>
        <translation>Ab &amp;Cursor testen</translation>
    </message>
    <message>
        <source>&amp;Record Solution</source>
        <translation>Lösung auf&amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>Level &amp;prüfen</translation>
    </message>
    <message>
        <source>Level &amp;Statistics</source>
        <translation>Level-&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Pencil</source>
        <translation>&amp;Stift</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>F&amp;illed Rectangle</source>
        <translation>&amp;Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>A&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>P&amp;aste at the Cursor</source>
        <translation>Am Cursor &amp;einfügen</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>&amp;Waagrecht spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Se&amp;nkrecht spiegeln</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorStatus</name>
    <message>
        <source>verified</source>
        <comment>a level's solution</comment>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>stale</source>
        <comment>a level's solution</comment>
        <translation>veraltet</translation>
    </message>
    <message>
        <source>checking</source>
        <comment>a level's solution</comment>
        <translation>wird geprüft</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a level's solution</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
</context>
<context>
    <name>ozzle::EffectBank</name>
    <message>
        <source>not PCM</source>
        <comment>a sound file</comment>
        <translation>kein PCM</translation>
    </message>
    <message>
        <source>%1 channels, not one</source>
        <comment>a sound file</comment>
        <translation>%1 Kanäle statt einem</translation>
    </message>
    <message>
        <source>%1 bits a sample</source>
        <comment>a sound file</comment>
        <translation>%1 Bit je Abtastwert</translation>
    </message>
    <message>
        <source>%1 samples a second</source>
        <comment>a sound file</comment>
        <translation>%1 Abtastwerte je Sekunde</translation>
    </message>
</context>
<context>
    <name>ozzle::ExchangeDialog</name>
    <message>
        <source>Exchange Level</source>
        <translation>Level tauschen</translation>
    </message>
    <message>
        <source>Exchange current level with:</source>
        <translation>Dieses Level tauschen mit:</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>ozzle::ExportPictureDialog</name>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>%1 pixels a cell, as the game (%2)</source>
        <translation>%1 Pixel je Feld, wie im Spiel (%2)</translation>
    </message>
    <message>
        <source>%1 pixels a cell (%2)</source>
        <translation>%1 Pixel je Feld (%2)</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ozzle::GameAudio</name>
    <message>
        <source>Cannot play music: %1</source>
        <translation>Musik lässt sich nicht abspielen: %1</translation>
    </message>
</context>
<context>
    <name>ozzle::GameView</name>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>ALL APPLES COLLECTED</source>
        <translation>ALLE ÄPFEL GESAMMELT</translation>
    </message>
    <message>
        <source>THE GARDEN IS SAVED!</source>
        <translation>GARTEN GERETTET!</translation>
    </message>
    <message>
        <source>Level %1 Password:</source>
        <translation>Passwort Level %1:</translation>
    </message>
</context>
<context>
    <name>ozzle::HighScoreDialog</name>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation>GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>You have a new high score.</source>
        <translation>Du hast eine neue Bestleistung.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>ozzle::HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;Hint for level %1, shown to a player who asks for it in the pause (Game, Hint). Leave it empty for none.</source>
        <translation>&amp;Hinweis für Level %1, den sieht, wer in der Pause danach fragt (Spiel, Hinweis). Leer lassen für keinen.</translation>
    </message>
    <message>
        <source>%1 of %2 lines of %3 characters</source>
        <translation>%1 von %2 Zeilen zu %3 Zeichen</translation>
    </message>
    <message>
        <source>Too long: %1 lines, the pause shows %2 of %3 characters</source>
        <translation>Zu lang: %1 Zeilen, die Pause zeigt %2 zu %3 Zeichen</translation>
    </message>
</context>
<context>
    <name>ozzle::KeyBindings</name>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Space to finish a level</source>
        <translation>Leertaste zum Beenden eines Levels</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Rewind (in a practice)</source>
        <translation>Zurückspulen (beim Üben)</translation>
    </message>
</context>
<context>
    <name>ozzle::LanguageChoice</name>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <translation>Sprache des Spiels ab dem nächsten Start: %1.</translation>
    </message>
</context>
<context>
    <name>ozzle::LetterPicker</name>
    <message>
        <source>Arrows or the D-pad choose a letter, Return or A types it, Escape or B deletes the last one</source>
        <translation>Pfeiltasten oder Steuerkreuz wählen einen Buchstaben, Eingabe oder A tippt ihn, Escape oder B löscht den letzten</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On %1, nothing typed yet.</source>
        <translation>Auf %1, noch nichts getippt.</translation>
    </message>
    <message>
        <source>On %1, typed so far: %2.</source>
        <translation>Auf %1, bisher getippt: %2.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelChecks</name>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Level %1 has no hero start</source>
        <translation>Level %1 hat keinen Heldenstart</translation>
    </message>
    <message>
        <source>Level %1 has another hero start at %2: the game starts the hero at %3 and this cell stays a block</source>
        <translation>Level %1 hat einen weiteren Heldenstart bei %2: Das Spiel startet den Helden bei %3, und dieses Feld bleibt ein Block</translation>
    </message>
    <message>
        <source>Level %1 has no exit door</source>
        <translation>Level %1 hat keine Ausgangstür</translation>
    </message>
    <message>
        <source>Level %1 has another exit door at %2 besides the one at %3</source>
        <translation>Level %1 hat außer der Ausgangstür bei %3 noch eine bei %2</translation>
    </message>
    <message>
        <source>Level %1 has no apples: the exit opens at once</source>
        <translation>Level %1 hat keine Äpfel: Der Ausgang öffnet sich sofort</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 but no axe the hero can reach</source>
        <translation>Level %1: %2 bei %3, aber keine Axt, die der Held erreichen kann</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that the hero cannot reach from the start, even by digging</source>
        <translation>Level %1: %2 bei %3 ist vom Start aus nicht erreichbar, auch nicht durch Graben</translation>
    </message>
    <message>
        <source>Level %1 has a gate at %2 but no key</source>
        <translation>Level %1 hat ein Tor bei %2, aber keinen Schlüssel</translation>
    </message>
    <message>
        <source>Level %1 has a key at %2 but no gate</source>
        <translation>Level %1 hat einen Schlüssel bei %2, aber kein Tor</translation>
    </message>
    <message>
        <source>Level %1 has time %2: the hero dies before he can finish (the shortest walk to every apple and out is at least %3 steps, time %4, counting every hourglass)</source>
        <translation>Level %1 hat Zeit %2: Der Held stirbt, bevor er fertig wird (der kürzeste Weg zu allen Äpfeln und hinaus hat mindestens %3 Schritte, Zeit %4, jede Sanduhr mitgezählt)</translation>
    </message>
    <message>
        <source>Level %1 has time %2: the hero dies before he can finish (the shortest walk to every apple and out is at least %3 steps, time %4)</source>
        <translation>Level %1 hat Zeit %2: Der Held stirbt, bevor er fertig wird (der kürzeste Weg zu allen Äpfeln und hinaus hat mindestens %3 Schritte, Zeit %4)</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that may grow into the hero's start at any tick</source>
        <translation>Level %1: %2 bei %3 kann jederzeit in den Start des Helden wachsen</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that falls onto the hero's head at the first tick</source>
        <translation>Level %1: %2 bei %3 fällt beim ersten Tick auf den Kopf des Helden</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that gets into the hero's start at the first tick</source>
        <translation>Level %1: %2 bei %3 gelangt beim ersten Tick auf den Start des Helden</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>ein Monster</translation>
    </message>
    <message>
        <source>a snail</source>
        <translation>eine Schnecke</translation>
    </message>
    <message>
        <source>a butterfly</source>
        <translation>ein Schmetterling</translation>
    </message>
    <message>
        <source>a bush</source>
        <translation>ein Busch</translation>
    </message>
    <message>
        <source>a nut</source>
        <translation>eine Nuss</translation>
    </message>
    <message>
        <source>an egg</source>
        <translation>ein Ei</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>eine Bombe</translation>
    </message>
    <message>
        <source>an apple</source>
        <translation>ein Apfel</translation>
    </message>
    <message>
        <source>an apple tree</source>
        <translation>ein Apfelbaum</translation>
    </message>
    <message>
        <source>a key</source>
        <translation>ein Schlüssel</translation>
    </message>
    <message>
        <source>a gate</source>
        <translation>ein Tor</translation>
    </message>
    <message>
        <source>an exit door</source>
        <translation>eine Ausgangstür</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelChooser</name>
    <message>
        <source>No solution of this level is recorded.</source>
        <translation>Für dieses Level ist keine Lösung aufgezeichnet.</translation>
    </message>
    <message>
        <source>The level has changed since its solution was recorded.</source>
        <translation>Das Level hat sich geändert, seit seine Lösung aufgezeichnet wurde.</translation>
    </message>
    <message>
        <source>Its recorded solution no longer finishes the level.</source>
        <translation>Die aufgezeichnete Lösung schafft das Level nicht mehr.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Type its password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Password %1</source>
        <translation>Passwort %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Beste %1</translation>
    </message>
    <message>
        <source>Fastest %1</source>
        <translation>Schnellste %1</translation>
    </message>
    <message>
        <source>%1 ticks at %2 ms</source>
        <translation>%1 Ticks zu %2 ms</translation>
    </message>
    <message>
        <source>Choose Level</source>
        <translation>Level wählen</translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Level-Dateien</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>Watch S&amp;olution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>Watch &amp;Best Score</source>
        <translation>&amp;Bestwert zeigen</translation>
    </message>
    <message>
        <source>Watch &amp;Fastest</source>
        <translation>&amp;Rekordzeit zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Level %1 is locked: type its password to open it.</source>
        <translation>Level %1 ist gesperrt: Gib sein Passwort ein, um es zu öffnen.</translation>
    </message>
    <message>
        <source>Watch Solution: %1</source>
        <translation>Lösung zeigen: %1</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelEditor</name>
    <message>
        <source>Incorrect Password. Unable to edit levels</source>
        <translation>Falsches Passwort. Die Level können nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be undone:
%1</source>
        <translation>Dieser Schritt hat eine andere Level-Datei geändert, die sich gerade nicht lesen lässt; er kann darum nicht rückgängig gemacht werden:
%1</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be redone:
%1</source>
        <translation>Dieser Schritt hat eine andere Level-Datei geändert, die sich gerade nicht lesen lässt; er kann darum nicht wiederholt werden:
%1</translation>
    </message>
    <message>
        <source>The hero cannot start on the exit door: put the cursor elsewhere.</source>
        <translation>Der Held kann nicht auf der Ausgangstür beginnen: setz den Cursor woandershin.</translation>
    </message>
    <message>
        <source>The recorded game does not finish level %1 when it is played again (tick %2: %3). It was not kept.</source>
        <translation>Das aufgezeichnete Spiel schafft Level %1 nicht, wenn es noch einmal abgespielt wird (Tick %2: %3). Es wurde nicht behalten.</translation>
    </message>
    <message>
        <source>Level %1 was finished. Keep this game as the level's solution?</source>
        <translation>Level %1 ist geschafft. Dieses Spiel als Lösung des Levels behalten?</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Passwörter müssen innerhalb einer Level-Datei verschieden sein: Level %1 hat schon das Passwort %2. Nichts wurde geändert; gib zuerst einem der beiden in den Level-Einstellungen ein anderes Passwort.</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 of %3 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Passwörter müssen innerhalb einer Level-Datei verschieden sein: Level %1 von %3 hat schon das Passwort %2. Nichts wurde geändert; gib zuerst einem der beiden in den Level-Einstellungen ein anderes Passwort.</translation>
    </message>
    <message>
        <source>%1 has an edit password: open it in the editor to change its levels.</source>
        <translation>%1 hat ein Editor-Passwort: öffne die Datei im Editor, um ihre Level zu ändern.</translation>
    </message>
    <message>
        <source>Level %1 is already there.</source>
        <translation>Level %1 ist schon dort.</translation>
    </message>
    <message>
        <source>Level %1 was copied to level %2.</source>
        <translation>Level %1 wurde nach Level %2 kopiert.</translation>
    </message>
    <message>
        <source>Level %1 was moved to level %2 of %3.</source>
        <translation>Level %1 wurde nach Level %2 von %3 verschoben.</translation>
    </message>
    <message>
        <source>Level %1 was copied to level %2 of %3.</source>
        <translation>Level %1 wurde nach Level %2 von %3 kopiert.</translation>
    </message>
    <message>
        <source>Level %1 is now level %2.</source>
        <translation>Level %1 ist jetzt Level %2.</translation>
    </message>
    <message>
        <source>The hint is longer than the pause shows: it is cut after %1 lines.</source>
        <translation>Der Hinweis ist länger, als die Pause zeigt: er wird nach %1 Zeilen abgeschnitten.</translation>
    </message>
    <message>
        <source>The picture was not saved:
%1

%2</source>
        <translation>Das Bild wurde nicht gespeichert:
%1

%2</translation>
    </message>
    <message>
        <source>the game's pictures are missing</source>
        <translation>die Bilder des Spiels fehlen</translation>
    </message>
    <message>
        <source>Level %1 was saved as %2.</source>
        <translation>Level %1 wurde als %2 gespeichert.</translation>
    </message>
    <message>
        <source>Copied; the hero's start and the exit door are never copied.</source>
        <translation>Kopiert; der Start des Helden und die Ausgangstür werden nie kopiert.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste.</source>
        <translation>Die Zwischenablage enthält keine Felder zum Einfügen.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard's text is not a block of garden cells.

Line %1, column %2: %3.</source>
        <translation>Nichts wurde eingefügt: der Text der Zwischenablage ist kein Block von Gartenfeldern.

Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard's text is not a block of garden cells.

Line %1: %2.</source>
        <translation>Nichts wurde eingefügt: der Text der Zwischenablage ist kein Block von Gartenfeldern.

Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Select the cells to flip first.</source>
        <translation>Wähl zuerst die Felder zum Spiegeln aus.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelFileCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The solutions file %1 is damaged:</source>
        <translation>Die Lösungsdatei %1 ist beschädigt:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The solutions that could be read are kept.</source>
        <translation>Die lesbaren Lösungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>When the levels are saved, the damaged file is kept as %1.bak.</source>
        <translation>Beim Speichern der Level wird die beschädigte Datei als %1.bak aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelSettingsDialog</name>
    <message>
        <source>Level Settings</source>
        <translation>Level-Einstellungen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Edit Password</source>
        <translation>Editor-Passwort</translation>
    </message>
    <message>
        <source>Level Settings - </source>
        <translation>Level-Einstellungen - </translation>
    </message>
    <message>
        <source>Level %1 password</source>
        <translation>Passwort von Level %1</translation>
    </message>
    <message>
        <source>Level %1 time</source>
        <translation>Zeit von Level %1</translation>
    </message>
    <message>
        <source>Level %1 bonus</source>
        <translation>Bonus von Level %1</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelStatistics</name>
    <message>
        <source>its replay cannot be read (line %1: %2)</source>
        <translation>Ihre Aufzeichnung ist nicht lesbar (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>its replay starts at level %1</source>
        <translation>Ihre Aufzeichnung beginnt bei Level %1</translation>
    </message>
    <message>
        <source>the Suicide command ended the hero's life</source>
        <translation>Der Befehl Selbstmord hat den Helden beendet</translation>
    </message>
    <message>
        <source>the time ran out</source>
        <translation>Die Zeit ist abgelaufen</translation>
    </message>
    <message>
        <source>the hero died</source>
        <translation>Der Held ist gestorben</translation>
    </message>
    <message>
        <source>the replay ends before the level is finished (%1 apples left)</source>
        <translation>Die Aufzeichnung endet, bevor das Level geschafft ist (%1 Äpfel übrig)</translation>
    </message>
    <message>
        <source>the hero reaches the exit at tick %1</source>
        <translation>Der Held erreicht den Ausgang bei Tick %1</translation>
    </message>
    <message>
        <source>at tick %1 %2</source>
        <translation>bei Tick %1: %2</translation>
    </message>
    <message>
        <source>Apples: %1 placed</source>
        <translation>Äpfel: %1 gesetzt</translation>
    </message>
    <message>
        <source>%2 and %1 apple tree</source>
        <translation>%2 und %1 Apfelbaum</translation>
    </message>
    <message>
        <source>%2 and %1 apple trees</source>
        <translation>%2 und %1 Apfelbäume</translation>
    </message>
    <message>
        <source>%1; %2 to take: the exit opens at once</source>
        <translation>%1; %2 zu holen: Der Ausgang öffnet sich sofort</translation>
    </message>
    <message>
        <source>%1; %2 to take, all within reach</source>
        <translation>%1; %2 zu holen, alle erreichbar</translation>
    </message>
    <message>
        <source>%1; %2 to take, %3 out of the hero's reach</source>
        <translation>%1; %2 zu holen, %3 für den Helden nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 monster</source>
        <translation>%1 Monster</translation>
    </message>
    <message>
        <source>%1 monsters</source>
        <translation>%1 Monster</translation>
    </message>
    <message>
        <source>%1 snail</source>
        <translation>%1 Schnecke</translation>
    </message>
    <message>
        <source>%1 snails</source>
        <translation>%1 Schnecken</translation>
    </message>
    <message>
        <source>%1 butterfly</source>
        <translation>%1 Schmetterling</translation>
    </message>
    <message>
        <source>%1 butterflies</source>
        <translation>%1 Schmetterlinge</translation>
    </message>
    <message>
        <source>Creatures: none</source>
        <translation>Tiere: keine</translation>
    </message>
    <message>
        <source>Creatures: %1</source>
        <translation>Tiere: %1</translation>
    </message>
    <message>
        <source>%2; %1 egg to hatch</source>
        <translation>%2; %1 Ei zum Ausbrüten</translation>
    </message>
    <message>
        <source>%2; %1 eggs to hatch</source>
        <translation>%2; %1 Eier zum Ausbrüten</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>%2 and %1 hourglass</source>
        <translation>%2 und %1 Sanduhr</translation>
    </message>
    <message>
        <source>%2 and %1 hourglasses</source>
        <translation>%2 und %1 Sanduhren</translation>
    </message>
    <message>
        <source>%1; the shortest walk needs at least %2</source>
        <translation>%1; der kürzeste Weg braucht mindestens %2</translation>
    </message>
    <message>
        <source>%1; no solution</source>
        <translation>%1; keine Lösung</translation>
    </message>
    <message>
        <source>%1; the solution %2</source>
        <translation>%1; die Lösung %2</translation>
    </message>
    <message>
        <source>%1; the solution is stale and no longer finishes the level</source>
        <translation>%1; die Lösung ist veraltet und schafft das Level nicht mehr</translation>
    </message>
    <message>
        <source>%1; the stale solution uses %2 (tick %3)</source>
        <translation>%1; die veraltete Lösung braucht %2 (Tick %3)</translation>
    </message>
    <message>
        <source>%1; the solution uses %2 (tick %3)</source>
        <translation>%1; die Lösung braucht %2 (Tick %3)</translation>
    </message>
    <message>
        <source>%1: %2 to spare</source>
        <translation>%1: %2 übrig</translation>
    </message>
    <message>
        <source>%1, %2 more than the time (the hourglasses make up for it)</source>
        <translation>%1, %2 mehr als die Zeit (die Sanduhren gleichen es aus)</translation>
    </message>
    <message>
        <source>Tiles: none</source>
        <translation>Felder: keine</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Felder: %1</translation>
    </message>
    <message>
        <source>verified: %1</source>
        <translation>bestätigt: %1</translation>
    </message>
    <message>
        <source>fails: %1</source>
        <translation>scheitert: %1</translation>
    </message>
    <message>
        <source>fails at tick %1: %2</source>
        <translation>scheitert bei Tick %1: %2</translation>
    </message>
    <message>
        <source>stale: the level has changed since its solution was recorded; the solution still finishes it (%1)</source>
        <translation>veraltet: Das Level hat sich seit der Aufnahme seiner Lösung geändert; die Lösung schafft es noch (%1)</translation>
    </message>
    <message>
        <source>stale: the level has changed since its solution was recorded; the solution no longer finishes it (%1)</source>
        <translation>veraltet: Das Level hat sich seit der Aufnahme seiner Lösung geändert; die Lösung schafft es nicht mehr (%1)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Level %1: no password, time %2, bonus %3</source>
        <translation>Level %1: kein Passwort, Zeit %2, Bonus %3</translation>
    </message>
    <message>
        <source>Level %1: password "%2", time %3, bonus %4</source>
        <translation>Level %1: Passwort „%2“, Zeit %3, Bonus %4</translation>
    </message>
    <message>
        <source>Keys %1, gates %2</source>
        <translation>Schlüssel %1, Tore %2</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelStore</name>
    <message>
        <source>The Default Level File</source>
        <translation>Die Standard-Level-Datei</translation>
    </message>
    <message>
        <source>Cannot be located. Please re-install Ozzle's Garden.</source>
        <translation>wurde nicht gefunden. Bitte installiere Ozzle's Garden neu.</translation>
    </message>
    <message>
        <source>Application will now terminate.</source>
        <translation>Das Programm wird jetzt beendet.</translation>
    </message>
    <message>
        <source>The Level File</source>
        <translation>Die Level-Datei</translation>
    </message>
    <message>
        <source>Cannot be located. Please check file.</source>
        <translation>wurde nicht gefunden. Bitte prüfe die Datei.</translation>
    </message>
    <message>
        <source>Is not an Ozzle's Garden Level File or is corrupted.</source>
        <translation>ist keine Level-Datei von Ozzle's Garden oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Cleared all levels in memory to prevent system failure.</source>
        <translation>Alle Level im Speicher wurden geleert, um Schaden zu vermeiden.</translation>
    </message>
    <message>
        <source>Has been corrupted. Please re-install Ozzle's Garden.</source>
        <translation>ist beschädigt. Bitte installiere Ozzle's Garden neu.</translation>
    </message>
</context>
<context>
    <name>ozzle::MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Watch Last Game</source>
        <translation>Letztes Spiel an&amp;sehen</translation>
    </message>
    <message>
        <source>Open &amp;Replay…</source>
        <translation>Aufzeichnung ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Save Replay &amp;As…</source>
        <translation>Aufzeichnung speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>Bestenliste &amp;löschen</translation>
    </message>
    <message>
        <source>Game &amp;Speed</source>
        <translation>Spiel&amp;tempo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>&amp;Suicide</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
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
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Kontrast&amp;reiche Felder</translation>
    </message>
    <message>
        <source>&amp;Pause When Inactive</source>
        <translation>&amp;Pause im Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>S&amp;teuerung…</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>&amp;Help on Ozzle</source>
        <translation>&amp;Hilfe zu Ozzle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Choose &amp;Level…</source>
        <translation>Level &amp;wählen…</translation>
    </message>
</context>
<context>
    <name>ozzle::MainWindow</name>
    <message>
        <source>The changes to %1 were not saved when Ozzle's Garden was last ended.

Restore them?</source>
        <translation>Die Änderungen an %1 wurden beim letzten Beenden von Ozzle's Garden nicht gespeichert.

Wiederherstellen?</translation>
    </message>
    <message>
        <source>Watch a &amp;High Score</source>
        <translation>Bestleistung &amp;ansehen</translation>
    </message>
    <message>
        <source>There is no hint for this level.</source>
        <translation>Für dieses Level gibt es keinen Hinweis.</translation>
    </message>
    <message>
        <source>Clear High Score Table?</source>
        <translation>Bestenliste löschen?</translation>
    </message>
</context>
<context>
    <name>ozzle::MusicPlayer</name>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <translation>Die Musikdatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot play the music file %1: %2</source>
        <translation>Die Musikdatei %1 lässt sich nicht abspielen: %2</translation>
    </message>
</context>
<context>
    <name>ozzle::PasswordDialog</name>
    <message>
        <source>Level Password</source>
        <translation>Level-Passwort</translation>
    </message>
    <message>
        <source>Enter password to access level:</source>
        <translation>Passwort für das Level:</translation>
    </message>
    <message>
        <source>Level password</source>
        <translation>Level-Passwort</translation>
    </message>
</context>
<context>
    <name>ozzle::PauseMenu</name>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Choose &amp;Level…</source>
        <translation>Level &amp;wählen…</translation>
    </message>
    <message>
        <source>&amp;Watch Last Game</source>
        <translation>Letztes Spiel an&amp;sehen</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>S&amp;teuerung…</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>ozzle::PickerDialog</name>
    <message>
        <source>Level Password</source>
        <translation>Level-Passwort</translation>
    </message>
    <message>
        <source>Enter password to access level:</source>
        <translation>Passwort für das Level:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation>GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>You have a new high score.</source>
        <translation>Du hast eine neue Bestleistung.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
</context>
<context>
    <name>ozzle::Prompter</name>
    <message>
        <source>Ozzle's Garden Replays (*.ozr);;All Files (*)</source>
        <translation>Aufzeichnungen von Ozzle's Garden (*.ozr);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>%1
This file is set to read-only.</source>
        <translation>%1
Diese Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Save Replay As</source>
        <translation>Aufzeichnung speichern unter</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
</context>
<context>
    <name>ozzle::RecordingLibrary</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>Der Ordner lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>ozzle::ReplayBar</name>
    <message>
        <source>Timeline: drag or click to go to any tick</source>
        <translation>Zeitleiste: ziehen oder klicken, um zu einem Tick zu springen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>The replay's ticks, from the first to the last; drag or click to go to any tick.</source>
        <translation>Die Ticks der Aufzeichnung vom ersten bis zum letzten; zieh oder klick, um zu einem Tick zu springen.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or pause the replay</source>
        <translation>Aufzeichnung abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>One tick forward</source>
        <translation>Einen Tick weiter</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Tempo der Aufzeichnung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Go to the start of a level</source>
        <translation>Zum Anfang eines Levels springen</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Play on from here yourself</source>
        <translation>Ab hier selbst weiterspielen</translation>
    </message>
    <message>
        <source>Level %1 – tick %2</source>
        <translation>Level %1 – Tick %2</translation>
    </message>
    <message>
        <source>Plays differently from tick %1</source>
        <translation>Läuft ab Tick %1 anders</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Level %1  Tick %2 of %3</source>
        <translation>Level %1  Tick %2 von %3</translation>
    </message>
</context>
<context>
    <name>ozzle::ReplayDesk</name>
    <message>
        <source>The replay file

%1

cannot be watched: line %2: %3</source>
        <translation>Die Aufzeichnung

%1

lässt sich nicht ansehen: Zeile %2: %3</translation>
    </message>
    <message>
        <source>The replay file

%1

cannot be watched: %2</source>
        <translation>Die Aufzeichnung

%1

lässt sich nicht ansehen: %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>No recording of this score is kept.</source>
        <translation>Von dieser Punktzahl gibt es keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Es wurde noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <source>it holds %1 ticks; a replay may hold at most %2</source>
        <translation>Sie enthält %1 Ticks, eine Aufzeichnung darf höchstens %2 enthalten</translation>
    </message>
    <message>
        <source>Preparing the replay…</source>
        <translation>Aufzeichnung wird vorbereitet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This recording no longer plays the same from tick %1: it was made with another level file or another version of the game</source>
        <translation>Diese Aufzeichnung läuft ab Tick %1 anders: Sie entstand mit einer anderen Level-Datei oder einer anderen Version des Spiels</translation>
    </message>
    <message>
        <source>The replay could not be saved:

%1

%2</source>
        <translation>Die Aufzeichnung ließ sich nicht speichern:

%1

%2</translation>
    </message>
    <message>
        <source>The recording of this game could not be kept:

%1

%2</source>
        <translation>Die Aufzeichnung dieses Spiels ließ sich nicht aufbewahren:

%1

%2</translation>
    </message>
</context>
<context>
    <name>ozzle::Screen</name>
    <message>
        <source>Title screen</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>The high scores. Enter chooses a level; the menus start a game.</source>
        <translation>Die Bestenliste. Enter wählt ein Level; die Menüs starten ein Spiel.</translation>
    </message>
    <message>
        <source>Garden</source>
        <translation>Garten</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>The level's map and the palette: click a tile in the palette, then click or drag on the map.</source>
        <translation>Die Karte des Levels und die Palette: Klick ein Feld in der Palette an, dann klick oder zieh auf der Karte.</translation>
    </message>
</context>
<context>
    <name>ozzle::SettingsStore</name>
    <message>
        <source>The settings file

%1

is not a regular file. It cannot be set aside (%2): the game starts with its default settings and cannot keep them.</source>
        <translation>Die Einstellungsdatei

%1

ist keine normale Datei. Sie lässt sich nicht beiseitelegen (%2): Das Spiel startet mit den Standardeinstellungen und kann sie nicht speichern.</translation>
    </message>
    <message>
        <source>The settings file

%1

is not a regular file. It was set aside as

%2

and the game starts with its default settings.</source>
        <translation>Die Einstellungsdatei

%1

ist keine normale Datei. Sie wurde beiseitegelegt als

%2

und das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>'%1' ließ sich nicht speichern</translation>
    </message>
    <message>
        <source>The settings file could not be read. It was set aside as

%1

%2</source>
        <translation>Die Einstellungsdatei ließ sich nicht lesen. Sie wurde beiseitegelegt als

%1

%2</translation>
    </message>
    <message>
        <source>The settings file could not be read. It was set aside as

%1

and the speed and the high scores were written to a new one.</source>
        <translation>Die Einstellungsdatei ließ sich nicht lesen. Sie wurde beiseitegelegt als

%1

und Tempo und Bestenliste wurden in eine neue geschrieben.</translation>
    </message>
</context>
<context>
    <name>ozzle::SpeedDialog</name>
    <message>
        <source>Game Speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>Modify Game Speed</source>
        <translation>Spieltempo ändern</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>Left is slower, right is faster.</source>
        <translation>Links ist langsamer, rechts schneller.</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Tempo %1</translation>
    </message>
</context>
<context>
    <name>ozzle::StatisticsDialog</name>
    <message>
        <source>Level Statistics</source>
        <translation>Level-Statistik</translation>
    </message>
</context>
<context>
    <name>ozzle::StatusPanel</name>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Apples left: %1</source>
        <translation>Übrige Äpfel: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Leben: %1</translation>
    </message>
    <message>
        <source>Lots!</source>
        <translation>Viele!</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Key held</source>
        <translation>Schlüssel dabei</translation>
    </message>
    <message>
        <source>key held</source>
        <translation>Schlüssel dabei</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>kein Schlüssel</translation>
    </message>
    <message>
        <source>Score %1, apples left %2, lives %3, %4, time left %5%</source>
        <translation>Punkte %1, übrige Äpfel %2, Leben %3, %4, Zeit übrig %5 %</translation>
    </message>
</context>
<context>
    <name>ozzle::Tiles</name>
    <message>
        <source>Unknown tile</source>
        <translation>Unbekanntes Feld</translation>
    </message>
    <message>
        <source>Ozzle (start)</source>
        <translation>Ozzle (Start)</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Snail (right)</source>
        <translation>Schnecke (rechts)</translation>
    </message>
    <message>
        <source>Snail (left)</source>
        <translation>Schnecke (links)</translation>
    </message>
    <message>
        <source>Butterfly (up)</source>
        <translation>Schmetterling (hoch)</translation>
    </message>
    <message>
        <source>Butterfly (right)</source>
        <translation>Schmetterling (rechts)</translation>
    </message>
    <message>
        <source>Butterfly (down)</source>
        <translation>Schmetterling (runter)</translation>
    </message>
    <message>
        <source>Butterfly (left)</source>
        <translation>Schmetterling (links)</translation>
    </message>
    <message>
        <source>Empty ground</source>
        <translation>Leerer Boden</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Soil mound</source>
        <translation>Erdhügel</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Fels</translation>
    </message>
    <message>
        <source>Rock, rounded top-left</source>
        <translation>Fels, oben links rund</translation>
    </message>
    <message>
        <source>Rock, rounded top-right</source>
        <translation>Fels, oben rechts rund</translation>
    </message>
    <message>
        <source>Rock, rounded bottom-left</source>
        <translation>Fels, unten links rund</translation>
    </message>
    <message>
        <source>Rock, rounded bottom-right</source>
        <translation>Fels, unten rechts rund</translation>
    </message>
    <message>
        <source>Rock, rounded top</source>
        <translation>Fels, oben rund</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Zaun</translation>
    </message>
    <message>
        <source>Wall, across</source>
        <translation>Mauer, quer</translation>
    </message>
    <message>
        <source>Wall, upright</source>
        <translation>Mauer, hochkant</translation>
    </message>
    <message>
        <source>Skull block</source>
        <translation>Totenkopfblock</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Stone, rounded top-left</source>
        <translation>Stein, oben links rund</translation>
    </message>
    <message>
        <source>Stone, rounded top-right</source>
        <translation>Stein, oben rechts rund</translation>
    </message>
    <message>
        <source>Stone, rounded bottom-left</source>
        <translation>Stein, unten links rund</translation>
    </message>
    <message>
        <source>Stone, rounded bottom-right</source>
        <translation>Stein, unten rechts rund</translation>
    </message>
    <message>
        <source>Stone, rounded top</source>
        <translation>Stein, oben rund</translation>
    </message>
    <message>
        <source>Turf</source>
        <translation>Rasen</translation>
    </message>
    <message>
        <source>Hedge</source>
        <translation>Hecke</translation>
    </message>
    <message>
        <source>Hedge, rounded top-left</source>
        <translation>Hecke, oben links rund</translation>
    </message>
    <message>
        <source>Hedge, rounded top-right</source>
        <translation>Hecke, oben rechts rund</translation>
    </message>
    <message>
        <source>Hedge, rounded bottom-left</source>
        <translation>Hecke, unten links rund</translation>
    </message>
    <message>
        <source>Hedge, rounded bottom-right</source>
        <translation>Hecke, unten rechts rund</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Water, rounded top-left</source>
        <translation>Wasser, oben links rund</translation>
    </message>
    <message>
        <source>Water, rounded top-right</source>
        <translation>Wasser, oben rechts rund</translation>
    </message>
    <message>
        <source>Water, rounded bottom-left</source>
        <translation>Wasser, unten links rund</translation>
    </message>
    <message>
        <source>Water, rounded bottom-right</source>
        <translation>Wasser, unten rechts rund</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>Apple tree</source>
        <translation>Apfelbaum</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Axt</translation>
    </message>
    <message>
        <source>Toadstool</source>
        <translation>Giftpilz</translation>
    </message>
    <message>
        <source>Nut</source>
        <translation>Nuss</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Kiste</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>Thorny bush</source>
        <translation>Dornbusch</translation>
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
        <translation>Schwert</translation>
    </message>
    <message>
        <source>Snapping plant</source>
        <translation>Schnappende Pflanze</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Statue</translation>
    </message>
    <message>
        <source>Watering can</source>
        <translation>Gießkanne</translation>
    </message>
    <message>
        <source>Exit door</source>
        <translation>Ausgangstür</translation>
    </message>
    <message>
        <source>Exit door (open)</source>
        <translation>Ausgangstür (offen)</translation>
    </message>
    <message>
        <source>Odd rock</source>
        <translation>Seltsamer Fels</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sanduhr</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cracked egg</source>
        <translation>Angeknackstes Ei</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Bomb (lit)</source>
        <translation>Bombe (gezündet)</translation>
    </message>
    <message>
        <source>Bomb (falling)</source>
        <translation>Bombe (fallend)</translation>
    </message>
</context>
<context>
    <name>ozzle::WindowDialogs</name>
    <message>
        <source>The Help File

%1

Cannot be located.</source>
        <translation>Die Hilfedatei

%1

wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
</context>
</TS>