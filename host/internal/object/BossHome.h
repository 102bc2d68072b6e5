#pragma once
// What the database area records on the bosses it places, and reads back on every change of an
// object's state: where each boss lives and its class's table.
#include <cstdint>
#include <utility>

#include "object/IPMUnknown.h"
#include "object/ObjectModel.h"

namespace pagehost {

/// The current object model's table for the class of `boss` (FindBindings), found without a
/// search while the model is as it was when the boss was made; null when `boss` is not a boss
/// the host made or its class is unknown.
const ObjectModel::ClassBindings* BindingsOfBoss(const IPMUnknown* boss);
/// Where a boss lives, as the area that places bosses records it on the boss itself: `owner`
/// names what holds it (null: nothing), `slot` where it is there. Finding it costs no search of
/// a run's placements, which every change of an object's state asks for, and a boss recorded so
/// needs no entry in them. Answers false (and records nothing) for an object that is not a boss
/// the host made.
bool SetBossHome(const IPMUnknown* boss, const void* owner, uint32_t slot);
/// The home last set on `boss` ({null, 0} when none, or not a boss the host made).
std::pair<const void*, uint32_t> BossHome(const IPMUnknown* boss);

}  // namespace pagehost
