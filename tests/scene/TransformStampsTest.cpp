// The table of transform stamps: a move anywhere up the hierarchy shows in an object's latest
// stamp, and a slot given back and taken again starts afresh.
#include "platform/scene/TransformStamps.h"

#include <gtest/gtest.h>

namespace stamps = engine::transform_stamps;

TEST(TransformStamps, TheLatestStampCoversTheParentsAndASlotTakenAgainStartsAfresh) {
    const stamps::Slot root = stamps::Acquire(), middle = stamps::Acquire(),
                       leaf = stamps::Acquire();
    stamps::SetParent(middle, root);
    stamps::SetParent(leaf, middle);
    EXPECT_EQ(stamps::Latest(leaf), 0u) << "nothing moved yet";

    stamps::Bump(leaf);
    const std::uint64_t own = stamps::Latest(leaf);
    EXPECT_GT(own, 0u);
    stamps::Bump(root);
    EXPECT_GT(stamps::Latest(leaf), own) << "the root moved after the leaf";
    EXPECT_EQ(stamps::Latest(leaf), stamps::Latest(root));
    EXPECT_EQ(stamps::Latest(middle), stamps::Latest(root));

    stamps::SetParent(leaf, stamps::kNoSlot);
    stamps::Bump(leaf);
    const std::uint64_t alone = stamps::Latest(leaf);
    stamps::Bump(root);
    EXPECT_EQ(stamps::Latest(leaf), alone) << "no longer under the root";

    stamps::Release(leaf);
    const stamps::Slot again = stamps::Acquire();
    EXPECT_EQ(stamps::Latest(again), 0u) << "a reused slot keeps no stamp";
    stamps::Bump(root);
    EXPECT_EQ(stamps::Latest(again), 0u) << "nor a parent";
    for (stamps::Slot s : {again, middle, root}) {
        stamps::Release(s);
    }
}
