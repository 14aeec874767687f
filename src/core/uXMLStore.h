// The memory of an element tree, shared by the tree and its reader.
#pragma once

#include "uFileText.h"
#include "uXMLBaseObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <vector>

namespace corvadel {

// Everything a tree allocates: nodes and texts in the arena, the roots of
// trees it took in, and the documents its parsed nodes refer to.
struct TXMLStore {
    // Memory handed out in order and only given back with the store, or
    // taken back in whole by Release.
    void *Allocate(size_t size, size_t alignment)
    {
        auto at = (reinterpret_cast<uintptr_t>(Free) + alignment - 1) & ~(alignment - 1);
        if (at + size > reinterpret_cast<uintptr_t>(End)) {
            NewBlock(size + alignment);
            at = (reinterpret_cast<uintptr_t>(Free) + alignment - 1) & ~(alignment - 1);
        }
        Free = reinterpret_cast<char *>(at + size);
        return reinterpret_cast<void *>(at);
    }

    // Blocks grow with the tree, so a large document takes few of them. One
    // given back by Release serves again when it is large enough.
    void NewBlock(size_t least)
    {
        if (InUse < Blocks.size() && Blocks[InUse].Size >= least) {
            Use(InUse);
            return;
        }
        Blocks.resize(InUse);
        const size_t size = std::max(least, 2 * BlockSize);
        Blocks.push_back({ std::make_unique_for_overwrite<char[]>(size), size });
        BlockSize = size;
        Use(InUse);
    }

    void Use(size_t block)
    {
        Free = Blocks[block].Memory.get();
        End = Free + Blocks[block].Size;
        InUse = block + 1;
    }

    // Where allocation stands: everything allocated after it can be taken
    // back at once, the blocks kept for what comes next.
    struct TMark {
        char *Free;
        char *End;
        size_t InUse;
    };
    TMark Mark() const { return { Free, End, InUse }; }
    void Release(const TMark &mark)
    {
        Free = mark.Free;
        End = mark.End;
        InUse = mark.InUse;
    }

    struct TBlock {
        std::unique_ptr<char[]> Memory;
        size_t Size;
    };

    // The first nodes of a tree come with the store, in one allocation: most
    // trees are the few elements of one object.
    alignas(std::max_align_t) char FirstBlock[2048];
    char *Free = FirstBlock;
    char *End = FirstBlock + sizeof FirstBlock;
    size_t BlockSize = sizeof FirstBlock;
    std::vector<TBlock> Blocks;
    // Blocks[0, InUse) hold what is allocated.
    size_t InUse = 0;
    std::vector<std::unique_ptr<TXMLBaseObject>> Adopted;
    std::forward_list<TFileBytes> Documents;
};

} // namespace corvadel
