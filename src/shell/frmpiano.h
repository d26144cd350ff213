// The main window (FrmPiano) and the services it is built with.
#pragma once

#include "audio/synthesisersound.h"
#include "midi/devicemenu.h"
#include "midi/midiinputports.h"
#include "midi/midiinputrouter.h"
#include "midi/midioutput.h"
#include "midi/vbmidi.h"
#include "midifile/take.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/folders.h"
#include "platform/messageboxes.h"
#include "song/sequencer.h"
#include "play/keyboardengine.h"
#include "play/volumeslider.h"
#include "shell/edition.h"
#include "shell/form1.h"
#include "shell/keymapping.h"
#include "shell/options.h"
#include "shell/soundsettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <QPoint>
#include <QRectF>
#include <string>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QTimer;

namespace zembrak {

struct OfflineRenderOptions;
class EventLabel;
class FluidSynthEngine;
class KeyCaps;
class ImageWidget;
class Metronome;
class MetronomeDialog;
struct MetronomeSettings;
class Recorder;
class WindowPlayback;
struct StepResult;
class PianoKeyButton;
class PictureBox;
class PracticeWindow;
class ShapeWidget;

// Everything the main window needs from outside, passed in so that a test can
// build the window with recording doubles.
struct Services {
    MidiOutput& midi;
    MessageBoxes& messages;
    Clock& clock;
    EventPump& pump;
    Folders& folders;
    std::function<void()> endProgram;  // ends the process at once
    Sequencer* sequencer = nullptr;     // plays the demo song
    MidiInputPorts* midiInputs = nullptr;  // MIDI keyboards and other sources; none: no input
    SynthesiserSound* sound = nullptr;     // the built-in synthesiser's SoundFont and room; none: not offered
    FluidSynthEngine* synthesiser = nullptr;  // told when the window is active; none: not told
    OptionsStore* options = nullptr;  // where the player's options are kept; none: defaults, not kept
    Metronome* metronome = nullptr;   // made with the synthesiser (its outputs' mix-in); none: the window's own
};

// What the environment held before the zoom was set. Put back once the
// application exists (Qt has read the factor by then), so that a program
// started from the window (the about window's browser) is not zoomed too.
struct ScaleFactorBefore {
    bool changed = false;
    bool wasSet = false;
    QByteArray value;
    void restore() const;
};

// Sets the zoom that the options ask for; before the application is made.
ScaleFactorBefore applyZoomAtStart(const PlayOptions& options);

// The main window. Handlers carry the names of the controls and events they
// belong to; their bodies are split over files by area (load and close,
// keys, pads and slider, devices, MIDI input, instruments, about, panel,
// recorder, player, song, MIDI files).
class FrmPiano : public QWidget, private KeyboardSurface {
    Q_DECLARE_TR_FUNCTIONS(FrmPiano)

public:
    FrmPiano(Services services, Edition edition, std::string tempFolder);
    ~FrmPiano() override;

    // Load sequence: shading, show, key tables, device, port, catalogue,
    // greeting, pads, cymbal. Runs once, called by the start routine.
    void Form_Load();
    // Close handler: port, stop action, data file, end of the program.
    void Form_Unload();

    void Form_KeyDown(std::int16_t keyCode, std::int16_t shift);
    void Form_KeyUp(std::int16_t keyCode, std::int16_t shift);
    void CommandKey_MouseDown(int index);
    void CommandKey_MouseUp(int index);
    void ImageDrum_Click(std::int16_t index);
    void ImageStopRec_Click();
    void Text1_GotFocus();
    void Text1_LostFocus();

    void lblVolume_MouseDown(double x);
    void lblVolume_MouseMove(double x);
    void lblVolume_MouseUp();

    // ---- Instruments and output devices (frmpiano_instruments.cpp, frmpiano_devices.cpp)
    void LoadInstrumentCatalogue();  // returns normally; a failure ends start-up cleanly
    void FillDeviceMenu();
    void lblInstrument_Click();
    void lblDevice_Click();
    void mnuDevice_Click(int index);

