<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ozzle::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>For Linux desktops</source>
        <translation>Para escritorios Linux</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
</context>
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
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>What the check found in the level.</source>
        <translation>Lo que la comprobación encontró en el nivel.</translation>
    </message>
</context>
<context>
    <name>ozzle::ChooserCards</name>
    <message>
        <source>Level %1, locked</source>
        <translation>Nivel %1, bloqueado</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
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
    <name>ozzle::ControlsDialog</name>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Control&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tecla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Other key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Otra tecla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Click a key, then press the key you want for it.
Backspace clears it; Escape keeps it.</source>
        <translation>Haz clic en una tecla y pulsa la que quieras para ella.
Retroceso la borra; Escape la mantiene.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>%1, key: %2</source>
        <translation>%1, tecla: %2</translation>
    </message>
    <message>
        <source>%1, other key: %2</source>
        <translation>%1, otra tecla: %2</translation>
    </message>
    <message>
        <source>Press the key for %1.</source>
        <translation>Pulsa la tecla para %1.</translation>
    </message>
    <message>
        <source>%1 is already taken by %2. Choose another key, or change %2 first.</source>
        <translation>%1 ya está asignada a %2. Elige otra tecla o cambia primero %2.</translation>
    </message>
    <message>
        <source>%1 is already taken by the menu item %2. Choose another key.</source>
        <translation>%1 ya está asignada a la opción de menú %2. Elige otra tecla.</translation>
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
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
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
    <message>
        <source>Edit password</source>
        <translation>Contraseña de edición</translation>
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
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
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
    <name>ozzle::KeyBindings</name>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Space to finish a level</source>
        <translation>Espacio para terminar un nivel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Rewind (in a practice)</source>
        <translation>Rebobinar (al practicar)</translation>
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
    <name>ozzle::LetterPicker</name>
    <message>
        <source>Arrows or the D-pad choose a letter, Return or A types it, Escape or B deletes the last one</source>
        <translation>Las flechas o la cruceta eligen una letra, Intro o A la escribe, Escape o B borra la última</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>On %1, nothing typed yet.</source>
        <translation>En %1, aún no has escrito nada.</translation>
    </message>
    <message>
        <source>On %1, typed so far: %2.</source>
        <translation>En %1, escrito hasta ahora: %2.</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelChecks</name>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>Level %1 has no hero start</source>
        <translation>El nivel %1 no tiene salida del héroe</translation>
    </message>
    <message>
        <source>Level %1 has another hero start at %2: the game starts the hero at %3 and this cell stays a block</source>
        <translation>El nivel %1 tiene otra salida del héroe en %2: el juego hace salir al héroe en %3 y esta casilla queda como bloque</translation>
    </message>
    <message>
        <source>Level %1 has no exit door</source>
        <translation>El nivel %1 no tiene puerta de salida</translation>
    </message>
    <message>
        <source>Level %1 has another exit door at %2 besides the one at %3</source>
        <translation>El nivel %1 tiene otra puerta de salida en %2, además de la de %3</translation>
    </message>
    <message>
        <source>Level %1 has no apples: the exit opens at once</source>
        <translation>El nivel %1 no tiene manzanas: la salida se abre enseguida</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 but no axe the hero can reach</source>
        <translation>Nivel %1: %2 en %3, pero ningún hacha que el héroe pueda alcanzar</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that the hero cannot reach from the start, even by digging</source>
        <translation>Nivel %1: %2 en %3 queda fuera del alcance del héroe desde la salida, ni cavando</translation>
    </message>
    <message>
        <source>Level %1 has a gate at %2 but no key</source>
        <translation>El nivel %1 tiene una verja en %2 pero ninguna llave</translation>
    </message>
    <message>
        <source>Level %1 has a key at %2 but no gate</source>
        <translation>El nivel %1 tiene una llave en %2 pero ninguna verja</translation>
    </message>
    <message>
        <source>Level %1 has time %2: the hero dies before he can finish (the shortest walk to every apple and out is at least %3 steps, time %4, counting every hourglass)</source>
        <translation>El nivel %1 tiene tiempo %2: el héroe muere antes de poder terminar (el camino más corto a todas las manzanas y a la salida es de al menos %3 pasos, tiempo %4, contando cada reloj de arena)</translation>
    </message>
    <message>
        <source>Level %1 has time %2: the hero dies before he can finish (the shortest walk to every apple and out is at least %3 steps, time %4)</source>
        <translation>El nivel %1 tiene tiempo %2: el héroe muere antes de poder terminar (el camino más corto a todas las manzanas y a la salida es de al menos %3 pasos, tiempo %4)</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that may grow into the hero's start at any tick</source>
        <translation>Nivel %1: %2 en %3 puede crecer en cualquier tick hasta la salida del héroe</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that falls onto the hero's head at the first tick</source>
        <translation>Nivel %1: %2 en %3 cae sobre la cabeza del héroe en el primer tick</translation>
    </message>
    <message>
        <source>Level %1 has %2 at %3 that gets into the hero's start at the first tick</source>
        <translation>Nivel %1: %2 en %3 llega a la salida del héroe en el primer tick</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>un monstruo</translation>
    </message>
    <message>
        <source>a snail</source>
        <translation>un caracol</translation>
    </message>
    <message>
        <source>a butterfly</source>
        <translation>una mariposa</translation>
    </message>
    <message>
        <source>a bush</source>
        <translation>un arbusto</translation>
    </message>
    <message>
        <source>a nut</source>
        <translation>una nuez</translation>
    </message>
    <message>
        <source>an egg</source>
        <translation>un huevo</translation>
    </message>
    <message>
        <source>a bomb</source>
        <translation>una bomba</translation>
    </message>
    <message>
        <source>an apple</source>
        <translation>una manzana</translation>
    </message>
    <message>
        <source>an apple tree</source>
        <translation>un manzano</translation>
    </message>
    <message>
        <source>a key</source>
        <translation>una llave</translation>
    </message>
    <message>
        <source>a gate</source>
        <translation>una verja</translation>
    </message>
    <message>
        <source>an exit door</source>
        <translation>una puerta de salida</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelChooser</name>
    <message>
        <source>No solution of this level is recorded.</source>
        <translation>No hay ninguna solución grabada de este nivel.</translation>
    </message>
    <message>
        <source>The level has changed since its solution was recorded.</source>
        <translation>El nivel ha cambiado desde que se grabó su solución.</translation>
    </message>
    <message>
        <source>Its recorded solution no longer finishes the level.</source>
        <translation>Su solución grabada ya no termina el nivel.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>Alcanzado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Type its password</source>
        <translation>Escribe su contraseña</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Password %1</source>
        <translation>Contraseña %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Fastest %1</source>
        <translation>Más rápido %1</translation>
    </message>
    <message>
        <source>%1 ticks at %2 ms</source>
        <translation>%1 ticks a %2 ms</translation>
    </message>
    <message>
        <source>Choose Level</source>
        <translation>Elegir nivel</translation>
    </message>
    <message>
        <source>Level files</source>
        <translation>Archivos de niveles</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>Watch S&amp;olution</source>
        <translation>Ver s&amp;olución</translation>
    </message>
    <message>
        <source>Watch &amp;Best Score</source>
        <translation>&amp;Mejor puntuación</translation>
    </message>
    <message>
        <source>Watch &amp;Fastest</source>
        <translation>Más &amp;rápido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Level %1 is locked: type its password to open it.</source>
        <translation>El nivel %1 está bloqueado: escribe su contraseña para abrirlo.</translation>
    </message>
    <message>
        <source>Watch Solution: %1</source>
        <translation>Ver solución: %1</translation>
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
    <name>ozzle::LevelFileCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>The solutions file %1 is damaged:</source>
        <translation>El archivo de soluciones %1 está dañado:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>The solutions that could be read are kept.</source>
        <translation>Se conservan las soluciones que se pudieron leer.</translation>
    </message>
    <message>
        <source>When the levels are saved, the damaged file is kept as %1.bak.</source>
        <translation>Al guardar los niveles, el archivo dañado se conserva como %1.bak.</translation>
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
    <message>
        <source>Level %1 password</source>
        <translation>Contraseña del nivel %1</translation>
    </message>
    <message>
        <source>Level %1 time</source>
        <translation>Tiempo del nivel %1</translation>
    </message>
    <message>
        <source>Level %1 bonus</source>
        <translation>Bonificación del nivel %1</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelStatistics</name>
    <message>
        <source>its replay cannot be read (line %1: %2)</source>
        <translation>su grabación no se puede leer (línea %1: %2)</translation>
    </message>
    <message>
        <source>its replay starts at level %1</source>
        <translation>su grabación empieza en el nivel %1</translation>
    </message>
    <message>
        <source>the Suicide command ended the hero's life</source>
        <translation>la orden Suicidio acabó con la vida del héroe</translation>
    </message>
    <message>
        <source>the time ran out</source>
        <translation>se acabó el tiempo</translation>
    </message>
    <message>
        <source>the hero died</source>
        <translation>el héroe murió</translation>
    </message>
    <message>
        <source>the replay ends before the level is finished (%1 apples left)</source>
        <translation>la grabación termina antes de acabar el nivel (quedan %1 manzanas)</translation>
    </message>
    <message>
        <source>the hero reaches the exit at tick %1</source>
        <translation>el héroe llega a la salida en el tick %1</translation>
    </message>
    <message>
        <source>at tick %1 %2</source>
        <translation>en el tick %1: %2</translation>
    </message>
    <message>
        <source>Apples: %1 placed</source>
        <translation>Manzanas: %1 colocadas</translation>
    </message>
    <message>
        <source>%2 and %1 apple tree</source>
        <translation>%2 y %1 manzano</translation>
    </message>
    <message>
        <source>%2 and %1 apple trees</source>
        <translation>%2 y %1 manzanos</translation>
    </message>
    <message>
        <source>%1; %2 to take: the exit opens at once</source>
        <translation>%1; %2 por recoger: la salida se abre enseguida</translation>
    </message>
    <message>
        <source>%1; %2 to take, all within reach</source>
        <translation>%1; %2 por recoger, todas al alcance</translation>
    </message>
    <message>
        <source>%1; %2 to take, %3 out of the hero's reach</source>
        <translation>%1; %2 por recoger, %3 fuera del alcance del héroe</translation>
    </message>
    <message>
        <source>%1 monster</source>
        <translation>%1 monstruo</translation>
    </message>
    <message>
        <source>%1 monsters</source>
        <translation>%1 monstruos</translation>
    </message>
    <message>
        <source>%1 snail</source>
        <translation>%1 caracol</translation>
    </message>
    <message>
        <source>%1 snails</source>
        <translation>%1 caracoles</translation>
    </message>
    <message>
        <source>%1 butterfly</source>
        <translation>%1 mariposa</translation>
    </message>
    <message>
        <source>%1 butterflies</source>
        <translation>%1 mariposas</translation>
    </message>
    <message>
        <source>Creatures: none</source>
        <translation>Criaturas: ninguna</translation>
    </message>
    <message>
        <source>Creatures: %1</source>
        <translation>Criaturas: %1</translation>
    </message>
    <message>
        <source>%2; %1 egg to hatch</source>
        <translation>%2; %1 huevo por eclosionar</translation>
    </message>
    <message>
        <source>%2; %1 eggs to hatch</source>
        <translation>%2; %1 huevos por eclosionar</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>%2 and %1 hourglass</source>
        <translation>%2 y %1 reloj de arena</translation>
    </message>
    <message>
        <source>%2 and %1 hourglasses</source>
        <translation>%2 y %1 relojes de arena</translation>
    </message>
    <message>
        <source>%1; the shortest walk needs at least %2</source>
        <translation>%1; el camino más corto necesita al menos %2</translation>
    </message>
    <message>
        <source>%1; no solution</source>
        <translation>%1; sin solución</translation>
    </message>
    <message>
        <source>%1; the solution %2</source>
        <translation>%1; la solución %2</translation>
    </message>
    <message>
        <source>%1; the solution is stale and no longer finishes the level</source>
        <translation>%1; la solución está desfasada y ya no termina el nivel</translation>
    </message>
    <message>
        <source>%1; the stale solution uses %2 (tick %3)</source>
        <translation>%1; la solución desfasada usa %2 (tick %3)</translation>
    </message>
    <message>
        <source>%1; the solution uses %2 (tick %3)</source>
        <translation>%1; la solución usa %2 (tick %3)</translation>
    </message>
    <message>
        <source>%1: %2 to spare</source>
        <translation>%1: sobran %2</translation>
    </message>
    <message>
        <source>%1, %2 more than the time (the hourglasses make up for it)</source>
        <translation>%1, %2 más que el tiempo (los relojes de arena lo compensan)</translation>
    </message>
    <message>
        <source>Tiles: none</source>
        <translation>Casillas: ninguna</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Casillas: %1</translation>
    </message>
    <message>
        <source>verified: %1</source>
        <translation>verificada: %1</translation>
    </message>
    <message>
        <source>fails: %1</source>
        <translation>falla: %1</translation>
    </message>
    <message>
        <source>fails at tick %1: %2</source>
        <translation>falla en el tick %1: %2</translation>
    </message>
    <message>
        <source>stale: the level has changed since its solution was recorded; the solution still finishes it (%1)</source>
        <translation>desfasada: el nivel ha cambiado desde que se grabó su solución; la solución aún lo termina (%1)</translation>
    </message>
    <message>
        <source>stale: the level has changed since its solution was recorded; the solution no longer finishes it (%1)</source>
        <translation>desfasada: el nivel ha cambiado desde que se grabó su solución; la solución ya no lo termina (%1)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>Level %1: no password, time %2, bonus %3</source>
        <translation>Nivel %1: sin contraseña, tiempo %2, bonificación %3</translation>
    </message>
    <message>
        <source>Level %1: password "%2", time %3, bonus %4</source>
        <translation>Nivel %1: contraseña «%2», tiempo %3, bonificación %4</translation>
    </message>
    <message>
        <source>Keys %1, gates %2</source>
        <translation>Llaves %1, puertas %2</translation>
    </message>
