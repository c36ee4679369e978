// The object arena: blocks are aligned, whole and apart; a freed block serves the next object of its
// size and pool, so objects made and destroyed over and over keep the same memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectArena.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::ObjectArena;
using Pool = ObjectArena::Pool;

std::uintptr_t Address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// Two blocks are held at once for each size, so alignment, overlap and reuse are checked on live
// memory. The sizes run from one byte through the largest pooled block to one byte past it and
// 5000, which covers both branches below.
TEST(ObjectArena, BlocksOfEverySizeAreAlignedWholeApartAndServeTheirOwnSizeAndPoolAgain) {
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{16}, std::size_t{24}, std::size_t{240}, ObjectArena::kLargestBlock,
          ObjectArena::kLargestBlock + 1, std::size_t{5000}}) {
        SCOPED_TRACE(size);
        void* a = ObjectArena::Allocate(size, Pool::Objects);
        void* b = ObjectArena::Allocate(size, Pool::Objects);
        EXPECT_EQ(Address(a) % ObjectArena::kAlignment, 0u);
        EXPECT_EQ(Address(b) % ObjectArena::kAlignment, 0u);
        // Writing the full size shows that each block is whole. The second fill comes after the
        // first, so if b overlapped the end of a, the last byte of a would read 0x5A instead of
        // 0xA5.
        std::memset(a, 0xA5, size);
        std::memset(b, 0x5A, size);
        EXPECT_EQ(static_cast<unsigned char*>(a)[size - 1], 0xA5) << "the second block overlaps the first";
        // Either block may have the lower address, so it is enough that one ends at or before the
        // start of the other.
        EXPECT_TRUE(Address(a) + size <= Address(b) || Address(b) + size <= Address(a));

        ObjectArena::Free(a, size, Pool::Objects);
        if (size <= ObjectArena::kLargestBlock) {
            // Both foreign requests are made while the block of a is still free. Had the arena
            // handed it to a neighbouring size or to the other pool, one of them would get the
            // address of a.
            void* other = ObjectArena::Allocate(size + ObjectArena::kAlignment, Pool::Objects);
            void* otherPool = ObjectArena::Allocate(size, Pool::Transforms);
            EXPECT_NE(other, a) << "a block serves only its own size";
            EXPECT_NE(otherPool, a) << "a block serves only its own pool";
            // The result is not stored because it must equal a, so the shared Free below gives the
            // block back through a.
            EXPECT_EQ(ObjectArena::Allocate(size, Pool::Objects), a) << "the freed block is used again";
            ObjectArena::Free(other, size + ObjectArena::kAlignment, Pool::Objects);
            ObjectArena::Free(otherPool, size, Pool::Transforms);
        } else {
            // Above kLargestBlock the test asks for no particular address. It takes a new block
            // only so that the Free below has a live one in both branches.
            a = ObjectArena::Allocate(size, Pool::Objects);
        }
        ObjectArena::Free(a, size, Pool::Objects);
        ObjectArena::Free(b, size, Pool::Objects);
    }
}

TEST(ObjectArena, ObjectsMadeAndDestroyedOverAndOverKeepTheSameMemory) {
    engine::Runtime runtime;
    constexpr int kObjects = 200;
    std::set<std::uintptr_t> firstRound;
    // Round 0 records the addresses, and rounds 1 and 2 may use only those. A set is enough,
    // because the order in which freed blocks come back does not matter.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < kObjects; ++i) {
            // The first object has no parent and the other 199 hang below it, so destroying the
            // first one destroys them all. The test on i also keeps front() from being called on
            // an empty vector.
            made.push_back(&GameObject::Create("Churn", i > 0 ? &made.front()->transform() : nullptr));
        }
        for (GameObject* object : made) {
            if (round == 0) {
                firstRound.insert(Address(object));
                firstRound.insert(Address(&object->transform()));
            } else {
                EXPECT_TRUE(firstRound.count(Address(object)) &&
                            firstRound.count(Address(&object->transform())))
                    << "round " << round << " took new memory instead of the freed blocks";
            }
        }
        engine::Destroy(*made.front());
        // The step completes the destruction before the next round allocates. Objects still alive
        // would keep their blocks and force new addresses.
        runtime.Step(1);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build still finds a read of a destroyed object although its memory stays in the arena.
TEST(ObjectArenaDeathTest, AReadOfADestroyedObjectIsCaughtUnderTheAddressSanitizer) {
    engine::Runtime runtime;
    // A raw pointer is needed here, since a Ref would turn null with the object and never lead to
    // the old memory.
    GameObject* gone = &GameObject::Create("Gone");
    engine::Destroy(*gone);
    runtime.Step(1);
    // The volatile read cannot be optimised away. The sanitizer reports use-after-poison rather
    // than a heap error because the block was marked unreadable while still owned by the arena.
    EXPECT_DEATH((void)*static_cast<volatile int*>(static_cast<void*>(gone)), "use-after-poison");
}
#endif

}  // namespace
