// libFuzzer harness of the cue-sheet table object: any byte string as a cue-sheet image. The object is
// created in its work, the image (a writable exact-size copy) set, and every cue lookup, every row
// reader over every sub-table, the header blocks, the cue-limit nodes and the stream wave-bank work are
// used, writing where the runtime writes. The sanitizers catch any access outside the image or work.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/cue/VyrVeskTblCsb.h"
#include "runtime/cue/VyrVeskTblCsbRows.h"

namespace {

uint64_t rows(const VyrVeskTblCsb& csb) {
    uint64_t sink = 0;
    const uint8_t layout = csb.GetType();
    const uint32_t version = csb.GetVersion();
    for (uint32_t r = 0; r < 8; ++r) {
        VyrVeskCsbSynthRow synth{};
        sink += vyrVeskCsbSynth_GetRow(&csb.Table(VYRVESKCSB_SYNTH), r, &synth, layout);
        vyrVeskCsbSynth_SetWork(&csb.Table(VYRVESKCSB_SYNTH), r, 1);
        VyrVeskCsbSequenceRow sequence{};
        if (vyrVeskCsbSequence_GetRow(&csb.Table(VYRVESKCSB_SEQUENCE), r, &sequence, layout, version) != 0 &&
            sequence.history != nullptr && sequence.num_history > 0) {
            sequence.history[2 * sequence.num_history - 1] = 0;
        }
        vyrVeskCsbSequence_SetWork(&csb.Table(VYRVESKCSB_SEQUENCE), r, 1);
        VyrVeskCsbBlockSequenceRow block_sequence{};
        if (vyrVeskCsbBlockSequence_GetRow(&csb.Table(VYRVESKCSB_BLOCK_SEQUENCE), r, &block_sequence, layout,
                                           version) != 0 &&
            block_sequence.history != nullptr && block_sequence.num_history > 0) {
            block_sequence.history[0] = 0;
        }
        VyrVeskCsbBlockRow block{};
        sink += vyrVeskCsbBlock_GetRow(&csb.Table(VYRVESKCSB_BLOCK), r, &block, layout);
        vyrVeskCsbBlock_SetLastTransition(&csb.Table(VYRVESKCSB_BLOCK), r, 2);
        VyrVeskCsbTrackRow track{};
        sink += vyrVeskCsbTrack_GetRow(&csb.Table(VYRVESKCSB_TRACK), r, &track, layout);
        VyrVeskCsbWaveformRow wave{};
        sink += vyrVeskCsbWaveform_GetRow(&csb.Table(VYRVESKCSB_WAVEFORM), r, &wave, version);
        VyrVeskCsbOutsideLinkRow link{};
        sink += vyrVeskCsbOutsideLink_GetRow(&csb.Table(VYRVESKCSB_OUTSIDE_LINK), r, &link);
        VyrVeskCsbBeatSyncRow beat{};
        sink += static_cast<uint32_t>(vyrVeskCsbBeatSync_GetRow(&csb.Table(VYRVESKCSB_BEAT_SYNC), r, &beat, version));
        VyrVeskCsbActionTrackRow action{};
        sink += vyrVeskCsbActionTrack_GetRow(&csb.Table(VYRVESKCSB_ACTION_TRACK), r, &action, version);
        const VyrVeskCsbBlock commands = vyrVeskCsbCommand_GetRow(&csb.Table(VYRVESKCSB_TRACK_COMMAND), r);
        if (commands.data != nullptr && commands.size > 0) {
            std::vector<uint8_t> copy(static_cast<const uint8_t*>(commands.data),
                                      static_cast<const uint8_t*>(commands.data) + commands.size);
            vyrVeskCsbCommand_Set(&csb.Table(VYRVESKCSB_TRACK_COMMAND), r, copy.data(), commands.size);
        }
        if (const char* s = vyrVeskCsbString_Get(&csb.Table(VYRVESKCSB_STRING_VALUE), static_cast<int32_t>(r))) {
            sink += std::strlen(s);
        }
    }
    sink += vyrVeskCsbString_Find(&csb.Table(VYRVESKCSB_STRING_VALUE), "a");
    return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x7FFFFFFF) {
        return 0;
    }
    std::vector<uint8_t> image(data, data + size);
    std::vector<uint8_t> work(static_cast<size_t>(VyrVeskTblCsb::GetWorkSize()));
    VyrVeskTblCsb* csb = VyrVeskTblCsb::Create(work.data(), static_cast<int32_t>(work.size()));
    if (csb->SetData(image.data(), static_cast<int32_t>(size)) == 1) {
        uint64_t sink = rows(*csb);
        const int32_t cues = csb->GetNumCues();
        for (int32_t i = 0; i < cues && i < 64; ++i) {
            VyrVeskTblCsbCueRow row{};
            if (csb->GetCueRow(static_cast<uint32_t>(i), &row) != 0) {
                sink += csb->GetCueIndexById(row.id) + csb->GetCueLengthByIndex(static_cast<uint32_t>(i));
                sink += static_cast<uint32_t>(csb->HasParameterPalletByIndex(static_cast<uint32_t>(i)));
                if (row.control_map != nullptr && row.num_control_maps > 0) {
                    sink += static_cast<const uint8_t*>(row.control_map)[0];
                }
                csb->ResetCueTypeState(static_cast<uint32_t>(i));
            }
            if (const char* name = csb->GetCueNameByIndex(static_cast<uint32_t>(i))) {
                sink += csb->GetCueIndexByName(name);
            }
        }
        for (uint32_t kind = 0; kind < 100; ++kind) {
            const void* p = nullptr;
            uint32_t n = 0;
            if (csb->GetHeaderData(kind, &p, &n) != 0) {
                sink += static_cast<const uint8_t*>(p)[n - 1];
            }
        }
        for (int32_t bank = 0; bank < csb->GetNumStreamQdps() && bank < 16; ++bank) {
            if (auto* toc = static_cast<uint8_t*>(csb->GetTocArea(bank))) {
                toc[0] = 1;
                toc[kVyrVeskQskTocAreaSize - 1] = 1;
            }
            if (csb->GetStreamQdpHandles() != nullptr) {
                csb->GetStreamQdpHandles()[bank] = nullptr;
                csb->GetStreamQdpNames()[bank] = "bank";
            }
        }
        for (int32_t i = 0; i < csb->GetNumCueLimitLists(); ++i) {
            csb->GetCueLimitLists()[i].count += 1;
        }
        while (VyrVeskCsbCueLimitNode* node = csb->TakeCueLimitNode()) {
            node->value = sink;
        }
        csb->Reset();
    }
    return 0;
}
