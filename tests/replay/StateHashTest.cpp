// State hashes: rounded to a thousandth, every part named, and the store's entries in key order.
#include "automation/StateHash.h"
#include "automation/StateHasher.h"
#include "engine/core/Context.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::uint64_t HashOf(float value) {
    automation::StateHash hash;
    hash.AddRounded(value);
    return hash.value();
}

}  // namespace

TEST(StateHash, FloatsCompareToAThousandth) {
    EXPECT_EQ(HashOf(1.2341f), HashOf(1.2339f));
    EXPECT_NE(HashOf(1.234f), HashOf(1.235f));
    EXPECT_NE(HashOf(0.0f), HashOf(0.001f));
    EXPECT_EQ(HashOf(-0.0001f), HashOf(0.0f));
    // Values no rounding can represent still hash, each as itself, and never as a number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(HashOf(nan), HashOf(nan));
    EXPECT_NE(HashOf(nan), HashOf(inf));
    EXPECT_NE(HashOf(inf), HashOf(-inf));
    EXPECT_EQ(HashOf(inf), HashOf(3e38f));
    EXPECT_EQ(automation::StateHash::Hex(0xabcull), "0000000000000abc");
}

TEST(StateHash, TextIsLengthPrefixedSoSplitsDoNotCollide) {
    automation::StateHash ab;
    ab.AddText("ab");
    ab.AddText("c");
    automation::StateHash abc;
    abc.AddText("a");
    abc.AddText("bc");
    EXPECT_NE(ab.value(), abc.value());
}

TEST(StateHasher, PartsAreNamedInOrderAndTheStoreHashesItsValues) {
    engine::Context context;
    platform::MemoryPreferenceStore store;
    store.SetInt("Coin", 10);
    store.SetString("Name", "a");
    automation::StateHasher hasher;
    int zombies = 0;
    hasher.Add("zombies", [&](automation::StateHash& hash) { hash.AddInt(zombies); });
    hasher.Add("store", automation::StateHasher::StoreContributor(store));
    const automation::StateDigest before = hasher.Digest();
    ASSERT_EQ(before.parts.size(), 3u);
    EXPECT_EQ(before.parts[0].first, "frame");
    EXPECT_EQ(before.parts[1].first, "zombies");
    EXPECT_EQ(before.parts[2].first, "store");
    EXPECT_EQ(hasher.Digest().total, before.total);

    // A value of another kind with the same text is another state.
    store.SetFloat("Coin", 10);
    EXPECT_EQ(hasher.Digest().DifferingParts(before), std::vector<std::string>{"store"});
    store.SetInt("Coin", 10);
    zombies = 1;
    EXPECT_EQ(hasher.Digest().DifferingParts(before), std::vector<std::string>{"zombies"});

    // A replaced contributor keeps its place.
    hasher.Add("zombies", [](automation::StateHash& hash) { hash.AddInt(0); });
    EXPECT_EQ(hasher.Digest().total, before.total);
}
