#include "resource/StringTranslation.h"
#include "run/RunParts.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

namespace pagehost::res {

namespace {

struct RegisteredTable {
    std::string locale;
    std::unordered_map<std::string, std::string> texts;
};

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
    // emplace keeps the first of two equal keys, as a reader of the source would expect.
    for (const auto& [key, text] : table.entries) out.texts.emplace(key, text);
    return out;
}

bool Lookup(const std::string& locale, const std::string& key, std::string& text, uint32_t& owner) {
    for (const PluginTables& plugin : Registry()) {
        for (const RegisteredTable& table : plugin.tables) {
            if (table.locale != locale) continue;
            const auto it = table.texts.find(key);
            if (it == table.texts.end()) continue;
            text = it->second;
            owner = plugin.pluginID;
            return true;
        }
    }
    return false;
}

}  // namespace

void AddTranslationPart(RunParts& parts) { parts.Make<TranslationPart>(); }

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
    if (existing != registry.end()) {
        *existing = std::move(entry);
    } else {
        registry.push_back(std::move(entry));
    }
}

void UnregisterStringTables(uint32_t pluginID) {
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [pluginID](const PluginTables& p) { return p.pluginID == pluginID; }),
                   registry.end());
}

bool TranslateKey(const std::string& key, std::string& text, uint32_t& owner) {
    if (Lookup(Locale(), key, text, owner)) return true;
    return Locale() != kEnglish && Lookup(kEnglish, key, text, owner);
}

bool TranslateKey(const std::string& key, std::string& text) {
    uint32_t owner = 0;
    return TranslateKey(key, text, owner);
}

std::string Translate(const std::string& key) {
    std::string text = key;
    TranslateKey(key, text);
    return text;
}

bool IsTranslationKey(const std::string& text) {
    static const std::string kMarker = "#ZK#";
    if (text.compare(0, kMarker.size(), kMarker) == 0) return true;
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
    size_t i = 2;
    while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > 2 && text.compare(i, kMarker.size(), kMarker) == 0;
}

const std::string& CurrentLocale() { return Locale(); }

void SetCurrentLocale(const std::string& locale) { Locale() = locale; }

}  // namespace pagehost::res