</context>
<context>
    <name>ozzle::LevelStore</name>
    <message>
        <source>The Default Level File</source>
        <translation>El archivo de niveles predeterminado</translation>
    </message>
    <message>
        <source>Cannot be located. Please re-install Ozzle's Garden.</source>
        <translation>no se encuentra. Vuelve a instalar Ozzle's Garden.</translation>
    </message>
    <message>
        <source>Application will now terminate.</source>
        <translation>El programa se cerrará ahora.</translation>
    </message>
    <message>
        <source>The Level File</source>
        <translation>El archivo de niveles</translation>
    </message>
    <message>
        <source>Cannot be located. Please check file.</source>
        <translation>no se encuentra. Comprueba el archivo.</translation>
    </message>
    <message>
        <source>Is not an Ozzle's Garden Level File or is corrupted.</source>
        <translation>no es un archivo de niveles de Ozzle's Garden o está dañado.</translation>
    </message>
    <message>
        <source>Cleared all levels in memory to prevent system failure.</source>
        <translation>Se vaciaron todos los niveles en memoria para evitar un fallo.</translation>
    </message>
    <message>
        <source>Has been corrupted. Please re-install Ozzle's Garden.</source>
        <translation>está dañado. Vuelve a instalar Ozzle's Garden.</translation>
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
    <name>ozzle::MainWindow</name>
    <message>
        <source>The changes to %1 were not saved when Ozzle's Garden was last ended.

