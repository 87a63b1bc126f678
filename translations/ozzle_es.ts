<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ozzle::Artwork</name>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Apples</source>
        <extracomment>The apples still to take.</extracomment>
        <translation>Manzanas</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Got</source>
        <extracomment>The box that shows the key Ozzle carries.</extracomment>
        <translation>Lleva</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Reads up the side of a bar, as do Bonus and Level: the time left.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The level reached (a bar in the game), and the level shown in the editor beside its letter.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>LEVEL EDITOR</source>
        <translation>EDITOR DE NIVELES</translation>
    </message>
    <message>
        <source>Tile</source>
        <extracomment>The editor's chosen tile, shown above its picture.</extracomment>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>HEAD GARDENERS</source>
        <extracomment>The high-score table on the title screen.</extracomment>
        <translation>JARDINEROS JEFE</translation>
    </message>
    <message>
        <source>LEVEL CLEAR</source>
        <translation>NIVEL SUPERADO</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>After the last garden.</extracomment>
        <translation>¡BIEN HECHO!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
</context>
<context>
    <name>ozzle::CheckLevelDialog</name>
    <message>
        <source>Check Level</source>
        <translation>Comprobar nivel</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
</context>
<context>
    <name>ozzle::ClearLevelDialog</name>
    <message>
        <source>Clear Level</source>
        <translation>Vaciar nivel</translation>
    </message>
    <message>
        <source>Clear current level?</source>
        <translation>¿Vaciar este nivel?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ozzle::CopyLevelDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>&amp;Move: the level leaves its place</source>
        <translation>&amp;Mover: el nivel deja su sitio</translation>
    </message>
    <message>
        <source>Copy Level To</source>
        <translation>Copiar nivel a</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Level %1 (%2), with its solution and hint, goes to:</source>
        <translation>El nivel %1 (%2), con su solución y su pista, va a:</translation>
    </message>
    <message>
        <source>no password</source>
        <translation>sin contraseña</translation>
    </message>
    <message>
        <source>This file (%1)</source>
        <translation>Este archivo (%1)</translation>
    </message>
    <message>
        <source>(no password)</source>
        <translation>(sin contraseña)</translation>
    </message>
    <message>
        <source>Level %1   %2</source>
        <translation>Nivel %1   %2</translation>
    </message>
</context>
<context>
    <name>ozzle::EditPasswordDialog</name>
    <message>
        <source>Password Protected Levels</source>
        <translation>Niveles protegidos</translation>
    </message>
    <message>
        <source>Levels are password protected. </source>
        <translation>Los niveles están protegidos. </translation>
    </message>
    <message>
        <source>Enter edit password to unlock:</source>
        <translation>Contraseña de edición:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorMenus</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <translation>Guardar &amp;como..</translation>
    </message>
    <message>
        <source>Export &amp;Picture…</source>
        <translation>E&amp;xportar imagen…</translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation>&amp;Salir del editor</translation>
    </message>
    <message>
        <source>Level &amp;A</source>
        <translation>Nivel &amp;A</translation>
    </message>
    <message>
        <source>Level &amp;B</source>
        <translation>Nivel &amp;B</translation>
    </message>
    <message>
        <source>Level &amp;C</source>
        <translation>Nivel &amp;C</translation>
    </message>
    <message>
        <source>Level &amp;D</source>
        <translation>Nivel &amp;D</translation>
    </message>
    <message>
        <source>Level &amp;E</source>
        <translation>Nivel &amp;E</translation>
    </message>
    <message>
        <source>Level &amp;F</source>
        <translation>Nivel &amp;F</translation>
    </message>
    <message>
        <source>Level &amp;G</source>
        <translation>Nivel &amp;G</translation>
    </message>
    <message>
        <source>Level &amp;H</source>
        <translation>Nivel &amp;H</translation>
    </message>
    <message>
        <source>Level &amp;I</source>
        <translation>Nivel &amp;I</translation>
    </message>
    <message>
        <source>Level &amp;J</source>
        <translation>Nivel &amp;J</translation>
    </message>
    <message>
        <source>C&amp;opy Level To…</source>
        <translation>C&amp;opiar nivel a…</translation>
    </message>
    <message>
        <source>Hi&amp;nt…</source>
        <translation>Pi&amp;sta…</translation>
    </message>
    <message>
        <source>&amp;Level Settings</source>
        <translation>&amp;Ajustes del nivel</translation>
    </message>
    <message>
        <source>&amp;Exchange Levels</source>
        <translation>&amp;Intercambiar niveles</translation>
    </message>
    <message>
        <source>&amp;Clear Level</source>
        <translation>&amp;Vaciar nivel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Test Level</source>
        <translation>&amp;Probar nivel</translation>
    </message>
    <message>
        <source>Test &amp;From Cursor</source>
        <translation>Probar desde el &amp;cursor</translation>
    </message>
    <message>
        <source>&amp;Record Solution</source>
        <translation>&amp;Grabar solución</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>C&amp;omprobar nivel</translation>
    </message>
    <message>
        <source>Level &amp;Statistics</source>
        <translation>&amp;Estadísticas del nivel</translation>
    </message>
    <message>
        <source>&amp;Pencil</source>
        <translation>&amp;Lápiz</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>Lí&amp;nea</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectángulo</translation>
    </message>
    <message>
        <source>F&amp;illed Rectangle</source>
        <translation>Rectángulo &amp;macizo</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>Rell&amp;enar</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>P&amp;aste at the Cursor</source>
        <translation>&amp;Pegar en el cursor</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
