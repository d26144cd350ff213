<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Joue %1 (touche %4 transposée de %2%3)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Enregistrer et lire</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Affiche ou masque les enregistrements</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Périphériques audio</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Appuyez pour les périphériques de sortie&#xa0;; son menu liste les claviers MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Force avec laquelle la souris joue les touches</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>À propos de Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Clavier de piano</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Jouer avec le clavier de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nom de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Batterie</translation>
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
        <translation>Une erreur inconnue</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak ne peut pas continuer et va se fermer.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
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
        <translation>Baguettes</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Clic carré</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Clic de métronome</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Cloche de métronome</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Grosse caisse acoustique</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Grosse caisse 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Side stick</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Caisse claire acoustique</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Claquement de mains</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Caisse claire électrique</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tom basse grave</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Charleston fermé</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Tom basse aigu</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Charleston au pied</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Charleston ouvert</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom médium grave</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Tom médium aigu</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Cymbale crash 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom aigu</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Cymbale ride 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Cymbale chinoise</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Cloche de ride</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tambourin</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Cymbale splash</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Cloche à vache</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Cymbale crash 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Cymbale ride 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Bongo aigu</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongo grave</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Conga aiguë étouffée</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Conga aiguë ouverte</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Conga grave</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Timbale aiguë</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Timbale grave</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Agogô aigu</translation>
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
        <translation>Sifflet court</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Sifflet long</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Güiro court</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Güiro long</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Wood-block aigu</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Wood-block grave</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Cuíca étouffée</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuíca ouverte</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Triangle étouffé</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Triangle ouvert</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Grelots</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Castagnettes</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Surdo étouffé</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Surdo ouvert</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Grosse caisse</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Tom basse grave</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Charleston fermé</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Tom basse aigu</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Charleston au pied</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Charleston ouvert</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Tom médium grave</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Tom médium aigu</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Tom aigu</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Timbale aiguë</translation>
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
        <translation>Le morceau joué est trop long pour un fichier MIDI.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>L&apos;instrument ou la vélocité est hors limites.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Il ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1 : ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1&#xa0;: c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Rien n&apos;a pu être écrit</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Instruments</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Choisir l&apos;instrument</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Enregistrer et lire</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Périphériques audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>À propos et site web</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Enregistrer les clics de souris</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Impossible de créer le fichier audio</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Enregistrer ce que j&apos;ai joué en audio</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Fichiers audio (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1&#xa0;: choisissez un nom se terminant par .flac ou .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Enregistrement de ce que vous avez joué en audio…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Exporter en fichier audio</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Exportation de «&#xa0;%1&#xa0;» en audio…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1&#xa0;: l&apos;enregistrement ne produit aucun son.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Zembrak ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>Claviers MIDI</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Aucune source MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Exporter en fichier MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Exporter en fichier MIDI vers…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Exporter en fichier audio…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Enregistrer ce que j&apos;ai joué en fichier MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Enregistrer une prise en fichier MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Enregistrer ce que j&apos;ai joué en audio…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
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
        <translation> (en cours)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Exportation de «&#xa0;%1&#xa0;» en fichier MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>Impossible d&apos;exporter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Exporter en fichier MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1&#xa0;: c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>Impossible de créer le fichier MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Écraser le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Écriture de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Création d&apos;un fichier MIDI de ce que vous avez joué…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Rien n&apos;a encore été joué</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Enregistrer ce que j&apos;ai joué</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>La source MIDI n&apos;a pas pu être connectée</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Étiquettes des touches</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Touches de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Pédale forte sur la barre d&apos;espace</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>nulle</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Transposition (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>Monter d&apos;un demi-ton</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>Descendre d&apos;un demi-ton</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>Monter d&apos;une octave</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>Descendre d&apos;une octave</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Sans transposition</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Toucher&#xa0;: la souris joue fort à l&apos;avant d&apos;une touche, doucement à l&apos;arrière</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Raccourcis pendant le jeu</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Zoom (au prochain démarrage)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Percussion %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Sélectionnez un fichier à supprimer</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Supprimer le fichier sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Transposition %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Transposition %1 (%2 au plus)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Intensité %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Toutes les notes coupées</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Le morceau de démonstration ne peut pas être lu</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont&#xa0;: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Salle</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Pas de réverbération</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Petite salle (l&apos;habituelle)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Salle de concert</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Chargement de la SoundFont «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>Impossible d&apos;utiliser la SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. La lecture continue avec %2.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>Ce que vous jouez est de nouveau sauvegardé sur le disque</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>Ce que vous jouez est gardé seulement en mémoire jusqu&apos;à ce qu&apos;il y ait de la place sur le disque</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (transposé %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>Fichiers MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>ce que vous jouez n&apos;est gardé qu&apos;en mémoire, pas sur le disque : %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>Ce que vous jouez sur les touches, les pads ou un clavier MIDI est gardé sur cet ordinateur pendant %n jour (%1 Mo au plus, le plus ancien part en premier), même quand Zembrak est fermé, pour que vous puissiez l&apos;enregistrer plus tard.</numerusform>
            <numerusform>Ce que vous jouez sur les touches, les pads ou un clavier MIDI est gardé sur cet ordinateur pendant %n jours (%1 Mo au plus, le plus ancien part en premier), même quand Zembrak est fermé, pour que vous puissiez l&apos;enregistrer plus tard.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>Ce que vous jouez sur les touches, les pads ou un clavier MIDI est gardé jusqu&apos;à la fermeture de Zembrak (%1 Mo au plus, le plus ancien part en premier), pour que vous puissiez l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Haut et Bas : transposer d&apos;une octave ; Gauche et Droite : d&apos;un demi-ton (24 au plus dans chaque sens) ; Page préc. et Page suiv. : volume par pas de 8 ; Échap : toutes les notes coupées</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Jouer sur un morceau…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Jouer sur le morceau de démonstration</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Jouer sur un morceau</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>Fichiers MIDI (*.mid *.midi *.kar);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Impossible de jouer sur ce morceau</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Piano à queue</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Piano brillant</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Piano électrique</translation>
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
        <translation>Piano chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Orgue à tirettes</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;église</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Accordéon tango</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Guitare classique</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Guitare folk</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Guitare électrique jazz</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Guitare électrique claire</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Guitare électrique étouffée</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare distorsion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Chœur «&#xa0;Aah&#xa0;»</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Chœur «&#xa0;Ooh&#xa0;»</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Synvox</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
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
        <translation>Trompette bouchée</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor d&apos;harmonie</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflement</translation>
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
        <translation>Lead synthé 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Lead synthé 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Lead synthé 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Lead synthé 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Nappe synthé 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Nappe synthé 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Nappe synthé 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Nappe synthé 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Nappe synthé 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Nappe synthé 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Nappe synthé 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Nappe synthé 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Pluie glacée</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Bande originale</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosphère</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Gobelin</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Échos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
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
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Clochette</translation>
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
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Tom synthé</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frettes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Bruit de souffle</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Impossible d&apos;écrire la liste des instruments : il n&apos;y a pas de dossier temporaire privé</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Impossible d&apos;écrire la liste des instruments dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Impossible de lire la liste des instruments depuis %1 : %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Impossible de supprimer la liste des instruments %1 : %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>le texte s&apos;arrête après la ligne %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak a besoin d&apos;un bureau graphique, mais aucun affichage n&apos;a été trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>Activé (%1 BPM, %2 temps par mesure)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Tempo, temps, volume, décompte…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>la SoundFont n&apos;a pas de wood-blocks</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>la SoundFont n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>le séquenceur ALSA ne répond plus : l&apos;entrée MIDI par son biais est terminée</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>le serveur JACK n&apos;est pas là</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK a refusé un port pour elle</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>trop de sources MIDI sont connectées</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK a refusé la connexion</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>La source MIDI n&apos;a pas pu être connectée : %1 (son système MIDI n&apos;est pas ouvert)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>La source MIDI n&apos;a pas pu être connectée : %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>La source MIDI n&apos;a pas pu être connectée : %1 (trop de sources sont connectées)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>Le système MIDI a refusé la connexion à %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>L&apos;entrée MIDI n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>La source MIDI n&apos;est plus là : %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>le serveur JACK a disparu : ses sources MIDI sont déconnectées et Zembrak continue de jouer</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>le serveur JACK est de retour : ses sources MIDI sont reconnectées</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>Le MIDI via %1 n&apos;est pas pris en charge par cette version</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>Le séquenceur ALSA n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Aucun serveur JACK n&apos;est lancé</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Cette sortie MIDI n&apos;existe pas</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>La sortie MIDI n&apos;est plus disponible : %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>La sortie MIDI n&apos;est plus disponible : %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>La sortie MIDI n&apos;a pas pu être ouverte : %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Il n&apos;y a pas de sortie MIDI numéro %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>La sortie MIDI n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Sortie par défaut</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Synthétiseur intégré FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Valeur MIDI hors limites</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Échec de l&apos;ouverture de la sortie MIDI</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK a refusé un port pour elle</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK a refusé la connexion</translation>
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
        <translation>Do dièse</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Ré dièse</translation>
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
        <translation>Fa dièse</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Sol dièse</translation>
    </message>
    <message>
        <source>A</source>
        <translation>La</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>La dièse</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 moins 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>le fichier de réglages %1 ne peut pas être lu ; les options par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>le fichier de réglages %1 est endommagé ; les options par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>le fichier de réglages %1 contient une option inutilisable ; les options par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>le fichier de réglages %1 ne peut pas être écrit ; les options par défaut sont utilisées.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionnez un fichier</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>Il est trop gros pour être un enregistrement (%1 octets)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>usage : zembrak-rec2mid IN.rec [OUT.mid]