Restore them?</source>
        <translation>Los cambios en %1 no se guardaron la última vez que se cerró Ozzle's Garden.

¿Restaurarlos?</translation>
    </message>
    <message>
        <source>Watch a &amp;High Score</source>
        <translation>Ver un &amp;récord</translation>
    </message>
    <message>
        <source>There is no hint for this level.</source>
        <translation>Este nivel no tiene pista.</translation>
    </message>
    <message>
        <source>Clear High Score Table?</source>
        <translation>¿Borrar la tabla de récords?</translation>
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
    <name>ozzle::PasswordDialog</name>
    <message>
        <source>Level Password</source>
        <translation>Contraseña del nivel</translation>
    </message>
    <message>
        <source>Enter password to access level:</source>
        <translation>Contraseña del nivel:</translation>
    </message>
    <message>
        <source>Level password</source>
        <translation>Contraseña del nivel</translation>
    </message>
</context>
<context>
    <name>ozzle::PauseMenu</name>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Choose &amp;Level…</source>
        <translation>E&amp;legir nivel…</translation>
    </message>
    <message>
        <source>&amp;Watch Last Game</source>
        <translation>&amp;Ver la última partida</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>C&amp;ontroles…</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>&amp;Salir de la partida</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>ozzle::PickerDialog</name>
    <message>
        <source>Level Password</source>
        <translation>Contraseña del nivel</translation>
    </message>
    <message>
        <source>Enter password to access level:</source>
        <translation>Contraseña del nivel:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Récord</translation>
    </message>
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
</context>
<context>
    <name>ozzle::Prompter</name>
    <message>
        <source>Ozzle's Garden Replays (*.ozr);;All Files (*)</source>
        <translation>Grabaciones de Ozzle's Garden (*.ozr);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>%1
