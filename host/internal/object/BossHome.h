#pragma once
// What the database area records on the bosses it places, and reads back on every change of an
// object's state: where each boss lives and its class's table.
#include <utility>

#include "object/IPMUnknown.h"
#include "object/ObjectModel.h"

namespace pagehost {

/// The current object model's table for the class of `boss` (FindBindings), found without a
/// search while the model is as it was when the boss was made; null when `boss` is not a boss
/// the host made or its class is unknown.
const ObjectModel::ClassBindings* BindingsOfBoss(const IPMUnknown* boss);
/// Where a boss lives, as the area that places bosses records it on the boss itself: `owner`
/// names the record of placements it is in, `entry` its entry there. Finding it costs no search
/// of a run's placements, which every change of an object's state asks for. Answers false (and
/// records nothing) for an object that is not a boss the host made.
bool SetBossHome(const IPMUnknown* boss, const void* owner, const void* entry);
/// The home last set on `boss` ({null, null} when none, or not a boss the host made).
std::pair<const void*, const void*> BossHome(const IPMUnknown* boss);

}  // namespace pagehost
