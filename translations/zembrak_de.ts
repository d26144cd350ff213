<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Spielt %1, von %4 um %2%3 transponiert</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Aufnehmen und abspielen</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Zeigt oder verbirgt die Aufnahmen</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Drücken für die Ausgabegeräte; das Menü listet die MIDI-Keyboards auf</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Wie laut die Maus die Tasten spielt</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>Über Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Mit der Computertastatur spielen</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Name der Aufnahme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak kann nicht fortfahren und wird jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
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
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Square Click</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Metronom-Klick</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Metronom-Glocke</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Akustische Bassdrum</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Bassdrum 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Side Stick</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Akustische Snare</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Händeklatschen</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Elektrische Snare</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tiefes Standtom</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Geschlossene Hi-Hat</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Hohes Standtom</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Pedal-Hi-Hat</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tiefes Tom</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Offene Hi-Hat</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tiefes Mitteltom</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Hohes Mitteltom</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Crashbecken 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Hohes Tom</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Ridebecken 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>China-Becken</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Ride-Glocke</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tamburin</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Splashbecken</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Kuhglocke</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Crashbecken 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Ridebecken 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Hohe Bongo</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Tiefe Bongo</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Gedämpfte hohe Conga</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Offene hohe Conga</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Tiefe Conga</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Hohe Timbale</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Tiefe Timbale</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Hohe Agogo</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Tiefe Agogo</translation>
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
        <translation>Kurze Pfeife</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Lange Pfeife</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Kurzer Guiro</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Langer Guiro</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Hoher Holzblock</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Tiefer Holzblock</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Gedämpfte Cuíca</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Offene Cuíca</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Gedämpfte Triangel</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Offene Triangel</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Schellen</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell Tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Kastagnetten</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Gedämpfter Surdo</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Offener Surdo</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Bassdrum</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Tiefes Standtom</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Geschlossene Hi-Hat</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Hohes Standtom</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Pedal-Hi-Hat</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Tiefes Tom</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Offene Hi-Hat</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Tiefes Mitteltom</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Hohes Mitteltom</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Hohes Tom</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Hohe Timbale</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>Tiefe Timbale</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>Das Gespielte ist zu lang für eine MIDI-Datei.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>Das Instrument oder die Anschlagstärke liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: Das ist kein Ordner</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: Dies ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: Dies ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: Dies ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Das ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Es konnte nichts geschrieben werden</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Das ist ein Ordner, keine Datei</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Instrumente</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumente</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Instrument wählen</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Aufnehmen und Abspielen</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>Info und Website</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Mausklicks aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Aufnahmedatei</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Audiodatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Gespieltes als Audio speichern</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Audiodateien (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: Wählen Sie einen Namen, der auf .flac oder .wav endet.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Gespieltes wird als Audio gespeichert…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Als Audiodatei exportieren</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>„%1“ wird als Audio exportiert…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: In der Aufnahme erklingt nichts.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Zembrak kann nicht starten</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>MIDI-Keyboards</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Keine MIDI-Quellen</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Als MIDI-Datei exportieren…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Als MIDI-Datei exportieren nach…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Als Audiodatei exportieren…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Gespieltes als MIDI-Datei speichern…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Einen Take als MIDI-Datei speichern</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Gespieltes als Audio speichern…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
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
        <translation> (wird gerade gespielt)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>„%1“ wird als MIDI-Datei exportiert…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>„%1“ kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Als MIDI-Datei exportieren</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: Dies ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: Dies ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: Dies ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>MIDI-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>„%1“ wird geschrieben…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>MIDI-Datei aus dem Gespielten wird erstellt…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Noch nichts gespielt</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Gespieltes speichern</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>Die MIDI-Quelle konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Tastenbeschriftung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Computertasten</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Haltepedal auf der Leertaste</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Transposition (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>Einen Halbton höher</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>Einen Halbton tiefer</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>Eine Oktave höher</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>Eine Oktave tiefer</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Keine Transposition</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Anschlag: Maus vorn auf der Taste laut, hinten leise</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Tastenkürzel beim Spielen</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Zoom (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Trommel %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Wählen Sie eine Datei zum Löschen aus</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Ausgewählte Datei löschen?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Transposition %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Transposition %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Anschlagstärke %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Alle Noten aus</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Das Demostück kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Raum</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Kein Hall</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Kleiner Raum (üblich)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Konzertsaal</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>SoundFont „%1“ wird geladen…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>SoundFont kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. Es wird weiter mit %2 gespielt.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>Ihr Spiel wird wieder sicher auf der Festplatte gespeichert</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>Ihr Spiel wird nur im Arbeitsspeicher gehalten, bis auf der Festplatte wieder Platz ist</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (transponiert %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>MIDI-Dateien (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>Was Sie spielen, wird nur im Speicher behalten, nicht auf der Festplatte: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>Was Sie auf den Tasten, den Pads oder einem MIDI-Keyboard spielen, wird %n Tag lang auf diesem Computer behalten (höchstens %1 MB, das Älteste geht zuerst), auch wenn Zembrak geschlossen ist, damit Sie es später speichern können.</numerusform>
            <numerusform>Was Sie auf den Tasten, den Pads oder einem MIDI-Keyboard spielen, wird %n Tage lang auf diesem Computer behalten (höchstens %1 MB, das Älteste geht zuerst), auch wenn Zembrak geschlossen ist, damit Sie es später speichern können.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>Was Sie auf den Tasten, den Pads oder einem MIDI-Keyboard spielen, wird behalten, bis Zembrak geschlossen wird (höchstens %1 MB, das Älteste geht zuerst), damit Sie es speichern können.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Pfeil hoch und runter: eine Oktave transponieren; links und rechts: einen Halbton (höchstens 24 in jede Richtung); Bild auf und Bild ab: Lautstärke um 8; Esc: alle Noten aus</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Mitspielen…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Beim Demostück mitspielen</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Mitspielen</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>MIDI-Dateien (*.mid *.midi *.kar);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Mitspielen nicht möglich</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Flügel</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Helles Klavier</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Elektrisches Klavier</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Rhodes-Piano</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Chorus-Piano</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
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
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Zugriegelorgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tango-Akkordeon</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Konzertgitarre</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Westerngitarre</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Overdrive-Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Akustikbass</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Fretless-Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth-Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth-Bass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Bratsche</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo-Streicher</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato-Streicher</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Konzertharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicher 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicher 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synth-Streicher 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synth-Streicher 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Aah-Chor</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Ooh-Chor</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Synvox</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchester-Hit</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläser</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synth-Bläser 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synth-Bläser 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Flasche (geblasen)</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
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
        <translation>Synth-Lead 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Synth-Lead 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Synth-Lead 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Synth-Lead 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Synth-Pad 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Synth-Pad 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Synth-Pad 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Synth-Pad 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Synth-Pad 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Synth-Pad 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Synth-Pad 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Synth-Pad 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Eisregen</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Soundtrack</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Kobold</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Echos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Weltraum</translation>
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
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodisches Tom</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Synth-Tom</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Rückwärts-Becken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Die Instrumentenliste kann nicht geschrieben werden: Es gibt keinen privaten temporären Ordner</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Die Instrumentenliste kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Die Instrumentenliste kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Die Instrumentenliste %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>der Text endet nach Zeile %1 von %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak benötigt eine grafische Arbeitsumgebung, aber es wurde keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>Ein (%1 BPM, %2 Schläge pro Takt)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Tempo, Schläge, Lautstärke, Einzähler…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>die SoundFont hat keine Holzblöcke</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>die SoundFont konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>der ALSA-Sequencer antwortet nicht mehr: Die MIDI-Eingabe über ihn ist beendet</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>der JACK-Server ist nicht da</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK verweigerte einen Port dafür</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>zu viele MIDI-Quellen sind verbunden</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK verweigerte die Verbindung</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>Die MIDI-Quelle konnte nicht verbunden werden: %1 (ihr MIDI-System ist nicht offen)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>Die MIDI-Quelle konnte nicht verbunden werden: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>Die MIDI-Quelle konnte nicht verbunden werden: %1 (zu viele Quellen sind verbunden)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>Das MIDI-System verweigerte die Verbindung zu %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>MIDI-Eingabe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>Die MIDI-Quelle ist nicht mehr da: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>der JACK-Server ist weg: Seine MIDI-Quellen sind getrennt, Zembrak spielt weiter</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>der JACK-Server ist zurück: Seine MIDI-Quellen sind wieder verbunden</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>MIDI über %1 wird von diesem Build nicht unterstützt</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>Der ALSA-Sequencer ist nicht verfügbar</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Kein JACK-Server läuft</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Diesen MIDI-Ausgang gibt es nicht</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>Der MIDI-Ausgang ist nicht mehr verfügbar: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>Der MIDI-Ausgang ist nicht mehr verfügbar: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>Der MIDI-Ausgang konnte nicht geöffnet werden: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Es gibt keinen MIDI-Ausgang Nummer %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>Der MIDI-Ausgang konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Standardausgang</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Eingebauter Synthesizer FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>MIDI-Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Öffnen des MIDI-Ausgangs fehlgeschlagen</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK verweigerte einen Port dafür</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK verweigerte die Verbindung</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 minus 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>die Einstellungsdatei %1 kann nicht gelesen werden; es gelten die Standardoptionen.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>die Einstellungsdatei %1 ist beschädigt; es gelten die Standardoptionen.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>die Einstellungsdatei %1 enthält eine unbrauchbare Option; es gelten die Standardoptionen.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden; es gelten die Standardoptionen.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>„%1“ kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>Sie ist zu groß für eine Aufnahme (%1 Bytes)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>Aufruf: zembrak-rec2mid IN.rec [OUT.mid]
Schreibt die Aufnahme IN.rec als Standard-MIDI-Datei (Vorgabe: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: zu lang für eine MIDI-Datei</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>die Aufnahme %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>die MIDI-Datei %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Dateinamen eingeben oder vorhandene Datei auswählen</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Aufnahmedatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>Die Aufnahmedatei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Ein Aufnahmename darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Ein Aufnahmename darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Aufnahme angehalten: Die Aufnahmedatei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>%1 kann nicht geschrieben werden: Der Name muss auf .wav oder .flac enden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>%1 kann nicht geschrieben werden: zu lang für eine WAV-Datei (etwa 4 Stunden); FLAC fasst es</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei konnte nicht vollständig geschrieben werden (ist die Festplatte voll?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>der Synthesizer hat das Rendern abgebrochen</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>Der MIDI-Player von FluidSynth kann die Datei nicht abspielen</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>die MIDI-Datei spielt länger als 24 Stunden</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>Aufruf: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: zu groß für eine MIDI-Datei</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>kürzer als angegeben</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Rendert die Aufnahme oder MIDI-Datei IN mit Zembraks eingebautem Synthesizer in die WAV-
oder FLAC-Datei OUT. --soundfont PATH: die SoundFont zum Spielen. --reverb: kein Hall,
der übliche kleine Raum oder ein Saal.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: Der Name der Ausgabe muss auf .wav oder .flac enden</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>die MIDI-Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>die MIDI-Datei %1 kann nicht gelesen werden: keine vollständige Standard-MIDI-Datei</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>die Aufnahme %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>%1 kann nicht gelesen werden: weder eine Aufnahme (.rec) noch eine Standard-MIDI-Datei</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>abgebrochen, bevor %1 fertig war; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>das Rendern wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>Die SoundFont %1. Stattdessen spielt %2.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Der eingebaute Synthesizer konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Der eingebaute Synthesizer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: Keine SoundFont (.sf2- oder .sf3-Datei)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: Keine spielbare SoundFont (die Datei ist beschädigt oder abgeschnitten)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: Keine spielbare SoundFont</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: Keine spielbare SoundFont (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>SoundFont konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont nicht gefunden oder nicht lesbar: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Keine Audioausgabe konnte geöffnet werden (versucht: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>Der Soundserver ist weg: Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>Der Ton ist zurück</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>der Stream ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: Der Dienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: Der Stream wurde abgelehnt</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: Der Dienst hat den Stream angenommen, aber nie abgespielt (kein Sitzungsmanager hat ihn verbunden)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: Der Dienst hat den Stream nicht angenommen</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: Speicher erschöpft</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: Der Thread der Verbindung konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: Der Thread der Verbindung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: Der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: Der Graph führt den Stream nicht mehr aus</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: Der Server fordert keine Audiodaten mehr an</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>Dies ist keine MIDI-Datei.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>Die Datei endet zu früh: Sie wurde abgeschnitten, vielleicht beim Kopieren oder Herunterladen.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>Die Datei ist beschädigt: Sie enthält etwas, das eine MIDI-Datei nicht enthalten kann.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>Die Datei hat das MIDI-Format 2: eine Reihe einzelner Patterns, kein Stück zum Mitspielen.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Die Datei enthält keine Noten.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>Die Datei ist zu lang zum Mitspielen.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Zu spielende Noten</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Alles über General MIDI, seine Klänge und seine Schlagzeugbelegung:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>Metronom ein</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Tempo in Schlägen pro Minute</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Tempo tippen</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Auf den Schlag klicken (oder die Leertaste drücken): Das Tempo folgt Ihren letzten Schlägen</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Schläge pro Takt</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Lautstärke der Klicks</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Einzähler: Die Aufnahme wartet einen Takt vor dem ersten aufgenommenen Ereignis</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Schläge pro Takt:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Lautstärke:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Note</numerusform>
            <numerusform>%n Noten</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Spur %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Kanal %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Mitspielen: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Ihre Stimme</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielweise</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Zuhören</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Auf mich warten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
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
        <translation>Takte wiederholen</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Wiederholen ab Takt</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Wiederholen bis Takt</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Ihre Stimme:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>%1 von %2 getroffen, %3 verpasst, %4 falsch.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Timing: %1 ms (Median), Streuung %2 ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Bestes Ergebnis seit dem Öffnen: %1 von %2 getroffen, %3 falsch.</translation>
    </message>
</context>
</TS>
