#include "audio_support/midi/MidiParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace Vyrco::Kogg {

namespace {

MidiParser::MessageProvider& Provider() {
    static MidiParser::MessageProvider provider;
    return provider;
}

}  // namespace

// Bytes of the file and a read position that never passes their end; `end` is the end of the current
// chunk's data.
struct MidiParser::Reader {
    std::vector<uint8_t> bytes;
    uint64_t pos = 0;
    uint64_t end = 0;

    bool AtEnd() const { return pos >= end; }
    uint8_t Read(uint8_t missing = 0) { return AtEnd() ? missing : bytes[pos++]; }
    uint8_t Peek() const { return AtEnd() ? 0 : bytes[pos]; }
    void Skip(uint64_t count) { pos = (end - pos < count) ? end : pos + count; }
    uint64_t ReadVariableLength() {
        uint64_t value = 0;
        while (!AtEnd()) {
            const uint8_t b = bytes[pos++];
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                break;
            }
        }
        return value;
    }
    uint32_t ReadBigEndian(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | Read();
        }
        return value;
    }
    std::string ReadText(uint64_t length) {
        const uint64_t available = std::min<uint64_t>(length, end - pos);
        std::string text(reinterpret_cast<const char*>(bytes.data() + pos), static_cast<size_t>(available));
        pos += available;
        return text;
    }
};

namespace {

struct TrackState {
    MidiParser::Track* track;
    std::vector<MidiParser::Note> pending;  // note-ons waiting for their note-off
};

// A note-off closes the oldest pending note of its number on its own channel.
void PairNoteOff(TrackState& state, uint8_t channel, uint8_t note, uint8_t velocity, uint32_t tick) {
    auto it = std::find_if(state.pending.begin(), state.pending.end(), [&](const MidiParser::Note& n) {
        return n.note == note && n.channel == channel;
    });
    if (it == state.pending.end()) {
        return;
    }
    MidiParser::Note closed = *it;
    state.pending.erase(it);
    closed.length = static_cast<int32_t>(tick - closed.tick);
    state.track->notes.push_back(closed);
    state.track->noteOffs.emplace_back(tick, 0, channel, note, velocity, 1);
}

// Notes never switched off sound until the track's last channel message.
void ClosePending(TrackState& state) {
    for (auto& note : state.pending) {
        note.length = static_cast<int32_t>(state.track->endTick - note.tick);
        state.track->notes.push_back(note);
    }
    state.pending.clear();
}

void HandleControlChange(MidiParser::RpnState& rpn, MidiParser::Track& track, uint32_t tick, uint8_t channel,
                         uint8_t control, uint8_t value) {
    switch (control) {
    case 98:
    case 99:
        return;
    case 101:
        rpn.SelectMsb(value);
        break;
    case 100:
        rpn.SelectLsb(value);
        break;
    case 6:
    case 38:
    case 96:
    case 97:
        if (rpn.HasSelection()) {
            if (control == 6) {
                rpn.SetDataMsb(value);
            } else if (control == 38) {
                rpn.SetDataLsb(value);
            } else if (control == 96) {
                rpn.Increment();
            } else {
                rpn.Decrement();
            }
            if (rpn.IsValid()) {
                track.rpns.emplace_back(tick, rpn.GetSelectedMsb(), rpn.GetSelectedLsb(), rpn.GetDataMsb(),
                                        rpn.GetDataLsb());
                return;
            }
        }
        break;
    default:
        break;
    }
    track.controlChanges.emplace_back(tick, channel, control, value);
}

}  // namespace

void MidiParser::LoadFile(const std::string& utf8Path) {
    Clear();
    path = utf8Path;
    std::ifstream in(std::filesystem::path(reinterpret_cast<const char8_t*>(utf8Path.c_str())), std::ios::binary);
    if (!in) {
        throw FileOpenError;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw FileOpenError;
    }
    Reader reader;
    reader.bytes = std::move(bytes);
    Parse(reader);
}

