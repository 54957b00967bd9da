#include "object_model/classes/trisk/TwEmTriskControl.h"

#include "object_model/classes/dsp/TwEmDspBusLink.h"

TwEmTriskControl::TwEmTriskControl() = default;
TwEmTriskControl::TwEmTriskControl(const TwEmTriskControl& other) = default;
TwEmTriskControl& TwEmTriskControl::operator=(const TwEmTriskControl& other) = default;
TwEmTriskControl::~TwEmTriskControl() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTriskControl, "TRISK-Control")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTriskControl, controlId_ >= kFirstDeletableControlId, true, false, true)

TwEmMixerTrisk::TwEmMixerTrisk() = default;
TwEmMixerTrisk::TwEmMixerTrisk(const TwEmMixerTrisk& other) = default;
TwEmMixerTrisk& TwEmMixerTrisk::operator=(const TwEmMixerTrisk& other) = default;
TwEmMixerTrisk::~TwEmMixerTrisk() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmMixerTrisk, "MixerTrisk")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmMixerTrisk, true, false, false, true)

TwEmMixerTriskGraph::TwEmMixerTriskGraph() = default;
TwEmMixerTriskGraph::TwEmMixerTriskGraph(const TwEmMixerTriskGraph& other) = default;
TwEmMixerTriskGraph& TwEmMixerTriskGraph::operator=(const TwEmMixerTriskGraph& other) = default;
TwEmMixerTriskGraph::~TwEmMixerTriskGraph() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmMixerTriskGraph, "MixerTriskGraph")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmMixerTriskGraph, true, false, false, false)

void TwEmMixerTriskGraph::SetBusLink(TwEmDspBusLink* value) {
    busLink_ = value;
    dstBus_ = value != nullptr ? value->GetBusSend() : nullptr;
}
