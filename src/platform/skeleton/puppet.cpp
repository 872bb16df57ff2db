/*
 * Builds a puppet's figure and tracks on first use and moves them on in the animation phase.
 * OnEnable fills the list that AdvanceAll walks; Advance moves the tracks, and UpdatePose then
 * carries the pose from rest through the clips to the figure. SetRig drops the state, so the next
 * access builds it again from the starting skin and clip.
 */
#include "platform/skeleton/puppet.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/skeleton/bone_handle.h"

namespace engine {
namespace {

std::vector<Ref<Puppet>> enabledPuppets;

}  // namespace

ENGINE_REGISTER(Puppet);
const PhaseHook Puppet::animationHook(Phase::Animation, &Puppet::AdvanceAll);

void Puppet::Describe(Type<Puppet>& type) {
    type.Field("rig", &Puppet::rig);
    type.Field("skin", &Puppet::startingSkin);
    type.Field("clip", &Puppet::startingClip);
    type.Field("loop", &Puppet::loop);
    type.Field("timeScale", &Puppet::timeScale);
    type.Field("realTime", &Puppet::realTime);
    type.Method("Play", &Puppet::Play);
    type.Method("ClipName", &Puppet::ClipName);
    type.Shorthand("rig");
}

void Puppet::OnValidate(Problems& problems) {
    if (!rig) return;
    if (!startingSkin.empty() && !rig->FindSkin(startingSkin)) {
        problems.Report(fmt::format("The rig '{}' has no skin '{}'", rig->Name(), startingSkin));
    }
    if (!startingClip.empty() && !rig->FindClip(startingClip)) {
        problems.Report(fmt::format("The rig '{}' has no clip '{}'", rig->Name(), startingClip));
    }
}

void Puppet::OnEnable() {
    if (!std::exchange(listed, true)) enabledPuppets.emplace_back(this);
}

void Puppet::AdvanceAll() {
    // The assignment inside the condition clears `listed` on each puppet it drops, so that
    // OnEnable can add it again.
    std::erase_if(enabledPuppets, [](const Ref<Puppet>& puppet) {
        return !puppet || !(puppet->listed = puppet->IsActiveAndEnabled());
    });
    // Listeners may enable further puppets, which join the list.
    for (std::size_t i = 0; i < enabledPuppets.size(); ++i) {
        // Taken out of the list by index, since an OnEnable during Advance may grow the vector and
        // move its elements.
        Puppet* puppet = enabledPuppets[i];
        if (!puppet || !puppet->IsActiveAndEnabled() || !puppet->rig) continue;
        Guard(puppet, [&] { puppet->Advance(puppet->realTime ? Time::UnscaledDelta() : Time::Delta()); });
    }
}

Puppet::State& Puppet::GetState() {
    if (!state) {
        state = std::make_shared<State>(*rig);
        if (const Skin* skin = rig->FindSkin(startingSkin)) state->figure.SetSkin(*skin);
        if (const Clip* clip = rig->FindClip(startingClip)) state->tracks.Set(0, *clip, loop);
        // UpdatePose calls GetState again, so `state` must be set by now or the two would recurse
        // without end.
        UpdatePose();
    }
    return *state;
}

Figure& Puppet::GetFigure() { return GetState().figure; }

TrackPlayer& Puppet::Tracks() { return GetState().tracks; }

void Puppet::SetRig(Rig& newRig) {
    rig = &newRig;
    state = nullptr;
    OnRebuilt.Raise(*this);
}

std::string Puppet::ClipName() {
    const PlaybackPtr current = Tracks().Current(0);
    return current ? current->Name() : "";
}

void Puppet::Play(const std::string& name) {
    if (name.empty()) return Tracks().Clear(0);
    const PlaybackPtr current = Tracks().Current(0);
    // Asking again for the current clip leaves it running, while a changed `loop` starts it
    // afresh.
    if (!current || current->Name() != name || current->loop != loop) Tracks().Set(0, name, loop);
}

void Puppet::Advance(float seconds) {
    GetState();
    const std::shared_ptr<State> advanced = state;
    advanced->tracks.Advance(seconds * timeScale);
    // If a listener has called SetRig, this builds and poses the new state, not the one just
    // advanced.
    UpdatePose();
}

void Puppet::UpdatePose() {
    auto& [figure, tracks, pose] = GetState();
    // Starting from rest keeps values of the previous pose from lingering where no clip has keys.
    figure.GetRestPose(pose);
    tracks.Apply(pose);
    figure.Assume(pose);
    for (BoneHandle* handle : handles) {
        if (handle) handle->Apply(figure);
    }
}

}  // namespace engine
