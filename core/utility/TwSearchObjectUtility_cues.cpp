// The cues a cue reaches through sequence links, external links and action tracks.
#include <deque>
#include <unordered_set>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

// The relations found below one cue, each list without nulls, in identity order, each object once.
struct CueRelations {
    std::vector<TwEmCueSynthLink*> links;
    std::vector<TwEmCueSynthExternalSynthLink*> externalLinks;
    std::vector<TwEmCueSynthActionTrack*> actionTracks;
    std::vector<TwEmStopAction*> stopActions;

    bool Empty() const {
        return links.empty() && externalLinks.empty() && actionTracks.empty() && stopActions.empty();
    }
};

// One walk of the cue's subtree gathers all four kinds.
CueRelations GatherRelations(TwEmCueSynthCue* cue) {
    CueRelations relations;
    WalkBelow(cue, [&](Pelago2Object* object) {
        if (auto* link = AsExactType<TwEmCueSynthLink>(object)) {
            relations.links.push_back(link);
        } else if (auto* external = AsExactType<TwEmCueSynthExternalSynthLink>(object)) {
            relations.externalLinks.push_back(external);
        } else if (auto* track = AsExactType<TwEmCueSynthActionTrack>(object)) {
            if (track->GetTargetObject() != nullptr &&
                track->GetTargetObjectType() != TwEmCueSynthActionTrack::TargetObjectType::Category) {
                relations.actionTracks.push_back(track);
            }
        } else if (auto* stop = AsExactType<TwEmStopAction>(object)) {
            if (stop->GetStopActionTarget() != nullptr) {
                relations.stopActions.push_back(stop);
            }
        }
        return WalkStep::Descend;
    });
    relations.links = TwObjectUtility::MakeUniqueList(std::move(relations.links));
    relations.externalLinks = TwObjectUtility::MakeUniqueList(std::move(relations.externalLinks));
    relations.actionTracks = TwObjectUtility::MakeUniqueList(std::move(relations.actionTracks));
    relations.stopActions = TwObjectUtility::MakeUniqueList(std::move(relations.stopActions));
    return relations;
}

}  // namespace

std::vector<TwEmCueSynth*> TwSearchObjectUtility::GetReferencedCueList(Pelago2Object* start, TwEmProjectV2* project,
                                                                      std::vector<TwEmCueSynth*>& linkedCues,
                                                                      std::vector<TwEmCueSynth*>& otherCues) {
    if (start == nullptr || project == nullptr) {
        return {};
    }
    // Breadth first, so every cue is explored at the smallest level it is reached at; a cue already
    // explored is not explored again, which ends cycles at once and keeps the work linear in the cues.
    struct Pending {
        Pelago2Object* start;
        int level;
    };
    std::deque<Pending> pending{{start, 0}};
    std::unordered_set<const TwEmCueSynthCue*> explored;
    bool touched = false;
    while (!pending.empty()) {
        const Pending current = pending.front();
        pending.pop_front();
        if (current.start == nullptr || current.level >= kReferencedCueDepthLimit) {
            continue;
        }
        TwEmCueSynthCue* cue = GetOwnerCue(current.start);
        if (cue == nullptr || !explored.insert(cue).second) {
            continue;
        }
        const CueRelations relations = GatherRelations(cue);
        if (relations.Empty()) {
            continue;
        }
        if (current.level == 0) {
            touched = true;
        }
        const int next = current.level + 1;
        for (TwEmCueSynthLink* link : relations.links) {
            if (link == current.start) {
                continue;
            }
            TwEmCueSynthCue* target = link->GetLinkCueSynth();
            linkedCues.push_back(target);
            pending.push_back({target, next});
        }
        for (TwEmCueSynthExternalSynthLink* external : relations.externalLinks) {
            TwEmCueSynthCue* target = GetExternalLinkCue(external);
            if (target == current.start) {
                continue;
            }
            otherCues.push_back(target);
            pending.push_back({target, next});
        }
        for (TwEmCueSynthActionTrack* track : relations.actionTracks) {
            if (track->GetTargetObjectType() == TwEmCueSynthActionTrack::TargetObjectType::Track) {
                otherCues.push_back(cue);
                continue;
            }
            otherCues.push_back(dynamic_cast<TwEmCueSynth*>(track->GetTargetObject()));
            pending.push_back({track->GetTargetObject(), next});
        }
        // Stop actions take part in deciding whether the cue has relations, but contribute no cue: what
        // a stop action stops is not loaded with the cue.
    }
    if (touched) {
        linkedCues = TwObjectUtility::MakeUniqueList(std::move(linkedCues));
        otherCues = TwObjectUtility::MakeUniqueList(std::move(otherCues));
    }
    return {};
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
