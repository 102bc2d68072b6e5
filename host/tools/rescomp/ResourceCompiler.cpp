/*
 * Compiles a plug-in's YAML resource sources into the ResourceSet inside a CompileOutput.
 * CompileResourceSources runs one Compiler over every source, then calls CrossCheck once.
 * CompileFile reads and parses each file and sends every top-level kind to its handler. Each
 * handler checks shape, keys and scalars, then appends records straight into the output set.
 * Problems become "file:line: message" strings and compiling carries on, so a record may still be
 * appended with some fields left at their defaults. The ID maps last for the whole run, so
 * duplicates are caught across files; translation keys and table or view references are only
 * collected and judged in CrossCheck, after every file.
 */
#include "ResourceCompiler.h"

#include <yaml-cpp/yaml.h>

#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "ResourceFormat.h"
#include "types/SafeFile.h"
#include "StringTranslation.h"
#include "WidgetKinds.h"
#include "TextSupport.h"

namespace pagehost::rescomp {

namespace {

namespace fs = std::filesystem;
using res::ResourceSet;

struct Where {
    std::string file;
    int line = 0;
};

// A translation key found in the sources, checked once every table is known.
struct KeyUse {
    Where where;
    std::string key;
    // Text that opens the error message, such as "action 0x… name" or "button tip".
    std::string what;
};

// A reference from a locale index or panel to a table or view, checked once all are known.
struct Reference {
    Where where;
    std::string kind;  // "strings" or "view"
    // A string table ID when kind is "strings", otherwise a view ID; CrossCheck looks it up in
    // tableIDs_ or viewIDs_.
    uint32_t id = 0;
    std::string what;
    bool throughIndex = false;  // the ID may also be a view locale index
};

// Holds state that must span every source file: the ID maps, collected key uses and references,
// and the plug-in record. One instance must see all files before CrossCheck.
class Compiler {
public:
    // set_ is a reference into out, so handlers write directly into the caller's result; the
    // Compiler must not outlive out.
    explicit Compiler(CompileOutput& out) : out_(out), set_(out.set) {}

    void CompileFile(const std::string& path) {
        // Kept for At() positions and as the base directory for relative icon paths in ReadPng.
        file_ = path;
        // The path is listed as an input even if reading it fails below, unlike icon files, which
        // are listed only after a successful read.
        out_.inputs.push_back(path);
        YAML::Node root;
        std::string text;
        std::string why;
        if (file::ReadWholeFile(path, file::kMaxResourceSourceBytes, text, why) != file::ReadResult::kRead) {
            Error(Where{path, 0}, why);
            return;
        }
        try {
            root = YAML::Load(text);
        } catch (const YAML::Exception& e) {
            Error(Where{path, e.mark.line + 1}, e.msg);
            return;
        }
        if (root.IsNull()) return;  // an empty file contributes nothing
        if (!root.IsMap()) {
            Error(At(root), "expected a mapping of resource kinds at the top level");
            return;
        }
        using Handler = void (Compiler::*)(const YAML::Node&);
        // The order of kinds inside a file does not matter: handlers run in the order the keys
        // appear, and every cross-reference waits for CrossCheck.
        static const std::map<std::string, Handler> handlers = {
            {"plugin", &Compiler::Plugin},
            {"dependencies", &Compiler::Dependencies},
            {"implementations", &Compiler::Implementations},
            {"aliases", &Compiler::Aliases},
            {"classes", &Compiler::Classes},
            {"addins", &Compiler::Addins},
            {"foreign-keys", &Compiler::ForeignKeys},
            {"strings", &Compiler::Strings},
            {"locale-indexes", &Compiler::LocaleIndexes},
            {"actions", &Compiler::Actions},
            {"menus", &Compiler::Menus},
            {"views", &Compiler::Views},
            {"panels", &Compiler::Panels},
            {"button-tips", &Compiler::ButtonTips},
            {"icons", &Compiler::Icons},
        };
        // Per file only: the same kind may appear in several files and accumulates; repeating it
        // within one file is an error and the second block is skipped.
        std::set<std::string> seen;
        for (const auto& item : root) {
            const std::string key = item.first.Scalar();
            const auto handler = handlers.find(key);
            if (handler == handlers.end()) {
                Error(At(item.first), "unknown resource kind '" + key + "'");
                continue;
            }
            if (!seen.insert(key).second) {
                Error(At(item.first), "'" + key + "' given twice in one file");
                continue;
            }
            (this->*handler->second)(item.second);
        }
    }

