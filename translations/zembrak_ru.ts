<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Plays %1, transposed %2%3 from %4</source>
        <extracomment>A transposed piano key, for a screen reader: %1 the note it plays, %2%3 the transposition in semitones with its sign (&quot;+2&quot;, &quot;-1&quot;), %4 the key&apos;s own note.</extracomment>
        <translation>Играет %1, транспонирована на %2%3 от %4</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Record and play</source>
        <translation>Запись и воспроизведение</translation>
    </message>
    <message>
        <source>Shows or hides the recordings</source>
        <translation>Показывает или скрывает записи</translation>
    </message>
    <message>
        <source>Sound devices</source>
        <translation>Звуковые устройства</translation>
    </message>
    <message>
        <source>Press for the output devices; its menu lists the MIDI keyboards</source>
        <translation>Нажмите, чтобы выбрать устройство вывода; в его меню перечислены MIDI-клавиатуры</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>How loud the mouse plays the keys</source>
        <translation>Насколько громко мышь играет на клавишах</translation>
    </message>
    <message>
        <source>About Zembrak</source>
        <translation>О программе Zembrak</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Клавиатура фортепиано</translation>
    </message>
    <message>
        <source>Play with the computer keyboard</source>
        <translation>Играйте на клавиатуре компьютера</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The button that starts recording (a verb).</extracomment>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The button that plays the chosen recording (a verb).</extracomment>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>A check box: the recording plays again and again.</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Имя записи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Drums</source>
        <translation>Ударные</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Zembrak cannot go on and closes now.</source>
        <translation>Zembrak не может продолжать работу и сейчас закроется.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Остановка…</translation>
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
        <translation>Шлепок</translation>
    </message>
    <message>
        <source>Scratch Push</source>
        <translation>Скретч вперёд</translation>
    </message>
    <message>
        <source>Scratch Pull</source>
        <translation>Скретч назад</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Палочки</translation>
    </message>
    <message>
        <source>Square Click</source>
        <translation>Щелчок (меандр)</translation>
    </message>
    <message>
        <source>Metronome Click</source>
        <translation>Щелчок метронома</translation>
    </message>
    <message>
        <source>Metronome Bell</source>
        <translation>Звонок метронома</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Акустический бас-барабан</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Бас-барабан 1</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Удар по ободу</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Акустический малый барабан</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Хлопок</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Электронный малый барабан</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Низкий напольный том</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Закрытый хай-хэт</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Высокий напольный том</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Хай-хэт педалью</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Низкий том</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Открытый хай-хэт</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Средне-низкий том</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Средне-высокий том</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Тарелка крэш 1</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Высокий том</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Тарелка райд 1</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Китайская тарелка</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Купол райда</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Бубен</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Тарелка сплэш</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Ковбелл</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Тарелка крэш 2</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Вибраслэп</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Тарелка райд 2</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Высокий бонго</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Низкий бонго</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Приглушённая высокая конга</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Открытая высокая конга</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Низкая конга</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Высокий тимбал</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Низкий тимбал</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Высокий агого</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Низкий агого</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>Кабаса</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>Маракасы</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>Короткий свисток</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Длинный свисток</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Короткий гуиро</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Длинный гуиро</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Клавесы</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Высокий вуд-блок</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Низкий вуд-блок</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Приглушённая куика</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Открытая куика</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Приглушённый треугольник</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Открытый треугольник</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Шейкер</translation>
    </message>
    <message>
        <source>Jingle Bell</source>
        <translation>Бубенчики</translation>
    </message>
    <message>
        <source>Belltree</source>
        <translation>Белл-три</translation>
    </message>
    <message>
        <source>Castanets</source>
        <translation>Кастаньеты</translation>
    </message>
    <message>
        <source>Mute Surdo</source>
        <translation>Приглушённый сурдо</translation>
    </message>
    <message>
        <source>Open Surdo</source>
        <translation>Открытый сурдо</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Бас-барабан</translation>
    </message>
    <message>
        <source>Lo Floor Tom</source>
        <translation>Низкий напольный том</translation>
    </message>
    <message>
        <source>Closed Hi Hat</source>
        <translation>Закрытый хай-хэт</translation>
    </message>
    <message>
        <source>Hi Floor Tom</source>
        <translation>Высокий напольный том</translation>
    </message>
    <message>
        <source>Pedal Hi Hat</source>
        <translation>Хай-хэт педалью</translation>
    </message>
    <message>
        <source>Lo Tom Tom</source>
        <translation>Низкий том-том</translation>
    </message>
    <message>
        <source>Open Hi Hat</source>
        <translation>Открытый хай-хэт</translation>
    </message>
    <message>
        <source>Low -Mid Tom Tom</source>
        <translation>Средне-низкий том-том</translation>
    </message>
    <message>
        <source>Hi Mid Tom Tom</source>
        <translation>Средне-высокий том-том</translation>
    </message>
    <message>
        <source>Hi Tom Tom</source>
        <translation>Высокий том-том</translation>
    </message>
    <message>
        <source>Hi Timbale</source>
        <translation>Высокий тимбал</translation>
    </message>
    <message>
        <source>Lo Timbale</source>
        <translation>Низкий тимбал</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The performance is too long for a MIDI file.</source>
        <translation>Исполнение слишком длинное для MIDI-файла.</translation>
    </message>
    <message>
        <source>The instrument or velocity is out of range.</source>
        <translation>Инструмент или сила нажатия вне допустимого диапазона.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Его невозможно прочитать.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is empty</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>%1: It is not a folder</source>
        <translation>%1: это не папка</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: это символическая ссылка</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: это не обычный файл</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Это символическая ссылка</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Nothing could be written</source>
        <translation>Ничего не удалось записать</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Это папка, а не файл</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source> Instruments</source>
        <translation> Инструменты</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Инструменты</translation>
    </message>