This file is set to read-only.</source>
        <translation>%1
Este archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Open Replay</source>
        <translation>Abrir grabación</translation>
    </message>
    <message>
        <source>Save Replay As</source>
        <translation>Guardar grabación como</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ozzle::RecordingLibrary</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>ozzle::ReplayBar</name>
    <message>
        <source>Timeline: drag or click to go to any tick</source>
        <translation>Línea de tiempo: arrastra o haz clic para ir a cualquier tick</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>The replay's ticks, from the first to the last; drag or click to go to any tick.</source>
        <translation>Los ticks de la grabación, del primero al último; arrastra o haz clic para ir a cualquier tick.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play or pause the replay</source>
        <translation>Reproducir o pausar la grabación</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>One tick forward</source>
        <translation>Un tick adelante</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Velocidad de la grabación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Go to the start of a level</source>
        <translation>Ir al inicio de un nivel</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Tomar el control</translation>
    </message>
    <message>
        <source>Play on from here yourself</source>
        <translation>Sigue jugando tú desde aquí</translation>
    </message>
    <message>
        <source>Level %1 – tick %2</source>
        <translation>Nivel %1 – tick %2</translation>
    </message>
    <message>
        <source>Plays differently from tick %1</source>
        <translation>Se desarrolla distinto desde el tick %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Level %1  Tick %2 of %3</source>
        <translation>Nivel %1  Tick %2 de %3</translation>
    </message>