    // ---- Recordings panel, recorder and player (frmpiano_panel.cpp,
    //      frmpiano_recorder.cpp, frmpiano_player.cpp)
    void ImageShowPlayer_Click();
    void File1_Click();
    void Text1_DblClick();
    void LabelDel_Click();
    void ImageRec_Click();
    void Timer1_Timer();
    void ImagePlay_Click();
    void CheckLoop_MouseDown();
    void CheckLoop_Click();
    // Writing steps of a recording, run by the key and pad handlers after
    // they passed the key or drum on; they do nothing when not recording.
    void recordPress(int code);
    void recordRelease(int code);
    void recordDrum(int note);
    // Branches of the stop action, in this order; each acts only when its
    // image's border marks its activity as running.
    void stopPlayback();
    void stopRecording();
    // Closes the one data file (the recording being written or read).
    void closeDataFile();

    // ---- Demo song (frmpiano_song.cpp)
    void ImageMusic_Click();
    void Timer2_Timer();
    void stopSong();
    std::string songPath() const;

    // ---- MIDI files (frmpiano_midifiles.cpp): a recording exported, and
    //      what was played saved, from context menus of the recordings list
    //      and of the window's background.
    // The menu for the recordings list, with the entry at `row` (-1: none)
    // to export; the caller shows it and deletes it.
    QMenu* recordingsMenu(int row);
    // The menu for the window's background.
    QMenu* backgroundMenu();
    // The context menu asked for from the keyboard (the Menu key, Shift+F10,
    // a screen reader's "show menu"): the recordings list's at its current
    // entry while it has the focus, else the background's, at the focused
    // control or, where none shows, at the window's centre. Nothing while
    // one of the window's menus is open.
    void showMenuFromKeyboard();
    // Writes the recording of list row `row` beside it as <name>.mid, or,
    // with choosePlace, where askSavePath says.
    void exportRecordingAsMidi(int row, bool choosePlace);
    // Saves the newest take (what was played since the last long pause).
    void saveTakeAsMidi();
    // Saves the take of that id (Take::Info::id), offered in the menus.
    void saveTakeAsMidi(const std::string& id, std::int64_t startedEpochMs);
    // Renders the newest take to FLAC or WAV (by the name chosen) through the
    // built-in synthesiser's settings, with a progress bar that can cancel
    // (frmpiano_audioexport.cpp).
    void saveTakeAsAudio();
    // Renders the recording of list row `row` to FLAC or WAV the same way.
    void exportRecordingAsAudio(int row);
    // Asks where to save a MIDI file (title, suggested path): the chosen
    // path, empty when cancelled; confirming an overwrite is its business.
    // A file dialog unless a test puts its own answer here.
    std::function<std::string(const std::string& title, const std::string& suggestedPath)> askSavePath;
    Take& take() { return m_take; }

    // ---- Sound (frmpiano_sound.cpp): the SoundFont and the room of the
    //      built-in synthesiser, chosen in the background menu and
    //      remembered (QSettings, group "sound").
    void chooseSoundFont();
    // Switches to the SoundFont at path off the GUI thread and remembers it;
    // a box says why not, and the font playing stays. True when switched.
    bool useSoundFont(const std::string& path);
    void chooseRoom(Room room);
    // What the start made of the SoundFont asked for, shown in a box once the
    // window has loaded (set before Form_Load).
    SoundAtStart soundAtStart;
    void tellSoundAtStart();
    // Asks for a SoundFont to open (title, folder to start in): the chosen
    // path, empty when cancelled. A file dialog unless a test answers here.
    std::function<std::string(const std::string& title, const std::string& folder)> askOpenPath;

