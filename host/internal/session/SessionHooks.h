#pragma once
// What the session asks of the action services, which sit above it: the runtime connects them
// when the run starts, so that the session area needs nothing of the areas above it.
#include <functional>
#include <string>

#include "types/PMTypes.h"

class IActionManager;

namespace pagehost::session {

/// Unset hooks answer "none": no action manager, no shortcut set kept.
struct SessionHooks {
    /// The run's action manager with one reference (IApplication::QueryActionManager).
    std::function<IActionManager*()> queryActionManager;
    /// The application goes: the action services go with it, before the host looks for leaks.
    std::function<void()> applicationGoes;
    /// Makes the shortcut set the workspace kept current again.
    std::function<void(const std::string& name, int32 kind)> restoreShortcutSet;
    /// The current shortcut set, for the workspace to keep; false when there is none.
    std::function<bool(std::string& name, int32& kind)> currentShortcutSet;
};
/// Sets the current run's hooks (they go with the run).
void SetSessionHooks(SessionHooks hooks);

}  // namespace pagehost::session
