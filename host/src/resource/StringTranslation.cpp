/*
 * Keeps each plug-in's string tables for the current run and turns translation keys into text.
 * RegisterStringTables packs each table of a plug-in's resource set into a RegisteredTable (one
 * byte block plus a hash index) and files the tables under the plug-in ID, replacing any earlier
 * registration of that ID; UnregisterStringTables drops them. TranslateKey searches plug-ins in
 * registry order, and each plug-in's tables in order, for the run's locale, then for "enUS". The
 * registry and the locale live in a TranslationPart of RunParts::Current(), so each run keeps its
 * own, and code outside a run uses the idle parts.
 */
#include "resource/StringTranslation.h"
#include "run/RunParts.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>

namespace pagehost::res {

namespace {

// One table's texts in one block: the key and text of every entry follow one another in `bytes`,
// and `slots` finds an entry by its key's hash (open addressing, a power of two in size, at most
// half full). Of two equal keys the first is kept, as a reader of the source would expect.
struct RegisteredTable {
    struct Slot {
        size_t at = kEmpty;  // where the key starts in `bytes`; its text follows it
        size_t keyLength = 0;
        size_t textLength = 0;
    };
    static constexpr size_t kEmpty = static_cast<size_t>(-1);

    std::string locale;
    std::string bytes;
    std::vector<Slot> slots;

    // The slot holding `key`, or the empty slot where it would go.
    const Slot& Find(std::string_view key, size_t hash) const { return slots[Probe(key, hash)]; }
    std::string_view KeyOf(const Slot& slot) const { return {bytes.data() + slot.at, slot.keyLength}; }
    std::string_view TextOf(const Slot& slot) const {
        return {bytes.data() + slot.at + slot.keyLength, slot.textLength};
    }

    // Linear probing from hash & mask, stepping by one and wrapping at the end. The loop ends
    // because MakeTable keeps at least half the slots empty. It must not be called on a table with
    // no slots; Lookup checks for that before calling Find.
    size_t Probe(std::string_view key, size_t hash) const {
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.at == kEmpty || KeyOf(slot) == key) return i;
        }
    }
};

// The same hash places a key in MakeTable and finds it in Lookup; TranslateKey computes it once
// and uses it for both locales.
size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

struct PluginTables {
    uint32_t pluginID = 0;
    std::vector<RegisteredTable> tables;  // in the order the plug-in's indexes name them
};

const char* const kEnglish = "enUS";

// The tables of the run's plug-ins, and the locale the run looks keys up in.
struct TranslationPart : RunPart {
    std::vector<PluginTables> registry;
    std::string locale = kEnglish;
};

std::vector<PluginTables>& Registry() { return RunParts::Current().Get<TranslationPart>().registry; }

std::string& Locale() { return RunParts::Current().Get<TranslationPart>().locale; }

RegisteredTable MakeTable(const std::string& locale, const StringTable& table) {
    RegisteredTable out;
    out.locale = locale;
    // An empty table keeps no slots at all, and Lookup skips it for that reason.
    if (table.entries.empty()) return out;
    size_t bytes = 0;
    for (const auto& [key, text] : table.entries) bytes += key.size() + text.size();
    // The reserve counts every entry, duplicates included, so the appends below never grow the
    // block past it.
    out.bytes.reserve(bytes);
    // The smallest power of two, at least 2, that is not below twice the entry count. For 3
    // entries: 2 < 6 gives 4, 4 < 6 gives 8, 8 stops, so 3 of 8 slots are used.
    size_t slots = 2;
    while (slots < 2 * table.entries.size()) slots *= 2;
    out.slots.resize(slots);
    for (const auto& [key, text] : table.entries) {
        const size_t at = out.Probe(key, HashOf(key));
        RegisteredTable::Slot& slot = out.slots[at];
        // A later duplicate key probes to the slot its first occurrence already filled.
        if (slot.at != RegisteredTable::kEmpty) continue;
        slot.at = out.bytes.size();
        slot.keyLength = key.size();
        slot.textLength = text.size();
        out.bytes.append(key).append(text);
    }
    return out;
}