Écrit l&apos;enregistrement IN.rec en fichier MIDI standard (par défaut : IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1 : trop long pour un fichier MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>impossible de lire l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>impossible d&apos;écrire le fichier MIDI %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Saisissez un nom de fichier ou sélectionnez un fichier existant</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Écraser le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Impossible de créer le fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>Le fichier d&apos;enregistrement n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Un nom d&apos;enregistrement ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Un nom d&apos;enregistrement ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Enregistrement arrêté : le fichier d&apos;enregistrement n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>impossible d&apos;écrire %1 : le nom doit finir par .wav ou .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>impossible d&apos;écrire %1 : trop long pour un fichier WAV (environ 4 heures) ; FLAC peut le contenir</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>impossible d&apos;écrire %1 : le fichier n&apos;a pas pu être écrit en entier (le disque est-il plein ?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>le synthétiseur a arrêté le rendu</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>le lecteur MIDI de FluidSynth ne peut pas lire le fichier</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>le fichier MIDI dure plus de 24 heures</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>usage : zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1 : est un dossier</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1 : trop gros pour un fichier MIDI</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>plus court que ce qu&apos;il annonçait</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Rend l&apos;enregistrement ou le fichier MIDI IN avec le synthétiseur intégré de Zembrak dans le fichier WAV
ou FLAC OUT. --soundfont PATH : la SoundFont à utiliser. --reverb : pas de réverbération,
la petite pièce habituelle, ou une salle.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1 : le nom de la sortie doit finir par .wav ou .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>impossible de lire le fichier MIDI %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>impossible de lire le fichier MIDI %1 : ce n&apos;est pas un fichier MIDI standard complet</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>impossible de lire l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>impossible de lire %1 : ni un enregistrement (.rec) ni un fichier MIDI standard</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>arrêté avant que %1 soit complet ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>le rendu s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>La SoundFont %1. %2 est utilisée à la place.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Le synthétiseur intégré n&apos;a pas pu être configuré.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Le synthétiseur intégré n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1 : ce n&apos;est pas une SoundFont (fichier .sf2 ou .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1 : ce n&apos;est pas une SoundFont jouable (le fichier est endommagé ou tronqué)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1 : ce n&apos;est pas une SoundFont jouable</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1 : ce n&apos;est pas une SoundFont jouable (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>La SoundFont n&apos;a pas pu être chargée : %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont introuvable ou illisible : %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Aucune sortie audio n&apos;a pu être ouverte (essayé : %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>Le serveur de son a disparu : reconnexion</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>Le son est revenu</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>le flux a échoué</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire : le démon n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire : le flux a été refusé</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire : le démon a pris le flux mais ne l&apos;a jamais joué (aucun gestionnaire de session ne l&apos;a relié)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire : le démon n&apos;a pas pris le flux</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio : mémoire épuisée</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio : le fil d&apos;exécution de la connexion n&apos;a pas pu être préparé</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio : le fil d&apos;exécution de la connexion n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio : le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire&#xa0;: le graphe a cessé d&apos;exécuter le flux</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio&#xa0;: le serveur a cessé de demander de l&apos;audio</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>Ce n&apos;est pas un fichier MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>Le fichier se termine trop tôt&#xa0;: il a été tronqué, peut-être pendant une copie ou un téléchargement.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>Le fichier est endommagé&#xa0;: il contient quelque chose qu&apos;un fichier MIDI ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>Le fichier est au format MIDI 2&#xa0;: un ensemble de motifs séparés, et non un morceau sur lequel jouer.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>Le fichier ne contient aucune note.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>Le fichier est trop long pour jouer dessus.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Notes à jouer</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Tout sur General MIDI, ses sons et sa table de percussions&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>Métronome activé</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Tempo en battements par minute</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Taper le tempo</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Cliquez (ou appuyez sur Espace) sur le temps&#xa0;: le tempo suit vos dernières frappes</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Temps par mesure</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Volume des clics</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Décompte&#xa0;: l&apos;enregistrement attend une mesure avant le premier événement enregistré</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Temps par mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Piste %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Canal %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Jouer sur un morceau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Votre partie</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>M&apos;attendre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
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
        <translation>Mesures en boucle</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Boucle à partir de la mesure</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Boucle jusqu&apos;à la mesure</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Votre partie&#xa0;:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>%1 sur %2 réussies, %3 manquées, %4 fausses.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Précision&#xa0;: %1&#xa0;ms (médiane), dispersion %2&#xa0;ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Meilleur résultat depuis l&apos;ouverture&#xa0;: %1 sur %2 réussies, %3 fausses.</translation>
    </message>
</context>
</TS>
