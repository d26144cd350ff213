<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Toca %1, transposta em %2%3 a partir de %4</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Gravar e reproduzir</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Mostra ou oculta as gravações</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivos de som</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Pressione para ver os dispositivos de saída; seu menu lista os teclados MIDI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Com que intensidade o mouse toca as teclas</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>Sobre o Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Teclado de piano</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Tocar com o teclado do computador</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Excluir gravação</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nome da gravação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Um erro desconhecido</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>O Zembrak não pode continuar e será fechado agora.</translation>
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
        <translation>Parando…</translation>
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
        <translation>Scratch para frente</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>Scratch para trás</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Baquetas</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Clique quadrado</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Clique do metrônomo</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Sino do metrônomo</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Bumbo acústico</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Bumbo 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Aro da caixa</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Caixa acústica</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Palmas</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Caixa eletrônica</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Surdo de bateria grave</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Chimbal fechado</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Surdo de bateria agudo</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Chimbal no pedal</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Chimbal aberto</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom médio-grave</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Tom médio-agudo</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Prato de ataque 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom agudo</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Prato de condução 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Prato chinês</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Cúpula do prato de condução</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Pandeirola</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Prato splash</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Cowbell</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Prato de ataque 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Prato de condução 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Bongô agudo</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongô grave</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Conga aguda abafada</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Conga aguda aberta</translation>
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
        <translation>Agogô agudo</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Agogô grave</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>Afoxé</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>Maracas</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>Apito curto</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Apito longo</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Reco-reco curto</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Reco-reco longo</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Bloco de madeira agudo</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Bloco de madeira grave</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Cuíca abafada</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuíca aberta</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Triângulo abafado</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Triângulo aberto</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Ganzá</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Guizos</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Bell tree</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Castanholas</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Surdo abafado</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Surdo aberto</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Bumbo</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Surdo de bateria grave</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Chimbal fechado</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Surdo de bateria agudo</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Chimbal no pedal</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Chimbal aberto</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Tom médio-grave</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Tom médio-agudo</translation>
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
        <translation>A execução é longa demais para um arquivo MIDI.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>O instrumento ou a velocidade está fora do intervalo.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: Não é uma pasta</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: é um link simbólico</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: é uma pasta</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>É um link simbólico</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Nada pôde ser gravado</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>É uma pasta, não um arquivo</translation>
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
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Selecionar instrumento</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Gravar e reproduzir</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Dispositivos de som</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>Sobre e site</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Gravar cliques do mouse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Arquivo de gravação</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Não foi possível criar o arquivo de áudio</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Salvar o que toquei como áudio</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Arquivos de áudio (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: escolha um nome terminado em .flac ou .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Salvando como áudio o que você tocou…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Exportar como arquivo de áudio</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Exportando “%1” como áudio…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: a gravação não toca nada.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Não foi possível iniciar o Zembrak</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Dispositivo de som</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>Teclados MIDI</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Nenhuma fonte MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Exportar como arquivo MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Exportar como arquivo MIDI para…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Exportar como arquivo de áudio…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Salvar o que toquei como arquivo MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Salvar um take como arquivo MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Salvar o que toquei como áudio…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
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
        <translation> (em andamento)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Exportando “%1” como arquivo MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>Não foi possível exportar “%1”</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Exportar como arquivo MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: é um link simbólico</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: é uma pasta</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>Não foi possível criar o arquivo MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Sobrescrever o arquivo existente?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Salvando “%1”…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Criando um arquivo MIDI do que você tocou…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Nada foi tocado ainda</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Salvar o que toquei</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>Não foi possível conectar a fonte MIDI</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Rótulos das teclas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Teclas do computador</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nomes das notas</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Pedal de sustentação na barra de espaço</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Transposição (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>Subir um semitom</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>Descer um semitom</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>Subir uma oitava</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>Descer uma oitava</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Sem transposição</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Toque: o mouse toca forte na frente da tecla e suave atrás</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Atalhos ao tocar</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Zoom (a partir da próxima inicialização)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Percussão %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Selecione um arquivo para excluir</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Excluir o arquivo selecionado?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Transposição %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Transposição %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Intensidade %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Todas as notas desligadas</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Não foi possível tocar a música de demonstração</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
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
        <translation>Sem reverberação</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Sala pequena (padrão)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Sala de concerto</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Carregando o SoundFont “%1”…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>Não foi possível usar o SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. %2 continua em uso.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>O que você toca está novamente seguro no disco</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>O que você toca fica apenas na memória até haver espaço no disco</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (transposição %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>Arquivos MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>o que você toca fica só na memória, não no disco: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>O que você toca nas teclas, nos pads ou em um teclado MIDI fica guardado neste computador por %n dia (no máximo %1 MB, o mais antigo sai primeiro), mesmo com o Zembrak fechado, para que você possa salvá-lo depois.</numerusform>
            <numerusform>O que você toca nas teclas, nos pads ou em um teclado MIDI fica guardado neste computador por %n dias (no máximo %1 MB, o mais antigo sai primeiro), mesmo com o Zembrak fechado, para que você possa salvá-lo depois.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>O que você toca nas teclas, nos pads ou em um teclado MIDI fica guardado até o Zembrak ser fechado (no máximo %1 MB, o mais antigo sai primeiro), para que você possa salvá-lo.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Cima e Baixo: transpor uma oitava; Esquerda e Direita: um semitom (no máximo 24 para cada lado); Page Up e Page Down: volume de 8 em 8; Esc: todas as notas desligadas</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Tocar junto com uma música…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Tocar junto com a música de demonstração</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Tocar junto com uma música</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>Arquivos MIDI (*.mid *.midi *.kar);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Não é possível tocar junto</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Piano de cauda</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Piano brilhante</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Piano elétrico</translation>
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
        <translation>Piano com chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cravo</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinete</translation>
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
        <translation>Caixinha de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofone</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Sinos tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Saltério</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Órgão drawbar</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgão percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgão de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgão de igreja</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmônio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeom</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Acordeom de tango</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Violão de náilon</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Violão de aço</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Guitarra jazz</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Guitarra limpa</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Guitarra abafada</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra com overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra distorcida</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmônicos de guitarra</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Baixo acústico</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Baixo elétrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Baixo elétrico (palheta)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Baixo fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Baixo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Baixo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Baixo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Baixo sintetizado 2</translation>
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
        <translation>Violoncelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabaixo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordas em tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordas em pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpa orquestral</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Tímpanos</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cordas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cordas 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cordas sintetizadas 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordas sintetizadas 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Coro “Aah”</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Vozes “Ooh”</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Ataque de orquestra</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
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
        <translation>Trompete com surdina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Naipe de metais</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Metais sintetizados 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Metais sintetizados 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboé</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corne-inglês</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagote</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautim</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta doce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pã</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Sopro em garrafa</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Assobio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>Lead onda quadrada</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>Lead dente de serra</translation>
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
        <translation>Chuva de gelo</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Trilha sonora</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosfera</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Ecos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Gaita de foles</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Rabeca</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Sininhos</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Bloco de madeira</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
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
        <translation>Prato invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruído de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Ondas do mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pássaros</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Toque de telefone</translation>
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
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Não é possível gravar a lista de instrumentos: não há pasta temporária privada</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Não é possível gravar a lista de instrumentos em %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Não é possível ler a lista de instrumentos de %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Não é possível excluir a lista de instrumentos %1: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>o texto termina após a linha %1 de %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>O Zembrak precisa de um ambiente gráfico, mas nenhuma tela foi encontrada (nem DISPLAY nem WAYLAND_DISPLAY está definida).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>Metrônomo</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>Ligado (%1 BPM, %2 tempos por compasso)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Andamento, tempos, volume, pré-contagem…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>a SoundFont não tem blocos de madeira</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>não foi possível ler a SoundFont</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>o sequenciador ALSA parou de responder: a entrada MIDI por ele terminou</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>o servidor JACK não está lá</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>o JACK recusou uma porta para ela</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>há fontes MIDI demais conectadas</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>o JACK recusou a conexão</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>Não foi possível conectar a fonte MIDI: %1 (o sistema MIDI dela não está aberto)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>Não foi possível conectar a fonte MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>Não foi possível conectar a fonte MIDI: %1 (há fontes conectadas demais)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>O sistema MIDI recusou a conexão com %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>A entrada MIDI não está disponível</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>A fonte MIDI não está mais lá: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>o servidor JACK sumiu: as fontes MIDI dele estão desconectadas e o Zembrak continua tocando</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>o servidor JACK voltou: as fontes MIDI dele estão conectadas de novo</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>MIDI por %1 não é suportado nesta compilação</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>O sequenciador ALSA não está disponível</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Nenhum servidor JACK está em execução</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Essa saída MIDI não existe</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>A saída MIDI não está mais disponível: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>A saída MIDI não está mais disponível: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>Não foi possível abrir a saída MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Não existe a saída MIDI número %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>Não foi possível abrir a saída MIDI</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Saída padrão</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Sintetizador embutido FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Valor MIDI fora do intervalo</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Falha ao abrir a saída MIDI</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>o JACK recusou uma porta para ela</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>o JACK recusou a conexão</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>C</source>
        <translation>Dó</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>Dó sustenido</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Ré sustenido</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Fá</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>Fá sustenido</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Sol sustenido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Lá</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>Lá sustenido</translation>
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
        <translation>o arquivo de configurações %1 não pode ser lido; usando as opções padrão.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>o arquivo de configurações %1 está danificado; usando as opções padrão.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>o arquivo de configurações %1 contém uma opção que não pode ser usada; usando as opções padrão.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>o arquivo de configurações %1 não pode ser gravado; usando as opções padrão.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>Não é possível tocar “%1”</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecione um arquivo</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>É grande demais para ser uma gravação (%1 bytes)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>uso: zembrak-rec2mid IN.rec [OUT.mid]
Grava a gravação IN.rec como arquivo MIDI padrão (padrão: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: longa demais para um arquivo MIDI</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>não é possível ler a gravação %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>não é possível gravar o arquivo MIDI %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Digite um nome de arquivo ou selecione um arquivo existente</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Sobrescrever o arquivo existente?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Não é possível criar o arquivo de gravação</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>O arquivo de gravação não está aberto</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Um nome de gravação não pode conter “/”.</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Um nome de gravação não pode conter um caractere NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Gravação interrompida: não foi possível gravar o arquivo de gravação.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>não é possível gravar %1: o nome deve terminar em .wav ou .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>não é possível gravar %1: longo demais para um arquivo WAV (cerca de 4 horas); FLAC comporta</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>não é possível gravar %1: o arquivo não pôde ser gravado inteiro (o disco está cheio?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>o sintetizador parou de renderizar</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>o reprodutor MIDI do FluidSynth não consegue tocar o arquivo</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>o arquivo MIDI dura mais de 24 horas</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>uso: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: é uma pasta</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: grande demais para um arquivo MIDI</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>mais curto do que indicava</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Renderiza a gravação ou o arquivo MIDI IN com o sintetizador embutido do Zembrak no arquivo WAV
ou FLAC OUT. --soundfont PATH: a SoundFont com que tocar. --reverb: sem reverberação,
a sala pequena de sempre, ou um salão.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: o nome da saída deve terminar em .wav ou .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>não é possível ler o arquivo MIDI %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>não é possível ler o arquivo MIDI %1: não é um arquivo MIDI padrão completo</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>não é possível ler a gravação %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>não é possível ler %1: não é uma gravação (.rec) nem um arquivo MIDI padrão</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>interrompido antes de %1 ficar completo; nada foi gravado</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>a renderização parou</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>A SoundFont %1. Tocando %2 no lugar.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Não foi possível configurar o sintetizador embutido.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Não foi possível iniciar o sintetizador embutido.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: Não é uma SoundFont (arquivo .sf2 ou .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: Não é uma SoundFont que possa ser tocada (o arquivo está danificado ou cortado)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: Não é uma SoundFont que possa ser tocada</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: Não é uma SoundFont que possa ser tocada (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>Não foi possível carregar a SoundFont: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont não encontrada ou ilegível: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Nenhuma saída de áudio pôde ser aberta (tentado: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>O servidor de som sumiu: reconectando</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>O som voltou</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>o fluxo falhou</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: o serviço não respondeu</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: o fluxo foi recusado</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: o serviço aceitou o fluxo mas nunca o tocou (nenhum gerenciador de sessão o ligou)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: o serviço não aceitou o fluxo</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: sem memória</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: não foi possível preparar a thread da conexão</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: não foi possível iniciar a thread da conexão</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: o servidor não respondeu a tempo</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: o grafo parou de processar o fluxo</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: o servidor parou de pedir áudio</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>Este não é um arquivo MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>O arquivo termina cedo demais: ele foi cortado, talvez ao ser copiado ou baixado.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>O arquivo está danificado: contém algo que um arquivo MIDI não pode conter.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>O arquivo está no formato MIDI 2: um conjunto de padrões separados, não uma peça para tocar junto.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>O arquivo não contém notas.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>O arquivo é longo demais para tocar junto.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Notas a tocar</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Tudo sobre o General MIDI, seus sons e seu mapa de percussão:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>Metrônomo</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>Metrônomo ligado</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Andamento em batidas por minuto</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Marcar andamento</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Clique (ou pressione Espaço) no tempo: o andamento segue suas últimas batidas</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Tempos por compasso</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Volume dos cliques</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Pré-contagem: a gravação espera um compasso antes do primeiro evento gravado</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Andamento:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Tempos por compasso:</translation>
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
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Faixa %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Canal %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Tocar junto: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Sua parte</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como tocar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Esperar por mim</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Loop bars</source>
        <translation>Repetir compassos</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Repetir do compasso</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Repetir até o compasso</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Sua parte:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Andamento:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>Acertou %1 de %2, perdeu %3, errou %4.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Precisão: %1 ms (mediana), dispersão %2 ms.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Melhor desde a abertura: %1 de %2 acertos, %3 erros.</translation>
    </message>
</context>
</TS>
