<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Gra %1, transpozycja o %2%3 względem %4</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Nagrywanie i odtwarzanie</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Pokazuje lub ukrywa nagrania</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Urządzenia dźwiękowe</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Naciśnij, aby wybrać urządzenie wyjściowe; menu zawiera też klawiatury MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Jak głośno mysz gra na klawiszach</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>O programie Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Klawiatura fortepianu</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Graj na klawiaturze komputera</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>Zapętl</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nazwa nagrania</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Perkusja</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak nie może kontynuować działania i zostanie teraz zamknięty.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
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
        <translation>Scratch do przodu</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>Scratch do tyłu</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Pałeczki</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Klik prostokątny</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Klik metronomu</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Dzwonek metronomu</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Stopa akustyczna</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Stopa 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Uderzenie w obręcz</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Werbel akustyczny</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Klaśnięcie</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Werbel elektroniczny</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Kocioł niski</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Hi-hat zamknięty</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Kocioł wysoki</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Hi-hat nożny</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom niski</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Hi-hat otwarty</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom średnio niski</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Tom średnio wysoki</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Talerz crash 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom wysoki</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Talerz ride 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Talerz china</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Kopułka ride</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tamburyn</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Talerz splash</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Krowi dzwonek</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Talerz crash 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Talerz ride 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Bongos wysoki</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongos niski</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Konga wysoka tłumiona</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Konga wysoka otwarta</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Konga niska</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Timbales wysoki</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Timbales niski</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Agogo wysokie</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Agogo niskie</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>Cabasa</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>Marakasy</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>Gwizdek krótki</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Gwizdek długi</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Guiro krótkie</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Guiro długie</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Klawesy</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Wood block wysoki</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Wood block niski</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Cuica tłumiona</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuica otwarta</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Trójkąt tłumiony</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Trójkąt otwarty</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Dzwoneczki</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Kastaniety</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Surdo tłumione</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Surdo otwarte</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Kocioł niski</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Hi-hat zamknięty</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Kocioł wysoki</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Hi-hat nożny</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Tom niski</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Hi-hat otwarty</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Tom średnio niski</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Tom średnio wysoki</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Tom wysoki</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Timbales wysoki</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>Timbales niski</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>Nagranie jest za długie na plik MIDI.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>Instrument lub siła uderzenia jest poza zakresem.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Nie można go odczytać.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: To nie jest folder</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: to jest dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: to jest katalog</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>To jest dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Nie udało się nic zapisać</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>To jest folder, a nie plik</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Instrumenty</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumenty</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Perkusja</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Wybierz instrument</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Nagrywanie i odtwarzanie</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Urządzenia dźwiękowe</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>O programie i strona WWW</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Nagrywaj kliknięcia myszy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Zapętl</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Plik nagrania</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Nie można utworzyć pliku dźwiękowego</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Zapisz grę jako dźwięk</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Pliki dźwiękowe (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: wybierz nazwę kończącą się na .flac lub .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Zapisywanie gry jako dźwięku…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Eksportuj jako plik dźwiękowy</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Eksportowanie „%1” jako dźwięku…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: nagranie nie zawiera żadnych dźwięków.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Nie można uruchomić programu Zembrak</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Urządzenie dźwiękowe</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>Klawiatury MIDI</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Brak źródeł MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Eksportuj jako plik MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Eksportuj jako plik MIDI do…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Eksportuj jako plik dźwiękowy…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Zapisz grę jako plik MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Zapisz wybrane podejście jako plik MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Zapisz grę jako dźwięk…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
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
        <translation> (w toku)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Eksportowanie „%1” jako pliku MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>Nie można wyeksportować „%1”</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Eksportuj jako plik MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: to jest dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: to jest katalog</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>Nie można utworzyć pliku MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Zastąpić istniejący plik?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Zapisywanie „%1”…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Tworzenie pliku MIDI z tego, co zostało zagrane…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Nic jeszcze nie zagrano</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Wejście MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>Nie można połączyć ze źródłem MIDI</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Etykiety klawiszy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Klawisze komputera</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nazwy dźwięków</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Pedał sustain pod spacją</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Transpozycja (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>W górę o półton</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>W dół o półton</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>W górę o oktawę</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>W dół o oktawę</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Bez transpozycji</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Dynamika: mysz gra głośno z przodu klawisza, cicho z tyłu</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Skróty podczas gry</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Powiększenie (od następnego uruchomienia)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Perkusja %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Wybierz plik do usunięcia</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Usunąć zaznaczony plik?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Transpozycja: %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Transpozycja: %1 (maksymalnie %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Dynamika: %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Wszystkie dźwięki wyciszone</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Nie można odtworzyć utworu demonstracyjnego</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Pomieszczenie</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Bez pogłosu</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Mały pokój (domyślnie)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Sala koncertowa</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>Pliki SoundFont (*.sf2 *.sf3);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Wczytywanie SoundFont „%1”…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>Nie można użyć pliku SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. Nadal używany jest %2.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>To, co grasz, jest znów bezpiecznie zapisywane na dysku</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>To, co grasz, jest przechowywane tylko w pamięci, dopóki na dysku nie będzie miejsca</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (transpozycja %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>Pliki MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>to, co grasz, jest przechowywane tylko w pamięci, nie na dysku: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>To, co grasz na klawiszach, padach lub klawiaturze MIDI, jest przechowywane na tym komputerze przez %n dzień (najwyżej %1 MB, najstarsze usuwane najpierw), także po zamknięciu Zembraka, aby można to było zapisać później.</numerusform>
            <numerusform>To, co grasz na klawiszach, padach lub klawiaturze MIDI, jest przechowywane na tym komputerze przez %n dni (najwyżej %1 MB, najstarsze usuwane najpierw), także po zamknięciu Zembraka, aby można to było zapisać później.</numerusform>
            <numerusform>To, co grasz na klawiszach, padach lub klawiaturze MIDI, jest przechowywane na tym komputerze przez %n dni (najwyżej %1 MB, najstarsze usuwane najpierw), także po zamknięciu Zembraka, aby można to było zapisać później.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>To, co grasz na klawiszach, padach lub klawiaturze MIDI, jest przechowywane do zamknięcia Zembraka (najwyżej %1 MB, najstarsze usuwane najpierw), aby można to było zapisać.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Góra i Dół: transpozycja o oktawę; Lewo i Prawo: o półton (najwyżej 24 w każdą stronę); Page Up i Page Down: głośność o 8; Esc: wyłącz wszystkie nuty</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Graj z podkładem…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Graj z utworem demonstracyjnym</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Graj z podkładem</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>Pliki MIDI (*.mid *.midi *.kar);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Nie można grać z podkładem</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Fortepian koncertowy</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Fortepian jasny</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Fortepian elektryczny</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>Pianino honky-tonk</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Pianino Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Fortepian z chorusem</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Klawesyn</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Czelesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Dzwonki</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Pozytywka</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Wibrafon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Ksylofon</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Dzwony rurowe</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Cymbały</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Organy drawbar</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Organy perkusyjne</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organy rockowe</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organy kościelne</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Fisharmonia</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonijka ustna</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Akordeon tangowy</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Gitara klasyczna</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Gitara akustyczna</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Gitara elektryczna jazzowa</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Gitara elektryczna czysta</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Gitara elektryczna tłumiona</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Gitara z overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Gitara przesterowana</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Flażolety gitarowe</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Bas akustyczny</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Bas elektryczny (palce)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Bas elektryczny (kostka)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bas bezprogowy</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bas slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bas slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bas syntezatorowy 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bas syntezatorowy 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Skrzypce</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Altówka</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Wiolonczela</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabas</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Smyczki tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Smyczki pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harfa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Kotły</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Zespół smyczkowy 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Zespół smyczkowy 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Smyczki syntezatorowe 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Smyczki syntezatorowe 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Chór „aah”</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Głosy „ooh”</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Głos syntezatorowy</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Uderzenie orkiestry</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trąbka</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Puzon</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trąbka z tłumikiem</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waltornia</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sekcja dęta blaszana</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Blacha syntezatorowa 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Blacha syntezatorowa 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saksofon sopranowy</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saksofon altowy</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saksofon tenorowy</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saksofon barytonowy</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Obój</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Rożek angielski</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarnet</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flet piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flet prosty</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Fletnia Pana</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Dmuchanie w butelkę</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Gwizdanie</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okaryna</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>Lead prostokątny</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>Lead piłokształtny</translation>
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
        <translation>Lead syntezatorowy 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Lead syntezatorowy 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Lead syntezatorowy 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Lead syntezatorowy 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Pad syntezatorowy 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Pad syntezatorowy 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Pad syntezatorowy 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Pad syntezatorowy 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Pad syntezatorowy 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Pad syntezatorowy 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Pad syntezatorowy 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Pad syntezatorowy 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Lodowy deszcz</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosfera</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Echa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Kosmos</translation>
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
        <translation>Dudy</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Skrzypce ludowe</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Dzwoneczki</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Wood block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Bęben taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodyczny</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Tom syntezatorowy</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Odwrócony talerz</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Szum strun gitary</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Oddech</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Szum morza</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Śpiew ptaków</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Dzwonek telefonu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Oklaski</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Wystrzał</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Nie można zapisać listy instrumentów: brak prywatnego folderu tymczasowego</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Nie można zapisać listy instrumentów do %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Nie można odczytać listy instrumentów z %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Nie można usunąć listy instrumentów %1: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>tekst kończy się po wierszu %1 z %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak wymaga środowiska graficznego, ale nie znaleziono ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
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
        <translation>Włączony (%1 BPM, uderzeń w takcie: %2)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Tempo, uderzenia, głośność, odliczanie…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>SoundFont nie zawiera wood blocków</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>nie udało się odczytać SoundFontu</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>sekwencer ALSA przestał odpowiadać: wejście MIDI przez niego zostało zakończone</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>serwer JACK jest niedostępny</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK odmówił portu dla niego</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>podłączono zbyt wiele źródeł MIDI</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK odmówił połączenia</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>Nie udało się podłączyć źródła MIDI: %1 (jego system MIDI nie jest otwarty)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>Nie udało się podłączyć źródła MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>Nie udało się podłączyć źródła MIDI: %1 (podłączono zbyt wiele źródeł)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>System MIDI odmówił połączenia z %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>Wejście MIDI jest niedostępne</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>Źródło MIDI już nie istnieje: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>serwer JACK zniknął: jego źródła MIDI są odłączone, a Zembrak gra dalej</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>serwer JACK wrócił: jego źródła MIDI są znów podłączone</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>MIDI przez %1 nie jest obsługiwane w tej kompilacji</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>Sekwencer ALSA jest niedostępny</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Żaden serwer JACK nie działa</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Nie ma takiego wyjścia MIDI</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>Wyjście MIDI nie jest już dostępne: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>Wyjście MIDI nie jest już dostępne: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>Nie udało się otworzyć wyjścia MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Nie ma wyjścia MIDI o numerze %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>Nie udało się otworzyć wyjścia MIDI</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Wyjście domyślne</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Wbudowany syntezator FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Wartość MIDI poza zakresem</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Otwarcie wyjścia MIDI nie powiodło się</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK odmówił portu dla niego</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK odmówił połączenia</translation>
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
        <translation>nie można odczytać pliku ustawień %1; używane są opcje domyślne.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>plik ustawień %1 jest uszkodzony; używane są opcje domyślne.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>plik ustawień %1 zawiera opcję, której nie można użyć; używane są opcje domyślne.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>nie można zapisać pliku ustawień %1; używane są opcje domyślne.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>Nie można odtworzyć „%1”</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>Jest za duży na nagranie (%1 bajtów)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>użycie: zembrak-rec2mid IN.rec [OUT.mid]
Zapisuje nagranie IN.rec jako standardowy plik MIDI (domyślnie: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: za długie na plik MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>nie można odczytać nagrania %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>nie można zapisać pliku MIDI %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Wpisz nazwę pliku lub wybierz istniejący plik</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Zastąpić istniejący plik?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Nie można utworzyć pliku nagrania</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>Plik nagrania nie jest otwarty</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Nazwa nagrania nie może zawierać „/”.</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Nazwa nagrania nie może zawierać znaku NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Nagrywanie zatrzymane: nie udało się zapisać pliku nagrania.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>nie można zapisać %1: nazwa musi kończyć się na .wav lub .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>nie można zapisać %1: za długie na plik WAV (około 4 godzin); FLAC to pomieści</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>nie można zapisać %1: nie udało się zapisać całego pliku (czy dysk jest pełny?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>syntezator przerwał renderowanie</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>odtwarzacz MIDI FluidSynth nie może odtworzyć pliku</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>plik MIDI trwa dłużej niż 24 godziny</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>użycie: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: to folder</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: to nie zwykły plik</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: za duży na plik MIDI</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>krótszy, niż podawał</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Renderuje nagranie lub plik MIDI IN wbudowanym syntezatorem Zembraka do pliku WAV
lub FLAC OUT. --soundfont PATH: SoundFont do grania. --reverb: bez pogłosu,
zwykły mały pokój lub sala.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: nazwa wyjścia musi kończyć się na .wav lub .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>nie można odczytać pliku MIDI %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>nie można odczytać pliku MIDI %1: to nie jest kompletny standardowy plik MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>nie można odczytać nagrania %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>nie można odczytać %1: to ani nagranie (.rec), ani standardowy plik MIDI</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>przerwano przed ukończeniem %1; nic nie zapisano</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>renderowanie zostało przerwane</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>SoundFont %1. Zamiast niego gra %2.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Nie udało się skonfigurować wbudowanego syntezatora.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Nie udało się uruchomić wbudowanego syntezatora.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: To nie jest SoundFont (plik .sf2 lub .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: To nie jest SoundFont, którego można użyć (plik jest uszkodzony lub ucięty)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: To nie jest SoundFont, którego można użyć</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: To nie jest SoundFont, którego można użyć (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>Nie udało się wczytać SoundFontu: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>Nie znaleziono SoundFontu lub nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Nie udało się otworzyć żadnego wyjścia audio (próbowano: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>Serwer dźwięku zniknął: ponowne łączenie</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>Dźwięk wrócił</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>strumień zawiódł</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: usługa nie odpowiedziała</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: strumień został odrzucony</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: usługa przyjęła strumień, ale go nie odtworzyła (żaden menedżer sesji go nie połączył)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: usługa nie przyjęła strumienia</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: brak pamięci</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: nie udało się przygotować wątku połączenia</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: nie udało się uruchomić wątku połączenia</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: serwer nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: graf przestał obsługiwać strumień</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: serwer przestał żądać dźwięku</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>To nie jest plik MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>Plik kończy się za wcześnie: został ucięty, być może podczas kopiowania lub pobierania.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>Plik jest uszkodzony: zawiera coś, czego plik MIDI nie może zawierać.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>Plik MIDI ma format 2: to zbiór oddzielnych wzorców, a nie jeden utwór, z którym można grać.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Plik nie zawiera nut.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>Plik jest zbyt długi, by grać z nim jako z podkładem.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Nuty do zagrania</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Wszystko o General MIDI, jego brzmieniach i mapie perkusji:</translation>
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
        <translation>Metronom włączony</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Tempo w uderzeniach na minutę</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Wystukaj tempo</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Klikaj (lub naciskaj spację) do rytmu: tempo dopasowuje się do ostatnich stuknięć</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Uderzeń w takcie</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Głośność klików</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Odliczanie: nagrywanie czeka jeden takt przed pierwszym nagranym zdarzeniem</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Uderzeń w takcie:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Głośność:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nuta</numerusform>
            <numerusform>%n nuty</numerusform>
            <numerusform>%n nut</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Ścieżka %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Kanał %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Graj z podkładem: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Twoja partia</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Sposób gry</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Słuchaj</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Czekaj na mnie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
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
        <translation>Zapętl takty</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Pętla od taktu</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Pętla do taktu</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Twoja partia:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>Trafione: %1 z %2, pominięte: %3, błędne: %4.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Timing: %1 ms (mediana), rozrzut %2 ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Najlepszy wynik od otwarcia: trafione %1 z %2, błędne: %3.</translation>
    </message>
</context>
</TS>
