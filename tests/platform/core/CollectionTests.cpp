/*
 * Checks that the ordered containers keep insertion order and correct lookups through erasure, and
 * that Object compares and casts strictly. The container cases mix erasing with adding, because a
 * removal moves later entries forward and lookups must follow them.
 */
#include "platform/core/ObservableList.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndLookupsThroughErasure)
{
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    EXPECT_TRUE(map.Erase("z"));
    // An erased key that returns goes to the end, whereas writing to the existing "a" leaves its
    // place alone.
    map["z"] = 4;
    map["a"] = 5;
    EXPECT_THAT(map, ElementsAre(Pair("a", 5), Pair("m", 3), Pair("z", 4)));
    EXPECT_EQ(map.At("m"), 3);
    EXPECT_THROW(map.Add("m", 0), ArgumentError);
    EXPECT_THROW(map.At("x"), LookupError);
}

TEST(OrderedMap, FindsEveryKeyWhileItGrowsAndShrinks)
{
    OrderedMap<int, int> map;
    for (int key = 0; key < 300; ++key) {
        // Multiples of 64 share their low six bits, which would crowd a hash table that picks
        // slots by those bits.
        EXPECT_FALSE(map.Contains(key * 64));
        map.Add(key * 64, key);
    }
    // Erasing from the front shifts the remaining entries, so the survivors are looked up again
    // after each step.
    for (int erased = 0; erased < 300; ++erased) {
        ASSERT_TRUE(map.Erase(erased * 64));
        for (int key = 0; key < 300; ++key)
            ASSERT_EQ(map.Contains(key * 64) ? map.At(key * 64) : -1, key > erased ? key : -1);
    }
    EXPECT_EQ(map[7] = 8, 8);
}

TEST(OrderedSet, KeepsInsertionOrderAndMembershipThroughErasure)
{
    OrderedSet<int> set{5, 2, 5, 8, 1};
    // The second 5 is ignored, the even numbers go and then 5, leaving 1; the 2 added again
    // follows it.
    set.EraseIf([](int n) { return n % 2 == 0; });
    set.Erase(5);
    set.Add(2);
    EXPECT_THAT(set, ElementsAre(1, 2));
    EXPECT_FALSE(set.Contains(8));
}

TEST(Object, ComparesPointersByIdentityAndRefusesOtherTypes)
{
    const auto one = std::make_shared<int>(1);
    EXPECT_TRUE(Object(one) == Object(one));
    EXPECT_FALSE(Object(one) == Object(std::make_shared<int>(1)));
    EXPECT_TRUE(Object(std::optional(true)) == Object(true));
    EXPECT_TRUE(Object(std::shared_ptr<int>()).IsNull());
    // Null reads as an empty optional but not as a plain bool, and an int is not converted to
    // double.
    EXPECT_EQ(Object().As<std::optional<bool>>(), std::nullopt);
    EXPECT_THROW(Object(1).As<double>(), InvalidCastError);
    EXPECT_THROW(Object().As<bool>(), InvalidCastError);
}

} // namespace
} // namespace Platform