</context>
<context>
    <name>ozzle::ReplayDesk</name>
    <message>
        <source>The replay file

%1

cannot be watched: line %2: %3</source>
        <translation>La grabación

%1

no se puede ver: línea %2: %3</translation>
    </message>
    <message>
        <source>The replay file

%1

cannot be watched: %2</source>
        <translation>La grabación

%1

no se puede ver: %2</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>No recording of this score is kept.</source>
        <translation>No se guarda ninguna grabación de esta puntuación.</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Aún no se ha grabado ninguna partida.</translation>
    </message>
    <message>
        <source>it holds %1 ticks; a replay may hold at most %2</source>
        <translation>contiene %1 ticks; una grabación puede tener como mucho %2</translation>
    </message>
    <message>
        <source>Preparing the replay…</source>
        <translation>Preparando la grabación…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This recording no longer plays the same from tick %1: it was made with another level file or another version of the game</source>
        <translation>Esta grabación ya no se desarrolla igual desde el tick %1: se hizo con otro archivo de niveles u otra versión del juego</translation>
    </message>
    <message>
        <source>The replay could not be saved:

%1

%2</source>
        <translation>No se pudo guardar la grabación:

%1

%2</translation>
    </message>
    <message>
        <source>The recording of this game could not be kept:

%1

%2</source>
        <translation>No se pudo conservar la grabación de esta partida:

%1

%2</translation>
    </message>
</context>
<context>
    <name>ozzle::Screen</name>
    <message>
        <source>Title screen</source>
        <translation>Pantalla de título</translation>
    </message>
    <message>
        <source>The high scores. Enter chooses a level; the menus start a game.</source>
        <translation>Los récords. Intro elige un nivel; los menús empiezan una partida.</translation>
    </message>
    <message>
        <source>Garden</source>
        <translation>Jardín</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Editor de niveles</translation>
    </message>
    <message>
        <source>The level's map and the palette: click a tile in the palette, then click or drag on the map.</source>
        <translation>El mapa del nivel y la paleta: haz clic en una casilla de la paleta y luego haz clic o arrastra en el mapa.</translation>
    </message>
