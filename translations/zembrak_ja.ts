<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>%1 を演奏 (%4 から %2%3 半音移調)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>楽器</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>録音と再生</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>録音の一覧を表示または非表示にします</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>サウンドデバイス</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>押すと出力デバイスを選べます。メニューには MIDI キーボードも表示されます</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>マウスで鍵盤を弾くときの音量</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>Zembrak について</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>ピアノ鍵盤</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>コンピューターのキーボードで演奏</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>録音を削除</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>録音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>再生</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>録音の名前</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>ドラム</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak は続行できないため、終了します。</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止しています…</translation>
    </message>
</context>
<context>
    <name>Drums</name>
    <message>
        <source>High Q</source>
        <translation>ハイ Q</translation>
    </message>
    <message>
        <source>Slap</source>
        <translation>スラップ</translation>
    </message>
    <message>
        <source>Scratch Push</source>
        <translation>スクラッチ・プッシュ</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>スクラッチ・プル</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>スティック</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>スクエア・クリック</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>メトロノーム・クリック</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>メトロノーム・ベル</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>アコースティック・バスドラム</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>バスドラム 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>サイドスティック</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>アコースティック・スネア</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>ハンドクラップ</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>エレクトリック・スネア</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>ロー・フロアタム</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>クローズド・ハイハット</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>ハイ・フロアタム</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>ペダル・ハイハット</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>ロー・タム</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>オープン・ハイハット</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>ローミッド・タム</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>ハイミッド・タム</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>クラッシュシンバル 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>ハイ・タム</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>ライドシンバル 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>チャイナシンバル</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>ライドベル</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>タンバリン</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>スプラッシュシンバル</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>カウベル</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>クラッシュシンバル 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>ビブラスラップ</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>ライドシンバル 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>ハイ・ボンゴ</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>ロー・ボンゴ</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>ミュート・ハイ・コンガ</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>オープン・ハイ・コンガ</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>ロー・コンガ</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>ハイ・ティンバレス</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>ロー・ティンバレス</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>ハイ・アゴゴ</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>ロー・アゴゴ</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>カバサ</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>マラカス</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>ショート・ホイッスル</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>ロング・ホイッスル</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>ショート・ギロ</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>ロング・ギロ</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>クラベス</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>ハイ・ウッドブロック</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>ロー・ウッドブロック</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>ミュート・クイーカ</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>オープン・クイーカ</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>ミュート・トライアングル</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>オープン・トライアングル</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>シェイカー</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>ジングルベル</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>ベルツリー</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>カスタネット</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>ミュート・スルド</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>オープン・スルド</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>バスドラム</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>ロー・フロアタム</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>クローズド・ハイハット</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>ハイ・フロアタム</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>ペダル・ハイハット</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>ロー・タム</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>オープン・ハイハット</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>ローミッド・タム</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>ハイミッド・タム</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>ハイ・タム</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>ハイ・ティンバレス</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>ロー・ティンバレス</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>演奏が長すぎて MIDI ファイルにできません。</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>楽器またはベロシティが範囲外です。</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>読み込めません。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: フォルダーではありません</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: シンボリックリンクです</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: フォルダーです</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>何も書き込めませんでした</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> 楽器</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>楽器</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>ドラム</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>楽器を選択</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>録音と再生</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>サウンドデバイス</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>情報と Web サイト</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>マウスでの演奏を録音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>録音ファイル</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>オーディオファイルを作成できません</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>演奏をオーディオとして保存</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>オーディオファイル (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: .flac または .wav で終わる名前を付けてください。</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>演奏をオーディオとして保存しています…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>オーディオファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>「%1」をオーディオとしてエクスポートしています…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: この録音には再生できる音がありません。</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Zembrak を起動できません</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>サウンドデバイス</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>MIDI キーボード</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>MIDI ソースがありません</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>MIDI ファイルとしてエクスポート…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>MIDI ファイルとして別の場所にエクスポート…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>オーディオファイルとしてエクスポート…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>演奏を MIDI ファイルとして保存…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>テイクを MIDI ファイルとして保存</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>演奏をオーディオとして保存…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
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
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source> (playing now)</source>
        <translation> (再生中)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>「%1」を MIDI ファイルとしてエクスポートしています…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>「%1」をエクスポートできません</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>MIDI ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: シンボリックリンクです</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: フォルダーです</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>MIDI ファイルを作成できません</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>既存のファイルを上書きしますか？</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>「%1」を書き込んでいます…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>演奏から MIDI ファイルを作成しています…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>まだ何も演奏していません</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>演奏を保存</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 入力</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>MIDI ソースに接続できませんでした</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>鍵盤のラベル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>コンピューターのキー</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>スペースキーでサステインペダル</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>移調 (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>半音上げる</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>半音下げる</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>1 オクターブ上げる</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>1 オクターブ下げる</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>移調しない</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>タッチ: マウスで鍵盤の手前を押すと強く、奥を押すと弱く</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>演奏中のショートカット</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>拡大表示 (次回の起動から)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>ドラム %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>削除するファイルを選択してください</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>選択したファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>移調 %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>移調 %1 (最大 %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>音量 %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>すべての音を停止</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>デモ曲を再生できません</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>リバーブ</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>リバーブなし</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>小さな部屋 (標準)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>ホール</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFont (*.sf2 *.sf3);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>SoundFont「%1」を読み込んでいます…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>SoundFont を使用できません</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1。引き続き %2 で演奏します。</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>演奏は再びディスクに安全に保存されています</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>ディスクに空きができるまで、演奏はメモリーにのみ保持されます</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (移調 %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>MIDI ファイル (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>演奏はディスクではなくメモリーにのみ保持されます: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>鍵盤、パッド、MIDI キーボードで演奏した内容は、あとで保存できるように、Zembrak を閉じてもこのコンピューターに %n 日間保持されます（最大 %1 MB、古いものから削除）。</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>鍵盤、パッド、MIDI キーボードで演奏した内容は、保存できるように Zembrak を閉じるまで保持されます（最大 %1 MB、古いものから削除）。</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>上下: 1 オクターブ移調、左右: 半音移調（どちらも最大 24）、Page Up と Page Down: 音量を 8 ずつ、Esc: すべての音を止める</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>合わせて演奏…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>デモ曲に合わせて演奏</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>合わせて演奏</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>MIDI ファイル (*.mid *.midi *.kar);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>合わせて演奏できません</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>グランドピアノ</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>ブライトピアノ</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>エレクトリックピアノ</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>ホンキートンク・ピアノ</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>ローズピアノ</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>コーラスピアノ</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>ハープシコード</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>クラビネット</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>チェレスタ</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>グロッケンシュピール</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>オルゴール</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>ビブラフォン</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>マリンバ</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>シロフォン</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>チューブラーベル</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>ダルシマー</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>ドローバー・オルガン</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>パーカッシブ・オルガン</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>ロックオルガン</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>チャーチオルガン</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>リードオルガン</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>アコーディオン</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>ハーモニカ</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>タンゴ・アコーディオン</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>ナイロンギター</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>スチールギター</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>ジャズギター</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>エレキギター (クリーン)</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>エレキギター (ミュート)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>オーバードライブ・ギター</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>ディストーション・ギター</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>ギター・ハーモニクス</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>ウッドベース</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>エレキベース (指弾き)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>エレキベース (ピック)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>フレットレス・ベース</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>スラップベース 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>スラップベース 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>シンセベース 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>シンセベース 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>バイオリン</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>ビオラ</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>チェロ</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>コントラバス</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>トレモロ・ストリングス</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>ピチカート・ストリングス</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>ハープ</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>ティンパニ</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>弦楽アンサンブル 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>弦楽アンサンブル 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>シンセストリングス 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>シンセストリングス 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>クワイア (アー)</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>クワイア (ウー)</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>シンセボイス</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>オーケストラ・ヒット</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>トランペット</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>トロンボーン</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>チューバ</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>ミュート・トランペット</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>ホルン</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>ブラス・セクション</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>シンセブラス 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>シンセブラス 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>ソプラノサックス</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>アルトサックス</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>テナーサックス</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>バリトンサックス</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>オーボエ</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>イングリッシュホルン</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>ファゴット</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>クラリネット</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>ピッコロ</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>フルート</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>リコーダー</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>パンフルート</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>ボトル・ブロウ</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>尺八</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口笛</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>オカリナ</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>スクエア・リード</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>ソウ・リード</translation>
    </message>
    <message>
        <source>Calliope</source>
        <translation>カリオペ</translation>
    </message>
    <message>
        <source>Chiffer</source>
        <translation>チフ・リード</translation>
    </message>
    <message>
        <source>Synth Lead 5</source>
        <translation>シンセリード 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>シンセリード 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>シンセリード 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>シンセリード 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>シンセパッド 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>シンセパッド 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>シンセパッド 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>シンセパッド 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>シンセパッド 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>シンセパッド 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>シンセパッド 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>シンセパッド 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>アイスレイン</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>サウンドトラック</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>クリスタル</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>アトモスフィア</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>ブライトネス</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>ゴブリン</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>エコー</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>シタール</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>バンジョー</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>三味線</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>琴</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>カリンバ</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>バグパイプ</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>フィドル</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>シャナイ</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>ティンクルベル</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>アゴゴ</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>スチールドラム</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>ウッドブロック</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>和太鼓</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>メロディック・タム</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>シンセタム</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>リバース・シンバル</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>ギター・フレットノイズ</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>ブレスノイズ</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>波の音</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>鳥のさえずり</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>電話のベル</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>拍手</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>銃声</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>楽器リストを書き込めません: 専用の一時フォルダーがありません</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>楽器リストを %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>%1 から楽器リストを読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>楽器リスト %1 を削除できません: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>テキストが %2 行中 %1 行目で終わっています</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak にはグラフィカルなデスクトップが必要ですが、ディスプレイが見つかりませんでした (DISPLAY も WAYLAND_DISPLAY も設定されていません)。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>メトロノーム</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>オン (%1 BPM、1 小節 %2 拍)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>テンポ、拍数、音量、カウントイン…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>SoundFont にウッドブロックがありません</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>SoundFont を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>ALSA シーケンサーが応答しなくなりました: それを通じた MIDI 入力は終了しました</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>JACK サーバーがありません</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK がポートを割り当てませんでした</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>接続されている MIDI ソースが多すぎます</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK が接続を拒否しました</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>MIDI ソースを接続できませんでした: %1（その MIDI システムが開いていません）</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>MIDI ソースを接続できませんでした: %1（%2）</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>MIDI ソースを接続できませんでした: %1（接続されているソースが多すぎます）</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>MIDI システムが %1 への接続を拒否しました</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>MIDI 入力は使用できません</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>MIDI ソースがなくなりました: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>JACK サーバーが停止しました: その MIDI ソースは切断されましたが、Zembrak は演奏を続けます</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>JACK サーバーが戻りました: その MIDI ソースは再接続されました</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>このビルドは %1 経由の MIDI に対応していません</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>ALSA シーケンサーは使用できません</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>JACK サーバーが起動していません</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>その MIDI 出力はありません</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>MIDI 出力は使用できなくなりました: %1（%2）</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>MIDI 出力は使用できなくなりました: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>MIDI 出力を開けませんでした: %1（%2）</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>%1 番の MIDI 出力はありません</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>MIDI 出力を開けませんでした</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>既定の出力</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>内蔵シンセサイザー FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>MIDI の値が範囲外です</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>MIDI 出力を開けませんでした</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK がポートを割り当てませんでした</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK が接続を拒否しました</translation>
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
        <translation>Cシャープ</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Dシャープ</translation>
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
        <translation>Fシャープ</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Gシャープ</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>Aシャープ</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 マイナス 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>設定ファイル %1 を読み込めません。既定のオプションを使います。</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>設定ファイル %1 が壊れています。既定のオプションを使います。</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>設定ファイル %1 に使えないオプションがあります。既定のオプションを使います。</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>設定ファイル %1 に書き込めません。既定のオプションを使います。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>「%1」を再生できません</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルを選んでください</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>録音としては大きすぎます（%1 バイト）</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>使い方: zembrak-rec2mid IN.rec [OUT.mid]
録音 IN.rec をスタンダード MIDI ファイルとして書き出します（既定: IN.mid）。</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: MIDI ファイルには長すぎます</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>録音 %1 を読み込めません</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>MIDI ファイル %1 を書き込めません</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>ファイル名を入力するか、既存のファイルを選んでください</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>既存のファイルを上書きしますか？</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>録音ファイルを作成できません</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>録音ファイルが開いていません</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>録音名に「/」は使えません。</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>録音名に NUL 文字は使えません。</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>録音を停止しました: 録音ファイルに書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>%1 に書き込めません: 名前は .wav か .flac で終わる必要があります</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>%1 に書き込めません: WAV ファイルには長すぎます（約 4 時間）。FLAC なら収まります</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>%1 に書き込めません: ファイルを最後まで書き込めませんでした（ディスクがいっぱいですか？）</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>シンセサイザーがレンダリングを停止しました</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>FluidSynth の MIDI プレーヤーはこのファイルを再生できません</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>MIDI ファイルの演奏時間が 24 時間を超えています</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>使い方: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: フォルダーです</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: MIDI ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>記載より短いです</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>録音または MIDI ファイル IN を Zembrak の内蔵シンセサイザーで WAV
または FLAC ファイル OUT にレンダリングします。--soundfont PATH: 演奏に使う SoundFont。--reverb: 残響なし、
いつもの小部屋、またはホール。</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: 出力の名前は .wav か .flac で終わる必要があります</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>MIDI ファイル %1 を読み込めません</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>MIDI ファイル %1 を読み込めません: 完全なスタンダード MIDI ファイルではありません</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>録音 %1 を読み込めません</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>%1 を読み込めません: 録音（.rec）でもスタンダード MIDI ファイルでもありません</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>%1 が完成する前に停止しました。何も書き込まれていません</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>レンダリングが停止しました</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>SoundFont %1。代わりに %2 で演奏します。</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>内蔵シンセサイザーを準備できませんでした。</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>内蔵シンセサイザーを起動できませんでした。</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: SoundFont（.sf2 または .sf3 ファイル）ではありません</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: 演奏できる SoundFont ではありません（ファイルが壊れているか途中で切れています）</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: 演奏できる SoundFont ではありません</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: 演奏できる SoundFont ではありません（%2）</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>SoundFont を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont が見つからないか読み込めません: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>オーディオ出力を開けませんでした（試したもの: %1）</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>サウンドサーバーが停止しました: 再接続しています</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>音が戻りました</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>ストリームが失敗しました</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: デーモンが応答しませんでした</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: ストリームが拒否されました</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: デーモンはストリームを受け取りましたが再生しませんでした（セッションマネージャーが接続していません）</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: デーモンがストリームを受け取りませんでした</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: メモリーが不足しています</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: 接続のスレッドを準備できませんでした</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: 接続のスレッドを開始できませんでした</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: サーバーが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: グラフがストリームの処理を停止しました</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: サーバーがオーディオを要求しなくなりました</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>MIDI ファイルではありません。</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>ファイルが途中で終わっています: コピーまたはダウンロードの途中で切れた可能性があります。</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>ファイルが壊れています: MIDI ファイルには含まれるはずのないデータがあります。</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>このファイルは MIDI フォーマット 2 です: 独立したパターンの集まりで、合わせて演奏できる 1 つの曲ではありません。</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>ファイルに音符がありません。</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>ファイルが長すぎて合わせて演奏できません。</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>演奏する音符</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>General MIDI の音色とドラムマップについて:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>メトロノーム</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>メトロノームをオン</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>テンポ (1 分あたりの拍数)</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>タップテンポ</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>拍に合わせてクリック (または Space キー): 直前の数回のタップからテンポを決めます</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>1 小節の拍数</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>クリック音の音量</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>カウントイン: 録音は最初に記録する音の前に 1 小節待ちます</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>テンポ:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>1 小節の拍数:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>音量:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n 音符</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>トラック %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>チャンネル %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>合わせて演奏: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>あなたのパート</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>演奏方法</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聴く</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>弾くまで待つ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>演奏</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Loop bars</source>
        <translation>小節をループ</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>ループ開始小節</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>ループ終了小節</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>あなたのパート:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>テンポ:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>正解 %1/%2、弾き逃し %3、間違い %4。</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>タイミング: %1 ms (中央値)、ばらつき %2 ms。</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>開いてからの最高: 正解 %1/%2、間違い %3。</translation>
    </message>
</context>
</TS>
