<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Toca %1 (tecla %4 transpuesta %2%3)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Grabar y reproducir</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Muestra u oculta las grabaciones</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivos de sonido</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Pulse para ver los dispositivos de salida; su menú muestra los teclados MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Fuerza con la que el ratón toca las teclas</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>Acerca de Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Teclado de piano</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Tocar con el teclado del ordenador</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>En bucle</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nombre de la grabación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Un error desconocido</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak no puede continuar y se cerrará ahora.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
</context>
<context>
    <name>Drums</name>
    <message>
        <source>High Q</source>
        <translation>High Q</translation>
    </message>
    <message>
        <source>Slap</source>
        <translation>Slap</translation>
    </message>
    <message>
        <source>Scratch Push</source>
        <translation>Scratch Push</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>Scratch Pull</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Baquetas</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Clic cuadrado</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Clic de metrónomo</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Campana de metrónomo</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Bombo acústico</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Bombo 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Golpe de aro</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Caja acústica</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Palmas</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Caja eléctrica</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tom de pie grave</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Hi-hat cerrado</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Tom de pie agudo</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Hi-hat de pedal</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Hi-hat abierto</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom medio grave</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Tom medio agudo</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Platillo crash 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom agudo</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Platillo ride 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Platillo chino</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Campana del ride</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Pandereta</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Platillo splash</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Cencerro</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Platillo crash 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Platillo ride 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Bongó agudo</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongó grave</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Conga aguda apagada</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Conga aguda abierta</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Conga grave</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Timbal agudo</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Timbal grave</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Agogó agudo</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Agogó grave</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>Cabasa</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>Maracas</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>Silbato corto</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Silbato largo</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Güiro corto</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Güiro largo</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Caja china aguda</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Caja china grave</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Cuíca apagada</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuíca abierta</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Triángulo apagado</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Triángulo abierto</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Cascabeles</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Castañuelas</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Surdo apagado</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Surdo abierto</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Bombo</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Tom de pie grave</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Hi-hat cerrado</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Tom de pie agudo</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Hi-hat de pedal</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Hi-hat abierto</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Tom medio grave</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Tom medio agudo</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Tom agudo</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Timbal agudo</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>Timbal grave</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>La interpretación es demasiado larga para un archivo MIDI.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>El instrumento o la velocidad está fuera de rango.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: No es una carpeta</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es un enlace simbólico</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>No se pudo escribir nada</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Instrumentos</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumentos</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Elegir instrumento</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Grabar y reproducir</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Dispositivos de sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>Información y sitio web</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Grabar clics del ratón</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En bucle</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Archivo de grabación</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>No se puede crear el archivo de audio</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Guardar lo que he tocado como audio</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Archivos de audio (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: elija un nombre que termine en .flac o .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Guardando lo que ha tocado como audio…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Exportar como archivo de audio</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Exportando «%1» como audio…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: en la grabación no suena nada.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Zembrak no puede iniciarse</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Dispositivo de sonido</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>Teclados MIDI</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>No hay fuentes MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Exportar como archivo MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Exportar como archivo MIDI en…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Exportar como archivo de audio…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Guardar lo que he tocado como archivo MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Guardar una toma como archivo MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Guardar lo que he tocado como audio…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A take&apos;s length in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A take&apos;s length in minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A take&apos;s length in hours and minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source> (playing now)</source>
        <translation> (en curso)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Exportando «%1» como archivo MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>No se puede exportar «%1»</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Exportar como archivo MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>No se puede crear el archivo MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Escribiendo «%1»…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Creando un archivo MIDI con lo que ha tocado…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Aún no se ha tocado nada</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Guardar lo que he tocado</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>No se pudo conectar la fuente MIDI</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Etiquetas de las teclas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Teclas del ordenador</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nombres de las notas</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Pedal de resonancia en la barra espaciadora</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>nula</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Transposición (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>Subir un semitono</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>Bajar un semitono</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>Subir una octava</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>Bajar una octava</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Sin transposición</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Pulsación: el ratón toca fuerte en la parte delantera de la tecla y suave en la trasera</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Atajos mientras se toca</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Zoom (desde el próximo inicio)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Percusión %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Seleccione un archivo para eliminar</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>¿Eliminar el archivo seleccionado?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Transposición %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Transposición %1 (%2 como máximo)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Intensidad %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Todas las notas apagadas</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>No se puede reproducir la canción de demostración</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Sala</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Sin reverberación</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Sala pequeña (la habitual)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Sala de conciertos</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Cargando la SoundFont «%1»…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>No se puede usar la SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. Se sigue tocando con %2.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>Lo que toca vuelve a guardarse de forma segura en el disco</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>Lo que toca se guarda solo en memoria hasta que haya espacio en el disco</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (transpuesto %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>Archivos MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>lo que toca se guarda solo en memoria, no en el disco: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>Lo que toca en las teclas, los pads o un teclado MIDI se guarda en este ordenador durante %n día (%1 MB como máximo, lo más antiguo sale primero), también con Zembrak cerrado, para que pueda guardarlo más tarde.</numerusform>
            <numerusform>Lo que toca en las teclas, los pads o un teclado MIDI se guarda en este ordenador durante %n días (%1 MB como máximo, lo más antiguo sale primero), también con Zembrak cerrado, para que pueda guardarlo más tarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>Lo que toca en las teclas, los pads o un teclado MIDI se guarda hasta que se cierra Zembrak (%1 MB como máximo, lo más antiguo sale primero), para que pueda guardarlo.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Arriba y Abajo: transponer una octava; Izquierda y Derecha: un semitono (24 como máximo en cada sentido); Re Pág y Av Pág: volumen de 8 en 8; Esc: todas las notas apagadas</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Tocar con una canción…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Tocar con la canción de demostración</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Tocar con una canción</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>Archivos MIDI (*.mid *.midi *.kar);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>No se puede tocar con la canción</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Piano de cola</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Piano brillante</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Piano eléctrico</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>Piano honky-tonk</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Piano con chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecín</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Caja de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Órgano de tiradores</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Acordeón de tango</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Guitarra clásica</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Guitarra acústica</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Guitarra eléctrica de jazz</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Guitarra eléctrica limpia</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Guitarra eléctrica apagada</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra con overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra distorsionada</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bajo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bajo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bajo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bajo sintetizado 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Coro «Aah»</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Coro «Ooh»</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Synvox</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Golpe de orquesta</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Metales sintetizados 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Metales sintetizados 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pan</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Soplido de botella</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>Square Lead</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>Saw Lead</translation>
    </message>
    <message>
        <source>Calliope</source>
        <translation>Calliope</translation>
    </message>
    <message>
        <source>Chiffer</source>
        <translation>Chiffer</translation>
    </message>
    <message>
        <source>Synth Lead 5</source>
        <translation>Lead sintetizado 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Lead sintetizado 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Lead sintetizado 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Lead sintetizado 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Pad sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Pad sintetizado 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Pad sintetizado 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Pad sintetizado 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Pad sintetizado 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Pad sintetizado 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Pad sintetizado 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Pad sintetizado 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Lluvia de hielo</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Banda sonora</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmósfera</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Duende</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Ecos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violín folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Tom sintetizado</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pájaros</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>No se puede escribir la lista de instrumentos: no hay carpeta temporal privada</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>No se puede escribir la lista de instrumentos en %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>No se puede leer la lista de instrumentos de %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>No se puede borrar la lista de instrumentos %1: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>el texto termina tras la línea %1 de %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak necesita un escritorio gráfico, pero no se encontró ninguna pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>Metrónomo</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>Activado (%1 BPM, %2 tiempos por compás)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Tempo, tiempos, volumen, cuenta previa…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>la SoundFont no tiene cajas chinas</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>no se pudo leer la SoundFont</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>el secuenciador ALSA dejó de responder: la entrada MIDI a través de él ha terminado</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>el servidor JACK no está</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK rechazó un puerto para ella</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>hay demasiadas fuentes MIDI conectadas</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK rechazó la conexión</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>No se pudo conectar la fuente MIDI: %1 (su sistema MIDI no está abierto)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>No se pudo conectar la fuente MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>No se pudo conectar la fuente MIDI: %1 (hay demasiadas fuentes conectadas)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>El sistema MIDI rechazó la conexión con %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>La entrada MIDI no está disponible</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>La fuente MIDI ya no está: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>el servidor JACK desapareció: sus fuentes MIDI están desconectadas y Zembrak sigue sonando</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>el servidor JACK ha vuelto: sus fuentes MIDI están conectadas de nuevo</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>Esta compilación no admite MIDI a través de %1</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>El secuenciador ALSA no está disponible</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>No hay ningún servidor JACK en marcha</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>No existe esa salida MIDI</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>La salida MIDI ya no está disponible: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>La salida MIDI ya no está disponible: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>No se pudo abrir la salida MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>No hay ninguna salida MIDI número %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>No se pudo abrir la salida MIDI</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Salida predeterminada</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Sintetizador integrado FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Valor MIDI fuera de rango</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Error al abrir la salida MIDI</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK rechazó un puerto para ella</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK rechazó la conexión</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>C</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>Do sostenido</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Re sostenido</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>Fa sostenido</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Sol sostenido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>La</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>La sostenido</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 menos 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>no se puede leer el archivo de ajustes %1; se usan las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>el archivo de ajustes %1 está dañado; se usan las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>el archivo de ajustes %1 contiene una opción que no se puede usar; se usan las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>no se puede escribir el archivo de ajustes %1; se usan las opciones predeterminadas.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>No se puede reproducir «%1»</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>Es demasiado grande para ser una grabación (%1 bytes)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>uso: zembrak-rec2mid IN.rec [OUT.mid]
Escribe la grabación IN.rec como archivo MIDI estándar (por omisión: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: demasiado larga para un archivo MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>no se puede leer la grabación %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>no se puede escribir el archivo MIDI %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Escriba un nombre de archivo o seleccione uno existente</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>No se puede crear el archivo de grabación</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>El archivo de grabación no está abierto</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Un nombre de grabación no puede contener «/».</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Un nombre de grabación no puede contener un carácter NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Grabación detenida: no se pudo escribir el archivo de grabación.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>no se puede escribir %1: el nombre debe terminar en .wav o .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>no se puede escribir %1: demasiado largo para un archivo WAV (unas 4 horas); FLAC puede contenerlo</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>no se puede escribir %1: el archivo no se pudo escribir entero (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>el sintetizador dejó de renderizar</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>el reproductor MIDI de FluidSynth no puede reproducir el archivo</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>el archivo MIDI dura más de 24 horas</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>uso: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: demasiado grande para un archivo MIDI</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>más corto de lo que indicaba</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Renderiza la grabación o el archivo MIDI IN con el sintetizador integrado de Zembrak en el archivo WAV
o FLAC OUT. --soundfont PATH: la SoundFont con la que tocar. --reverb: sin reverberación,
la sala pequeña de siempre, o un auditorio.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: el nombre de la salida debe terminar en .wav o .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>no se puede leer el archivo MIDI %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>no se puede leer el archivo MIDI %1: no es un archivo MIDI estándar completo</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>no se puede leer la grabación %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>no se puede leer %1: no es una grabación (.rec) ni un archivo MIDI estándar</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>detenido antes de completar %1; no se escribió nada</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>la renderización se detuvo</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>La SoundFont %1. Se usa %2 en su lugar.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>No se pudo configurar el sintetizador integrado.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>No se pudo iniciar el sintetizador integrado.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: No es una SoundFont (archivo .sf2 o .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: No es una SoundFont que se pueda tocar (el archivo está dañado o cortado)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: No es una SoundFont que se pueda tocar</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: No es una SoundFont que se pueda tocar (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>No se pudo cargar la SoundFont: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont no encontrada o ilegible: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>No se pudo abrir ninguna salida de audio (probado: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>El servidor de sonido desapareció: reconectando</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>El sonido ha vuelto</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>el flujo falló</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: el servicio no respondió</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: se rechazó el flujo</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: el servicio aceptó el flujo pero nunca lo reprodujo (ningún gestor de sesión lo enlazó)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: el servicio no aceptó el flujo</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: sin memoria</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: no se pudo preparar el hilo de la conexión</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: no se pudo iniciar el hilo de la conexión</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: el grafo dejó de procesar el flujo</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: el servidor dejó de pedir audio</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>No es un archivo MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>El archivo termina demasiado pronto: está cortado, quizá al copiarlo o descargarlo.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>El archivo está dañado: contiene algo que un archivo MIDI no puede contener.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>El archivo tiene formato MIDI 2: un conjunto de patrones separados, no una pieza con la que tocar.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>El archivo no contiene notas.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>El archivo es demasiado largo para tocar con él.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Notas por tocar</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Todo sobre General MIDI, sus sonidos y su mapa de percusión:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>Metrónomo</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>Metrónomo activado</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Tempo en pulsos por minuto</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Marcar tempo</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Haga clic (o pulse Espacio) en cada pulso: el tempo sigue sus últimos toques</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Tiempos por compás</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Volumen de los clics</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Cuenta previa: la grabación espera un compás antes del primer evento grabado</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Tiempos por compás:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Volumen:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Pista %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Canal %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Tocar con: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Su parte</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Modo de práctica</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Esperarme</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Loop bars</source>
        <translation>Compases en bucle</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Bucle desde el compás</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Bucle hasta el compás</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Su parte:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>Acertadas %1 de %2, perdidas %3, erróneas %4.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Precisión: %1 ms (mediana), dispersión %2 ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Mejor resultado desde la apertura: %1 de %2 acertadas, %3 erróneas.</translation>
    </message>
</context>
</TS>