</context>
<context>
    <name>ozzle::EditorStatus</name>
    <message>
        <source>verified</source>
        <comment>a level's solution</comment>
        <translation>verificada</translation>
    </message>
    <message>
        <source>stale</source>
        <comment>a level's solution</comment>
        <translation>desfasada</translation>
    </message>
    <message>
        <source>checking</source>
        <comment>a level's solution</comment>
        <translation>comprobando</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a level's solution</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Nivel %1: %2</translation>
    </message>
</context>
<context>
    <name>ozzle::EffectBank</name>
    <message>
        <source>not PCM</source>
        <comment>a sound file</comment>
        <translation>no es PCM</translation>
    </message>
    <message>
        <source>%1 channels, not one</source>
        <comment>a sound file</comment>
        <translation>%1 canales en vez de uno</translation>
    </message>
    <message>
        <source>%1 bits a sample</source>
        <comment>a sound file</comment>
        <translation>%1 bits por muestra</translation>
    </message>
    <message>
        <source>%1 samples a second</source>
        <comment>a sound file</comment>
        <translation>%1 muestras por segundo</translation>
    </message>
</context>
<context>
    <name>ozzle::ExchangeDialog</name>
    <message>
        <source>Exchange Level</source>
        <translation>Intercambiar nivel</translation>
    </message>
    <message>
        <source>Exchange current level with:</source>
        <translation>Intercambiar este nivel con:</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>ozzle::ExportPictureDialog</name>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>%1 pixels a cell, as the game (%2)</source>
        <translation>%1 píxeles por casilla, como el juego (%2)</translation>
    </message>
    <message>
        <source>%1 pixels a cell (%2)</source>
        <translation>%1 píxeles por casilla (%2)</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
</context>
<context>
    <name>ozzle::FixedDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ozzle::GameAudio</name>
    <message>
        <source>Cannot play music: %1</source>
        <translation>No se puede reproducir la música: %1</translation>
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
        <translation>¡TODAS LAS MANZANAS!</translation>
    </message>
    <message>
        <source>THE GARDEN IS SAVED!</source>
        <translation>¡JARDÍN SALVADO!</translation>
    </message>
    <message>
        <source>Level %1 Password:</source>
        <translation>Contraseña %1:</translation>
    </message>
</context>
<context>
    <name>ozzle::HighScoreDialog</name>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation>¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>You have a new high score.</source>
        <translation>Tienes un nuevo récord.</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Récord</translation>
    </message>
</context>
<context>
    <name>ozzle::HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>&amp;Hint for level %1, shown to a player who asks for it in the pause (Game, Hint). Leave it empty for none.</source>
        <translation>&amp;Pista para el nivel %1, que ve quien la pide durante la pausa (Partida, Pista). Déjala vacía para no dar ninguna.</translation>
    </message>
    <message>
        <source>%1 of %2 lines of %3 characters</source>
        <translation>%1 de %2 líneas de %3 caracteres</translation>
    </message>
    <message>
        <source>Too long: %1 lines, the pause shows %2 of %3 characters</source>
        <translation>Demasiado larga: %1 líneas, la pausa muestra %2 de %3 caracteres</translation>
    </message>
</context>
<context>
    <name>ozzle::LanguageChoice</name>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <translation>Idioma del juego desde el próximo inicio: %1.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelEditor</name>
    <message>
        <source>Incorrect Password. Unable to edit levels</source>
        <translation>Contraseña incorrecta. No se pueden editar los niveles</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be undone:
%1</source>
        <translation>Este paso cambió otro archivo de niveles, que ahora no se puede leer, así que no se puede deshacer:
%1</translation>
    </message>
    <message>
        <source>This step changed another level file, which cannot be read now, so it cannot be redone:
%1</source>
        <translation>Este paso cambió otro archivo de niveles, que ahora no se puede leer, así que no se puede rehacer:
