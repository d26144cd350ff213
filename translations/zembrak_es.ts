<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Drums</name>
    <message>
        <source>High Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scratch Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A take&apos;s length in seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A take&apos;s length in minutes and seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A take&apos;s length in hours and minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (playing now)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calliope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Lead 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
