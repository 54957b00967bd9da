// MIDI input through the ALSA sequencer: the ports are the readable, subscribable ports of the other
// clients, addressed "client:port"; opening one subscribes a port of our own to it, and a reader thread
// turns the sequencer's events back into message bytes (snd_midi_event) for the sink.
#include <alsa/asoundlib.h>
#include <poll.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "audio_support/input/MidiInputBackend.h"

namespace {

struct PortAddress {
    int client;
    int port;
    std::string name;
};

class AlsaMidiInputBackend final : public MidiInputBackend {
public:
    ~AlsaMidiInputBackend() override { Close(); }

    int32_t GetPortCount() override { return static_cast<int32_t>(ListPorts().size()); }

    std::string GetPortName(int32_t index) override {
        const auto ports = ListPorts();
        return (index >= 0 && index < static_cast<int32_t>(ports.size())) ? ports[static_cast<size_t>(index)].name
                                                                          : std::string();
    }

    int32_t Open(int32_t index, ShortMessageSink sink) override {
        if (seq_ != nullptr) {
            return -EBUSY;
        }
        const auto ports = ListPorts();
        if (index < 0 || index >= static_cast<int32_t>(ports.size())) {
            return -ENOENT;
        }
        int error = snd_seq_open(&seq_, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK);
        if (error < 0) {
            seq_ = nullptr;
            return error;
        }
        snd_seq_set_client_name(seq_, "Vyr MIDI input");
        const int own = snd_seq_create_simple_port(seq_, "input", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                                   SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        error = own < 0 ? own : snd_seq_connect_from(seq_, own, ports[static_cast<size_t>(index)].client,
                                                     ports[static_cast<size_t>(index)].port);
        if (error >= 0) {
            error = snd_midi_event_new(64, &decoder_);
        }
        if (error < 0) {
            snd_seq_close(seq_);
            seq_ = nullptr;
            return error;
        }
        snd_midi_event_no_status(decoder_, 1);  // complete messages, no running status
        sink_ = std::move(sink);
        start_ = std::chrono::steady_clock::now();
        stop_.store(false);
        reader_ = std::thread([this] { ReadLoop(); });
        return 0;
    }

    void Close() override {
        if (seq_ == nullptr) {
            return;
        }
        stop_.store(true);
        reader_.join();
        snd_midi_event_free(decoder_);
        decoder_ = nullptr;
        snd_seq_close(seq_);
        seq_ = nullptr;
        sink_ = nullptr;
    }

private:
    static std::vector<PortAddress> ListPorts() {
        std::vector<PortAddress> ports;
        snd_seq_t* seq = nullptr;
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_INPUT, 0) < 0) {
            return ports;  // no sequencer: no port
        }
        const int self = snd_seq_client_id(seq);
        snd_seq_client_info_t* client = nullptr;
        snd_seq_port_info_t* port = nullptr;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(seq, client) >= 0) {
            const int id = snd_seq_client_info_get_client(client);
            if (id == self || id == SND_SEQ_CLIENT_SYSTEM) {
                continue;
            }
            snd_seq_port_info_set_client(port, id);
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(seq, port) >= 0) {
                const unsigned caps = snd_seq_port_info_get_capability(port);
                const unsigned wanted = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
                if ((caps & wanted) == wanted) {
                    ports.push_back({id, snd_seq_port_info_get_port(port), snd_seq_port_info_get_name(port)});
                }
            }
        }
        snd_seq_close(seq);
        return ports;
    }

    void ReadLoop() {
        const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
        std::vector<pollfd> fds(static_cast<size_t>(count > 0 ? count : 0));
        snd_seq_poll_descriptors(seq_, fds.data(), static_cast<unsigned>(fds.size()), POLLIN);
        unsigned char bytes[16];
        while (!stop_.load()) {
            // A short timeout lets Close stop the thread without waking the sequencer.
            if (::poll(fds.data(), fds.size(), 50) <= 0) {
                continue;
            }
            snd_seq_event_t* event = nullptr;
            while (snd_seq_event_input(seq_, &event) >= 0 && event != nullptr) {
                const long n = snd_midi_event_decode(decoder_, bytes, sizeof bytes, event);
                if (n > 0 && bytes[0] >= 0x80 && bytes[0] < 0xF0) {
                    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start_);
                    sink_(bytes[0], n > 1 ? bytes[1] : 0, n > 2 ? bytes[2] : 0, static_cast<uint32_t>(elapsed.count()));
                }
            }
        }
    }

    snd_seq_t* seq_ = nullptr;
    snd_midi_event_t* decoder_ = nullptr;
    ShortMessageSink sink_;
    std::thread reader_;
    std::atomic<bool> stop_{false};
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::unique_ptr<MidiInputBackend> CreateAlsaMidiInputBackend() { return std::make_unique<AlsaMidiInputBackend>(); }