    // Checks that need every file: translation keys and references between resources.
    void CrossCheck() {
        // A key counts as known if foreign-keys lists it or any string table of any locale holds
        // it, so a key present in only one locale still passes.
        std::set<std::string> known(foreignKeys_.begin(), foreignKeys_.end());
        for (const res::StringTable& table : set_.stringTables) {
            for (const auto& entry : table.entries) known.insert(entry.first);
        }
        // keyUses_ holds only texts that IsTranslationKey accepted; plain text never reaches this
        // check.
        for (const KeyUse& use : keyUses_) {
            if (known.count(use.key) == 0) {
                Error(use.where,
                      use.what + " names key \"" + use.key +
                          "\", which no string table of this plug-in holds and foreign-keys does not list");
            }
        }
        for (const Reference& ref : references_) {
            // A panel may name its view directly or through a view locale index; an index names views.
            const bool found =
                ref.kind == "strings"
                    ? tableIDs_.count(ref.id) != 0
                    : viewIDs_.count(ref.id) != 0 || (ref.throughIndex && viewIndexIDs_.count(ref.id) != 0);
            if (!found) {
                Error(ref.where, ref.what + " names " + (ref.kind == "strings" ? "string table " : "view ") +
                                     std::to_string(ref.id) + ", which does not exist");
            }
        }
    }

private:
    // ---- diagnostics ----

    Where At(const YAML::Node& node) const { return Where{file_, node.Mark().line + 1}; }

    // Errors are collected, never thrown, so one run reports every problem in every file.
    void Error(const Where& where, const std::string& message) {
        out_.errors.push_back(Describe(where) + ": " + message);
    }

    static std::string Describe(const Where& w) {
        // For example, a read failure prints as "a.yaml: reason", a node fault as "a.yaml:12:
        // reason".
        return w.line > 0 ? w.file + ":" + std::to_string(w.line) : w.file;
    }

    // Records `id` for a kind; a second use is an error that points at the first.
    bool Unique(std::map<uint32_t, Where>& seen, uint32_t id, const Where& where, const std::string& kind,
                const std::string& shown) {
        // emplace keeps the first position, so a second use of the same ID is reported with "first
        // at" pointing to the original and the map is left unchanged.
        const auto [it, inserted] = seen.emplace(id, where);
        if (!inserted)
            Error(where, "duplicate " + kind + " " + shown + " (first at " + Describe(it->second) + ")");
        return inserted;
    }

    // ---- shapes ----

    bool ExpectMap(const YAML::Node& node, const std::string& what) {
        // Unlike ExpectSeq, a null value here is an error, since a map entry with nothing under it
        // cannot supply required fields.
        if (node.IsMap()) return true;
        Error(At(node), what + ": expected a mapping");
        return false;
    }

    bool ExpectSeq(const YAML::Node& node, const std::string& what) {
        if (node.IsSequence()) return true;
        // ExpectSeq therefore returns false with no error; callers treat that as an empty list.
        if (node.IsNull()) return false;  // "kind:" with nothing under it: nothing to add
        Error(At(node), what + ": expected a list");
        return false;
    }

    // Refuses keys outside `allowed` and keys given twice, so a typo never passes silently.
    void CheckKeys(const YAML::Node& map, const std::set<std::string>& allowed, const std::string& what) {
        // Only the key names are checked; required keys are enforced separately by Require, and
        // values by the scalar readers.
        std::set<std::string> seen;
        for (const auto& item : map) {
            const std::string key = item.first.Scalar();
            if (allowed.count(key) == 0) {
                Error(At(item.first), what + ": unknown key '" + key + "'");
            } else if (!seen.insert(key).second) {
                Error(At(item.first), what + ": '" + key + "' given twice");
            }
        }
    }

    bool Require(const YAML::Node& map, const char* key, const std::string& what) {
        // A key with an empty value ("id:") is present, so it passes here and fails later in the
        // scalar reader with a bad-number or expected-text error.
        if (map[key]) return true;
        Error(At(map), what + ": missing '" + key + "'");
        return false;
    }

    // ---- scalars ----

    bool Str(const YAML::Node& node, std::string& out, const std::string& what) {
        // A null, list or map is refused, so "name:" with nothing after it is an error, not an
        // empty string.
        if (!node.IsScalar()) {
            Error(At(node), what + ": expected text");
            return false;
        }
        out = node.Scalar();
        return true;
    }

