<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Suona %1, trasposto di %2%3 da %4</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Registra e riproduci</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Mostra o nasconde le registrazioni</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivi audio</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Premi per i dispositivi di uscita; il suo menu elenca le tastiere MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Con quanta forza il mouse suona i tasti</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>Informazioni su Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Tastiera del pianoforte</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Suona con la tastiera del computer</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Elimina registrazione</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nome della registrazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Un errore sconosciuto</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak non può continuare e ora si chiude.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arresto in corso…</translation>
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
        <translation>Scratch in avanti</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>Scratch all&apos;indietro</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Bacchette</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Clic quadro</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Clic del metronomo</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Campanello del metronomo</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Cassa acustica</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Cassa 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Colpo sul cerchio</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Rullante acustico</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Battito di mani</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Rullante elettronico</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Timpano grave</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Hi-hat chiuso</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Timpano acuto</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Hi-hat a pedale</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Hi-hat aperto</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom medio-grave</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Tom medio-acuto</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Piatto crash 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom acuto</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Piatto ride 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Piatto china</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Campana del ride</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tamburello</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Piatto splash</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Campanaccio</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Piatto crash 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Piatto ride 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Bongo acuto</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongo grave</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Conga acuta smorzata</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Conga acuta aperta</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Conga grave</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Timbale acuto</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Timbale grave</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Agogô acuto</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Agogô grave</translation>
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
        <translation>Fischietto corto</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Fischietto lungo</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Güiro corto</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Güiro lungo</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Wood block acuto</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Wood block grave</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Cuíca smorzata</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuíca aperta</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Triangolo smorzato</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Triangolo aperto</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Sonagli</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Nacchere</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Surdo smorzato</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Surdo aperto</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Cassa</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Timpano grave</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Hi-hat chiuso</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Timpano acuto</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Hi-hat a pedale</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Hi-hat aperto</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Tom medio-grave</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Tom medio-acuto</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Tom acuto</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Timbale acuto</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>Timbale grave</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>L&apos;esecuzione è troppo lunga per un file MIDI.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>Lo strumento o la velocity è fuori intervallo.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Non può essere letto.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: Non è una cartella</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: è una cartella</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>È un collegamento simbolico</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Non è stato possibile scrivere nulla</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>È una cartella, non un file</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Strumenti</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Scegli lo strumento</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Registra e riproduci</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Dispositivi audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>Informazioni e sito web</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Registra i clic del mouse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>File di registrazione</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Impossibile creare il file audio</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Salva ciò che ho suonato come audio</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>File audio (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: scegli un nome che termini con .flac o .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Salvataggio come audio di ciò che hai suonato…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Esporta come file audio</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Esportazione di «%1» come audio…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: la registrazione non suona nulla.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Impossibile avviare Zembrak</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Dispositivo audio</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>Tastiere MIDI</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Nessuna sorgente MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Esporta come file MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Esporta come file MIDI in…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Esporta come file audio…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Salva ciò che ho suonato come file MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Salva un&apos;esecuzione come file MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Salva ciò che ho suonato come audio…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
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
        <translation> (in corso)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Esportazione di «%1» come file MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>Impossibile esportare «%1»</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Esporta come file MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: è una cartella</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>Impossibile creare il file MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Scrittura di «%1»…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Creazione di un file MIDI di ciò che hai suonato…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Non hai ancora suonato nulla</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Salva ciò che ho suonato</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>Impossibile collegare la sorgente MIDI</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Etichette dei tasti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Tasti del computer</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nomi delle note</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Pedale di risonanza sulla barra spaziatrice</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Trasposizione (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>Su di un semitono</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>Giù di un semitono</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>Su di un&apos;ottava</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>Giù di un&apos;ottava</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Nessuna trasposizione</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Tocco: il mouse suona forte sulla parte anteriore del tasto, piano su quella posteriore</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Scorciatoie mentre si suona</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Zoom (dal prossimo avvio)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Percussione %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Seleziona un file da eliminare</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Eliminare il file selezionato?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Trasposizione %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Trasposizione %1 (al massimo %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Intensità %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Tutte le note spente</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Impossibile riprodurre il brano dimostrativo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Nessun riverbero</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Stanza piccola (predefinito)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Sala da concerto</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFont (*.sf2 *.sf3);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Caricamento del SoundFont «%1»…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>Impossibile usare il SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. Resta in uso %2.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>Ciò che suoni è di nuovo al sicuro sul disco</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>Ciò che suoni resta solo in memoria finché non c&apos;è spazio sul disco</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (trasposizione %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>File MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>ciò che suoni è tenuto solo in memoria, non su disco: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>Ciò che suoni sui tasti, sui pad o su una tastiera MIDI è conservato su questo computer per %n giorno (al massimo %1 MB, il più vecchio esce per primo), anche a Zembrak chiuso, così puoi salvarlo più tardi.</numerusform>
            <numerusform>Ciò che suoni sui tasti, sui pad o su una tastiera MIDI è conservato su questo computer per %n giorni (al massimo %1 MB, il più vecchio esce per primo), anche a Zembrak chiuso, così puoi salvarlo più tardi.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>Ciò che suoni sui tasti, sui pad o su una tastiera MIDI è conservato finché Zembrak non viene chiuso (al massimo %1 MB, il più vecchio esce per primo), così puoi salvarlo.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Su e Giù: trasporta di un&apos;ottava; Sinistra e Destra: di un semitono (al massimo 24 in ogni direzione); Pag Su e Pag Giù: volume a passi di 8; Esc: tutte le note spente</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Suona insieme a un brano…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Suona insieme al brano dimostrativo</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Suona insieme a un brano</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>File MIDI (*.mid *.midi *.kar);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Impossibile suonare insieme al brano</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Pianoforte a coda</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Pianoforte brillante</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Pianoforte elettrico</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Pianoforte con chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavicembalo</translation>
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
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Campane tubolari</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Organo drawbar</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Organo percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organo rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organo da chiesa</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armonica a bocca</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Fisarmonica tango</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Chitarra classica</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Chitarra folk</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Chitarra elettrica jazz</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Chitarra elettrica pulita</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Chitarra elettrica stoppata</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Chitarra overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Chitarra distorta</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armonici di chitarra</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Basso acustico</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basso fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basso slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basso slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basso synth 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basso synth 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabbasso</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Archi in tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Archi in pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Archi 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Archi 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Archi synth 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Archi synth 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Coro «Aah»</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Voci «Ooh»</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Voce synth</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Colpo d&apos;orchestra</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Tromba</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Tromba con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Corno francese</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sezione di ottoni</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Ottoni synth 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Ottoni synth 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax contralto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenore</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax baritono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglese</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagotto</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinetto</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Ottavino</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauto</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauto dolce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauto di Pan</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Soffio in bottiglia</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Fischio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>Lead onda quadra</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>Lead dente di sega</translation>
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
        <translation>Lead synth 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Lead synth 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Lead synth 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Lead synth 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Pad synth 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Pad synth 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Pad synth 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Pad synth 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Pad synth 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Pad synth 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Pad synth 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Pad synth 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Pioggia di ghiaccio</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Colonna sonora</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristallo</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosfera</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brillante</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Echi</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Cornamusa</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violino folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Campanellini</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tamburo taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodico</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Tom synth</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Piatto al contrario</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Rumore dei tasti di chitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Onde del mare</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cinguettio</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Squillo del telefono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Sparo</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Impossibile scrivere l&apos;elenco degli strumenti: non c&apos;è una cartella temporanea privata</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Impossibile scrivere l&apos;elenco degli strumenti in %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Impossibile leggere l&apos;elenco degli strumenti da %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Impossibile eliminare l&apos;elenco degli strumenti %1: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>il testo finisce dopo la riga %1 di %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak richiede un desktop grafico, ma non è stato trovato alcun display (né DISPLAY né WAYLAND_DISPLAY è impostata).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>Metronomo</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>Attivo (%1 BPM, %2 tempi per battuta)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Tempo, tempi, volume, conteggio iniziale…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>la SoundFont non ha woodblock</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>impossibile leggere la SoundFont</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>il sequencer ALSA non risponde più: l&apos;ingresso MIDI attraverso di esso è terminato</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>il server JACK non c&apos;è</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK ha rifiutato una porta per essa</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>sono collegate troppe sorgenti MIDI</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>Impossibile collegare la sorgente MIDI: %1 (il suo sistema MIDI non è aperto)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>Impossibile collegare la sorgente MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>Impossibile collegare la sorgente MIDI: %1 (sono collegate troppe sorgenti)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>Il sistema MIDI ha rifiutato la connessione a %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>L&apos;ingresso MIDI non è disponibile</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>La sorgente MIDI non c&apos;è più: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>il server JACK è scomparso: le sue sorgenti MIDI sono scollegate e Zembrak continua a suonare</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>il server JACK è tornato: le sue sorgenti MIDI sono di nuovo collegate</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>MIDI tramite %1 non è supportato da questa build</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>Il sequencer ALSA non è disponibile</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Nessun server JACK è in esecuzione</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Questa uscita MIDI non esiste</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>L&apos;uscita MIDI non è più disponibile: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>L&apos;uscita MIDI non è più disponibile: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>Impossibile aprire l&apos;uscita MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Non esiste l&apos;uscita MIDI numero %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>Impossibile aprire l&apos;uscita MIDI</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Uscita predefinita</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Sintetizzatore integrato FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Valore MIDI fuori intervallo</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Apertura dell&apos;uscita MIDI non riuscita</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK ha rifiutato una porta per essa</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK ha rifiutato la connessione</translation>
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
        <translation>Do diesis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Re diesis</translation>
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
        <translation>Fa diesis</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Sol diesis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>La</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>La diesis</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 meno 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>impossibile leggere il file delle impostazioni %1; si usano le opzioni predefinite.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>il file delle impostazioni %1 è danneggiato; si usano le opzioni predefinite.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>il file delle impostazioni %1 contiene un&apos;opzione non utilizzabile; si usano le opzioni predefinite.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>impossibile scrivere il file delle impostazioni %1; si usano le opzioni predefinite.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>Impossibile riprodurre «%1»</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona un file</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>È troppo grande per essere una registrazione (%1 byte)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>uso: zembrak-rec2mid IN.rec [OUT.mid]
Scrive la registrazione IN.rec come file MIDI standard (predefinito: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: troppo lunga per un file MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>impossibile leggere la registrazione %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>impossibile scrivere il file MIDI %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Inserisci un nome di file o seleziona un file esistente</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Impossibile creare il file di registrazione</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>Il file di registrazione non è aperto</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Un nome di registrazione non può contenere «/».</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Un nome di registrazione non può contenere un carattere NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Registrazione interrotta: impossibile scrivere il file di registrazione.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>impossibile scrivere %1: il nome deve finire con .wav o .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>impossibile scrivere %1: troppo lungo per un file WAV (circa 4 ore); FLAC può contenerlo</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>impossibile scrivere %1: il file non è stato scritto per intero (il disco è pieno?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>il sintetizzatore ha smesso di renderizzare</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>il lettore MIDI di FluidSynth non può riprodurre il file</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>il file MIDI dura più di 24 ore</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>uso: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: è una cartella</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: troppo grande per un file MIDI</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>più corto di quanto indicato</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Renderizza la registrazione o il file MIDI IN con il sintetizzatore integrato di Zembrak nel file WAV
o FLAC OUT. --soundfont PATH: la SoundFont con cui suonare. --reverb: nessun riverbero,
la solita stanza piccola, o una sala.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: il nome dell&apos;uscita deve finire con .wav o .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>impossibile leggere il file MIDI %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>impossibile leggere il file MIDI %1: non è un file MIDI standard completo</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>impossibile leggere la registrazione %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>impossibile leggere %1: non è né una registrazione (.rec) né un file MIDI standard</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>interrotto prima che %1 fosse completo; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>la renderizzazione si è interrotta</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>La SoundFont %1. Al suo posto suona %2.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Impossibile configurare il sintetizzatore integrato.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Impossibile avviare il sintetizzatore integrato.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: Non è una SoundFont (file .sf2 o .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: Non è una SoundFont suonabile (il file è danneggiato o troncato)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: Non è una SoundFont suonabile</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: Non è una SoundFont suonabile (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>Impossibile caricare la SoundFont: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont non trovata o illeggibile: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Impossibile aprire un&apos;uscita audio (provate: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>Il server audio è scomparso: riconnessione</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>L&apos;audio è tornato</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>il flusso non è riuscito</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: il demone non ha risposto</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: il flusso è stato rifiutato</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: il demone ha preso il flusso ma non l&apos;ha mai riprodotto (nessun gestore di sessione l&apos;ha collegato)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: il demone non ha preso il flusso</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: memoria esaurita</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: impossibile preparare il thread della connessione</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: impossibile avviare il thread della connessione</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: il server non ha risposto in tempo</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: il grafo ha smesso di eseguire il flusso</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: il server ha smesso di richiedere audio</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>Questo non è un file MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>Il file finisce troppo presto: è stato troncato, forse durante la copia o lo scaricamento.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>Il file è danneggiato: contiene qualcosa che un file MIDI non può contenere.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>Il file è in formato MIDI 2: un insieme di pattern separati, non un unico brano su cui suonare.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Il file non contiene note.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>Il file è troppo lungo per suonarci insieme.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Note da suonare</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Tutto su General MIDI, i suoi suoni e la sua mappa delle percussioni:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>Metronomo</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>Metronomo attivo</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Tempo in battiti al minuto</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Batti il tempo</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Fai clic (o premi Spazio) a tempo: il tempo segue i tuoi ultimi battiti</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Tempi per battuta</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Volume dei clic</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Conteggio iniziale: la registrazione attende una battuta prima del primo evento registrato</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Tempi per battuta:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Volume:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Traccia %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Canale %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Suona insieme: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>La tua parte</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Aspettami</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Suona</translation>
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
        <translation>Ripeti battute</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Ripeti dalla battuta</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Ripeti fino alla battuta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>La tua parte:</translation>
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
        <translation>Prese %1 su %2, mancate %3, sbagliate %4.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Tempismo: %1 ms (mediana), dispersione %2 ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Miglior risultato dall&apos;apertura: %1 su %2 prese, %3 sbagliate.</translation>
    </message>
</context>
</TS>