</context>
<context>
    <name>FrmPiano</name>
    <message>
        <source>Drum</source>
        <translation>Барабан</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Select Instrument</source>
        <translation>Выбрать инструмент</translation>
    </message>
    <message>
        <source>Record &amp; Play</source>
        <translation>Запись и воспроизведение</translation>
    </message>
    <message>
        <source>Sound Devices</source>
        <translation>Звуковые устройства</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>About &amp; Web Site</source>
        <translation>О программе и веб-сайт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Record Mouse Click</source>
        <translation>Запись щелчков мыши</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Recording File</source>
        <translation>Файл записи</translation>
    </message>
    <message>
        <source>Cannot Create Audio File</source>
        <translation>Не удалось создать аудиофайл</translation>
    </message>
    <message>
        <source>Save what I played as audio</source>
        <translation>Сохранить сыгранное как аудио</translation>
    </message>
    <message>
        <source>Audio files (*.flac *.wav)</source>
        <translation>Аудиофайлы (*.flac *.wav)</translation>
    </message>
    <message>
        <source>%1: Choose a name ending in .flac or .wav.</source>
        <translation>%1: выберите имя, оканчивающееся на .flac или .wav.</translation>
    </message>
    <message>
        <source>Saving what you played as audio…</source>
        <translation>Сохранение сыгранного как аудио…</translation>
    </message>
    <message>
        <source>Export as audio file</source>
        <translation>Экспорт в аудиофайл</translation>
    </message>
    <message>
        <source>Exporting “%1” as audio…</source>
        <translation>Экспорт «%1» в аудио…</translation>
    </message>
    <message>
        <source>%1: The recording plays nothing.</source>
        <translation>%1: в записи нечего воспроизводить.</translation>
    </message>
    <message>
        <source>Zembrak cannot start</source>
        <translation>Не удалось запустить Zembrak</translation>
    </message>
    <message>
        <source>Sound device</source>
        <translation>Звуковое устройство</translation>
    </message>
    <message>
        <source>MIDI keyboards</source>
        <translation>MIDI-клавиатуры</translation>
    </message>
    <message>
        <source>No MIDI sources</source>
        <translation>Нет источников MIDI</translation>
    </message>
    <message>
        <source>Export as MIDI file…</source>
        <translation>Экспорт в файл MIDI…</translation>
    </message>
    <message>
        <source>Export as MIDI file to…</source>
        <translation>Экспорт в файл MIDI в другое место…</translation>
    </message>
    <message>
        <source>Export as audio file…</source>
        <translation>Экспорт в аудиофайл…</translation>
    </message>
    <message>
        <source>Save what I played as MIDI file…</source>
        <translation>Сохранить сыгранное в файл MIDI…</translation>
    </message>
    <message>
        <source>Save a take as MIDI file</source>
        <translation>Сохранить дубль в файл MIDI</translation>
    </message>
    <message>
        <source>Save what I played as audio…</source>
        <translation>Сохранить сыгранное как аудио…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A take&apos;s length in seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A take&apos;s length in minutes and seconds.</extracomment>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A take&apos;s length in hours and minutes.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source> (playing now)</source>
        <translation> (играет сейчас)</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Exporting “%1” as a MIDI file…</source>
        <translation>Экспорт «%1» в файл MIDI…</translation>
    </message>
    <message>
        <source>Cannot Export &quot;%1&quot;</source>
        <translation>Не удалось экспортировать «%1»</translation>
    </message>
    <message>
        <source>Export as MIDI file</source>
        <translation>Экспорт в файл MIDI</translation>
    </message>
    <message>
        <source>%1: It is a symbolic link</source>
        <translation>%1: это символическая ссылка</translation>
    </message>
    <message>
        <source>%1: It is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>%1: It is not a regular file</source>
        <translation>%1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot Create MIDI File</source>
        <translation>Не удалось создать файл MIDI</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Перезаписать существующий файл?</translation>
    </message>
    <message>
        <source>Writing “%1”…</source>
        <translation>Запись «%1»…</translation>
    </message>
    <message>
        <source>Making a MIDI file of what you played…</source>
        <translation>Создание файла MIDI из сыгранного…</translation>
    </message>
    <message>
        <source>Nothing Played Yet</source>
        <translation>Пока ничего не сыграно</translation>
    </message>
    <message>
        <source>Save what I played</source>
        <translation>Сохранить сыгранное</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Вход MIDI</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected</source>
        <translation>Не удалось подключить источник MIDI</translation>
    </message>
    <message>
        <source>Key labels</source>
        <translation>Подписи клавиш</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Computer keys</source>
        <translation>Клавиши компьютера</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Названия нот</translation>
    </message>
    <message>
        <source>Sustain pedal on Space</source>
        <translation>Педаль сустейна на клавише «Пробел»</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No transposition, in &quot;Transpose (none)&quot;.