void MidiParser::LoadBytes(std::vector<uint8_t> bytes) {
    Clear();
    Reader reader;
    reader.bytes = std::move(bytes);
    Parse(reader);
}

void MidiParser::Parse(Reader& reader) {
    reader.end = reader.bytes.size();
    if (reader.bytes.size() < 14 || std::string_view(reinterpret_cast<const char*>(reader.bytes.data()), 4) != "MThd") {
        throw FileFormatError;
    }
    reader.pos = 4;
    const uint32_t headerLength = reader.ReadBigEndian(4);
    format = static_cast<uint16_t>(reader.ReadBigEndian(2));
    trackCount = static_cast<uint16_t>(reader.ReadBigEndian(2));
    division = static_cast<uint16_t>(reader.ReadBigEndian(2));
    // Every tick-to-time conversion divides by the division, so a file without one is refused here.
    if (headerLength != 6 || format > 1 || division == 0) {
        throw FileFormatError;
    }

    const uint64_t fileEnd = reader.bytes.size();
    // Positions the reader on the data of the next "MTrk" chunk (other chunks are skipped); false when
    // none is left. A chunk whose length runs past the file ends with the file.
    auto nextTrackChunk = [&]() {
        while (fileEnd - reader.pos >= 8) {
            const bool isTrack =
                std::string_view(reinterpret_cast<const char*>(reader.bytes.data() + reader.pos), 4) == "MTrk";
            reader.end = fileEnd;
            reader.pos += 4;
            const uint64_t length = reader.ReadBigEndian(4);
            const uint64_t chunkEnd = (length <= fileEnd - reader.pos) ? reader.pos + length : fileEnd;
            if (isTrack) {
                reader.end = chunkEnd;
                return true;
            }
            reader.pos = chunkEnd;
        }
        reader.pos = fileEnd;
        reader.end = fileEnd;
        return false;
    };

    // Reads one chunk's events; `route` gives the state of a channel message's track (format 0 routes
    // by channel), `meta` the track of every other event.
    auto readChunk = [&](auto&& route, TrackState& meta) {
        uint64_t tick64 = 0;
        uint8_t runningStatus = 0;
        while (!reader.AtEnd()) {
            tick64 += reader.ReadVariableLength();
            const uint32_t tick = static_cast<uint32_t>(tick64);
            if (reader.AtEnd()) {
                break;
            }
            uint8_t status = reader.Peek();
            if (status & 0x80) {
                ++reader.pos;
            } else if (runningStatus != 0) {
                status = runningStatus;
            } else {
                meta.track->endTick = tick;
                continue;
            }
            runningStatus = status;

            if (status < 0xF0) {
                const uint8_t channel = status & 0x0F;
                TrackState& state = route(channel);
                Track& track = *state.track;
                if (track.channel == 0xFF) {
                    track.channel = channel;
                }
                switch (status & 0xF0) {
                case 0x80: {
                    const uint8_t note = reader.Read();
                    const uint8_t velocity = reader.Read();
                    PairNoteOff(state, channel, note, velocity, tick);
                    break;
                }
                case 0x90: {
                    const uint8_t note = reader.Read();
                    const uint8_t velocity = reader.Read();
                    if (velocity > 0) {
                        state.pending.emplace_back(tick, 0, channel, note, velocity, 0);
                    } else {
                        PairNoteOff(state, channel, note, 0, tick);
                    }
                    break;
                }
                case 0xA0:
                    reader.Skip(2);
                    break;
                case 0xB0: {
                    const uint8_t control = reader.Read(255);
                    const uint8_t value = reader.Read(255);
                    HandleControlChange(rpn, track, tick, channel, control, value);
                    break;
                }
                case 0xC0:
                    track.programChanges.emplace_back(tick, channel, reader.Read());
                    break;
                case 0xD0:
                    reader.Skip(1);
                    break;
                default: {  // 0xE0 pitch bend
                    const uint8_t lsb = reader.Read();
                    const uint8_t msb = reader.Read();
                    track.pitchBends.emplace_back(tick, static_cast<uint16_t>(msb * 128 + lsb));
                    break;
                }
                }
                track.endTick = tick;
                continue;
            }

            Track& track = *meta.track;
            if (status == 0xF0 || status == 0xF7) {
                reader.Skip(reader.ReadVariableLength());
                continue;
            }
            if (status == 0xF1 || status == 0xF3) {
                reader.Skip(1);
                continue;
            }
            if (status == 0xF2) {
                reader.Skip(2);
                continue;
            }
            if (status != 0xFF) {
                continue;
            }
            const uint8_t type = reader.Read();
            switch (type) {
            case 0x01:
            case 0x02:
            case 0x05:
            case 0x07: {
                TrackText text;
                text.type = type;
                text.text = reader.ReadText(reader.ReadVariableLength());
                track.texts.push_back(std::move(text));
                break;
            }
            case 0x03:
                track.name = reader.ReadText(reader.ReadVariableLength());
                break;
            case 0x04:
                track.instrument = reader.ReadText(reader.ReadVariableLength());
                break;
            case 0x06: {
                if (!markers.empty()) {
                    markers.back().length = static_cast<int32_t>(tick - markers.back().tick);
                }
                Marker marker(tick);
                marker.text = reader.ReadText(reader.ReadVariableLength());
                markers.push_back(std::move(marker));
                break;
            }
            case 0x2F:
                reader.Skip(1);
                return;
            case 0x51: {
                const uint64_t length = reader.ReadVariableLength();
                if (length != 3) {
                    reader.Skip(length);
                    break;
                }
                uint32_t value = 500000;
                if (reader.end - reader.pos >= 3) {
                    value = reader.ReadBigEndian(3);
                } else {
                    reader.Skip(3);
                }
                if (!tempos.empty()) {
                    tempos.back().length = static_cast<int32_t>(tick - tempos.back().tick);
                }
                tempos.emplace_back(tick, 0, value);
                break;
            }
            case 0x58: {
                reader.Skip(1);
                TimeSign sign;
                sign.tick = tick;
                sign.numerator = reader.Read();
                sign.denominator = reader.Read();
                sign.clocksPerClick = reader.Read();
                sign.thirtySecondsPerQuarter = reader.Read();
                timeSigns.push_back(sign);
                break;
            }
            case 0x59:
                reader.Skip(1);
                track.keySign.sharpsFlats = static_cast<int8_t>(reader.Read());
                track.keySign.minor = reader.Read();
                break;
            default:
                reader.Skip(reader.ReadVariableLength());
                break;
            }
        }
    };

    if (format == 1) {
        for (uint32_t i = 0; i < trackCount; ++i) {
            Track track;
            TrackState state{&track, {}};
            if (nextTrackChunk()) {
                readChunk([&](uint8_t) -> TrackState& { return state; }, state);
                reader.pos = reader.end;  // the next chunk starts where this one's length says
            }
            ClosePending(state);
            if (i == 0 && track.notes.empty()) {
                continue;
            }
            tracks.push_back(std::move(track));
        }
    } else {
        tracks.resize(16);
        std::vector<TrackState> states;
        states.reserve(16);
        for (auto& track : tracks) {
            states.push_back(TrackState{&track, {}});
        }
        if (nextTrackChunk()) {
            readChunk([&](uint8_t channel) -> TrackState& { return states[channel]; }, states[0]);
        }
        for (auto& state : states) {
            ClosePending(state);
        }
        std::erase_if(tracks, [](const Track& track) { return track.notes.empty(); });
    }

    for (auto& track : tracks) {
        std::stable_sort(track.notes.begin(), track.notes.end(), [](const Note& a, const Note& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.note > b.note;
        });
    }

    if (!tracks.empty()) {
        uint32_t songEnd = 0;
        for (const auto& track : tracks) {
            songEnd = std::max(songEnd, track.endTick);
        }
        if (!markers.empty() && markers.back().length == 0) {
            markers.back().length = static_cast<int32_t>(songEnd - markers.back().tick);
        }
        if (!tempos.empty() && tempos.back().length == 0) {
            tempos.back().length = static_cast<int32_t>(songEnd - tempos.back().tick);
        }
    }
    reader.bytes.clear();
    reader.bytes.shrink_to_fit();
    reader.pos = 0;
}