    bool U32(const YAML::Node& node, uint32_t& out, const std::string& what) {
        // A non-scalar becomes empty text, so it fails the digit test and the message shows ''.
        const std::string text = node.IsScalar() ? node.Scalar() : std::string();
        // More than two characters are needed, so a bare "0x" is not taken as hex; it then fails
        // the decimal digit test.
        const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        const std::string digits = hex ? text.substr(2) : text;
        // The digit filter runs before strtoull, which would otherwise accept leading spaces and a
        // minus sign and wrap negatives; "-1" and " 5" are refused here.
        const bool allDigits =
            !digits.empty() &&
            digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos;
        if (allDigits) {
            errno = 0;
            const unsigned long long v = std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
            // ERANGE covers values past unsigned long long, and the explicit bound covers 32 bits:
            // "4294967296" is refused, "0xFFFFFFFF" gives 4294967295.
            if (errno == 0 && v <= 0xFFFFFFFFull) {
                out = static_cast<uint32_t>(v);
                return true;
            }
        }
        Error(At(node), what + ": bad number '" + text + "' (expected 0 to 0xFFFFFFFF, decimal or 0x hex)");
        return false;
    }

    bool I32(const YAML::Node& node, int32_t& out, const std::string& what) {
        const std::string text = node.IsScalar() ? node.Scalar() : std::string();
        const bool negative = !text.empty() && text[0] == '-';
        const std::string digits = negative ? text.substr(1) : text;
        // At most ten digits keeps stoll from overflowing, and the range test decides the rest:
        // "-2147483648" is accepted, "2147483648" and "99999999999" are refused.
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
            digits.size() <= 10) {
            const long long v = (negative ? -1 : 1) * std::stoll(digits);
            if (v >= INT32_MIN && v <= INT32_MAX) {
                out = static_cast<int32_t>(v);
                return true;
            }
        }
        Error(At(node), what + ": bad number '" + text + "' (expected a whole number)");
        return false;
    }

    bool Real(const YAML::Node& node, double& out, const std::string& what) {
        const std::string text = node.IsScalar() ? node.Scalar() : std::string();
        char* end = nullptr;
        errno = 0;
        // Empty text skips strtod entirely and falls through to the error.
        const double v = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
        // end must reach the final character, so trailing text such as "1.5cm" fails; ERANGE
        // refuses overflow such as "1e999"; the letter test refuses strtod's hex, nan and infinity
        // forms.
        if (!text.empty() && errno == 0 && end == text.c_str() + text.size() && std::isfinite(v) &&
            text.find_first_of("xXnN") == std::string::npos) {
            out = v;
            return true;
        }
        Error(At(node), what + ": bad number '" + text + "' (expected a real number)");
        return false;
    }

    bool Bool(const YAML::Node& node, bool& out, const std::string& what) {
        const std::string text = node.IsScalar() ? node.Scalar() : std::string();
        // Only exact lowercase words are accepted; "True", "yes" or "1" are errors.
        if (text == "true" || text == "false") {
            out = text == "true";
            return true;
        }
        Error(At(node), what + ": expected true or false, not '" + text + "'");
        return false;
    }

    bool VersionOf(const YAML::Node& node, res::Version& out, const std::string& what) {
        const std::string text = node.IsScalar() ? node.Scalar() : std::string();
        // Without a dot the minor part is "0", so "3" gives 3.0; "3.2.1" leaves minor "2.1", which
        // fails the digit test.
        const size_t dot = text.find('.');
        const std::string major = text.substr(0, dot);
        const std::string minor = dot == std::string::npos ? "0" : text.substr(dot + 1);
        const auto number = [](const std::string& s, uint16_t& v) {
            // The five-digit cap keeps stoul in range, and 0xFFFF (65535) is the largest part
            // accepted.
            if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
                return false;
            const unsigned long n = std::stoul(s);
            if (n > 0xFFFF) return false;
            v = static_cast<uint16_t>(n);
            return true;
        };
        if (number(major, out.major) && number(minor, out.minor)) return true;
        Error(At(node), what + ": bad version '" + text + "' (expected MAJOR.MINOR)");
        return false;
    }

    // Optional fields: absent keeps the default; present must be valid.
    template <typename T, typename Parse>
    void Opt(const YAML::Node& map, const char* key, T& out, const std::string& what, Parse parse) {
        const YAML::Node node = map[key];
        if (node) (this->*parse)(node, out, what + " '" + key + "'");
    }

    void UseKey(const YAML::Node& node, const std::string& text, const std::string& what) {
        // The node's position is stored so CrossCheck can point back at the text that used the
        // key.
        if (res::IsTranslationKey(text)) keyUses_.push_back(KeyUse{At(node), text, what});
    }