</context>
<context>
    <name>ozzle::SettingsStore</name>
    <message>
        <source>The settings file

%1

is not a regular file. It cannot be set aside (%2): the game starts with its default settings and cannot keep them.</source>
        <translation>El archivo de ajustes

%1

no es un archivo normal. No se puede apartar (%2): el juego empieza con sus ajustes predeterminados y no puede guardarlos.</translation>
    </message>
    <message>
        <source>The settings file

%1

is not a regular file. It was set aside as

%2

and the game starts with its default settings.</source>
        <translation>El archivo de ajustes

%1

no es un archivo normal. Se apartó como

%2

y el juego empieza con sus ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>No se pudo guardar «%1»</translation>
    </message>
    <message>
        <source>The settings file could not be read. It was set aside as

%1

%2</source>
        <translation>No se pudo leer el archivo de ajustes. Se apartó como

%1

%2</translation>
    </message>
    <message>
        <source>The settings file could not be read. It was set aside as

%1

and the speed and the high scores were written to a new one.</source>
        <translation>No se pudo leer el archivo de ajustes. Se apartó como

%1

y la velocidad y los récords se escribieron en uno nuevo.</translation>
    </message>
</context>
<context>
    <name>ozzle::SpeedDialog</name>
    <message>
        <source>Game Speed</source>
        <translation>Velocidad del juego</translation>
    </message>
    <message>
        <source>Modify Game Speed</source>
        <translation>Cambiar la velocidad</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Velocidad del juego</translation>
    </message>
    <message>
        <source>Left is slower, right is faster.</source>
        <translation>A la izquierda más lento, a la derecha más rápido.</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Velocidad %1</translation>
    </message>
</context>
<context>
    <name>ozzle::StatisticsDialog</name>
    <message>
        <source>Level Statistics</source>
        <translation>Estadísticas del nivel</translation>
    </message>
</context>
<context>
    <name>ozzle::StatusPanel</name>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Apples left: %1</source>
        <translation>Manzanas restantes: %1</translation>
    </message>
    <message>
        <source>Lives: %1</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Lots!</source>
        <translation>¡Muchas!</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Key held</source>
        <translation>Llave en la mano</translation>
    </message>
    <message>
        <source>key held</source>
        <translation>llave en la mano</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>sin llave</translation>
    </message>
    <message>
        <source>Score %1, apples left %2, lives %3, %4, time left %5%</source>
        <translation>Puntos %1, manzanas restantes %2, vidas %3, %4, tiempo restante %5 %</translation>
    </message>
