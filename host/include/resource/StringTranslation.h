#pragma once
// The host's translation of string keys ("#ZK#...", "0x1099#ZK#k...") into the texts of the
// loaded plug-ins' string tables. Tables are registered as plug-ins load and removed as they
// unload; the first table (in load order) that holds a key wins.
#include <string>

#include "ResourceSet.h"

namespace pagehost::res {

/// Registers every string table of `set` (reached through its locale indexes) for `pluginID`.
void RegisterStringTables(uint32_t pluginID, const ResourceSet& set);
void UnregisterStringTables(uint32_t pluginID);

/// Looks `key` up in the registered tables for the current user-interface locale. Answers
/// false and leaves `text` alone when no table holds it.
bool TranslateKey(const std::string& key, std::string& text);

/// The user-interface locale used for lookups ("enUS" unless set otherwise).
const std::string& CurrentLocale();
void SetCurrentLocale(const std::string& locale);

}  // namespace pagehost::res
