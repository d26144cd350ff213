<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>弹奏 %1 (由 %4 移调 %2%3 个半音)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>乐器</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>录制和播放</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>显示或隐藏录音列表</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>按下可选择输出设备；其菜单中还列出了 MIDI 键盘</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>用鼠标弹奏琴键时的音量</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>关于 Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>钢琴键盘</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>用电脑键盘弹奏</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>删除录音</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>录制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>循环</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>录音名称</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>鼓</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak 无法继续运行，即将关闭。</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
</context>
<context>
    <name>Drums</name>
    <message>
        <source>High Q</source>
        <translation>高音 Q</translation>
    </message>
    <message>
        <source>Slap</source>
        <translation>拍击</translation>
    </message>
    <message>
        <source>Scratch Push</source>
        <translation>搓碟 (推)</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>搓碟 (拉)</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>鼓棒</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>方波咔嗒声</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>节拍器咔嗒声</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>节拍器铃声</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>原声底鼓</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>底鼓 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>敲鼓边</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>原声军鼓</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>拍手</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>电子军鼓</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>低音落地嗵鼓</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>闭镲</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>高音落地嗵鼓</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>踩镲</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>低音嗵鼓</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>开镲</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>中低音嗵鼓</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>中高音嗵鼓</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>强音镲 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>高音嗵鼓</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>叮叮镲 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>中国镲</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>叮叮镲镲帽</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>铃鼓</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>水镲</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>牛铃</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>强音镲 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>颤击器</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>叮叮镲 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>高音邦戈鼓</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>低音邦戈鼓</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>闷音高音康加鼓</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>开放高音康加鼓</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>低音康加鼓</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>高音天巴鼓</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>低音天巴鼓</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>高音阿哥哥铃</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>低音阿哥哥铃</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>卡巴萨</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>沙槌</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>短哨</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>长哨</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>短刮瓜</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>长刮瓜</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>响棒</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>高音木鱼</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>低音木鱼</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>闷音库伊卡鼓</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>开放库伊卡鼓</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>闷音三角铁</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>开放三角铁</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>沙筒</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>串铃</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>音树</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>响板</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>闷音苏尔多鼓</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>开放苏尔多鼓</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>底鼓</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>低音落地嗵鼓</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>闭镲</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>高音落地嗵鼓</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>踩镲</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>低音嗵鼓</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>开镲</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>中低音嗵鼓</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>中高音嗵鼓</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>高音嗵鼓</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>高音天巴鼓</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>低音天巴鼓</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>演奏太长，无法存为 MIDI 文件。</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>乐器或力度超出范围。</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1：不是文件夹</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1：这是一个符号链接</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1：这是一个文件夹</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1：这不是普通文件</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>这是一个符号链接</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>无法写入任何内容</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> 乐器</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>乐器</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>鼓</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>选择乐器</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>录制和播放</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>关于与网站</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>录制鼠标弹奏</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>录音文件</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>无法创建音频文件</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>将演奏内容保存为音频</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>音频文件 (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1：请选择以 .flac 或 .wav 结尾的名称。</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>正在将演奏内容保存为音频…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>导出为音频文件</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>正在将“%1”导出为音频…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1：此录音中没有可播放的内容。</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Zembrak 无法启动</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>MIDI 键盘</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>没有 MIDI 源</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>导出为 MIDI 文件…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>导出为 MIDI 文件到其他位置…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>导出为音频文件…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>将演奏内容保存为 MIDI 文件…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>将某次演奏保存为 MIDI 文件</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>将演奏内容保存为音频…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A take&apos;s length in seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A take&apos;s length in minutes and seconds.</extracomment>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A take&apos;s length in hours and minutes.</extracomment>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source> (playing now)</source>
        <translation> (正在播放)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>正在将“%1”导出为 MIDI 文件…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>无法导出“%1”</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>导出为 MIDI 文件</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1：这是一个符号链接</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1：这是一个文件夹</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1：这不是普通文件</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>无法创建 MIDI 文件</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>要覆盖现有文件吗？</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>正在写入“%1”…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>正在根据演奏内容生成 MIDI 文件…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>尚未演奏任何内容</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>保存演奏内容</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 输入</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>无法连接 MIDI 源</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>琴键标签</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>电脑按键</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>空格键作为延音踏板</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>移调 (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>升高半音</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>降低半音</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>升高八度</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>降低八度</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>不移调</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>触键力度：鼠标点在琴键前部声音响，点在后部声音轻</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>演奏时使用快捷键</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>缩放 (下次启动时生效)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>鼓 %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>请选择要删除的文件</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>要删除所选文件吗？</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>移调 %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>移调 %1 (最多 %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>音量 %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>停止所有音符</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>无法播放演示曲</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont：%1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>混响</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>无混响</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>小房间 (默认)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>音乐厅</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFont (*.sf2 *.sf3);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>正在加载 SoundFont“%1”…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>无法使用 SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1。仍在使用 %2 演奏。</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>演奏内容已重新安全地保存到磁盘</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>在磁盘有空余空间之前，演奏内容仅保存在内存中</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (已移调 %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>MIDI 文件 (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>您的演奏仅保存在内存中，未保存到磁盘：%1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>您在琴键、鼓垫或 MIDI 键盘上的演奏会在这台电脑上保留 %n 天（最多 %1 MB，最早的先删除），关闭 Zembrak 后也会保留，以便您稍后保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>您在琴键、鼓垫或 MIDI 键盘上的演奏会一直保留到关闭 Zembrak（最多 %1 MB，最早的先删除），以便您保存。</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>上和下：移调一个八度；左和右：移调一个半音（每个方向最多 24）；Page Up 和 Page Down：音量每次 8；Esc：关闭所有音符</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>跟弹…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>跟着演示曲弹奏</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>跟弹</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>MIDI 文件 (*.mid *.midi *.kar);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>无法跟弹</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>大钢琴</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>明亮钢琴</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>电钢琴</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>酒吧钢琴</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>罗兹电钢琴</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>合唱效果钢琴</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>羽管键琴</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>克拉维内特琴</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>钢片琴</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>钟琴</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>八音盒</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>颤音琴</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>马林巴</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>木琴</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>管钟</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>扬琴</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>拉杆风琴</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>打击风琴</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>摇滚风琴</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>教堂管风琴</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>簧风琴</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>手风琴</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>口琴</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>探戈手风琴</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>尼龙弦吉他</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>钢弦吉他</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>爵士电吉他</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>清音电吉他</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>闷音电吉他</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>过载吉他</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>失真吉他</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>吉他泛音</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>原声贝斯</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>指弹电贝斯</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>拨片电贝斯</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>无品贝斯</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>击弦贝斯 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>击弦贝斯 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>合成贝斯 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>合成贝斯 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>小提琴</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>中提琴</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>大提琴</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>低音提琴</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>弦乐震音</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>弦乐拨奏</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>竖琴</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>定音鼓</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>弦乐合奏 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>弦乐合奏 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>合成弦乐 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>合成弦乐 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>合唱“啊”</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>合唱“哦”</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>合成人声</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>管弦乐齐奏</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>小号</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>长号</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>大号</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>弱音小号</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>圆号</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>铜管组</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>合成铜管 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>合成铜管 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>高音萨克斯</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>中音萨克斯</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>次中音萨克斯</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>上低音萨克斯</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>双簧管</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>英国管</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>大管</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>单簧管</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>短笛</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>长笛</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>竖笛</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>排箫</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>吹瓶</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>尺八</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口哨</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>陶笛</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>方波主音</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>锯齿波主音</translation>
    </message>
    <message>
        <source>Calliope</source>
        <translation>汽笛风琴</translation>
    </message>
    <message>
        <source>Chiffer</source>
        <translation>吹管主音</translation>
    </message>
    <message>
        <source>Synth Lead 5</source>
        <translation>合成主音 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>合成主音 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>合成主音 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>合成主音 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>合成铺底 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>合成铺底 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>合成铺底 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>合成铺底 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>合成铺底 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>合成铺底 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>合成铺底 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>合成铺底 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>冰雨</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>电影配乐</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>水晶</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>氛围</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>明亮</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>鬼怪</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>回声</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>太空</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>西塔琴</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>班卓琴</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>三味线</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>日本筝</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>卡林巴</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>风笛</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>民间小提琴</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>唢呐</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>叮当铃</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>阿哥哥铃</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>钢鼓</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>木鱼</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>太鼓</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>旋律嗵鼓</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>合成嗵鼓</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>反向镲</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>吉他擦弦声</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>呼吸声</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>海浪声</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>鸟鸣</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>电话铃声</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>掌声</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>枪声</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>无法写入乐器列表：没有私有临时文件夹</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>无法将乐器列表写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>无法从 %1 读取乐器列表：%2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>无法删除乐器列表 %1：%2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>文本在第 %1 行（共 %2 行）后结束</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak 需要图形桌面，但未找到显示器 (DISPLAY 和 WAYLAND_DISPLAY 均未设置)。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>节拍器</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>开启 (%1 BPM，每小节 %2 拍)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>速度、拍数、音量、预备拍…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>SoundFont 中没有木鱼音色</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>无法读取 SoundFont</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>ALSA 音序器停止响应：通过它的 MIDI 输入已结束</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>JACK 服务器不存在</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK 拒绝为其分配端口</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>连接的 MIDI 源过多</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK 拒绝了连接</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>无法连接 MIDI 源：%1（其 MIDI 系统未打开）</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>无法连接 MIDI 源：%1（%2）</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>无法连接 MIDI 源：%1（连接的源过多）</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>MIDI 系统拒绝了与 %1 的连接</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>MIDI 输入不可用</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>MIDI 源已不存在：%1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>JACK 服务器已断开：其 MIDI 源已断开，Zembrak 继续演奏</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>JACK 服务器已恢复：其 MIDI 源已重新连接</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>此版本不支持通过 %1 的 MIDI</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>ALSA 音序器不可用</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>没有正在运行的 JACK 服务器</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>没有这个 MIDI 输出</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>MIDI 输出已不可用：%1（%2）</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>MIDI 输出已不可用：%1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>无法打开 MIDI 输出：%1（%2）</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>没有编号为 %1 的 MIDI 输出</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>无法打开 MIDI 输出</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>默认输出</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>内置合成器 FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>MIDI 值超出范围</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>打开 MIDI 输出失败</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK 拒绝为其分配端口</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK 拒绝了连接</translation>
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
        <translation>升C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>升D</translation>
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
        <translation>升F</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>升G</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>升A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 负 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>无法读取设置文件 %1；使用默认选项。</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>设置文件 %1 已损坏；使用默认选项。</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>设置文件 %1 含有无法使用的选项；使用默认选项。</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>无法写入设置文件 %1；使用默认选项。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>无法播放“%1”</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>文件太大，不可能是录音（%1 字节）</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>用法：zembrak-rec2mid IN.rec [OUT.mid]
将录音 IN.rec 写为标准 MIDI 文件（默认：IN.mid）。</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1：对于 MIDI 文件太长</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>无法读取录音 %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>无法写入 MIDI 文件 %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>请输入文件名或选择现有文件</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>要覆盖现有文件吗？</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>无法创建录音文件</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>录音文件未打开</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>录音名称不能包含“/”。</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>录音名称不能包含 NUL 字符。</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>录音已停止：无法写入录音文件。</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>无法写入 %1：名称必须以 .wav 或 .flac 结尾</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>无法写入 %1：对于 WAV 文件太长（约 4 小时）；FLAC 可以容纳</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>无法写入 %1：文件未能完整写入（磁盘已满？）</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>合成器停止了渲染</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>FluidSynth 的 MIDI 播放器无法播放该文件</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>MIDI 文件播放时间超过 24 小时</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>用法：zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1：是文件夹</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1：不是普通文件</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1：对于 MIDI 文件太大</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>比声明的要短</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>用 Zembrak 的内置合成器将录音或 MIDI 文件 IN 渲染为 WAV
或 FLAC 文件 OUT。--soundfont PATH：用来演奏的 SoundFont。--reverb：无混响、
通常的小房间或大厅。</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1：输出名称必须以 .wav 或 .flac 结尾</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>无法读取 MIDI 文件 %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>无法读取 MIDI 文件 %1：不是完整的标准 MIDI 文件</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>无法读取录音 %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>无法读取 %1：既不是录音（.rec）也不是标准 MIDI 文件</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>在 %1 完成前停止；未写入任何内容</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>渲染已停止</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>SoundFont %1。改用 %2 演奏。</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>无法设置内置合成器。</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>无法启动内置合成器。</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1：不是 SoundFont（.sf2 或 .sf3 文件）</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1：不是可以演奏的 SoundFont（文件已损坏或不完整）</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1：不是可以演奏的 SoundFont</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1：不是可以演奏的 SoundFont（%2）</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>无法加载 SoundFont：%1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>找不到 SoundFont 或无法读取：%1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>无法打开任何音频输出（已尝试：%1）</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>声音服务器已断开：正在重新连接</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>声音已恢复</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>音频流失败</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire：守护进程没有响应</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire：音频流被拒绝</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire：守护进程接受了音频流但从未播放（没有会话管理器连接它）</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire：守护进程没有接受音频流</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio：内存不足</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio：无法设置连接的线程</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio：无法启动连接的线程</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio：服务器未及时响应</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire：处理图已停止运行音频流</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio：服务器不再请求音频</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>这不是 MIDI 文件。</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>文件提前结束：文件不完整，可能是在复制或下载时被截断。</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>文件已损坏：其中包含 MIDI 文件不可能有的内容。</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>该文件为 MIDI 格式 2：它是一组独立的样式，而不是一首可以跟弹的乐曲。</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>文件中没有音符。</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>文件太长，无法跟弹。</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>要弹奏的音符</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>关于 General MIDI 的音色和鼓组映射：</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>节拍器</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>开启节拍器</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>速度（每分钟拍数）</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>敲击定速</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>跟着拍子点击（或按空格键）：速度取自您最近几次敲击</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>每小节拍数</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>咔嗒声音量</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>预备拍：录制时在第一个录制的事件之前等待一小节</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>每小节拍数：</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>音量：</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n 个音符</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>音轨 %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>通道 %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>跟弹：%1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>您的声部</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>弹奏方式</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聆听</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>等我弹</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>弹奏</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Loop bars</source>
        <translation>循环小节</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>循环起始小节</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>循环结束小节</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>小结</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>您的声部：</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>弹中 %1/%2，漏弹 %3，错音 %4。</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>时间偏差：%1 ms（中位数），波动 %2 ms。</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>打开以来最佳：弹中 %1/%2，错音 %3。</translation>
    </message>
</context>
</TS>