    // ---- MIDI input (frmpiano_midiinput.cpp)
    // Opens the input ports and connects the hardware sources; from here on
    // what they send plays through the port and shows on the keys and pads.
    void startMidiInput();
    void stopMidiInput();
    // The menu of MIDI sources, from a right click on lblDevice; a click on a
    // source connects or disconnects it.
    void lblDevice_ContextMenu(const QPoint& globalPos);
    void mnuMidiSource_Click(const std::string& id, bool connect);
    // Lists the MIDI sources in `menu` (emptied first), each ticked while
    // connected; the same list in lblDevice's menu and the background menu.
    void fillMidiSourcesMenu(QMenu* menu);
    MidiInputRouter& midiInputRouter() { return m_inputRouter; }
    // Shows what the input holds now (normally paced to the screen's rate).
    void showMidiInput();
    QMenu* mnuMidiSources = nullptr;  // as last popped up

    // ---- A player's options (frmpiano_options.cpp), in the background menu
    const PlayOptions& options() const { return m_options; }
    // Applies these options and remembers them.
    void setOptions(const PlayOptions& options);
    // The options as they are, with one of them changed.
    template <typename T, typename V>
    void changeOption(T PlayOptions::*option, V value)
    {
        PlayOptions changed = m_options;
        changed.*option = value;
        setOptions(changed);
    }
    // Reads the keyboard layout again, relabelling the keys when it changed
    // (twice a second while computer keys are shown).
    void refreshKeyLabels();
    // The keyboard layout the labels are read from (tests give a table).
    void setKeyCaps(std::unique_ptr<KeyCaps> caps);

    // ---- Metronome (frmpiano_metronome.cpp), in the background menu
    Metronome& metronome();
    // Applies these settings and remembers them.
    void setMetronome(const MetronomeSettings& settings);
    void showMetronomeDialog();
    MetronomeDialog* metronomeDialog() const;

    // ---- About window (frmpiano_about.cpp)
    void LabelCC_Click();
    void LabelHelp_Click();

    // Controls, named as in the window's design. Positions are in twips.
    PictureBox* Picture2 = nullptr;
    QPushButton* CommandSetfocus = nullptr;
    std::array<ShapeWidget*, 12> shpDrums{};
    // Upper area.
    EventLabel* lblInstrument = nullptr;
    ImageWidget* ImageShowPlayer = nullptr;
    EventLabel* lblDevice = nullptr;
    EventLabel* lblVolume = nullptr;
    ImageWidget* ImageVolumePtr = nullptr;
    QLabel* Label2 = nullptr;
    ShapeWidget* Shape1 = nullptr;
    std::map<int, PianoKeyButton*> CommandKey;
    std::map<int, ImageWidget*> ImageDrum;  // 0 is the hidden template
    EventLabel* LabelHelp = nullptr;
    EventLabel* LabelCC = nullptr;
    // Recordings panel.
    ShapeWidget* Shape2 = nullptr;
    EventLabel* LabelDel = nullptr;
    QListWidget* File1 = nullptr;
    ImageWidget* ImageRec = nullptr;
    ImageWidget* ImageStopRec = nullptr;
    ImageWidget* ImagePlay = nullptr;
    QCheckBox* CheckLoop = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* CheckDel = nullptr;
    ImageWidget* ImageMusic = nullptr;
    QLabel* LabelAve = nullptr;
    QWidget* PictureAve = nullptr;
    QLabel* LabelTempDir = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    // Hidden menus: mnuMain(1) "Drum" and mnuMain(3) "Device".
    std::map<int, QMenu*> mnuMain;
    std::vector<QAction*> mnuDrum;
    std::vector<QAction*> mnuDevice;
    // Twip place of each control, as laid out (for tests and the layout).
    QRectF twipPlace(const QWidget* control) const;

    VBMIDI& port() { return m_port; }
    KeyboardEngine& engine() { return m_engine; }
    std::int16_t& velocity() { return m_engine.velocity; }
    const Edition& edition() const { return m_edition; }
    const std::string& tempFolder() const { return m_tempFolder; }
    bool loaded() const { return m_loaded; }
    // The program's exit status when it ends: 0, or 1 after a start that
    // failed ("Zembrak cannot start").
    int exitStatus() const { return m_exitStatus; }