void MidiParser::Clear() {
    path.clear();
    tracks.clear();
    tempos.clear();
    markers.clear();
    timeSigns.clear();
    format = 0;
    trackCount = 0;
    division = 0;
    rpn.Reset();
}

std::string MidiParser::GetErrorMessage(int32_t status) {
    int32_t id = 0;
    const char* english = nullptr;
    if (status == FileOpenError) {
        id = 24;
        english = "ERR#Failed to load a MIDI file.";
    } else if (status == FileFormatError) {
        id = 25;
        english = "ERR#Failed to parse the MIDI file. The file type may be 0.The file type should be 1.";
    } else {
        return {};
    }
    if (Provider()) {
        return Provider()(id);
    }
    return english;
}

void MidiParser::SetMessageProvider(MessageProvider provider) { Provider() = std::move(provider); }

// Registered parameters -------------------------------------------------------------------------------

uint16_t MidiParser::RpnState::Key() const {
    return static_cast<uint16_t>(GetSelectedMsb() * 256 + GetSelectedLsb());
}

void MidiParser::RpnState::Select(uint8_t msb, uint8_t lsb) {
    SelectMsb(msb);
    SelectLsb(lsb);
}

void MidiParser::RpnState::SelectAndSetDataMsb(uint8_t msb, uint8_t lsb, uint8_t dataMsb) {
    Select(msb, lsb);
    SetDataMsb(dataMsb);
}