    void UseMenuPath(const YAML::Node& node, const std::string& path, const std::string& what) {
        // Each colon-separated segment is checked as its own key: "Main:Edit:Tidy" gives "Main",
        // "Edit", "Tidy".
        size_t start = 0;
        // The condition uses <= so a trailing colon still yields a final empty segment; "a:" gives
        // "a" and "".
        while (start <= path.size()) {
            const size_t colon = path.find(':', start);
            const std::string part =
                path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
            UseKey(node, part, what);
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
    }

    // ---- resource kinds ----

    void Plugin(const YAML::Node& node) {
        const std::string what = "plugin";
        if (!ExpectMap(node, what)) return;
        CheckKeys(node, {"id", "name", "version", "host-version"}, what);
        // Only one plug-in record is allowed across all files; a later one is reported and dropped
        // after its keys are checked, so the first stays.
        if (set_.version) {
            Error(At(node), "plugin given twice (first at " + Describe(pluginWhere_) + ")");
            return;
        }
        pluginWhere_ = At(node);
        res::PluginVersion v;
        if (Require(node, "id", what)) U32(node["id"], v.pluginID, "plugin 'id'");
        Opt(node, "name", v.name, what, &Compiler::Str);
        if (Require(node, "version", what)) VersionOf(node["version"], v.version, "plugin 'version'");
        if (Require(node, "host-version", what))
            VersionOf(node["host-version"], v.hostVersion, "plugin 'host-version'");
        // Stored even when some fields failed; those errors are already recorded and leave the
        // fields at their defaults.
        set_.version = v;
    }

    void Dependencies(const YAML::Node& list) {
        if (!ExpectSeq(list, "dependencies")) return;
        for (const auto& node : list) {
            const std::string what = "dependency";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"id", "name", "version"}, what);
            res::Dependency d;
            // The uniqueness check runs only when the ID parsed, but the dependency is appended
            // either way, duplicates included.
            if (Require(node, "id", what) && U32(node["id"], d.pluginID, "dependency 'id'")) {
                Unique(dependencyIDs_, d.pluginID, At(node), "dependency", textsupport::HexID(d.pluginID));
            }
            Opt(node, "name", d.name, what, &Compiler::Str);
            if (Require(node, "version", what)) VersionOf(node["version"], d.version, "dependency 'version'");
            set_.dependencies.push_back(d);
        }
    }

    void Implementations(const YAML::Node& list) {
        if (!ExpectSeq(list, "implementations")) return;
        for (const auto& node : list) {
            uint32_t id = 0;
            // Entries are bare numbers, not maps. Unlike most kinds, a duplicate is reported and
            // also left out of the set.
            if (!U32(node, id, "implementation")) continue;
            if (Unique(implementationIDs_, id, At(node), "implementation", textsupport::HexID(id)))
                set_.implementations.push_back(id);
        }
    }

