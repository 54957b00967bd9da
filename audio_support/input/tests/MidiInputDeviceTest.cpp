#include "audio_support/input/MidiInputDevice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

namespace {

// Scripted ports; Send delivers a message the way a backend thread would, from another thread.
class FakeMidiInputBackend : public MidiInputBackend {
public:
    struct State {
        std::vector<std::string> names;
        int32_t openError = 0;
        int32_t openedIndex = -1;
        int closes = 0;
        ShortMessageSink sink;
    };
    explicit FakeMidiInputBackend(State& state) : state_(state) {}
    int32_t GetPortCount() override { return static_cast<int32_t>(state_.names.size()); }
    std::string GetPortName(int32_t index) override { return state_.names.at(static_cast<size_t>(index)); }
    int32_t Open(int32_t index, ShortMessageSink sink) override {
        if (state_.openError != 0) {
            return state_.openError;
        }
        state_.openedIndex = index;
        state_.sink = std::move(sink);
        return 0;
    }
    void Close() override {
        ++state_.closes;
        state_.openedIndex = -1;
    }

private:
    State& state_;
};

void Send(FakeMidiInputBackend::State& state, uint8_t status, uint8_t d1, uint8_t d2, uint32_t time) {
    std::thread([&] { state.sink(status, d1, d2, time); }).join();
}

TEST(MidiInputDevice, DecodesAndQueuesOnlyShortChannelMessages) {
    FakeMidiInputBackend::State state;
    state.names = {"Keys"};
    MidiInputDevice device(std::make_unique<FakeMidiInputBackend>(state));
    ASSERT_EQ(device.Open(0), Ok);
    EXPECT_EQ(device.GetDeviceId(), 0);

    const struct {
        uint8_t status, d1, d2;
        bool queued;
        MidiInputMessage message;
    } cases[] = {
        {0x91, 60, 0, true, {0x90, 1, 60, 0, 0}},     // velocity 0 stays a note on
        {0x80, 60, 64, true, {0x80, 0, 60, 0, 0}},    // release velocity not kept
        {0xBF, 7, 100, true, {0xB0, 15, 7, 100, 0}},
        {0xC2, 12, 99, true, {0xC0, 2, 12, 0, 0}},
        {0xE0, 0x00, 0x40, true, {0xE0, 0, 0, 0, 0}},
        {0xE3, 0x7F, 0x7F, true, {0xE0, 3, 8191, 0, 0}},
        {0xE0, 0x00, 0x00, true, {0xE0, 0, -8192, 0, 0}},
        {0xD0, 10, 0, false, {}}, {0xA0, 60, 10, false, {}}, {0xF8, 0, 0, false, {}},
        {0xFE, 0, 0, false, {}},  {0xF0, 1, 2, false, {}},   {0x40, 1, 2, false, {}},
    };
    std::vector<MidiInputMessage> expected;
    uint32_t time = 10;
    for (const auto& c : cases) {
        Send(state, c.status, c.d1, c.d2, time);
        if (c.queued) {
            MidiInputMessage m = c.message;
            m.time = static_cast<int32_t>(time);
            expected.push_back(m);
        }
        time += 5;
    }
    std::vector<MidiInputMessage> got;
    ASSERT_TRUE(device.TakeMessages(got));
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, expected[i].type) << i;
        EXPECT_EQ(got[i].channel, expected[i].channel) << i;
        EXPECT_EQ(got[i].data1, expected[i].data1) << i;
        EXPECT_EQ(got[i].data2, expected[i].data2) << i;
        EXPECT_EQ(got[i].time, expected[i].time) << i;
    }
    EXPECT_FALSE(device.HasPending());
    EXPECT_FALSE(device.TakeMessages(got));
    EXPECT_EQ(MidiInputDevice::DecodeMessage(0xD0, 1, 2).type, 0);
}

TEST(MidiInputDevice, CloseKeepsPendingMessagesAndStopsQueueing) {
    FakeMidiInputBackend::State state;
    state.names = {"Keys"};
    MidiInputDevice device(std::make_unique<FakeMidiInputBackend>(state));
    device.Close();  // closed: nothing happens
    EXPECT_EQ(state.closes, 0);
    ASSERT_EQ(device.Open(0), Ok);
    Send(state, 0x90, 60, 100, 1);
    auto sink = state.sink;
    device.Close();
    EXPECT_EQ(state.closes, 1);
    EXPECT_EQ(device.GetDeviceId(), -1);
    sink(0x90, 61, 100, 2);  // a late delivery after the close is dropped
    std::vector<MidiInputMessage> got;
    ASSERT_TRUE(device.TakeMessages(got));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].data1, 60);
}

TEST(MidiInputDevice, OpenFailuresLeaveTheDeviceClosed) {
    const struct {
        int32_t index;
        int32_t error;
        MidiInputResult result;
    } cases[] = {{2, 0, BadDeviceId}, {-1, 0, BadDeviceId}, {0, -EBUSY, Allocated}, {0, -ENOENT, BadDeviceId},
                 {0, -ENOMEM, NoMemory}, {0, -EINVAL, InvalidParam}, {0, -EIO, Error}};
    for (const auto& c : cases) {
        FakeMidiInputBackend::State state;
        state.names = {"A", "B"};
        state.openError = c.error;
        MidiInputDevice device(std::make_unique<FakeMidiInputBackend>(state));
        EXPECT_EQ(device.Open(c.index), c.result) << c.index << " " << c.error;
        EXPECT_EQ(device.GetDeviceId(), -1);
        EXPECT_EQ(state.openedIndex, -1);
    }
}

TEST(MidiInputDevice, FindsTheLowestIndexOfAName) {
    FakeMidiInputBackend::State state;
    state.names = {"Pad", "Keys", "Keys", "", "A very long port name that goes past thirty-one bytes"};
    MidiInputDevice device(std::make_unique<FakeMidiInputBackend>(state));
    EXPECT_EQ(device.FindDeviceId("Keys"), 1);
    EXPECT_EQ(device.FindDeviceId("keys"), -1);
    EXPECT_EQ(device.FindDeviceId(""), 3);
    EXPECT_EQ(device.GetDeviceName(4).size(), 31u);
    EXPECT_EQ(device.GetDeviceCount(), 5);
}

TEST(MidiInputDevice, SecondOpenWhileOpenIsRefused) {
    FakeMidiInputBackend::State state;
    state.names = {"A", "B"};
    MidiInputDevice device(std::make_unique<FakeMidiInputBackend>(state));
    ASSERT_EQ(device.Open(0), Ok);
    EXPECT_EQ(device.Open(1), Allocated);
    EXPECT_EQ(device.GetDeviceId(), 0);
    EXPECT_EQ(state.openedIndex, 0);
}

TEST(MidiInputDevice, AlsaBackendAnswersWithoutASequencer) {
    // Here there may be no sequencer at all: the ALSA backend then lists no port and refuses opens.
    MidiInputDevice device;
    const int32_t count = device.GetDeviceCount();
    EXPECT_GE(count, 0);
    EXPECT_EQ(device.Open(count), BadDeviceId);
    EXPECT_EQ(device.GetDeviceId(), -1);
}

}  // namespace