// The first match wins: plug-ins in registry order, then tables in the order RegisterStringTables
// added them. Only tables whose locale equals `locale` exactly are searched. On a miss, neither
// `text` nor `owner` is written.
bool Lookup(const std::string& locale, std::string_view key, size_t hash, std::string& text,
            uint32_t& owner) {
    for (const PluginTables& plugin : Registry()) {
        for (const RegisteredTable& table : plugin.tables) {
            if (table.slots.empty() || table.locale != locale) continue;
            const RegisteredTable::Slot& slot = table.Find(key, hash);
            if (slot.at == RegisteredTable::kEmpty) continue;
            text.assign(table.TextOf(slot));
            owner = plugin.pluginID;
            return true;
        }
    }
    return false;
}

}  // namespace

void AddTranslationPart(RunParts& parts) { parts.Make<TranslationPart>(); }

// Tables named by a "strings" locale index come first, under the index's locale; tables no index
// reaches follow, under their own locale field. An index entry naming a missing table ID is
// skipped. A table named twice is built twice.
void RegisterStringTables(uint32_t pluginID, const ResourceSet& set) {
    PluginTables entry;
    entry.pluginID = pluginID;
    std::vector<uint32_t> reached;
    for (const LocaleIndex& index : set.localeIndexes) {
        if (index.kind != "strings") continue;
        for (const auto& [locale, tableID] : index.entries) {
            const auto table = std::find_if(set.stringTables.begin(), set.stringTables.end(),
                                            [id = tableID](const StringTable& t) { return t.id == id; });
            if (table == set.stringTables.end()) continue;
            entry.tables.push_back(MakeTable(locale, *table));
            reached.push_back(tableID);
        }
    }
    for (const StringTable& table : set.stringTables) {
        if (std::find(reached.begin(), reached.end(), table.id) == reached.end()) {
            entry.tables.push_back(MakeTable(table.locale, table));
        }
    }

    auto& registry = Registry();
    const auto existing = std::find_if(registry.begin(), registry.end(),
                                       [pluginID](const PluginTables& p) { return p.pluginID == pluginID; });
    // Re-registering a plug-in replaces its tables in place, so it keeps its position in the
    // search order.
    if (existing != registry.end()) {
        *existing = std::move(entry);
    } else {
        registry.push_back(std::move(entry));
    }
}

// Removes every entry with this ID; an unknown ID leaves the registry unchanged.
void UnregisterStringTables(uint32_t pluginID) {
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [pluginID](const PluginTables& p) { return p.pluginID == pluginID; }),
                   registry.end());
}

bool TranslateKey(const std::string& key, std::string& text, uint32_t& owner) {
    const size_t hash = HashOf(key);
    if (Lookup(Locale(), key, hash, text, owner)) return true;
    // The "enUS" fallback runs only when the run's locale is something else, so an "enUS" run is
    // not searched twice.
    return Locale() != kEnglish && Lookup(kEnglish, key, hash, text, owner);
}

bool TranslateKey(const std::string& key, std::string& text) {
    uint32_t owner = 0;
    return TranslateKey(key, text, owner);
}

std::string Translate(const std::string& key) {
    // Because TranslateKey writes `text` only on a match, a key with no translation comes back
    // unchanged.
    std::string text = key;
    TranslateKey(key, text);
    return text;
}

// Accepts text that starts with the marker, or text made of "0x" or "0X", one or more hex digits,
// and then the marker. For example, "0x1F#ZK#abc" passes, while "0x#ZK#" fails because i stays 2.
bool IsTranslationKey(const std::string& text) {
    static const std::string kMarker = "#ZK#";
    if (text.compare(0, kMarker.size(), kMarker) == 0) return true;
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
    size_t i = 2;
    while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > 2 && text.compare(i, kMarker.size(), kMarker) == 0;
}

const std::string& CurrentLocale() { return Locale(); }

// This changes only the current run's locale, and later TranslateKey calls look up in it.
void SetCurrentLocale(const std::string& locale) { Locale() = locale; }

}  // namespace pagehost::res