%1</translation>
    </message>
    <message>
        <source>The hero cannot start on the exit door: put the cursor elsewhere.</source>
        <translation>El héroe no puede empezar en la puerta de salida: pon el cursor en otro sitio.</translation>
    </message>
    <message>
        <source>The recorded game does not finish level %1 when it is played again (tick %2: %3). It was not kept.</source>
        <translation>La partida grabada no termina el nivel %1 al volver a jugarla (tick %2: %3). No se ha guardado.</translation>
    </message>
    <message>
        <source>Level %1 was finished. Keep this game as the level's solution?</source>
        <translation>Nivel %1 terminado. ¿Guardar esta partida como solución del nivel?</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Las contraseñas deben ser distintas dentro de un archivo de niveles: el nivel %1 ya tiene la contraseña %2. No se ha cambiado nada; antes, da otra contraseña a uno de los dos en Ajustes del nivel.</translation>
    </message>
    <message>
        <source>Passwords must differ within a level file: level %1 of %3 has the password %2 already. Nothing was changed; give one of them another password in Level Settings first.</source>
        <translation>Las contraseñas deben ser distintas dentro de un archivo de niveles: el nivel %1 de %3 ya tiene la contraseña %2. No se ha cambiado nada; antes, da otra contraseña a uno de los dos en Ajustes del nivel.</translation>
    </message>
    <message>
        <source>%1 has an edit password: open it in the editor to change its levels.</source>
        <translation>%1 tiene contraseña de edición: ábrelo en el editor para cambiar sus niveles.</translation>
    </message>
    <message>
        <source>Level %1 is already there.</source>
        <translation>El nivel %1 ya está ahí.</translation>
    </message>
    <message>
        <source>Level %1 was copied to level %2.</source>
        <translation>El nivel %1 se copió al nivel %2.</translation>
    </message>
    <message>
        <source>Level %1 was moved to level %2 of %3.</source>
        <translation>El nivel %1 se movió al nivel %2 de %3.</translation>
    </message>
    <message>
        <source>Level %1 was copied to level %2 of %3.</source>
        <translation>El nivel %1 se copió al nivel %2 de %3.</translation>
    </message>
    <message>
        <source>Level %1 is now level %2.</source>
        <translation>El nivel %1 es ahora el nivel %2.</translation>
    </message>
    <message>
        <source>The hint is longer than the pause shows: it is cut after %1 lines.</source>
        <translation>La pista es más larga de lo que muestra la pausa: se corta tras %1 líneas.</translation>
    </message>
    <message>
        <source>The picture was not saved:
%1

%2</source>
        <translation>La imagen no se guardó:
%1

%2</translation>
    </message>
    <message>
        <source>the game's pictures are missing</source>
        <translation>faltan las imágenes del juego</translation>
    </message>
    <message>
        <source>Level %1 was saved as %2.</source>
        <translation>El nivel %1 se guardó como %2.</translation>
    </message>
    <message>
        <source>Copied; the hero's start and the exit door are never copied.</source>
        <translation>Copiado; el punto de partida del héroe y la puerta de salida nunca se copian.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste.</source>
        <translation>El portapapeles no tiene casillas que pegar.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard's text is not a block of garden cells.

Line %1, column %2: %3.</source>
        <translation>No se pegó nada: el texto del portapapeles no es un bloque de casillas del jardín.

Línea %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard's text is not a block of garden cells.

Line %1: %2.</source>
        <translation>No se pegó nada: el texto del portapapeles no es un bloque de casillas del jardín.

Línea %1: %2.</translation>
    </message>
    <message>
        <source>Select the cells to flip first.</source>
        <translation>Selecciona primero las casillas que voltear.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelSettingsDialog</name>
    <message>
        <source>Level Settings</source>
        <translation>Ajustes del nivel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Edit Password</source>
        <translation>Contraseña de edición</translation>
    </message>
    <message>
        <source>Level Settings - </source>
        <translation>Ajustes del nivel - </translation>
    </message>
</context>
<context>
    <name>ozzle::MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>&amp;Watch Last Game</source>
        <translation>&amp;Ver la última partida</translation>
    </message>
    <message>
        <source>Open &amp;Replay…</source>
        <translation>&amp;Abrir grabación…</translation>
    </message>
    <message>
        <source>Save Replay &amp;As…</source>
        <translation>&amp;Guardar grabación como…</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>&amp;Borrar récords</translation>
    </message>
    <message>
        <source>Game &amp;Speed</source>
        <translation>V&amp;elocidad del juego</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>&amp;Suicide</source>
        <translation>&amp;Rendirse</translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation>&amp;Tomar el control</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>&amp;Salir de la partida</translation>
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
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Casillas de alto &amp;contraste</translation>
    </message>
    <message>
        <source>&amp;Pause When Inactive</source>
        <translation>Pa&amp;usa en segundo plano</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>C&amp;ontroles…</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Help on Ozzle</source>
        <translation>&amp;Ayuda de Ozzle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Choose &amp;Level…</source>
        <translation>E&amp;legir nivel…</translation>
    </message>
</context>
<context>
    <name>ozzle::MusicPlayer</name>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <translation>No se puede abrir el archivo de música %1: %2</translation>
    </message>
    <message>
        <source>Cannot play the music file %1: %2</source>
        <translation>No se puede reproducir el archivo de música %1: %2</translation>
    </message>
</context>
<context>
    <name>ozzle::StatisticsDialog</name>
    <message>
        <source>Level Statistics</source>
        <translation>Estadísticas del nivel</translation>
    </message>
</context>
</TS>