</context>
<context>
    <name>ozzle::Tiles</name>
    <message>
        <source>Unknown tile</source>
        <translation>Casilla desconocida</translation>
    </message>
    <message>
        <source>Ozzle (start)</source>
        <translation>Ozzle (salida)</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monstruo</translation>
    </message>
    <message>
        <source>Snail (right)</source>
        <translation>Caracol (derecha)</translation>
    </message>
    <message>
        <source>Snail (left)</source>
        <translation>Caracol (izquierda)</translation>
    </message>
    <message>
        <source>Butterfly (up)</source>
        <translation>Mariposa (arriba)</translation>
    </message>
    <message>
        <source>Butterfly (right)</source>
        <translation>Mariposa (derecha)</translation>
    </message>
    <message>
        <source>Butterfly (down)</source>
        <translation>Mariposa (abajo)</translation>
    </message>
    <message>
        <source>Butterfly (left)</source>
        <translation>Mariposa (izquierda)</translation>
    </message>
    <message>
        <source>Empty ground</source>
        <translation>Suelo vacío</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Soil mound</source>
        <translation>Montón de tierra</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Roca</translation>
    </message>
    <message>
        <source>Rock, rounded top-left</source>
        <translation>Roca, redondeada arriba a la izquierda</translation>
    </message>
    <message>
        <source>Rock, rounded top-right</source>
        <translation>Roca, redondeada arriba a la derecha</translation>
    </message>
    <message>
        <source>Rock, rounded bottom-left</source>
        <translation>Roca, redondeada abajo a la izquierda</translation>
    </message>
    <message>
        <source>Rock, rounded bottom-right</source>
        <translation>Roca, redondeada abajo a la derecha</translation>
    </message>
    <message>
        <source>Rock, rounded top</source>
        <translation>Roca, redondeada arriba</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Valla</translation>
    </message>
    <message>
        <source>Wall, across</source>
        <translation>Muro, horizontal</translation>
    </message>
    <message>
        <source>Wall, upright</source>
        <translation>Muro, vertical</translation>
    </message>
    <message>
        <source>Skull block</source>
        <translation>Bloque de calavera</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Stone, rounded top-left</source>
        <translation>Piedra, redondeada arriba a la izquierda</translation>
    </message>
    <message>
        <source>Stone, rounded top-right</source>
        <translation>Piedra, redondeada arriba a la derecha</translation>
    </message>
    <message>
        <source>Stone, rounded bottom-left</source>
        <translation>Piedra, redondeada abajo a la izquierda</translation>
    </message>
    <message>
        <source>Stone, rounded bottom-right</source>
        <translation>Piedra, redondeada abajo a la derecha</translation>
    </message>
    <message>
        <source>Stone, rounded top</source>
        <translation>Piedra, redondeada arriba</translation>
    </message>
    <message>
        <source>Turf</source>
        <translation>Césped</translation>
    </message>
    <message>
        <source>Hedge</source>
        <translation>Seto</translation>
    </message>
    <message>
        <source>Hedge, rounded top-left</source>
        <translation>Seto, redondeado arriba a la izquierda</translation>
    </message>
    <message>
        <source>Hedge, rounded top-right</source>
        <translation>Seto, redondeado arriba a la derecha</translation>
    </message>
    <message>
        <source>Hedge, rounded bottom-left</source>
        <translation>Seto, redondeado abajo a la izquierda</translation>
    </message>
    <message>
        <source>Hedge, rounded bottom-right</source>
        <translation>Seto, redondeado abajo a la derecha</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Water, rounded top-left</source>
        <translation>Agua, redondeada arriba a la izquierda</translation>
    </message>
    <message>
        <source>Water, rounded top-right</source>
        <translation>Agua, redondeada arriba a la derecha</translation>
    </message>
    <message>
        <source>Water, rounded bottom-left</source>
        <translation>Agua, redondeada abajo a la izquierda</translation>
    </message>
    <message>
        <source>Water, rounded bottom-right</source>
        <translation>Agua, redondeada abajo a la derecha</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Verja</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Manzana</translation>
    </message>
    <message>
        <source>Apple tree</source>
        <translation>Manzano</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Hacha</translation>
    </message>
    <message>
        <source>Toadstool</source>
        <translation>Seta venenosa</translation>
    </message>
    <message>
        <source>Nut</source>
        <translation>Nuez</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Thorny bush</source>
        <translation>Arbusto espinoso</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Flame</source>
        <translation>Llama</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Espada</translation>
    </message>
    <message>
        <source>Snapping plant</source>
        <translation>Planta carnívora</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Estatua</translation>
    </message>
    <message>
        <source>Watering can</source>
        <translation>Regadera</translation>
    </message>
    <message>
        <source>Exit door</source>
        <translation>Puerta de salida</translation>
    </message>
    <message>
        <source>Exit door (open)</source>
        <translation>Puerta de salida (abierta)</translation>
    </message>
    <message>
        <source>Odd rock</source>
        <translation>Roca extraña</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Reloj de arena</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Huevo</translation>
    </message>
    <message>
        <source>Cracked egg</source>
        <translation>Huevo agrietado</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Bomb (lit)</source>
        <translation>Bomba (encendida)</translation>
    </message>
    <message>
        <source>Bomb (falling)</source>
        <translation>Bomba (cayendo)</translation>
    </message>
</context>
<context>
    <name>ozzle::WindowDialogs</name>
    <message>
        <source>The Help File

%1

Cannot be located.</source>
        <translation>El archivo de ayuda

%1

no se encuentra.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
</TS>