    // The grey at a point of the background, 0xBBGGRR.
    std::uint32_t backgroundColourAt(double xTwips, double yTwips) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    // KeyboardSurface
    void focusKey(int code) override;
    void focusOffscreenButton() override;
    void setDrumIndicator(int index, std::uint32_t colour) override;

    void buildControls();
    void connectHandlers();
    void buildUpperArea();
    void buildPanel();
    void buildKeys();
    void stackControls();
    void raiseWindowedControls();
    void layOutDrumPads();
    void place(QWidget* control, double left, double top, double width, double height);
    void sizeToCaption(EventLabel* label);
    void ShadeBackground();
    void setCompactHeight();
    bool handleKeyEvent(QObject* watched, QEvent* event);
    bool handleContextMenu(QObject* watched, QEvent* event);
    std::string chooseSavePath(const std::string& title, const std::string& suggestedPath,
                               const QString& filter = QCoreApplication::translate("FrmPiano", "MIDI files (*.mid *.midi)"),
                               const QString& defaultSuffix = QStringLiteral("mid"));
    void addTakeActions(QMenu* menu);
    void addSoundActions(QMenu* menu);
    // The SoundFont and room chosen, for renders to audio.
    void useSoundChoice(OfflineRenderOptions& options) const;
    void showAudioFailure(const std::string& why);
    void addOptionActions(QMenu* menu);
    void addMetronomeActions(QMenu* menu);
    void setUpMetronome();
    void tearDownMetronome();
    // The clicks into the built-in synthesiser's output where it renders
    // them, else as messages to the device in use.
    void routeMetronome();
    void startCountIn();
    // Whether the recorder leaves this event out: played during the count-in
    // (or the release of a key pressed then).
    bool countInSkips(int code, bool press);
    // ---- Play along (frmpiano_practice.cpp)
    void addPracticeActions(QMenu* menu);
    void openPlayAlong(const QString& path, const QString& shownName);
    void choosePlayAlongFile();
    void loadOptions();
    void applyOptions(const PlayOptions& previous);
    void showKeyLabels();
    bool handleSustainKey(const QKeyEvent& key);
    // The keys that open a context menu; true when the event was one.
    bool handleMenuKey(const QKeyEvent& key);
    // Arrows, Page Up/Down and Escape while "Shortcuts while playing" is on;
    // true when the event was one of theirs (a release too).
    bool handlePlayingShortcut(const QKeyEvent& key);
    // Moves the slider to this loudness as a drag there would.
    void setLoudness(int velocity);
    // Ends every note on every channel of the output, pedals up.
    void panic();
    void addDeviceActions(QMenu* menu);
    void releaseSustain();
    // A key played now on the computer keyboard or with the mouse:
    // transposed, and at `velocity` when above 0 (touch), else the slider's.
    void playerKeyDown(int code, std::int16_t shift, int velocity = 0);
    int touchVelocity(const PianoKeyButton& key) const;
    // The key a recording holds for a press of `code`: the one whose note
    // sounded; 0 when no key plays it.
    int recordedKeyFor(int code) const;
    void writeTake(const std::vector<std::uint8_t>& bytes, std::int64_t startedEpochMs);
    // "Nothing Played Yet", saying what is kept and for how long.
    void showNothingPlayed();
    int sendSongCommand(const std::string& command, char* buffer);

