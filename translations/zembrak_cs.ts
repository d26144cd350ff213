<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Hraje %1, transponováno o %2%3 z %4</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Nástroj</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Nahrávání a přehrávání</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Zobrazí nebo skryje nahrávky</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Zvuková zařízení</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Stisknutím zobrazíte výstupní zařízení; jeho nabídka uvádí klávesnice MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Jak hlasitě myš hraje na klávesy</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>O aplikaci Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Hrajte na klávesnici počítače</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Smazat nahrávku</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Název nahrávky</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Bicí</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak nemůže pokračovat a nyní se ukončí.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Zastavování…</translation>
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
        <translation>Plácnutí</translation>
    </message>
    <message>
        <source>Scratch Push</source>
        <translation>Scratch vpřed</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>Scratch vzad</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Paličky</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Obdélníkové cvaknutí</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Cvaknutí metronomu</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Zvonek metronomu</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Akustický velký buben</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Velký buben 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Úder na obruč</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Akustický malý buben</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Tlesknutí</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Elektronický malý buben</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Hluboký kotel</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Zavřený hi-hat</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Vysoký kotel</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Hi-hat pedálem</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Hluboký tom</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Otevřený hi-hat</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Středně hluboký tom</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Středně vysoký tom</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Činel crash 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Vysoký tom</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Činel ride 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Čínský činel</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Kopule ride</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tamburína</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Činel splash</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Kravský zvonec</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Činel crash 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Činel ride 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Vysoké bongo</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Hluboké bongo</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Tlumená vysoká conga</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Otevřená vysoká conga</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Hluboká conga</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Vysoký timbal</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Hluboký timbal</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Vysoké agogo</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Hluboké agogo</translation>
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
        <translation>Krátká píšťalka</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Dlouhá píšťalka</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Krátké guiro</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Dlouhé guiro</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Vysoký woodblock</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Hluboký woodblock</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Tlumená cuíca</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Otevřená cuíca</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Tlumený triangl</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Otevřený triangl</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Rolničky</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Kastaněty</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Tlumené surdo</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Otevřené surdo</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Velký buben</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Hluboký kotel</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Zavřený hi-hat</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Vysoký kotel</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Hi-hat pedálem</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Hluboký tom-tom</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Otevřený hi-hat</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Středně hluboký tom-tom</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Středně vysoký tom-tom</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Vysoký tom-tom</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Vysoký timbal</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>Hluboký timbal</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>Nahrávka je pro soubor MIDI příliš dlouhá.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>Nástroj nebo síla úhozu je mimo rozsah.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Nelze jej přečíst.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>Soubor je prázdný</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: Není to složka</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: Je to symbolický odkaz</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: Je to složka</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: Není to běžný soubor</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Je to symbolický odkaz</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Není to běžný soubor</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Nic nebylo možné zapsat</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Je to složka, ne soubor</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Nástroje</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Nástroje</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Vybrat nástroj</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Nahrávání a přehrávání</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Zvuková zařízení</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>O aplikaci a webové stránky</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Nahrávat kliknutí myší</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Soubor nahrávky</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Nelze vytvořit zvukový soubor</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Uložit zahrané jako zvuk</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Zvukové soubory (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: Zvolte název končící na .flac nebo .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Ukládání zahraného jako zvuku…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Exportovat jako zvukový soubor</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Exportování „%1“ jako zvuku…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: Nahrávka nic nepřehrává.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Zembrak nelze spustit</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Zvukové zařízení</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>Klávesnice MIDI</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Žádné zdroje MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Exportovat jako soubor MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Exportovat jako soubor MIDI jinam…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Exportovat jako zvukový soubor…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Uložit zahrané jako soubor MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Uložit záznam jako soubor MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Uložit zahrané jako zvuk…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včera</translation>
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
        <translation> (právě hraje)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Exportování „%1“ jako souboru MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>Nelze exportovat „%1“</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Exportovat jako soubor MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: Je to symbolický odkaz</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: Je to složka</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: Není to běžný soubor</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>Nelze vytvořit soubor MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Přepsat existující soubor?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Zapisování „%1“…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Vytváření souboru MIDI ze zahraného…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Zatím nic nezahráno</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Uložit zahrané</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Vstup MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>Zdroj MIDI nelze připojit</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Popisky kláves</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Klávesy počítače</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Názvy tónů</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Sustain pedál na mezerníku</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Transpozice (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>O půltón výš</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>O půltón níž</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>O oktávu výš</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>O oktávu níž</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Bez transpozice</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Úhoz: myší hlasitě na přední části klávesy, potichu na zadní</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Klávesové zkratky při hraní</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Přiblížení (od příštího spuštění)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Buben %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Vyberte soubor ke smazání</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Smazat vybraný soubor?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Transpozice %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Transpozice %1 (nejvýše %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Hlasitost %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Všechny tóny vypnuty</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Ukázkovou skladbu nelze přehrát</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Prostor</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Bez dozvuku</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Malá místnost (obvyklá)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Koncertní sál</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>Soubory SoundFont (*.sf2 *.sf3);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Načítání SoundFontu „%1“…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>SoundFont nelze použít</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. Nadále se používá %2.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>Co hrajete, je opět bezpečně uloženo na disku</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>Co hrajete, je uchováno jen v paměti, dokud se na disku neuvolní místo</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (transponováno o %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>Soubory MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>co hrajete, se uchovává jen v paměti, ne na disku: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>Co hrajete na klávesách, padech nebo klávesnici MIDI, se na tomto počítači uchovává %n den (nejvýše %1 MB, nejstarší odchází první), i když je Zembrak zavřený, abyste to mohli uložit později.</numerusform>
            <numerusform>Co hrajete na klávesách, padech nebo klávesnici MIDI, se na tomto počítači uchovává %n dny (nejvýše %1 MB, nejstarší odchází první), i když je Zembrak zavřený, abyste to mohli uložit později.</numerusform>
            <numerusform>Co hrajete na klávesách, padech nebo klávesnici MIDI, se na tomto počítači uchovává %n dní (nejvýše %1 MB, nejstarší odchází první), i když je Zembrak zavřený, abyste to mohli uložit později.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>Co hrajete na klávesách, padech nebo klávesnici MIDI, se uchovává do zavření Zembraku (nejvýše %1 MB, nejstarší odchází první), abyste to mohli uložit.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Nahoru a Dolů: transpozice o oktávu; Vlevo a Vpravo: o půltón (nejvýše 24 na každou stranu); Page Up a Page Down: hlasitost po 8; Esc: všechny tóny vypnout</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Hrát s doprovodem…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Hrát s ukázkovou skladbou</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Hrát s doprovodem</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>Soubory MIDI (*.mid *.midi *.kar);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Nelze hrát s doprovodem</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Klavír</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Jasný klavír</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Elektrické piano</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>Honky-tonk piano</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Piano s chorusem</translation>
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
        <translation>Zvonkohra</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Hrací skříňka</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylofon</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Trubicové zvony</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Cimbál</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Hammondovy varhany</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkusivní varhany</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockové varhany</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Chrámové varhany</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Foukací harmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneon</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Kytara (nylon)</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Kytara (ocel)</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Jazzová elektrická kytara</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Elektrická kytara (čistá)</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Elektrická kytara (tlumená)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Kytara s overdrivem</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Kytara se zkreslením</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Kytarové flažolety</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Akustická basa</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Baskytara (prsty)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Baskytara (trsátko)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bezpražcová baskytara</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap baskytara 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap baskytara 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth. basa 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth. basa 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Housle</translation>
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
        <translation>Kontrabas</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Smyčce tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Smyčce pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harfa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Tympány</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Smyčcový soubor 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Smyčcový soubor 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synth. smyčce 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synth. smyčce 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Sbor „á“</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Sbor „ú“</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Synth. hlas</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchestrální úder</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trubka</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Pozoun</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trubka s dusítkem</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Lesní roh</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Žesťová sekce</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synth. žestě 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synth. žestě 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopránsaxofon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxofon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxofon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Barytonsaxofon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hoboj</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Anglický roh</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinet</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Pikola</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flétna</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Zobcová flétna</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panova flétna</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Foukání do láhve</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Šakuhači</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pískání</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarína</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>Lead (obdélník)</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>Lead (pila)</translation>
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
        <translation>Synth. lead 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Synth. lead 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Synth. lead 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Synth. lead 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Synth. pad 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Synth. pad 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Synth. pad 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Synth. pad 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Synth. pad 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Synth. pad 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Synth. pad 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Synth. pad 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Ledový déšť</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Soundtrack</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Krystal</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosféra</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Skřet</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Ozvěny</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Vesmír</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitár</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Bendžo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Šamisen</translation>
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
        <translation>Dudy</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Lidové housle</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Zvoneček</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Ocelové bubny</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodický tom</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Synth. tom</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Obrácený činel</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Šum pražců kytary</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Šum dechu</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Mořský příboj</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Ptačí zpěv</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Zvonění telefonu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Potlesk</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Výstřel</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Seznam nástrojů nelze zapsat: neexistuje soukromá dočasná složka</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Seznam nástrojů nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Seznam nástrojů nelze přečíst z %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Seznam nástrojů %1 nelze smazat: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>text končí po řádku %1 z %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak potřebuje grafické prostředí, ale nebyl nalezen žádný displej (není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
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
        <translation>Zapnuto (%1 BPM, dob v taktu: %2)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Tempo, doby, hlasitost, odpočítávání…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>SoundFont neobsahuje woodblocky</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>SoundFont se nepodařilo přečíst</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>sekvencer ALSA přestal odpovídat: vstup MIDI přes něj skončil</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>server JACK tu není</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK pro něj odmítl port</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>je připojeno příliš mnoho zdrojů MIDI</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK odmítl spojení</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>Zdroj MIDI se nepodařilo připojit: %1 (jeho systém MIDI není otevřen)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>Zdroj MIDI se nepodařilo připojit: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>Zdroj MIDI se nepodařilo připojit: %1 (je připojeno příliš mnoho zdrojů)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>Systém MIDI odmítl spojení s %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>Vstup MIDI není k dispozici</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>Zdroj MIDI už tu není: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>server JACK zmizel: jeho zdroje MIDI jsou odpojené a Zembrak hraje dál</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>server JACK je zpět: jeho zdroje MIDI jsou znovu připojené</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>MIDI přes %1 toto sestavení nepodporuje</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>Sekvencer ALSA není k dispozici</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Neběží žádný server JACK</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Takový výstup MIDI neexistuje</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>Výstup MIDI už není k dispozici: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>Výstup MIDI už není k dispozici: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>Výstup MIDI se nepodařilo otevřít: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Neexistuje výstup MIDI číslo %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>Výstup MIDI se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Výchozí výstup</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Vestavěný syntezátor FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Hodnota MIDI mimo rozsah</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Otevření výstupu MIDI selhalo</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK pro něj odmítl port</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK odmítl spojení</translation>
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
        <translation>soubor nastavení %1 nelze přečíst; použijí se výchozí volby.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>soubor nastavení %1 je poškozený; použijí se výchozí volby.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>soubor nastavení %1 obsahuje nepoužitelnou volbu; použijí se výchozí volby.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>soubor nastavení %1 nelze zapsat; použijí se výchozí volby.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>„%1“ nelze přehrát</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vyberte soubor</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>Je příliš velký na nahrávku (%1 bajtů)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>použití: zembrak-rec2mid IN.rec [OUT.mid]
Zapíše nahrávku IN.rec jako standardní soubor MIDI (výchozí: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: příliš dlouhá pro soubor MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>nahrávku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>soubor MIDI %1 nelze zapsat</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Zadejte název souboru nebo vyberte existující soubor</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Přepsat existující soubor?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Soubor nahrávky nelze vytvořit</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>Soubor nahrávky není otevřen</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Název nahrávky nesmí obsahovat „/“.</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Název nahrávky nesmí obsahovat znak NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Nahrávání zastaveno: soubor nahrávky se nepodařilo zapsat.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>%1 nelze zapsat: název musí končit na .wav nebo .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>%1 nelze zapsat: příliš dlouhé pro soubor WAV (asi 4 hodiny); FLAC to pojme</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>%1 nelze zapsat: soubor se nepodařilo zapsat celý (je disk plný?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>syntezátor přestal renderovat</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>přehrávač MIDI FluidSynth soubor nedokáže přehrát</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>soubor MIDI hraje déle než 24 hodin</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>použití: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: je složka</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: není běžný soubor</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: příliš velký na soubor MIDI</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>kratší, než uváděl</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Vyrenderuje nahrávku nebo soubor MIDI IN vestavěným syntezátorem Zembraku do souboru WAV
nebo FLAC OUT. --soundfont PATH: SoundFont, kterým hrát. --reverb: bez dozvuku,
obvyklá malá místnost, nebo sál.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: název výstupu musí končit na .wav nebo .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>soubor MIDI %1 nelze přečíst</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>soubor MIDI %1 nelze přečíst: není to úplný standardní soubor MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>nahrávku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 nelze přečíst</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>%1 nelze přečíst: není to nahrávka (.rec) ani standardní soubor MIDI</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>zastaveno před dokončením %1; nic nebylo zapsáno</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>renderování se zastavilo</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>SoundFont %1. Místo něj hraje %2.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Vestavěný syntezátor se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Vestavěný syntezátor se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: Není to SoundFont (soubor .sf2 nebo .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: Není to přehratelný SoundFont (soubor je poškozený nebo zkrácený)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: Není to přehratelný SoundFont</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: Není to přehratelný SoundFont (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>SoundFont se nepodařilo načíst: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont nenalezen nebo nečitelný: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Nepodařilo se otevřít žádný zvukový výstup (zkoušeno: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>Zvukový server zmizel: znovu se připojuji</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>Zvuk je zpět</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>stream selhal</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: služba neodpověděla</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: stream byl odmítnut</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: služba stream přijala, ale nikdy ho nepřehrála (žádný správce relací ho nepropojil)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: služba stream nepřijala</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: nedostatek paměti</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: vlákno spojení se nepodařilo připravit</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: vlákno spojení se nepodařilo spustit</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: server neodpověděl včas</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: graf přestal zpracovávat stream</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: server přestal žádat o zvuk</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>Toto není soubor MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>Soubor končí předčasně: byl zkrácen, možná při kopírování nebo stahování.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>Soubor je poškozený: obsahuje něco, co soubor MIDI obsahovat nemůže.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>Soubor MIDI má formát 2: je to sada samostatných vzorů, ne jedna skladba, se kterou by se dalo hrát.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Soubor neobsahuje žádné noty.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>Soubor je příliš dlouhý na hraní s doprovodem.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Noty k zahrání</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Vše o General MIDI, jeho zvucích a mapě bicích:</translation>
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
        <translation>Metronom zapnut</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Tempo v dobách za minutu</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Vyťukat tempo</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Klikejte (nebo tiskněte mezerník) do rytmu: tempo se řídí vašimi posledními ťuknutími</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Dob v taktu</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Hlasitost cvaknutí</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Odpočítávání: nahrávání počká jeden takt před první nahranou událostí</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Dob v taktu:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Hlasitost:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n noty</numerusform>
            <numerusform>%n not</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Stopa %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Kanál %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Hraní s doprovodem: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Vaše partie</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Způsob hraní</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Poslouchat</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Čekat na mě</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Hrát</translation>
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
        <translation>Opakovat takty</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Opakovat od taktu</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Opakovat do taktu</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Vaše partie:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>až</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>Zahráno %1 z %2, vynecháno %3, špatně %4.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Časování: %1 ms (medián), rozptyl %2 ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Nejlepší od otevření: zahráno %1 z %2, špatně %3.</translation>
    </message>
</context>
</TS>