----------
No transposition, in &quot;Transpose none&quot;.</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>Transpose (%1)</source>
        <translation>Транспонирование (%1)</translation>
    </message>
    <message>
        <source>Up a semitone</source>
        <translation>На полутон вверх</translation>
    </message>
    <message>
        <source>Down a semitone</source>
        <translation>На полутон вниз</translation>
    </message>
    <message>
        <source>Up an octave</source>
        <translation>На октаву вверх</translation>
    </message>
    <message>
        <source>Down an octave</source>
        <translation>На октаву вниз</translation>
    </message>
    <message>
        <source>No transpose</source>
        <translation>Без транспонирования</translation>
    </message>
    <message>
        <source>Touch: mouse loud at the front of a key, soft at the back</source>
        <translation>Чувствительность к касанию: мышью громче у переднего края клавиши, тише у заднего</translation>
    </message>
    <message>
        <source>Shortcuts while playing</source>
        <translation>Горячие клавиши во время игры</translation>
    </message>
    <message>
        <source>Zoom (from the next start)</source>
        <translation>Масштаб (со следующего запуска)</translation>
    </message>
    <message>
        <source>Drum %1</source>
        <translation>Барабан %1</translation>
    </message>
    <message>
        <source>Select a File to Delete</source>
        <translation>Выберите файл для удаления</translation>
    </message>
    <message>
        <source>Delete Selected File?</source>
        <translation>Удалить выбранный файл?</translation>
    </message>
    <message>
        <source>Transpose %1</source>
        <translation>Транспонирование %1</translation>
    </message>
    <message>
        <source>Transpose %1 (%2 at most)</source>
        <translation>Транспонирование %1 (не более %2)</translation>
    </message>
    <message>
        <source>Loudness %1</source>
        <translation>Громкость %1</translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Все ноты выключены</translation>
    </message>
    <message>
        <source>The demo song cannot be played</source>
        <translation>Не удалось воспроизвести демонстрационную мелодию</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>SoundFont: %1…</source>
        <translation>SoundFont: %1…</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>The reverb&apos;s room, a submenu.</extracomment>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>No reverb</source>
        <translation>Без реверберации</translation>
    </message>
    <message>
        <source>Small room (the usual)</source>
        <translation>Маленькая комната (обычная)</translation>
    </message>
    <message>
        <source>Hall</source>
        <extracomment>A concert hall&apos;s reverb.</extracomment>
        <translation>Концертный зал</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>SoundFonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>Файлы SoundFont (*.sf2 *.sf3);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Loading the SoundFont “%1”…</source>
        <translation>Загрузка SoundFont «%1»…</translation>
    </message>
    <message>
        <source>Cannot Use SoundFont</source>
        <translation>Не удалось использовать SoundFont</translation>
    </message>
    <message>
        <source>%1. Still playing %2.</source>
        <translation>%1. По-прежнему используется %2.</translation>
    </message>
    <message>
        <source>What you play is safe on disk again</source>
        <translation>Сыгранное снова надёжно сохраняется на диск</translation>
    </message>
    <message>
        <source>What you play is kept in memory only until there is room on disk</source>
        <translation>Сыгранное хранится только в памяти, пока на диске не освободится место</translation>
    </message>
    <message>
        <source> (transposed %1%2)</source>
        <extracomment>In the title: %1%2 is the transposition with its sign (&quot;+2&quot;, &quot;-12&quot;).</extracomment>
        <translation> (транспонировано на %1%2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi)</source>
        <translation>Файлы MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>what you play is kept in memory only, not on disk: %1</source>
        <translation>сыгранное хранится только в памяти, не на диске: %1</translation>
    </message>
    <message numerus="yes">
        <source>What you play on the keys, the pads or a MIDI keyboard is kept on this computer for %n days (%1 MB at most, oldest first out), also when Zembrak is closed, so that you can save it later.</source>
        <translation>
            <numerusform>Всё, что вы играете на клавишах, пэдах или MIDI-клавиатуре, хранится на этом компьютере %n день (не более %1 МБ, старое удаляется первым), даже когда Zembrak закрыт, чтобы вы могли сохранить это позже.</numerusform>
            <numerusform>Всё, что вы играете на клавишах, пэдах или MIDI-клавиатуре, хранится на этом компьютере %n дня (не более %1 МБ, старое удаляется первым), даже когда Zembrak закрыт, чтобы вы могли сохранить это позже.</numerusform>
            <numerusform>Всё, что вы играете на клавишах, пэдах или MIDI-клавиатуре, хранится на этом компьютере %n дней (не более %1 МБ, старое удаляется первым), даже когда Zembrak закрыт, чтобы вы могли сохранить это позже.</numerusform>
        </translation>
    </message>
    <message>
        <source>What you play on the keys, the pads or a MIDI keyboard is kept until Zembrak is closed (%1 MB at most, oldest first out), so that you can save it.</source>
        <translation>Всё, что вы играете на клавишах, пэдах или MIDI-клавиатуре, хранится до закрытия Zembrak (не более %1 МБ, старое удаляется первым), чтобы вы могли это сохранить.</translation>
    </message>
    <message>
        <source>Up and Down: transpose an octave; Left and Right: a semitone (24 at most either way); Page Up and Page Down: loudness by 8; Escape: every note off</source>
        <extracomment>The keys are named as on the keyboard&apos;s keycaps.</extracomment>
        <translation>Вверх и Вниз: транспонировать на октаву; Влево и Вправо: на полутон (не более 24 в каждую сторону); Page Up и Page Down: громкость на 8; Esc: все ноты выключить</translation>
    </message>
    <message>
        <source>Play along…</source>
        <translation>Играть вместе…</translation>
    </message>
    <message>
        <source>Play along with the demo song</source>
        <translation>Играть вместе с демонстрационной мелодией</translation>
    </message>
    <message>
        <source>Play along</source>
        <translation>Играть вместе</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi *.kar);;All files (*)</source>
        <translation>Файлы MIDI (*.mid *.midi *.kar);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot Play Along</source>
        <translation>Невозможно играть вместе</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Grand Piano</source>
        <translation>Рояль</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Яркое фортепиано</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Электропиано</translation>
    </message>
    <message>
        <source>Honky Tonk Piano</source>
        <translation>Хонки-тонк</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Пиано Rhodes</translation>
    </message>
    <message>
        <source>Chorus Piano</source>
        <translation>Пиано с хорусом</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Клавесин</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Клавинет</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Челеста</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Глокеншпиль</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Музыкальная шкатулка</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Вибрафон</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Маримба</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Ксилофон</translation>
    </message>
    <message>
        <source>Tubular bells</source>
        <translation>Трубчатые колокола</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Цимбалы</translation>
    </message>
    <message>
        <source>Draw Organ</source>
        <translation>Орган Хаммонда</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Перкуссионный орган</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Рок-орган</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Церковный орган</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Фисгармония</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Аккордеон</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Губная гармоника</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Бандонеон</translation>
    </message>
    <message>
        <source>Nylon Guitar</source>
        <translation>Гитара (нейлон)</translation>
    </message>
    <message>
        <source>Steel Guitar</source>
        <translation>Гитара (металл)</translation>
    </message>
    <message>
        <source>Electric Jazz Guitar</source>
        <translation>Джазовая электрогитара</translation>
    </message>
    <message>
        <source>Electric clean Guitar</source>
        <translation>Электрогитара (чистая)</translation>
    </message>
    <message>
        <source>Electric Guitar muted</source>
        <translation>Электрогитара (глушение)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Гитара с овердрайвом</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Гитара с дисторшном</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Гитарные флажолеты</translation>
    </message>
    <message>
        <source>Wood Bass</source>
        <translation>Акустический бас</translation>
    </message>
    <message>
        <source>Electric Bass Fingered</source>
        <translation>Бас-гитара (пальцы)</translation>
    </message>
    <message>
        <source>Electric Bass Picked</source>
        <translation>Бас-гитара (медиатор)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Безладовый бас</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Слэп-бас 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Слэп-бас 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Синт. бас 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Синт. бас 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Скрипка</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Альт</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Виолончель</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Контрабас</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Струнные тремоло</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Струнные пиццикато</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Арфа</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Литавры</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Струнный ансамбль 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Струнный ансамбль 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Синт. струнные 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Синт. струнные 2</translation>
    </message>
    <message>
        <source>Aah Choir</source>
        <translation>Хор «а-а»</translation>
    </message>
    <message>
        <source>Ooh Choir</source>
        <translation>Хор «у-у»</translation>
    </message>
    <message>
        <source>Synvox</source>
        <translation>Синт. голос</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Оркестровый удар</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Труба</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Тромбон</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Туба</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Труба с сурдиной</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Валторна</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Медная группа</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Синт. медные 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Синт. медные 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Сопрано-саксофон</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Альт-саксофон</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Тенор-саксофон</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Баритон-саксофон</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Гобой</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Английский рожок</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Фагот</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Кларнет</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Флейта-пикколо</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Флейта</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Блокфлейта</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Флейта Пана</translation>
    </message>
    <message>
        <source>Bottle blow</source>
        <translation>Бутылка</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Сякухати</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Свист</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Окарина</translation>
    </message>
    <message>
        <source>Square Lead</source>
        <translation>Лид (меандр)</translation>
    </message>
    <message>
        <source>Saw Lead</source>
        <translation>Лид (пила)</translation>
    </message>
    <message>
        <source>Calliope</source>
        <translation>Каллиопа</translation>
    </message>
    <message>
        <source>Chiffer</source>
        <translation>Chiffer</translation>
    </message>
    <message>
        <source>Synth Lead 5</source>
        <translation>Синт. лид 5</translation>
    </message>
    <message>
        <source>Synth Lead 6</source>
        <translation>Синт. лид 6</translation>
    </message>
    <message>
        <source>Synth Lead 7</source>
        <translation>Синт. лид 7</translation>
    </message>
    <message>
        <source>Synth Lead 8</source>
        <translation>Синт. лид 8</translation>
    </message>
    <message>
        <source>Synth Pad 1</source>
        <translation>Синт. пэд 1</translation>
    </message>
    <message>
        <source>Synth Pad 2</source>
        <translation>Синт. пэд 2</translation>
    </message>
    <message>
        <source>Synth Pad 3</source>
        <translation>Синт. пэд 3</translation>
    </message>
    <message>
        <source>Synth Pad 4</source>
        <translation>Синт. пэд 4</translation>
    </message>
    <message>
        <source>Synth Pad 5</source>
        <translation>Синт. пэд 5</translation>
    </message>
    <message>
        <source>Synth Pad 6</source>
        <translation>Синт. пэд 6</translation>
    </message>
    <message>
        <source>Synth Pad 7</source>
        <translation>Синт. пэд 7</translation>
    </message>
    <message>
        <source>Synth Pad 8</source>
        <translation>Синт. пэд 8</translation>
    </message>
    <message>
        <source>Ice Rain</source>
        <translation>Ледяной дождь</translation>
    </message>
    <message>
        <source>Soundtracks</source>
        <translation>Саундтрек</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристалл</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Атмосфера</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Гоблин</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Эхо</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Космос</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Ситар</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Банджо</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Сямисэн</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Кото</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Калимба</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Волынка</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Народная скрипка</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Шехнай</translation>
    </message>
    <message>
        <source>Tinkle bell</source>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Агого</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Стил-драм</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Вуд-блок</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Тайко</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Мелодический том</translation>
    </message>
    <message>
        <source>Synth Tom</source>
        <translation>Синт. том</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Обратная тарелка</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Шум ладов гитары</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Шум дыхания</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Морской прибой</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Пение птиц</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Телефонный звонок</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Вертолёт</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Аплодисменты</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Выстрел</translation>
    </message>
    <message>
        <source>Cannot write the instrument list: there is no private temporary folder</source>
        <translation>Невозможно записать список инструментов: нет личной временной папки</translation>
    </message>
    <message>
        <source>Cannot write the instrument list to %1: %2</source>
        <translation>Невозможно записать список инструментов в %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the instrument list from %1: %2</source>
        <translation>Невозможно прочитать список инструментов из %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete the instrument list %1: %2</source>
        <translation>Невозможно удалить список инструментов %1: %2</translation>
    </message>
    <message>
        <source>the text ends after line %1 of %2</source>
        <translation>текст обрывается после строки %1 из %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zembrak needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Zembrak требуется графический рабочий стол, но дисплей не найден (не задана ни DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Metronome</name>
    <message>
        <source>Metronome</source>
        <translation>Метроном</translation>
    </message>
    <message>
        <source>On (%1 BPM, %2 beats in a bar)</source>
        <translation>Включён (%1 BPM, долей в такте: %2)</translation>
    </message>
    <message>
        <source>Tempo, beats, loudness, count-in…</source>
        <translation>Темп, доли, громкость, отсчёт…</translation>
    </message>
    <message>
        <source>the SoundFont has no woodblocks</source>
        <translation>в SoundFont нет вуд-блоков</translation>
    </message>
    <message>
        <source>the SoundFont could not be read</source>
        <translation>не удалось прочитать SoundFont</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>the ALSA sequencer stopped answering: MIDI input through it has ended</source>
        <translation>секвенсор ALSA перестал отвечать: MIDI-вход через него прекращён</translation>
    </message>
    <message>
        <source>the JACK server is not there</source>
        <translation>сервер JACK отсутствует</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK отказал в порте для него</translation>
    </message>
    <message>
        <source>too many MIDI sources are connected</source>
        <translation>подключено слишком много MIDI-источников</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK отказал в подключении</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (its MIDI system is not open)</source>
        <translation>Не удалось подключить MIDI-источник: %1 (его MIDI-система не открыта)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (%2)</source>
        <translation>Не удалось подключить MIDI-источник: %1 (%2)</translation>
    </message>
    <message>
        <source>The MIDI source could not be connected: %1 (too many sources are connected)</source>
        <translation>Не удалось подключить MIDI-источник: %1 (подключено слишком много источников)</translation>
    </message>
    <message>
        <source>The MIDI system refused the connection to %1</source>
        <translation>MIDI-система отказала в подключении к %1</translation>
    </message>
    <message>
        <source>MIDI input is not available</source>
        <translation>MIDI-вход недоступен</translation>
    </message>
    <message>
        <source>The MIDI source is no longer there: %1</source>
        <translation>MIDI-источника больше нет: %1</translation>
    </message>
    <message>
        <source>the JACK server went away: its MIDI sources are disconnected, and Zembrak plays on</source>
        <translation>сервер JACK пропал: его MIDI-источники отключены, Zembrak продолжает играть</translation>
    </message>
    <message>
        <source>the JACK server is back: its MIDI sources are connected again</source>
        <translation>сервер JACK вернулся: его MIDI-источники снова подключены</translation>
    </message>
</context>
<context>
    <name>MidiOutput</name>
    <message>
        <source>MIDI through %1 is not supported by this build</source>
        <translation>MIDI через %1 не поддерживается этой сборкой</translation>
    </message>
    <message>
        <source>The ALSA sequencer is not available</source>
        <translation>Секвенсор ALSA недоступен</translation>
    </message>
    <message>
        <source>No JACK server is running</source>
        <translation>Сервер JACK не запущен</translation>
    </message>
    <message>
        <source>There is no such MIDI output</source>
        <translation>Такого MIDI-выхода нет</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1 (%2)</source>
        <translation>MIDI-выход больше недоступен: %1 (%2)</translation>
    </message>
    <message>
        <source>MIDI output is no longer available: %1</source>
        <translation>MIDI-выход больше недоступен: %1</translation>
    </message>
    <message>
        <source>MIDI output could not be opened: %1 (%2)</source>
        <translation>Не удалось открыть MIDI-выход: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no MIDI output number %1</source>
        <translation>Нет MIDI-выхода с номером %1</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened</source>
        <translation>Не удалось открыть MIDI-выход</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Выход по умолчанию</translation>
    </message>
    <message>
        <source>FluidSynth built-in synthesiser</source>
        <translation>Встроенный синтезатор FluidSynth</translation>
    </message>
    <message>
        <source>MIDI value out of range</source>
        <translation>Значение MIDI вне диапазона</translation>
    </message>
    <message>
        <source>Open MIDI Out failed</source>
        <translation>Не удалось открыть MIDI-выход</translation>
    </message>
    <message>
        <source>JACK refused a port for it</source>
        <translation>JACK отказал в порте для него</translation>
    </message>
    <message>
        <source>JACK refused the connection</source>
        <translation>JACK отказал в подключении</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>C</source>
        <translation>до</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>до-диез</translation>
    </message>
    <message>
        <source>D</source>
        <translation>ре</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>ре-диез</translation>
    </message>
    <message>
        <source>E</source>
        <translation>ми</translation>
    </message>
    <message>
        <source>F</source>
        <translation>фа</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>фа-диез</translation>
    </message>
    <message>
        <source>G</source>
        <translation>соль</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>соль-диез</translation>
    </message>
    <message>
        <source>A</source>
        <translation>ля</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>ля-диез</translation>
    </message>
    <message>
        <source>B</source>
        <translation>си</translation>
    </message>
    <message>
        <source>%1 minus 1</source>
        <extracomment>The octave below octave 0: %1 is a note name (&quot;C sharp minus 1&quot;).</extracomment>
        <translation>%1 минус 1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the settings file %1 cannot be read; using the default options.</source>
        <translation>файл настроек %1 невозможно прочитать; используются параметры по умолчанию.</translation>
    </message>
    <message>
        <source>the settings file %1 is broken; using the default options.</source>
        <translation>файл настроек %1 повреждён; используются параметры по умолчанию.</translation>
    </message>
    <message>
        <source>the settings file %1 holds an option it cannot use; using the default options.</source>
        <translation>файл настроек %1 содержит непригодный параметр; используются параметры по умолчанию.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; using the default options.</source>
        <translation>файл настроек %1 невозможно записать; используются параметры по умолчанию.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Cannot Play &quot;%1&quot;</source>
        <translation>Невозможно воспроизвести «%1»</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>It is too large to be a recording (%1 bytes)</source>
        <translation>Он слишком велик для записи (%1 байт)</translation>
    </message>
</context>
<context>
    <name>Rec2mid</name>
    <message>
        <source>usage: zembrak-rec2mid IN.rec [OUT.mid]
Writes the recording IN.rec as a Standard MIDI File (default: IN.mid).</source>
        <extracomment>The command&apos;s name, IN.rec, OUT.mid and IN.mid stay as they are.</extracomment>
        <translation>использование: zembrak-rec2mid IN.rec [OUT.mid]
Записывает запись IN.rec как стандартный MIDI-файл (по умолчанию: IN.mid).</translation>
    </message>
    <message>
        <source>%1: too long for a MIDI file</source>
        <translation>%1: слишком длинная для MIDI-файла</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>невозможно прочитать запись %1</translation>
    </message>
    <message>
        <source>cannot write the MIDI file %1</source>
        <translation>невозможно записать MIDI-файл %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Enter File Name or Select Existing File</source>
        <translation>Введите имя файла или выберите существующий файл</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Перезаписать существующий файл?</translation>
    </message>
    <message>
        <source>Cannot Create Recording File</source>
        <translation>Невозможно создать файл записи</translation>
    </message>
    <message>
        <source>The recording file is not open</source>
        <translation>Файл записи не открыт</translation>
    </message>
    <message>
        <source>A recording name cannot contain &quot;/&quot;.</source>
        <translation>Имя записи не может содержать «/».</translation>
    </message>
    <message>
        <source>A recording name cannot contain a NUL character.</source>
        <translation>Имя записи не может содержать символ NUL.</translation>
    </message>
    <message>
        <source>Recording stopped: the recording file could not be written.</source>
        <translation>Запись остановлена: не удалось записать файл записи.</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot write %1: the name must end in .wav or .flac</source>
        <translation>невозможно записать %1: имя должно оканчиваться на .wav или .flac</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: too long for a WAV file (about 4 hours); FLAC can hold it</source>
        <translation>невозможно записать %1: слишком длинно для WAV-файла (около 4 часов); FLAC вместит</translation>
    </message>
    <message>
        <source>cannot write %1: the file could not be written whole (is the disk full?)</source>
        <translation>невозможно записать %1: файл не удалось записать целиком (диск заполнен?)</translation>
    </message>
    <message>
        <source>the synthesiser stopped rendering</source>
        <translation>синтезатор прекратил рендеринг</translation>
    </message>
    <message>
        <source>FluidSynth&apos;s MIDI player cannot play the file</source>
        <translation>MIDI-проигрыватель FluidSynth не может воспроизвести файл</translation>
    </message>
    <message>
        <source>the MIDI file plays longer than 24 hours</source>
        <translation>MIDI-файл звучит дольше 24 часов</translation>
    </message>
    <message>
        <source>usage: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</source>
        <extracomment>The command&apos;s name, its options and their words (off, small, hall) stay as they are.</extracomment>
        <translation>использование: zembrak-render IN.rec|IN.mid OUT.wav|OUT.flac [--soundfont PATH] [--reverb off|small|hall]</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: не обычный файл</translation>
    </message>
    <message>
        <source>%1: too large for a MIDI file</source>
        <translation>%1: слишком большой для MIDI-файла</translation>
    </message>
    <message>
        <source>shorter than it said</source>
        <translation>короче, чем заявлено</translation>
    </message>
    <message>
        <source>Renders the recording or MIDI file IN with Zembrak&apos;s built-in synthesiser into the WAV
or FLAC file OUT. --soundfont PATH: the SoundFont to play with. --reverb: no reverb,
the usual small room, or a hall.</source>
        <extracomment>IN, OUT, WAV, FLAC and the options stay as they are.</extracomment>
        <translation>Преобразует запись или MIDI-файл IN встроенным синтезатором Zembrak в файл WAV
или FLAC OUT. --soundfont PATH: SoundFont для игры. --reverb: без реверберации,
обычная маленькая комната или зал.</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .wav or .flac</source>
        <translation>%1: имя выходного файла должно оканчиваться на .wav или .flac</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1</source>
        <translation>невозможно прочитать MIDI-файл %1</translation>
    </message>
    <message>
        <source>cannot read the MIDI file %1: not a complete Standard MIDI File</source>
        <translation>невозможно прочитать MIDI-файл %1: это не полный стандартный MIDI-файл</translation>
    </message>
    <message>
        <source>cannot read the recording %1</source>
        <translation>невозможно прочитать запись %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>невозможно прочитать %1</translation>
    </message>
    <message>
        <source>cannot read %1: neither a recording (.rec) nor a Standard MIDI File</source>
        <translation>невозможно прочитать %1: это не запись (.rec) и не стандартный MIDI-файл</translation>
    </message>
    <message>
        <source>stopped before %1 was complete; nothing was written</source>
        <translation>остановлено до завершения %1; ничего не записано</translation>
    </message>
    <message>
        <source>the render stopped</source>
        <translation>рендеринг остановлен</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>The SoundFont %1. Playing %2 instead.</source>
        <translation>SoundFont %1. Вместо него играет %2.</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>The built-in synthesiser could not be set up.</source>
        <translation>Не удалось настроить встроенный синтезатор.</translation>
    </message>
    <message>
        <source>The built-in synthesiser could not be started.</source>
        <translation>Не удалось запустить встроенный синтезатор.</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont (.sf2 or .sf3 file)</source>
        <translation>%1: это не SoundFont (файл .sf2 или .sf3)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (the file is damaged or cut short)</source>
        <translation>%1: это не воспроизводимый SoundFont (файл повреждён или обрезан)</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played</source>
        <translation>%1: это не воспроизводимый SoundFont</translation>
    </message>
    <message>
        <source>%1: Not a SoundFont that can be played (%2)</source>
        <translation>%1: это не воспроизводимый SoundFont (%2)</translation>
    </message>
    <message>
        <source>SoundFont could not be loaded: %1</source>
        <translation>Не удалось загрузить SoundFont: %1</translation>
    </message>
    <message>
        <source>SoundFont not found or unreadable: %1</source>
        <translation>SoundFont не найден или не читается: %1</translation>
    </message>
    <message>
        <source>No audio output could be opened (tried %1)</source>
        <translation>Не удалось открыть ни один аудиовыход (испробовано: %1)</translation>
    </message>
    <message>
        <source>The sound server went away: reconnecting</source>
        <translation>Звуковой сервер пропал: переподключение</translation>
    </message>
    <message>
        <source>Sound is back</source>
        <translation>Звук вернулся</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>поток не удался</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not answer</source>
        <translation>PipeWire: служба не ответила</translation>
    </message>
    <message>
        <source>PipeWire: the stream was refused</source>
        <translation>PipeWire: поток отклонён</translation>
    </message>
    <message>
        <source>PipeWire: the daemon took the stream but never played it (no session manager linked it)</source>
        <translation>PipeWire: служба приняла поток, но не воспроизвела его (ни один менеджер сеансов его не подключил)</translation>
    </message>
    <message>
        <source>PipeWire: the daemon did not take the stream</source>
        <translation>PipeWire: служба не приняла поток</translation>
    </message>
    <message>
        <source>PulseAudio: out of memory</source>
        <translation>PulseAudio: недостаточно памяти</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be set up</source>
        <translation>PulseAudio: не удалось подготовить поток соединения</translation>
    </message>
    <message>
        <source>PulseAudio: the connection&apos;s thread could not be started</source>
        <translation>PulseAudio: не удалось запустить поток соединения</translation>
    </message>
    <message>
        <source>PulseAudio: the server did not answer in time</source>
        <translation>PulseAudio: сервер не ответил вовремя</translation>
    </message>
    <message>
        <source>PipeWire: the graph stopped running the stream</source>
        <translation>PipeWire: граф перестал обрабатывать поток</translation>
    </message>
    <message>
        <source>PulseAudio: the server stopped asking for audio</source>
        <translation>PulseAudio: сервер перестал запрашивать звук</translation>
    </message>
</context>
<context>
    <name>zembrak</name>
    <message>
        <source>This is not a MIDI file.</source>
        <translation>Это не файл MIDI.</translation>
    </message>
    <message>
        <source>The file ends too early: it was cut short, perhaps while it was copied or downloaded.</source>
        <translation>Файл обрывается раньше времени: он обрезан, возможно, при копировании или загрузке.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds something that a MIDI file cannot.</source>
        <translation>Файл повреждён: в нём есть то, чего не может быть в файле MIDI.</translation>
    </message>
    <message>
        <source>The file is of MIDI format 2: a set of separate patterns, not one piece to play along with.</source>
        <translation>Файл MIDI формата 2: это набор отдельных паттернов, а не одна пьеса, с которой можно играть вместе.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>В файле нет нот.</translation>
    </message>
    <message>
        <source>The file is too long to play along with.</source>
        <translation>Файл слишком длинный, чтобы играть с ним вместе.</translation>
    </message>
</context>
<context>
    <name>zembrak::FallingNotes</name>
    <message>
        <source>Notes to play</source>
        <translation>Ноты для игры</translation>
    </message>
</context>
<context>
    <name>zembrak::Form2</name>
    <message>
        <source>All about General MIDI, its sounds and its drum map:</source>
        <translation>Всё о General MIDI, его звуках и раскладке ударных:</translation>
    </message>
</context>
<context>
    <name>zembrak::MetronomeDialog</name>
    <message>
        <source>Metronome</source>
        <translation>Метроном</translation>
    </message>
    <message>
        <source>Metronome on</source>
        <translation>Метроном включён</translation>
    </message>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Tempo in beats a minute</source>
        <translation>Темп в ударах в минуту</translation>
    </message>
    <message>
        <source>Tap tempo</source>
        <translation>Отстучать темп</translation>
    </message>
    <message>
        <source>Click (or press Space) on the beat: the tempo follows your last taps</source>
        <translation>Щёлкайте (или нажимайте «Пробел») в такт: темп подстраивается под ваши последние нажатия</translation>
    </message>
    <message>
        <source>Beats in a bar</source>
        <translation>Долей в такте</translation>
    </message>
    <message>
        <source>Loudness of the clicks</source>
        <translation>Громкость щелчков</translation>
    </message>
    <message>
        <source>Count-in: the recorder waits one bar before the first recorded event</source>
        <translation>Отсчёт: запись ждёт один такт перед первым записанным событием</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Beats in a bar:</source>
        <translation>Долей в такте:</translation>
    </message>
    <message>
        <source>Loudness:</source>
        <translation>Громкость:</translation>
    </message>
</context>
<context>
    <name>zembrak::PracticeWindow</name>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n нота</numerusform>
            <numerusform>%n ноты</numerusform>
            <numerusform>%n нот</numerusform>
        </translation>
    </message>
    <message>
        <source>Track %1 (%2)</source>
        <translation>Дорожка %1 (%2)</translation>
    </message>
    <message>
        <source>Channel %1 (%2)</source>
        <translation>Канал %1 (%2)</translation>
    </message>
    <message>
        <source>Play along: %1</source>
        <translation>Играть вместе: %1</translation>
    </message>
    <message>
        <source>Your part</source>
        <translation>Ваша партия</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Режим игры</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Wait for me</source>
        <translation>Ждать меня</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Loop bars</source>
        <translation>Повтор тактов</translation>
    </message>
    <message>
        <source>Loop from bar</source>
        <translation>Повтор с такта</translation>
    </message>
    <message>
        <source>Loop to bar</source>
        <translation>Повтор до такта</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Your part:</source>
        <translation>Ваша партия:</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Hit %1 of %2, missed %3, wrong %4.</source>
        <translation>Попаданий: %1 из %2, пропущено: %3, неверных: %4.</translation>
    </message>
    <message>
        <source>Timing: %1 ms (median), spread %2 ms.</source>
        <translation>Тайминг: %1 мс (медиана), разброс %2 мс.</translation>
    </message>
    <message>
        <source>Best since opened: %1 of %2 hit, %3 wrong.</source>
        <translation>Лучший результат с момента открытия: попаданий %1 из %2, неверных: %3.</translation>
    </message>
</context>
</TS>
