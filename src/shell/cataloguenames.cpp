// The names of the instrument catalogue for translation: the catalogue text
// stays English (its lines are what the list carries and the label shows
// through the caption rule), and a name is shown in the player's language.
#include "shell/cataloguenames.h"

#include <QCoreApplication>

#include <iterator>

namespace zembrak {

namespace {

// lupdate reads the names from here; a test keeps them in step with the
// catalogue.
constexpr const char* kInstrumentNames[] = {
    QT_TRANSLATE_NOOP("Instruments", "Grand Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Bright Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Honky Tonk Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Rhodes Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Chorus Piano"),
    QT_TRANSLATE_NOOP("Instruments", "Harpsichord"),
    QT_TRANSLATE_NOOP("Instruments", "Clavinet"),
    QT_TRANSLATE_NOOP("Instruments", "Celesta"),
    QT_TRANSLATE_NOOP("Instruments", "Glockenspiel"),
    QT_TRANSLATE_NOOP("Instruments", "Music Box"),
    QT_TRANSLATE_NOOP("Instruments", "Vibraphone"),
    QT_TRANSLATE_NOOP("Instruments", "Marimba"),
    QT_TRANSLATE_NOOP("Instruments", "Xylophone"),
    QT_TRANSLATE_NOOP("Instruments", "Tubular bells"),
    QT_TRANSLATE_NOOP("Instruments", "Dulcimer"),
    QT_TRANSLATE_NOOP("Instruments", "Draw Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Percussive Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Rock Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Church Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Reed Organ"),
    QT_TRANSLATE_NOOP("Instruments", "Accordion"),
    QT_TRANSLATE_NOOP("Instruments", "Harmonica"),
    QT_TRANSLATE_NOOP("Instruments", "Tango Accordion"),
    QT_TRANSLATE_NOOP("Instruments", "Nylon Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Steel Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Jazz Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Electric clean Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Guitar muted"),
    QT_TRANSLATE_NOOP("Instruments", "Overdriven Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Distortion Guitar"),
    QT_TRANSLATE_NOOP("Instruments", "Guitar Harmonics"),
    QT_TRANSLATE_NOOP("Instruments", "Wood Bass"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Bass Fingered"),
    QT_TRANSLATE_NOOP("Instruments", "Electric Bass Picked"),
    QT_TRANSLATE_NOOP("Instruments", "Fretless Bass"),
    QT_TRANSLATE_NOOP("Instruments", "Slap Bass 1"),
    QT_TRANSLATE_NOOP("Instruments", "Slap Bass 2"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Bass 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Bass 2"),
    QT_TRANSLATE_NOOP("Instruments", "Violin"),
    QT_TRANSLATE_NOOP("Instruments", "Viola"),
    QT_TRANSLATE_NOOP("Instruments", "Cello"),
    QT_TRANSLATE_NOOP("Instruments", "Contrabass"),
    QT_TRANSLATE_NOOP("Instruments", "Tremolo Strings"),
    QT_TRANSLATE_NOOP("Instruments", "Pizzicato Strings"),
    QT_TRANSLATE_NOOP("Instruments", "Orchestral Harp"),
    QT_TRANSLATE_NOOP("Instruments", "Timpani"),
    QT_TRANSLATE_NOOP("Instruments", "String Ensemble 1"),
    QT_TRANSLATE_NOOP("Instruments", "String Ensemble 2"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Strings 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Strings 2"),
    QT_TRANSLATE_NOOP("Instruments", "Aah Choir"),
    QT_TRANSLATE_NOOP("Instruments", "Ooh Choir"),
    QT_TRANSLATE_NOOP("Instruments", "Synvox"),
    QT_TRANSLATE_NOOP("Instruments", "Orchestra Hit"),
    QT_TRANSLATE_NOOP("Instruments", "Trumpet"),
    QT_TRANSLATE_NOOP("Instruments", "Trombone"),
    QT_TRANSLATE_NOOP("Instruments", "Tuba"),
    QT_TRANSLATE_NOOP("Instruments", "Muted Trumpet"),
    QT_TRANSLATE_NOOP("Instruments", "French Horn"),
    QT_TRANSLATE_NOOP("Instruments", "Brass Section"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Brass 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Brass 2"),
    QT_TRANSLATE_NOOP("Instruments", "Soprano Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Alto Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Tenor Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Baritone Sax"),
    QT_TRANSLATE_NOOP("Instruments", "Oboe"),
    QT_TRANSLATE_NOOP("Instruments", "English Horn"),
    QT_TRANSLATE_NOOP("Instruments", "Bassoon"),
    QT_TRANSLATE_NOOP("Instruments", "Clarinet"),
    QT_TRANSLATE_NOOP("Instruments", "Piccolo"),
    QT_TRANSLATE_NOOP("Instruments", "Flute"),
    QT_TRANSLATE_NOOP("Instruments", "Recorder"),
    QT_TRANSLATE_NOOP("Instruments", "Pan Flute"),
    QT_TRANSLATE_NOOP("Instruments", "Bottle blow"),
    QT_TRANSLATE_NOOP("Instruments", "Shakuhachi"),
    QT_TRANSLATE_NOOP("Instruments", "Whistle"),
    QT_TRANSLATE_NOOP("Instruments", "Ocarina"),
    QT_TRANSLATE_NOOP("Instruments", "Square Lead"),
    QT_TRANSLATE_NOOP("Instruments", "Saw Lead"),
    QT_TRANSLATE_NOOP("Instruments", "Calliope"),
    QT_TRANSLATE_NOOP("Instruments", "Chiffer"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Lead 5"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Lead 6"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Lead 7"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Lead 8"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 1"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 2"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 3"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 4"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 5"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 6"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 7"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Pad 8"),
    QT_TRANSLATE_NOOP("Instruments", "Ice Rain"),
    QT_TRANSLATE_NOOP("Instruments", "Soundtracks"),
    QT_TRANSLATE_NOOP("Instruments", "Crystal"),
    QT_TRANSLATE_NOOP("Instruments", "Atmosphere"),
    QT_TRANSLATE_NOOP("Instruments", "Bright"),
    QT_TRANSLATE_NOOP("Instruments", "Goblin"),
    QT_TRANSLATE_NOOP("Instruments", "Echoes"),
    QT_TRANSLATE_NOOP("Instruments", "Space"),
    QT_TRANSLATE_NOOP("Instruments", "Sitar"),
    QT_TRANSLATE_NOOP("Instruments", "Banjo"),
    QT_TRANSLATE_NOOP("Instruments", "Shamisen"),
    QT_TRANSLATE_NOOP("Instruments", "Koto"),
    QT_TRANSLATE_NOOP("Instruments", "Kalimba"),
    QT_TRANSLATE_NOOP("Instruments", "Bagpipe"),
    QT_TRANSLATE_NOOP("Instruments", "Fiddle"),
    QT_TRANSLATE_NOOP("Instruments", "Shanai"),
    QT_TRANSLATE_NOOP("Instruments", "Tinkle bell"),
    QT_TRANSLATE_NOOP("Instruments", "Agogo"),
    QT_TRANSLATE_NOOP("Instruments", "Steel Drums"),
    QT_TRANSLATE_NOOP("Instruments", "Woodblock"),
    QT_TRANSLATE_NOOP("Instruments", "Taiko Drum"),
    QT_TRANSLATE_NOOP("Instruments", "Melodic Tom"),
    QT_TRANSLATE_NOOP("Instruments", "Synth Tom"),
    QT_TRANSLATE_NOOP("Instruments", "Reverse Cymbal"),
    QT_TRANSLATE_NOOP("Instruments", "Guitar Fret Noise"),
    QT_TRANSLATE_NOOP("Instruments", "Breath Noise"),
    QT_TRANSLATE_NOOP("Instruments", "Seashore"),
    QT_TRANSLATE_NOOP("Instruments", "Bird Tweet"),
    QT_TRANSLATE_NOOP("Instruments", "Telephone Ring"),
    QT_TRANSLATE_NOOP("Instruments", "Helicopter"),
    QT_TRANSLATE_NOOP("Instruments", "Applause"),
    QT_TRANSLATE_NOOP("Instruments", "Gunshot"),
};

// The drum names sit in a context of their own, "Drums", apart from "Instruments", so a translator
// can give the same English word one rendering as a drum and another as an instrument. Like
// kInstrumentNames, each entry is only marked by QT_TRANSLATE_NOOP, so the array holds the plain
// English texts in catalogue order.
constexpr const char* kDrumNames[] = {
    QT_TRANSLATE_NOOP("Drums", "Bass Drum"),
    QT_TRANSLATE_NOOP("Drums", "Bass Drum 1"),
    QT_TRANSLATE_NOOP("Drums", "Side Stick"),
    QT_TRANSLATE_NOOP("Drums", "Acoustic Snare"),
    QT_TRANSLATE_NOOP("Drums", "Hand Clap"),
    QT_TRANSLATE_NOOP("Drums", "Electric Snare"),
    QT_TRANSLATE_NOOP("Drums", "Lo Floor Tom"),
    QT_TRANSLATE_NOOP("Drums", "Closed Hi Hat"),
    QT_TRANSLATE_NOOP("Drums", "Hi Floor Tom"),
    QT_TRANSLATE_NOOP("Drums", "Pedal Hi Hat"),
    QT_TRANSLATE_NOOP("Drums", "Lo Tom Tom"),
    QT_TRANSLATE_NOOP("Drums", "Open Hi Hat"),
    QT_TRANSLATE_NOOP("Drums", "Low -Mid Tom Tom"),
    QT_TRANSLATE_NOOP("Drums", "Hi Mid Tom Tom"),
    QT_TRANSLATE_NOOP("Drums", "Crash Cymbal 1"),
    QT_TRANSLATE_NOOP("Drums", "Hi Tom Tom"),
    QT_TRANSLATE_NOOP("Drums", "Ride Cymbal 1"),
    QT_TRANSLATE_NOOP("Drums", "Chinese Cymbal"),
    QT_TRANSLATE_NOOP("Drums", "Ride Bell"),
    QT_TRANSLATE_NOOP("Drums", "Tambourine"),
    QT_TRANSLATE_NOOP("Drums", "Splash Cymbal"),
    QT_TRANSLATE_NOOP("Drums", "Cowbell"),
    QT_TRANSLATE_NOOP("Drums", "Crash Cymbal 2"),
    QT_TRANSLATE_NOOP("Drums", "Vibraslap"),
    QT_TRANSLATE_NOOP("Drums", "Ride Cymbal 2"),
    QT_TRANSLATE_NOOP("Drums", "Hi Bongo"),
    QT_TRANSLATE_NOOP("Drums", "Low Bongo"),
    QT_TRANSLATE_NOOP("Drums", "Mute Hi Conga"),
    QT_TRANSLATE_NOOP("Drums", "Open Hi Conga"),
    QT_TRANSLATE_NOOP("Drums", "Low Conga"),
    QT_TRANSLATE_NOOP("Drums", "Hi Timbale"),
    QT_TRANSLATE_NOOP("Drums", "Lo Timbale"),
};

// Builds the text a person sees from one catalogue line. Everything up to and including the first
// TAB is kept as it is, and only the rest is looked up in the translations for `context`. A name
// with no translation comes back as the English text that QCoreApplication::translate was given.
// Example: "41\tViolin" in "Instruments" gives "41\t" followed by the translated "Violin".
QString shownLine(const std::string& line, const char* context)
{
    // Only the first TAB splits the line. In "a\tb\tc" the kept part is "a\t", and "b\tc" is
    // looked up as one whole key.
    const std::size_t tab = line.find('\t');
    // A line with no TAB is taken as a bare name and translated whole, so
    // shownInstrumentLine("Violin") gives only the translated name with no number.
    if (tab == std::string::npos)
        return QCoreApplication::translate(context, line.c_str());
    // tab + 1 keeps the TAB with the number, so the shown line keeps its column layout. For
    // "41\tViolin", tab is 2, the kept part is "41\t" and the key is "Violin". fromStdString reads
    // the kept part as UTF-8, while translate receives the key as its source text.
    return QString::fromStdString(line.substr(0, tab + 1))
        + QCoreApplication::translate(context, line.substr(tab + 1).c_str());
}

} // namespace

// Returns the instrument names and stores their count through the out parameter. The pointer is to
// a static array that lasts for the whole program, so a caller may keep it as long as it likes.
const char* const* catalogueInstrumentNames(std::size_t& count)
{
    // std::size gives the array's element count, fixed when the program is compiled. The count
    // therefore follows the array when a name is added or removed, with no second place to update.
    count = std::size(kInstrumentNames);
    // The strings returned are the English source texts, since QT_TRANSLATE_NOOP leaves them
    // untranslated. These are the texts the test compares with the catalogue.
    return kInstrumentNames;
}

// Works the same way as catalogueInstrumentNames, but for the drum array. The two lists are in
// different contexts, so each comes back with its own count.
const char* const* catalogueDrumNames(std::size_t& count)
{
    // Counted from kDrumNames itself, so this count is independent of the instrument count.
    count = std::size(kDrumNames);
    return kDrumNames;
}

// Translates in the "Instruments" context, the same context string that kInstrumentNames is marked
// with. Lookup matches context and source text together, so a mismatch in either would leave the
// name in English.
QString shownInstrumentLine(const std::string& line)
{
    // The context is passed as a C string literal that lives for the whole program, as translate
    // requires of its context pointer.
    return shownLine(line, "Instruments");
}

// Translates in the "Drums" context, matching kDrumNames. A drum name therefore never picks up the
// translation of an instrument with the same English text, because the contexts differ.
QString shownDrumLine(const std::string& line)
{
    // The TAB split and the English fallback follow the same rules as for instrument lines, since
    // both go through shownLine.
    return shownLine(line, "Drums");
}

} // namespace zembrak