void MidiParser::RpnState::SelectAndSetDataLsb(uint8_t msb, uint8_t lsb, uint8_t dataLsb) {
    Select(msb, lsb);
    SetDataLsb(dataLsb);
}

void MidiParser::RpnState::SetDataMsb(uint8_t value) {
    if (HasSelection()) {
        values_[Key()] = static_cast<uint16_t>(value * 256);
    }
}

void MidiParser::RpnState::SetDataLsb(uint8_t value) {
    if (HasSelection()) {
        auto it = values_.find(Key());
        const uint16_t msb = it == values_.end() ? 0 : static_cast<uint16_t>(it->second >> 8);
        values_[Key()] = static_cast<uint16_t>(msb * 256 + value);
    }
}

void MidiParser::RpnState::Increment() {
    if (HasSelection()) {
        auto it = values_.find(Key());
        uint32_t msb = it == values_.end() ? 255 : (it->second >> 8);
        if (msb < 127) {
            ++msb;
        }
        values_[Key()] = static_cast<uint16_t>(msb * 256);
    }
}

void MidiParser::RpnState::Decrement() {
    if (HasSelection()) {
        auto it = values_.find(Key());
        uint32_t msb = it == values_.end() ? 255 : (it->second >> 8);
        if (msb > 0) {
            --msb;
        }
        values_[Key()] = static_cast<uint16_t>(msb * 256);
    }
}

uint16_t MidiParser::RpnState::GetValue() const {
    if (!HasSelection()) {
        return 0xFFFF;
    }
    auto it = values_.find(Key());
    return it == values_.end() ? 0xFFFF : it->second;
}

uint8_t MidiParser::RpnState::GetDataMsb() const {
    return HasSelection() ? static_cast<uint8_t>(GetValue() >> 8) : 255;
}

uint8_t MidiParser::RpnState::GetDataLsb() const {
    return HasSelection() ? static_cast<uint8_t>(GetValue() & 0xFF) : 255;
}

bool MidiParser::RpnState::IsValid() const {
    return HasSelection() && GetDataMsb() <= 127 && GetDataLsb() <= 127;
}

void MidiParser::RpnState::Reset() {
    selectedMsb_ = -1;
    selectedLsb_ = -1;
    values_.clear();
}

}  // namespace Vyrco::Kogg
