// The open-addressing ID map: keys put, replaced and erased in any order stay found, and an
// erased key leaves no gap that hides a key probed past it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "object/FlatIDMap.h"

namespace {

TEST(FlatIDMapTest, AnyMixOfInsertsReplacementsAndErasesAnswersAsAMap) {
    // Keys of one plug-in's prefix and a few others, far more operations than keys, so that
    // runs of probed slots form, wrap round the end of the table and lose keys from their middle.
    std::vector<uint32_t> pool;
    for (uint32_t n = 0; n < 48; ++n) pool.push_back(0x7E0A00 + n);
    for (uint32_t n = 1; n <= 16; ++n) pool.push_back(n * 0x10000);
    std::mt19937 random(66);
    pagehost::FlatIDMap<int> map;
    std::map<uint32_t, int> reference;
    for (int step = 0; step < 6000; ++step) {
        const uint32_t key = pool[random() % pool.size()];
        if (random() % 3 == 0) {
            EXPECT_EQ(map.Erase(key), reference.erase(key) == 1) << step;
        } else if (int* held = map.Find(key)) {
            *held = step;
            reference[key] = step;
        } else {
            map.Insert(key, step);
            reference[key] = step;
        }
        ASSERT_EQ(map.Size(), reference.size()) << step;
        for (uint32_t k : pool) {
            const int* held = static_cast<const pagehost::FlatIDMap<int>&>(map).Find(k);
            const auto expected = reference.find(k);
            ASSERT_EQ(held != nullptr, expected != reference.end())
                << std::hex << k << " at step " << std::dec << step;
            if (held) {
                ASSERT_EQ(*held, expected->second) << std::hex << k;
            }
        }
    }
    EXPECT_FALSE(map.Erase(0));
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    for (uint32_t k : pool) EXPECT_EQ(map.Find(k), nullptr);
}

}  // namespace
