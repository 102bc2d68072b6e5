#pragma once
// The host's translation of string keys ("#ZK#...", "0x1099#ZK#k...") into the texts of the
// loaded plug-ins' string tables. Tables are registered as plug-ins load and removed as they
// unload; the first table (in load order) that holds a key wins.
#include <string>

#include "resource/ResourceSet.h"

namespace pagehost {
class RunParts;
}
namespace pagehost::res {

/// Registers every string table of `set` (reached through its locale indexes) for `pluginID`,
/// after the tables of plug-ins registered before it. Registering a plug-in again replaces its
/// tables but keeps its place. A table that no index names is registered under its own locale;
/// an index entry naming a missing table is ignored (the compiler refuses such sources).
void RegisterStringTables(uint32_t pluginID, const ResourceSet& set);
/// Removes the tables of `pluginID`; does nothing when it has none.
void UnregisterStringTables(uint32_t pluginID);

/// Looks `key` up in the registered tables for the current user-interface locale, then (when
/// that locale is not "enUS") in the English tables, since plug-ins ship English only. Answers
/// false and leaves `text` alone when no table holds it.
bool TranslateKey(const std::string& key, std::string& text);
/// As above; `owner` is set to the plug-in whose table held the key (the host's own tables are
/// registered under kHostPluginID).
bool TranslateKey(const std::string& key, std::string& text, uint32_t& owner);

/// `key` translated, or `key` itself when no registered table holds it.
std::string Translate(const std::string& key);

/// True for texts written as translation keys: "#ZK#..." or a hexadecimal prefix before it
/// ("0x1099#ZK#k..."). Other texts are literals that are shown as they stand.
bool IsTranslationKey(const std::string& text);

/// The user-interface locale used for lookups ("enUS" unless set otherwise).
const std::string& CurrentLocale();
void SetCurrentLocale(const std::string& locale);

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddTranslationPart(RunParts& parts);

}  // namespace pagehost::res
