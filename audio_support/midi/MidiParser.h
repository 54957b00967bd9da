// A Standard MIDI File (format 0 or 1) read completely into memory: per track the completed notes,
// note-offs, controllers, programs, pitch bends, RPN values, texts, name and key signature; for the
// whole file the tempos, markers and time signatures. Load with MidiParser::LoadFile, read the fields,
// destroy. A parser is used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vyrco::Kogg {

class MidiParser {
public:
    /// Thrown by value by LoadFile.
    enum ProcessStatus : int32_t { FileOpenError = 1, FileFormatError = 2 };

    class Event {
    public:
        virtual ~Event() = default;
        virtual uint8_t GetType() const { return 0; }

        uint32_t tick = 0;   // absolute ticks from the start of the track, modulo 2^32
        int32_t length = 0;  // notes: duration; tempos and markers: distance to the next one
        uint8_t flag = 0;

    protected:
        Event() = default;
        Event(uint32_t t, int32_t len) : tick(t), length(len) {}
        Event(const Event&) = default;
        Event& operator=(const Event&) = default;
    };

    class ControlChange : public Event {
    public:
        ControlChange() = default;
        ControlChange(uint32_t t, uint8_t ch, uint8_t c, uint8_t v) : Event(t, 0), channel(ch), control(c), value(v) {}
        uint8_t GetType() const override { return 1; }
        uint8_t channel = 0;
        uint8_t control = 0;
        uint8_t value = 0;
    };

    class Note : public Event {
    public:
        Note() = default;
        Note(uint32_t t, int32_t len, uint8_t ch, uint8_t n, uint8_t v, uint8_t off)
            : Event(t, len), channel(ch), note(n), velocity(v), isNoteOff(off) {}
        uint8_t GetType() const override { return 2; }
        uint8_t channel = 0;
        uint8_t note = 0;
        uint8_t velocity = 0;
        uint8_t isNoteOff = 0;  // 0: a note with its duration; 1: a note-off event
    };

    class ProgramChange : public Event {
    public:
        ProgramChange() = default;
        ProgramChange(uint32_t t, uint8_t ch, uint8_t p) : Event(t, 0), channel(ch), program(p) {}
        uint8_t GetType() const override { return 3; }
        uint8_t channel = 0;
        uint8_t program = 0;
    };

    class Tempo : public Event {
    public:
        Tempo() = default;
        Tempo(uint32_t t, int32_t len, uint32_t microsPerQuarter) : Event(t, len), tempo(microsPerQuarter) {}
        uint8_t GetType() const override { return 4; }
        uint32_t tempo = 500000;  // microseconds per quarter note
    };

    class TimeSign : public Event {
    public:
        TimeSign() = default;
        uint8_t GetType() const override { return 6; }
        uint8_t numerator = 0;
        uint8_t denominator = 0;  // power of two, as stored
        uint8_t clocksPerClick = 0;
        uint8_t thirtySecondsPerQuarter = 0;
    };

    class PitchBend : public Event {
    public:
        PitchBend() = default;
        PitchBend(uint32_t t, uint16_t v) : Event(t, 0), value(v) {}
        uint8_t GetType() const override { return 8; }
        uint16_t value = 8192;  // 0..16383, 8192 = centre
    };

    class Rpn : public Event {
    public:
        Rpn() = default;
        Rpn(uint32_t t, uint8_t m, uint8_t l, uint8_t dm, uint8_t dl)
            : Event(t, 0), msb(m), lsb(l), dataMsb(dm), dataLsb(dl) {}
        uint8_t GetType() const override { return 9; }
        uint8_t msb = 0;
        uint8_t lsb = 0;
        uint8_t dataMsb = 0;
        uint8_t dataLsb = 0;
    };

    class KeySign : public Event {
    public:
        KeySign() = default;
        int8_t sharpsFlats = 0;  // positive sharps, negative flats
        uint8_t minor = 0;
    };

    class Marker : public Event {
    public:
        Marker() = default;
        explicit Marker(uint32_t t) : Event(t, 0) {}
        std::string text;
    };

    struct TrackText {
        std::string text;
        uint8_t type = 0;  // meta type: 0x01 text, 0x02 copyright, 0x05 lyric, 0x07 cue point
    };

    /// The registered-parameter (RPN) selection and the data values stored per parameter; one state
    /// serves the whole file.
    class RpnState {
    public:
        void Select(uint8_t msb, uint8_t lsb);
        void SelectAndSetDataMsb(uint8_t msb, uint8_t lsb, uint8_t dataMsb);
        void SelectAndSetDataLsb(uint8_t msb, uint8_t lsb, uint8_t dataLsb);
        void SelectMsb(uint8_t msb) { selectedMsb_ = static_cast<int8_t>(msb); }
        void SelectLsb(uint8_t lsb) { selectedLsb_ = static_cast<int8_t>(lsb); }
        void SetDataMsb(uint8_t value);  // data entry MSB (controller 6): data LSB becomes 0
        void SetDataLsb(uint8_t value);  // data entry LSB (controller 38)
        void Increment();                // controller 96
        void Decrement();                // controller 97
        bool HasSelection() const { return selectedMsb_ >= 0 && selectedLsb_ >= 0; }
        /// Stored value of the selection; 0xFFFF when nothing is selected or stored.
        uint16_t GetValue() const;
        uint8_t GetDataMsb() const;  // 255 without a selection
        uint8_t GetDataLsb() const;  // 255 without a selection
        /// Whether the selection holds a value with both data bytes 0..127.
        bool IsValid() const;
        uint8_t GetSelectedMsb() const { return static_cast<uint8_t>(selectedMsb_); }
        uint8_t GetSelectedLsb() const { return static_cast<uint8_t>(selectedLsb_); }
        void Reset();