    Services m_services;
    Edition m_edition;
    std::string m_tempFolder;
    // Everything the port sends passes the take's listener on its way out.
    Take m_take;
    TakeOutput m_takeOutput;
    VBMIDI m_port;
    KeyboardEngine m_engine;
    HeldKeys m_heldKeys;  // keys held on the computer keyboard
    QColor m_savedKeyBackColor;
    VolumeSlider m_slider;
    std::map<const QWidget*, QRectF> m_twipPlaces;
    PlayOptions m_options;
    std::unique_ptr<KeyCaps> m_keyCaps;
    QTimer* m_layoutTimer = nullptr;
    QPointer<PracticeWindow> m_practice;  // the play-along window open, told of every key played
    SteadyClock m_practiceClock;
    bool m_sustainDown = false;
    std::map<int, int> m_recordedAs;  // mouse-held key -> the key written for it
    std::unique_ptr<Metronome> m_ownMetronome;
    QPointer<MetronomeDialog> m_metronomeDialog;
    std::string m_clickSoundFont;  // what the clicks were rendered from, and at what rate
    double m_clickRate = 0;
    std::int64_t m_countInUntilUs = 0;
    bool m_countInOnly = false;  // the metronome runs for the count-in alone
    std::set<int> m_pressedInCountIn;
    bool m_loaded = false;
    bool m_unloading = false;
    int m_exitStatus = 0;

    // ---- Recordings panel, recorder and player
    void refreshFile1();
    // The file is the recording being written, the one being played or the
    // one being exported.
    bool isRecordingInUse(const std::string& path) const;
    void showStepFailure(const StepResult& step);
    // Made at first use. A step or a playback holds its own reference while
    // it runs, so that a window destroyed in one of their pumps does not
    // take them down under a running loop.
    std::shared_ptr<Recorder> recorder();
    std::shared_ptr<WindowPlayback> playback();
    std::shared_ptr<Recorder> m_recorder;
    std::shared_ptr<WindowPlayback> m_playback;
    bool m_file1Read = false;  // File1 lists its folder from the first opening on
    std::string m_exportingPath;  // the recording or take being exported, if any: one at a time
    // Marks an export under way for as long as it lives; the window may be
    // gone by its end (events run while the export waits).
    class ExportUnderWay {
    public:
        ExportUnderWay(FrmPiano* window, std::string path) : m_window(window)
        {
            window->m_exportingPath = std::move(path);
        }
        ~ExportUnderWay()
        {
            if (m_window)
                m_window->m_exportingPath.clear();
        }
        ExportUnderWay(const ExportUnderWay&) = delete;
        ExportUnderWay& operator=(const ExportUnderWay&) = delete;

    private:
        QPointer<FrmPiano> m_window;
    };

private:
    // ---- Instruments and output devices
    Form1& form1();  // the instrument window, loaded (hidden) on first use
    void List1_Click(int index);
    void showDeviceChecks();
    void preferInputSystem();
    // Opens the device chosen and sends it the chosen instrument.
    void openPortWithInstrument();
    std::unique_ptr<Form1> m_form1;
    DeviceMenu m_deviceMenu;

    // ---- The synthesiser's sound output: awake while the window is in
    // use, and news of its server in the window's title.
    void watchSoundOutput();
    void unwatchSoundOutput();
    void showSoundOutputNews();

    // ---- The window's title: the name, the transpose, and news of the sound
    // server, the MIDI input and the disk the takes go to. A lasting line (a server gone) stays until
    // the line that ends it (back again), which passes in a few seconds, as
    // other news does; each source's lasting line is its own.
    enum class TitleNews { Sound, MidiInput, Takes, Playing };
    enum class NewsKind { Lasting, Ends, Passing };
    void showTitleNews(TitleNews from, const QString& text, NewsKind kind);
    void updateTitle();
    // The takes' disk refused a write (false) or took what waited (true).
    void showTakesDiskNews(bool keptOnDisk);
    QString m_lastingNews[4];
    QString m_passingNews;
    QTimer* m_passingNewsTimer = nullptr;
    std::uint64_t m_shownSoundNews = 0;

    // ---- MIDI input
    void midiInputChanged();  // on the GUI thread, after an input thread's note
    MidiInputRouter m_inputRouter;
    bool m_inputStarted = false;
    MidiInputDisplay m_shownInput;
    QTimer* m_inputPaintTimer = nullptr;
    std::int64_t m_lastInputPaintMs = -1000;
    QTimer* m_padFlashTimer = nullptr;
    std::map<int, std::int64_t> m_padLitUntilMs;
};

} // namespace zembrak