    void Aliases(const YAML::Node& list) {
        if (!ExpectSeq(list, "aliases")) return;
        for (const auto& node : list) {
            const std::string what = "alias";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"alias", "target"}, what);
            res::ImplementationAlias a;
            // Only the alias ID must be unique; the same target may be named by several aliases
            // and is not checked against implementations.
            if (Require(node, "alias", what) && U32(node["alias"], a.aliasID, "alias 'alias'")) {
                Unique(aliasIDs_, a.aliasID, At(node), "alias", textsupport::HexID(a.aliasID));
            }
            if (Require(node, "target", what)) U32(node["target"], a.targetID, "alias 'target'");
            set_.aliases.push_back(a);
        }
    }

    // Shared by classes and addins: addIn decides the allowed keys ('parent' only for own
    // classes), how class IDs are checked, and where interface bindings are tracked.
    void ClassList(const YAML::Node& list, bool addIn) {
        const std::string what = addIn ? "add-in" : "class";
        if (!ExpectSeq(list, addIn ? "addins" : "classes")) return;
        for (const auto& node : list) {
            if (!ExpectMap(node, what)) continue;
            if (addIn) {
                CheckKeys(node, {"class", "interfaces"}, what);
            } else {
                CheckKeys(node, {"class", "parent", "interfaces"}, what);
            }
            res::ClassDescription c;
            c.addIn = addIn;
            // Only the line number is kept in the class record, not the file.
            c.line = At(node).line;
            // Several add-in entries may extend one boss (each source file adds its own
            // interfaces); only an own class must be declared once.
            if (Require(node, "class", what) && U32(node["class"], c.classID, what + " 'class'") && !addIn) {
                Unique(classIDs_, c.classID, At(node), what, textsupport::HexID(c.classID));
            }
            Opt(node, "parent", c.parentID, what, &Compiler::U32);
            std::map<uint32_t, Where> ownInterfaces;
            // For an add-in the map is keyed by boss and lasts the whole run, so two add-in
            // entries anywhere binding the same interface to one boss clash; an own class gets a
            // fresh map for each entry.
            std::map<uint32_t, Where>& interfaces = addIn ? addinInterfaces_[c.classID] : ownInterfaces;
            const YAML::Node bindings = node["interfaces"];
            if (bindings && ExpectSeq(bindings, what + " 'interfaces'")) {
                for (const auto& b : bindings) {
                    const std::string bwhat = "interface binding";
                    if (!ExpectMap(b, bwhat)) continue;
                    CheckKeys(b, {"iid", "impl"}, bwhat);
                    res::InterfaceBinding binding;
                    if (Require(b, "iid", bwhat) && U32(b["iid"], binding.interfaceID, "binding 'iid'")) {
                        Unique(
                            interfaces, binding.interfaceID, At(b), "binding of interface",
                            textsupport::HexID(binding.interfaceID) + " on " + textsupport::HexID(c.classID));
                    }
                    if (Require(b, "impl", bwhat)) U32(b["impl"], binding.implementationID, "binding 'impl'");
                    // A binding is kept even when its interface repeats; the duplicate is only
                    // reported.
                    c.bindings.push_back(binding);
                }
            }
            set_.classes.push_back(std::move(c));
        }
    }

    void Classes(const YAML::Node& list) { ClassList(list, false); }
    void Addins(const YAML::Node& list) { ClassList(list, true); }

    // Keys defined outside this plug-in; CrossCheck treats them as known. Repeats are harmless.
    void ForeignKeys(const YAML::Node& list) {
        if (!ExpectSeq(list, "foreign-keys")) return;
        for (const auto& node : list) {
            std::string key;
            if (Str(node, key, "foreign key")) foreignKeys_.push_back(key);
        }
    }

    void Strings(const YAML::Node& list) {
        if (!ExpectSeq(list, "strings")) return;
        for (const auto& node : list) {
            const std::string what = "string table";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"id", "locale", "entries"}, what);
            res::StringTable t;
            if (Require(node, "id", what) && U32(node["id"], t.id, "string table 'id'")) {
                // String table, locale index, view and tip table IDs are shown in decimal, while
                // class-like IDs use HexID.
                Unique(tableIDs_, t.id, At(node), what, std::to_string(t.id));
            }
            if (Require(node, "locale", what)) Str(node["locale"], t.locale, "string table 'locale'");
            const YAML::Node entries = node["entries"];
            // entries is optional and may be empty, which gives a table with no entries rather
            // than an error.
            if (entries && !entries.IsNull() && ExpectMap(entries, "string table 'entries'")) {
                std::map<std::string, Where> keys;
                for (const auto& entry : entries) {
                    std::string key;
                    std::string text;
                    if (!Str(entry.first, key, "string key") ||
                        !Str(entry.second, text, "text of \"" + key + "\"")) {
                        continue;
                    }
                    // The first occurrence wins; a later repeat in the same table is reported and
                    // dropped. The same key in another table, such as another locale, is allowed.
                    const auto [it, inserted] = keys.emplace(key, At(entry.first));
                    if (!inserted) {
                        Error(At(entry.first), "duplicate key \"" + key + "\" in string table " +
                                                   std::to_string(t.id) + " (first at " +
                                                   Describe(it->second) + ")");
                        continue;
                    }
                    // Entries keep the order they have in the source.
                    t.entries.emplace_back(key, text);
                }
            }
            set_.stringTables.push_back(std::move(t));
        }
    }

    void LocaleIndexes(const YAML::Node& list) {
        if (!ExpectSeq(list, "locale-indexes")) return;
        for (const auto& node : list) {
            const std::string what = "locale index";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"id", "kind", "entries"}, what);
            res::LocaleIndex x;
            if (Require(node, "id", what) && U32(node["id"], x.id, "locale index 'id'")) {
                Unique(localeIndexIDs_, x.id, At(node), what, std::to_string(x.id));
            }
            if (Require(node, "kind", what) && Str(node["kind"], x.kind, "locale index 'kind'") &&
                x.kind != "strings" && x.kind != "view") {
                Error(At(node["kind"]), "locale index 'kind': '" + x.kind + "' is neither strings nor view");
            }
            // Only indexes of kind view are registered, so a panel may name them in place of a
            // view.
            if (x.kind == "view") viewIndexIDs_.insert(x.id);
            const YAML::Node entries = node["entries"];
            if (Require(node, "entries", what) && ExpectMap(entries, "locale index 'entries'")) {
                for (const auto& entry : entries) {
                    std::string locale;
                    uint32_t id = 0;
                    if (!Str(entry.first, locale, "locale") || !U32(entry.second, id, "locale index entry"))
                        continue;
                    // With an invalid kind the entries are still stored but none of their targets
                    // are checked.
                    if (x.kind == "strings" || x.kind == "view") {
                        // throughIndex false: an index entry must name a real view or string
                        // table, never another index.
                        references_.push_back(Reference{At(entry.second), x.kind, id,
                                                        "locale index " + std::to_string(x.id), false});
                    }
                    x.entries.emplace_back(locale, id);
                }
            }
            set_.localeIndexes.push_back(std::move(x));
        }
    }

    void Actions(const YAML::Node& list) {
        if (!ExpectSeq(list, "actions")) return;
        for (const auto& node : list) {
            const std::string what = "action";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(
                node,
                {"id", "component", "name", "area", "type", "enabling", "selectability", "editable", "role"},
                what);
            res::ActionDef a;
            if (Require(node, "id", what) && U32(node["id"], a.actionID, "action 'id'")) {
                Unique(actionIDs_, a.actionID, At(node), what, textsupport::HexID(a.actionID));
            }
            if (Require(node, "component", what))
                U32(node["component"], a.componentBoss, "action 'component'");
            Opt(node, "name", a.name, what, &Compiler::Str);
            Opt(node, "area", a.area, what, &Compiler::Str);
            Opt(node, "type", a.type, what, &Compiler::U32);
            Opt(node, "enabling", a.enabling, what, &Compiler::U32);
            Opt(node, "selectability", a.selectability, what, &Compiler::U32);
            Opt(node, "editable", a.userEditable, what, &Compiler::Bool);
            Opt(node, "role", a.role, what, &Compiler::Str);
            // Key checks read the already parsed text, so a field that failed to parse is checked
            // with its default text.
            if (node["name"])
                UseKey(node["name"], a.name, "action " + textsupport::HexID(a.actionID) + " name");
            if (node["area"])
                UseKey(node["area"], a.area, "action " + textsupport::HexID(a.actionID) + " area");
            if (node["role"])
                UseKey(node["role"], a.role, "action " + textsupport::HexID(a.actionID) + " role");
            set_.actions.push_back(std::move(a));
        }
    }

    void Menus(const YAML::Node& list) {
        if (!ExpectSeq(list, "menus")) return;
        for (const auto& node : list) {
            const std::string what = "menu entry";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"action", "path", "position", "flags"}, what);
            res::MenuDef m;
            // The action ID is optional and is not checked against the declared actions.
            Opt(node, "action", m.actionID, what, &Compiler::U32);
            if (Require(node, "path", what) && Str(node["path"], m.path, "menu entry 'path'")) {
                UseMenuPath(node["path"], m.path, "menu path");
            }
            // Position is required here, while on panels it is optional.
            if (Require(node, "position", what)) Real(node["position"], m.position, "menu entry 'position'");
            Opt(node, "flags", m.flags, what, &Compiler::U32);
            set_.menus.push_back(std::move(m));
        }
    }

    // Returns false only when the node is not a map or nesting is too deep; otherwise returns true
    // even after field errors, so the widget is still attached to its parent.
    bool WidgetOf(const YAML::Node& node, res::Widget& w, int depth) {
        const std::string what = "widget";
        if (!ExpectMap(node, what)) return false;
        // Views start the root at depth 1 and each child adds 1, so the limit counts levels from
        // the root; the check comes first, so nothing below the limit is visited.
        if (depth > res::kMaxWidgetDepth) {
            Error(At(node), "widgets nested deeper than " + std::to_string(res::kMaxWidgetDepth) + " levels");
            return false;
        }
        CheckKeys(node, {"id", "kind", "boss", "frame", "text", "props", "children"}, what);
        // Widget IDs may repeat within a view, as the host allows: a report that shows the same
        // value twice reuses one ID, and lookups answer the first in depth-first order.
        Opt(node, "id", w.widgetID, what, &Compiler::U32);
        if (Require(node, "kind", what) && Str(node["kind"], w.kind, "widget 'kind'") &&
            !res::FindWidgetKind(w.kind)) {
            Error(At(node["kind"]), "unknown widget kind '" + w.kind + "'");
        }
        // Any widget may be a plug-in's own boss (a dialog with its controller, a check box
        // with its observer); a custom widget has nothing else to be.
        if (node["boss"]) {
            U32(node["boss"], w.bossClass, "widget 'boss'");
        } else if (w.kind == "custom") {
            Error(At(node), "custom widget " + textsupport::HexID(w.widgetID) + " needs 'boss'");
        }
        const YAML::Node frame = node["frame"];
        if (frame) {
            // Exactly four items are required; each is parsed on its own, so one bad coordinate
            // leaves the other three set.
            if (!frame.IsSequence() || frame.size() != 4) {
                Error(At(frame), "widget 'frame': expected [left, top, right, bottom]");
            } else {
                for (size_t i = 0; i < 4; ++i) I32(frame[i], w.frame[i], "widget 'frame'");
            }
        }
        if (node["text"] && Str(node["text"], w.text, "widget 'text'")) {
            UseKey(node["text"], w.text, "widget " + textsupport::HexID(w.widgetID) + " text");
        }
        const YAML::Node props = node["props"];
        if (props && ExpectMap(props, "widget 'props'")) {
            for (const auto& p : props) {
                std::string name;
                std::string value;
                if (!Str(p.first, name, "property name") || !Str(p.second, value, "property '" + name + "'"))
                    continue;
                // emplace keeps the first value, so a repeated property name is reported and its
                // later value dropped.
                if (!w.properties.emplace(name, value).second)
                    Error(At(p.first), "property '" + name + "' given twice");
            }
        }
        const YAML::Node children = node["children"];
        if (children && ExpectSeq(children, "widget 'children'")) {
            for (const auto& c : children) {
                res::Widget child;
                // A child that is not a map or is too deep is left out; its error is already
                // recorded.
                if (WidgetOf(c, child, depth + 1)) w.children.push_back(std::move(child));
            }
        }
        return true;
    }

    void Views(const YAML::Node& list) {
        if (!ExpectSeq(list, "views")) return;
        for (const auto& node : list) {
            const std::string what = "view";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"id", "type", "root"}, what);
            res::View v;
            if (Require(node, "id", what) && U32(node["id"], v.id, "view 'id'")) {
                Unique(viewIDs_, v.id, At(node), what, std::to_string(v.id));
            }
            if (Require(node, "type", what) && Str(node["type"], v.type, "view 'type'") &&
                (!res::FindWidgetKind(v.type) || !res::FindWidgetKind(v.type)->viewRoot)) {
                Error(At(node["type"]), "unknown view type '" + v.type + "'");
            }
            if (Require(node, "root", what)) WidgetOf(node["root"], v.root, 1);
            set_.views.push_back(std::move(v));
        }
    }

    void Panels(const YAML::Node& list) {
        if (!ExpectSeq(list, "panels")) return;
        for (const auto& node : list) {
            const std::string what = "panel";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"view", "widget", "action", "name", "shown", "menu", "position"}, what);
            res::PanelDef p;
            if (Require(node, "view", what) && U32(node["view"], p.viewID, "panel 'view'")) {
                // throughIndex true lets a panel name either a view or a view locale index.
                references_.push_back(Reference{At(node["view"]), "view", p.viewID, "panel", true});
            }
            if (Require(node, "widget", what) && U32(node["widget"], p.widgetID, "panel 'widget'")) {
                // Panels are unique by widget ID, not by view, so several panels may show the same
                // view.
                Unique(panelIDs_, p.widgetID, At(node), what, textsupport::HexID(p.widgetID));
            }
            Opt(node, "action", p.showActionID, what, &Compiler::U32);
            Opt(node, "name", p.name, what, &Compiler::Str);
            Opt(node, "shown", p.shown, what, &Compiler::Bool);
            Opt(node, "menu", p.menuPath, what, &Compiler::Str);
            Opt(node, "position", p.menuPosition, what, &Compiler::Real);
            if (node["name"])
                UseKey(node["name"], p.name, "panel " + textsupport::HexID(p.widgetID) + " name");
            if (node["menu"]) UseMenuPath(node["menu"], p.menuPath, "panel menu path");
            set_.panels.push_back(std::move(p));
        }
    }

    void ButtonTips(const YAML::Node& list) {
        if (!ExpectSeq(list, "button-tips")) return;
        for (const auto& node : list) {
            const std::string what = "button tips";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"id", "tips"}, what);
            res::ButtonTipTable t;
            if (Require(node, "id", what) && U32(node["id"], t.id, "button tips 'id'")) {
                Unique(tipTableIDs_, t.id, At(node), what, std::to_string(t.id));
            }
            const YAML::Node tips = node["tips"];
            if (tips && ExpectSeq(tips, "button tips 'tips'")) {
                for (const auto& tipNode : tips) {
                    const std::string twhat = "button tip";
                    if (!ExpectMap(tipNode, twhat)) continue;
                    CheckKeys(tipNode, {"widget", "text"}, twhat);
                    res::ButtonTip tip;
                    if (Require(tipNode, "widget", twhat))
                        U32(tipNode["widget"], tip.widgetID, "button tip 'widget'");
                    if (Require(tipNode, "text", twhat) &&
                        Str(tipNode["text"], tip.text, "button tip 'text'")) {
                        UseKey(tipNode["text"], tip.text, "button tip");
                    }
                    t.tips.push_back(std::move(tip));
                }
            }
            set_.buttonTips.push_back(std::move(t));
        }
    }

    void Icons(const YAML::Node& list) {
        if (!ExpectSeq(list, "icons")) return;
        for (const auto& node : list) {
            const std::string what = "icon";
            if (!ExpectMap(node, what)) continue;
            CheckKeys(node, {"id", "file", "rollover"}, what);
            res::PngIcon icon;
            std::string file;
            if (Require(node, "id", what)) U32(node["id"], icon.id, "icon 'id'");
            Opt(node, "rollover", icon.rollover, what, &Compiler::Bool);
            // Packs the ID and the rollover flag into one key, so a normal and a rollover icon may
            // share an ID: ID 7 gives 14, its rollover gives 15. A 64-bit key keeps the shifted
            // 32-bit ID from colliding.
            const uint64_t key = (static_cast<uint64_t>(icon.id) << 1) | (icon.rollover ? 1 : 0);
            const auto [it, inserted] = iconIDs_.emplace(key, At(node));
            if (!inserted) {
                Error(At(node), std::string("duplicate ") + (icon.rollover ? "rollover " : "") + "icon " +
                                    std::to_string(icon.id) + " (first at " + Describe(it->second) + ")");
            }
            // A path is read only when it parsed as text; the icon is appended either way.
            if (Require(node, "file", what) && Str(node["file"], file, "icon 'file'")) {
                ReadPng(node["file"], file, icon.png);
            }
            set_.icons.push_back(std::move(icon));
        }
    }

    void ReadPng(const YAML::Node& node, const std::string& name, std::vector<uint8_t>& png) {
        fs::path path(name);
        // A relative name is resolved against the YAML file's directory, not the working
        // directory: "icons/a.png" in "res/ui.yaml" becomes "res/icons/a.png".
        if (path.is_relative()) path = fs::path(file_).parent_path() / path;
        std::string why;
        switch (file::ReadWholeFile(path.string(), file::kMaxPictureBytes, png, why)) {
            case file::ReadResult::kMissing:
                Error(At(node), "icon file '" + path.string() + "' is missing");
                return;
            case file::ReadResult::kFailed:
                Error(At(node), why);
                return;
            case file::ReadResult::kRead:
                break;
        }
        // Only icon files that were actually read are listed as inputs.
        out_.inputs.push_back(path.string());
        static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // The signature alone would pass a truncated download; the header chunk must follow it.
        const bool isPng = png.size() >= 33 && std::equal(kSignature, kSignature + 8, png.begin()) &&
                           std::string(png.begin() + 12, png.begin() + 16) == "IHDR";
        // The bytes stay in the icon record even when this check fails; only the error marks it.
        if (!isPng) Error(At(node), "icon file '" + path.string() + "' is not a PNG picture");
    }

    CompileOutput& out_;
    ResourceSet& set_;
    std::string file_;
    // Meaningful only once set_.version has been set; used to point a second plugin block at the
    // first.
    Where pluginWhere_;
    std::vector<std::string> foreignKeys_;
    std::vector<KeyUse> keyUses_;
    std::vector<Reference> references_;
    // These maps last the whole run, so each ID kind must be unique across every source file, and
    // each maps to its first position.
    std::map<uint32_t, Where> dependencyIDs_, implementationIDs_, aliasIDs_, classIDs_, tableIDs_,
        localeIndexIDs_, actionIDs_, viewIDs_, panelIDs_, tipTableIDs_;
    std::map<uint64_t, Where> iconIDs_;
    // Filled only by add-in entries; own classes use a map local to ClassList.
    std::map<uint32_t, std::map<uint32_t, Where>> addinInterfaces_;  // boss -> interfaces added to it
    // Filled only from locale indexes of kind view and read only by CrossCheck.
    std::set<uint32_t> viewIndexIDs_;
};

}  // namespace

// Every source is compiled before CrossCheck, so keys and references may point into any file in
// any order. Returns true only when out.errors is empty, counting any entries it already held.
bool CompileResourceSources(const std::vector<std::string>& sources, CompileOutput& out) {
    Compiler compiler(out);
    for (const std::string& source : sources) compiler.CompileFile(source);
    compiler.CrossCheck();
    return out.errors.empty();
}

}  // namespace pagehost::rescomp
