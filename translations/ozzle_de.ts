<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>ozzle::LanguageChoice</name>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <translation>Sprache des Spiels ab dem nächsten Start: %1.</translation>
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
    <name>ozzle::StatisticsDialog</name>
    <message>
        <source>Level Statistics</source>
        <translation>Level-Statistik</translation>
    </message>
</context>
</TS>