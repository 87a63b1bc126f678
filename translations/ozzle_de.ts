<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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