    private:
        uint16_t Key() const;
        int8_t selectedMsb_ = -1;  // negative: none (a byte above 127 counts as none)
        int8_t selectedLsb_ = -1;
        std::map<uint16_t, uint16_t> values_;
    };

    /// Plain intermediate command that ConvertEventToCommand fills; the command-stream build copies it
    /// into its own command type. A new one holds time and tick "none" (all bits set).
    struct Command {
        static constexpr uint64_t kNone = ~uint64_t{0};
        uint8_t midiFlag = 0;
        uint64_t midiTick = kNone;
        uint64_t time = kNone;  // microseconds
        uint32_t commandId = 0;
        std::vector<uint32_t> parameters;
    };

    class Track {
    public:
        Track() = default;

        uint8_t GetChannel() const { return channel; }
        bool HasChannel() const { return channel <= 127; }

        /// Non-owning pointers to the file's timeSigns and tempos and this track's events, ordered by tick
        /// (stable: at one tick time signature, tempo, program change, control change, RPN, pitch bend,
        /// note-off, note). Valid while the parser and the given lists live.
        std::vector<const Event*> GetSortedEvents(const std::vector<Tempo>& tempos, const std::vector<TimeSign>& timeSigns,
                                                  bool skipProgramChanges) const;
        /// Copies of the notes whose tick + length is not beyond endTick.
        std::vector<Note> GetNotesWithinEnd() const;
        /// Copies of the notes with tick >= from and tick + length <= to.
        std::vector<Note> GetNotesInRange(uint32_t from, uint32_t to) const;

        uint32_t endTick = 0;  // tick of the last channel message
        uint8_t channel = 0xFF;
        std::string name;
        std::string instrument;
        std::vector<Note> notes;
        std::vector<Note> noteOffs;
        std::vector<ControlChange> controlChanges;
        std::vector<ProgramChange> programChanges;
        std::vector<PitchBend> pitchBends;
        std::vector<Rpn> rpns;
        std::vector<TrackText> texts;
        KeySign keySign;
    };

    /// Loads a file (UTF-8 path). Throws ProcessStatus: FileOpenError when it cannot be opened,
    /// FileFormatError for a header that is not a format 0 or 1 "MThd" of length 6, or a division of 0.
    /// Damaged track data throws nothing: reading stops at the end of the data.
    void LoadFile(const std::string& utf8Path);
    /// As LoadFile, from bytes in memory.
    void LoadBytes(std::vector<uint8_t> bytes);

    /// The message text of a status (empty for unknown values), from the provider the tool sets, or the
    /// English text without one.
    static std::string GetErrorMessage(int32_t status);
    using MessageProvider = std::function<std::string(int32_t messageId)>;
    /// Sets the source of message texts (message ids 24 and 25). Call once at start-up.
    static void SetMessageProvider(MessageProvider provider);

    void Clear();

    /// One byte per track: its first program when that is not later than its first note, else 0.
    static std::vector<uint8_t> GetInitialPrograms(const MidiParser& parser);
    /// Fills command from one event, using the first tempo when it is at tick 0. False, command left
    /// unchanged, for events without a command or a division of 0.
    static bool ConvertEventToCommand(const Event& event, uint16_t division, const std::vector<Tempo>& tempos,
                                      Command& command);
    std::vector<Marker> GetMarkersInRange(uint32_t from, uint32_t to) const;
    std::vector<Tempo> GetTemposInRange(uint32_t from, uint32_t to) const;
    /// "5-C" style names (octave, dash, name) used by nothing that displays notes.
    static std::string GetNoteName(uint8_t note, bool useFlats);
    static std::vector<uint8_t> EncodeVariableLength(uint64_t value);

    std::string path;
    std::vector<Track> tracks;
    std::vector<Tempo> tempos;
    std::vector<Marker> markers;
    std::vector<TimeSign> timeSigns;
    uint16_t format = 0;
    uint16_t trackCount = 0;
    uint16_t division = 0;
    RpnState rpn;

    MidiParser() { tracks.reserve(16); }
    MidiParser(const MidiParser&) = delete;
    MidiParser& operator=(const MidiParser&) = delete;

private:
    struct Reader;
    void Parse(Reader& reader);
};

}  // namespace Vyrco::Kogg
