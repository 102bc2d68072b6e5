// Load order by dependencies and the dependency check.
#include <gtest/gtest.h>

#include "app/PluginOrder.h"

namespace {

using pagehost::loader::Candidate;
using pagehost::loader::KnownPlugin;
using pagehost::res::Dependency;

// Builds a dependency on plug-in id needing at least version major.minor, named "P" plus the id in
// decimal, so 0x10 becomes "P16"; that is why the expected reasons below print the id in hex but
// the name in decimal.
Dependency Needs(uint32_t id, uint16_t major, uint16_t minor) {
    Dependency d;
    d.pluginID = id;
    d.name = "P" + std::to_string(id);
    d.version = {major, minor};
    return d;
}

// Each case gives candidates in file order and the expected load order as indices into that list.
// In the third case b has no needs and loads first; a, freed by b, then goes before the later c.
TEST(PluginOrder, DependenciesFirstOtherwiseByFileName) {
    struct Case {
        const char* what;
        std::vector<Candidate> candidates;
        std::vector<size_t> order;
    } cases[] = {
        {"independent plug-ins keep file order",
         {{"a.so", PluginID(1), {}}, {"b.so", PluginID(2), {}}, {"c.so", PluginID(3), {}}},
         {0, 1, 2}},
        {"a dependency loads first",
         {{"a.so", PluginID(1), {Needs(3, 1, 0)}}, {"b.so", PluginID(2), {}}, {"c.so", PluginID(3), {}}},
         {1, 2, 0}},
        {"a freed plug-in goes before a later ready one",
         {{"a.so", PluginID(1), {Needs(2, 1, 0)}}, {"b.so", PluginID(2), {}}, {"c.so", PluginID(3), {}}},
         {1, 0, 2}},
        {"a chain",
         {{"a.so", PluginID(1), {Needs(2, 1, 0)}},
          {"b.so", PluginID(2), {Needs(3, 1, 0)}},
          {"c.so", PluginID(3), {}}},
         {2, 1, 0}},
        {"missing dependencies do not order",
         {{"a.so", PluginID(1), {Needs(9, 1, 0)}}, {"b.so", PluginID(2), {}}},
         {0, 1}},
        {"a cycle goes last in file order",
         {{"a.so", PluginID(1), {Needs(2, 1, 0)}},
          {"b.so", PluginID(2), {Needs(1, 1, 0)}},
          {"c.so", PluginID(3), {}}},
         {2, 0, 1}},
    };
    // The case's text is printed on failure, so a wrong order names which rule broke.
    for (const Case& c : cases) EXPECT_EQ(pagehost::loader::LoadOrder(c.candidates), c.order) << c.what;
}

// An empty reason means the dependency is met. Against Base 1.5, the needs 1.5, 1.2 and 0.9 are
// accepted and 1.7 and 2.0 are refused, so any version up to the loaded one passes, across majors
// as well.
TEST(PluginOrder, DependencyCheckNamesTheUnmetDependency) {
    const std::map<PluginID, KnownPlugin> known = {
        {PluginID(0x10), {"Base", {1, 5}, KnownPlugin::State::Loaded}},
        {PluginID(0x20), {"Broken", {1, 0}, KnownPlugin::State::Refused}},
        {PluginID(0x30), {"Loop", {1, 0}, KnownPlugin::State::Pending}},
    };
    struct Case {
        Dependency dep;
        std::string reason;
    } cases[] = {
        {Needs(0x10, 1, 5), ""},
        {Needs(0x10, 1, 2), ""},
        {Needs(0x10, 0, 9), ""},
        {Needs(0x10, 1, 7), "requires plug-in 0x10 \"P16\" 1.7 or later, found 1.5"},
        {Needs(0x10, 2, 0), "requires plug-in 0x10 \"P16\" 2.0 or later, found 1.5"},
        {Needs(0x20, 1, 0), "requires plug-in 0x20 \"P32\", which was refused"},
        {Needs(0x30, 1, 0), "requires plug-in 0x30 \"P48\", which cannot load before it (dependency cycle)"},
        {Needs(0x40, 1, 0), "requires plug-in 0x40 \"P64\" 1.0, which is not installed"},
    };
    // Each dependency is checked alone, so each reason stands by itself.
    for (const Case& c : cases) EXPECT_EQ(pagehost::loader::CheckDependencies({c.dep}, known), c.reason);
}

}  // namespace
