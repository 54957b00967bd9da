// The cues a cue reaches through sequence links, external links and action tracks.

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/PointerSet.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

// The relations found below one cue. A walk meets each object once, so the lists hold no duplicates;
// the order they are followed in does not change the (normalised) result.
struct CueRelations {
    std::vector<TwEmCueSynthLink*> links;
    std::vector<TwEmCueSynthExternalSynthLink*> externalLinks;
    std::vector<TwEmCueSynthActionTrack*> actionTracks;
    std::vector<TwEmStopAction*> stopActions;

    bool Empty() const {
        return links.empty() && externalLinks.empty() && actionTracks.empty() && stopActions.empty();
    }
};

// One walk of the cue's subtree gathers all four kinds into relations (emptied first; the buffers are
// reused from cue to cue). Each object's class is read once.
void GatherRelations(TwEmCueSynthCue* cue, CueRelations& relations) {
    static const TypeKey& linkType = TypeKeyOf<TwEmCueSynthLink>();
    static const TypeKey& externalType = TypeKeyOf<TwEmCueSynthExternalSynthLink>();
    static const TypeKey& actionType = TypeKeyOf<TwEmCueSynthActionTrack>();
    static const TypeKey& stopType = TypeKeyOf<TwEmStopAction>();
    relations.links.clear();
    relations.externalLinks.clear();
    relations.actionTracks.clear();
    relations.stopActions.clear();
    WalkBelow(cue, [&](Pelago2Object* object) {
        const TypeKey& type = object->GetTypeKey();
        if (type == linkType) {
            relations.links.push_back(static_cast<TwEmCueSynthLink*>(object));
        } else if (type == externalType) {
            relations.externalLinks.push_back(static_cast<TwEmCueSynthExternalSynthLink*>(object));
        } else if (type == actionType) {
            auto* track = static_cast<TwEmCueSynthActionTrack*>(object);
            if (track->GetTargetObject() != nullptr &&
                track->GetTargetObjectType() != TwEmCueSynthActionTrack::TargetObjectType::Category) {
                relations.actionTracks.push_back(track);
            }
        } else if (type == stopType) {
            auto* stop = static_cast<TwEmStopAction*>(object);
            if (stop->GetStopActionTarget() != nullptr) {
                relations.stopActions.push_back(stop);
            }
        }
        return WalkStep::Descend;
    });
}

// Appends cue to list the first time this collection meets it (the final normalisation then sorts
// each cue once instead of once per relation that names it); true when it was appended.
bool AppendOnce(std::vector<TwEmCueSynth*>& list, PointerSet& seen, TwEmCueSynth* cue) {
    if (!seen.Insert(cue)) {
        return false;
    }
    list.push_back(cue);
    return true;
}

// An entry of a level: the object a relation named and, when it is known to be a cue, the cue itself.
struct Reached {
    Pelago2Object* from;
    TwEmCueSynthCue* cue;
};

// The cues of a level lie anywhere in memory, so their walks wait on memory more than they compute.
// Fetching a few entries ahead (the cue, then its first child, then that child's first child, each
// once the step before has had time to arrive) lets those loads overlap.
void PrefetchAhead(const std::vector<Reached>& level, std::size_t i) {
    if (i + 6 < level.size() && level[i + 6].cue != nullptr) {
        __builtin_prefetch(level[i + 6].cue);
    }
    if (i + 4 < level.size() && level[i + 4].cue != nullptr) {
        if (Pelago2Object* child = level[i + 4].cue->GetFirstChild()) {
            __builtin_prefetch(child);
        }
    }
    if (i + 2 < level.size() && level[i + 2].cue != nullptr) {
        Pelago2Object* child = level[i + 2].cue->GetFirstChild();
        if (child != nullptr && child->GetFirstChild() != nullptr) {
            __builtin_prefetch(child->GetFirstChild());
        }
    }
}

}  // namespace

std::vector<TwEmCueSynth*> TwSearchObjectUtility::GetReferencedCueList(Pelago2Object* start, TwEmProjectV2* project,
                                                                      std::vector<TwEmCueSynth*>& linkedCues,
                                                                      std::vector<TwEmCueSynth*>& otherCues) {
    if (start == nullptr || project == nullptr) {
        return {};
    }
    // Breadth first, level by level, so every cue is explored at the smallest level it is reached at;
    // a cue already explored is not explored again, which ends cycles at once and keeps the work linear
    // in the cues.
    std::vector<Reached> level{{start, nullptr}};
    std::vector<Reached> nextLevel;
    PointerSet explored;
    PointerSet seenLinked;
    PointerSet seenOther;
    CueRelations relations;
    bool touched = false;
    for (int depth = 0; depth < kReferencedCueDepthLimit && !level.empty(); ++depth) {
        for (std::size_t i = 0; i < level.size(); ++i) {
            PrefetchAhead(level, i);
            const Reached& reached = level[i];
            Pelago2Object* from = reached.from;
            TwEmCueSynthCue* cue = reached.cue != nullptr ? reached.cue : GetOwnerCue(from);
            if (cue == nullptr || !explored.Insert(cue)) {
                continue;
            }
            GatherRelations(cue, relations);
            if (relations.Empty()) {
                continue;
            }
            touched = touched || depth == 0;
            for (TwEmCueSynthLink* link : relations.links) {
                if (link == from) {
                    continue;
                }
                // A cue met again through another link is already on its way.
                TwEmCueSynthCue* target = link->GetLinkCueSynth();
                if (AppendOnce(linkedCues, seenLinked, target) && target != nullptr && !explored.Contains(target)) {
                    nextLevel.push_back({target, target});
                }
            }
            for (TwEmCueSynthExternalSynthLink* external : relations.externalLinks) {
                TwEmCueSynthCue* target = GetExternalLinkCue(external);
                if (target == from) {
                    continue;
                }
                if (AppendOnce(otherCues, seenOther, target) && target != nullptr && !explored.Contains(target)) {
                    nextLevel.push_back({target, target});
                }
            }
            for (TwEmCueSynthActionTrack* track : relations.actionTracks) {
                if (track->GetTargetObjectType() == TwEmCueSynthActionTrack::TargetObjectType::Track) {
                    AppendOnce(otherCues, seenOther, cue);
                    continue;
                }
                AppendOnce(otherCues, seenOther, dynamic_cast<TwEmCueSynth*>(track->GetTargetObject()));
                nextLevel.push_back({track->GetTargetObject(), nullptr});
            }
            // Stop actions take part in deciding whether the cue has relations, but contribute no cue:
            // what a stop action stops is not loaded with the cue.
        }
        level.swap(nextLevel);
        nextLevel.clear();
    }
    if (touched) {
        linkedCues = TwObjectUtility::MakeUniqueList(std::move(linkedCues));
        otherCues = TwObjectUtility::MakeUniqueList(std::move(otherCues));
    }
    return {};
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
