#pragma once

#include "dataengine/xf/LargeTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace XF {

class DataObject;

// The alignment of what an arena hands out: that of a pointer, which is all that the objects of a
// tree and their texts need (none holds a member of larger alignment). The sixteen bytes that the
// heap aligns to would round most nodes up by eight bytes, a tenth of a field's memory.
constexpr std::size_t kObjectAlignment = alignof(void*);

// Memory for the objects of one tree and the texts they share. Objects are carved one after the
// other out of large blocks, and the blocks go back all at once when the arena goes: a data
// file's tree holds millions of small nodes, and one allocation (and one free) each would cost
// more than reading the file. Equal texts given to internText share one string, kept as long as
// the arena. An object made in an arena is still destroyed as usual (its destructor releases what
// it holds elsewhere); its memory stays in the arena until the arena goes (unless it was the last
// handed out, see giveBack), so every object of an arena must be gone before it.
//
// DataObject::operator new takes its memory from the arena made current by an ArenaScope (the
// parser binding makes the arena of the tree it builds current), otherwise from the heap.
// shared() is the one arena of the process, for the texts of objects made outside any tree.
//
// A tree whose nodes live in an arena is let go at once (see TreeRelease): the owners of long
// lists of nodes drop their lists instead of destroying each node, so that freeing a tree of
// millions of nodes costs about as much as freeing a few. For that, the arena keeps the objects
// that must still be destroyed one by one: its own objects that hold something outside it (they
// say so with keepForRelease), and objects from the heap adopted by one of its objects.
class ObjectArena {
public:
    ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;
    virtual ~ObjectArena();

    // `bytes` of memory aligned to kObjectAlignment; never null (std::bad_alloc when out of
    // memory).
    void* allocate(std::size_t bytes);
    // Takes back `bytes` that allocate() answered last, for the next allocation: an object made
    // and deleted at once (a text merged into its parent, a child refused) then leaves nothing
    // behind. Memory answered earlier stays where it is, until the arena goes.
    void giveBack(void* memory, std::size_t bytes);
    // The text equal to `text`, the same string for every equal text.
    const std::string& internText(std::string_view text);
    // The same for the tag name of an object: a tree has a handful of them, each asked for by
    // thousands of objects, so they are looked for among the last ones first, apart from the
    // other texts (whose runs would push them out).
    const std::string& internTagName(std::string_view name);
    // A copy of `text` kept as long as the arena, for a text seldom repeated (not shared, so not
    // looked up).
    const std::string& copyText(std::string_view text);

    // Keeps an object to be destroyed when its tree is let go (see above), or forgets it again
    // (its destructor does that). An arena whose objects are always destroyed one by one keeps
    // none (see setKeepingForRelease).
    void keepForRelease(DataObject* object)
    {
        if (mKeepingForRelease) {
            mKeptForRelease.insert(object);
        }
    }
    void forgetForRelease(DataObject* object) { mKeptForRelease.erase(object); }
    // Whether the arena's tree is being let go (lists of nodes are dropped, not destroyed).
    bool isReleasing() const { return mReleasing; }
    // Whether the arena keeps objects for a release (the default); set before any object is made.
    // An arena that keeps none holds objects made and deleted one by one, whose texts are seldom
    // shared: they had better keep copies of their own than intern them.
    void setKeepingForRelease(bool keeping) { mKeepingForRelease = keeping; }
    bool isKeepingForRelease() const { return mKeepingForRelease; }

    // The arena that handed out `memory` (which allocate() must have answered).
    static ObjectArena& of(const void* memory);
    // The arena of the innermost ArenaScope, or null.
    static ObjectArena* current();
    // The arena of the process, never destroyed before exit.
    static ObjectArena& shared();
    // The arenas alive now (a tree's each, the process's one), and the most alive at once since
    // resetMostAlive: what shows that a tree replaced is let go, and whether before or after the
    // new one is read.
    static std::size_t countAlive();
    static std::size_t mostAlive();
    static void resetMostAlive();

private:
    friend class ArenaScope;
    friend class TreeRelease;

    // Blocks are aligned to their size, and the start of each names its arena, so that of()
    // finds the arena of any memory it handed out. The size is that of a huge page, which the
    // system is asked to use: a large tree then costs a few hundred page faults, not a hundred
    // thousand.
    static constexpr std::size_t kBlockSize = kHugePageSize;
    // Blocks are mapped from the system in chunks of consecutive blocks, each chunk as large as
    // all before it together up to this many blocks, and each chunk given back in one call: a
    // large tree then takes and frees its memory in a dozen calls instead of one per block, and
    // each call costs the system a flush of the address translations of every processor.
    static constexpr std::size_t kMostBlocksPerChunk = 32;

    struct Chunk {
        void* memory;
        std::size_t bytes;
    };

    void addBlock();
    void growTexts();
    std::string* makeText(std::string_view text);

    std::vector<Chunk> mChunks;
    std::size_t mBlockCount = 0;  // blocks of every chunk, in use or not
    char* mNextBlock = nullptr;   // the first block of the last chunk not in use yet
    char* mChunkEnd = nullptr;
    char* mNext = nullptr;
    char* mEnd = nullptr;
    // Open addressing over the interned strings (which live in the blocks); null is a free slot.
    LargeTable<std::string*> mTextSlots;
    std::size_t mTextCount = 0;
    // The interned texts that hold memory of their own, the only ones whose destruction does
    // anything: a short text lives inside its string, in a block.
    std::vector<std::string*> mLongTexts;
    // The texts asked for last, by a quick mix of their bytes (see recentSlotOf), tried before the
    // table: a tree takes a few dozen names over and over (the fields of each record), which
    // are then found without hashing them.
    static constexpr std::size_t kRecentCount = 64;
    static std::size_t recentSlotOf(std::string_view text);
    const std::string* mRecentTexts[kRecentCount] = {};
    static constexpr std::size_t kRecentTagCount = 8;
    const std::string* mRecentTagNames[kRecentTagCount] = {};
    std::size_t mNextRecentTag = 0;
    std::unordered_set<DataObject*> mKeptForRelease;
    bool mKeepingForRelease = true;
    bool mReleasing = false;
};

// Lets the tree of an arena go: while it lives, the owners of the arena's lists of nodes drop
// them (the caller destroys the tree's top objects, which are few); when it goes, the objects the
// arena kept for release are destroyed (its own ones in place, those from the heap with delete).
class TreeRelease {
public:
    explicit TreeRelease(ObjectArena& arena);
    TreeRelease(const TreeRelease&) = delete;
    TreeRelease& operator=(const TreeRelease&) = delete;
    ~TreeRelease();

private:
    ObjectArena& mArena;
};

// Makes an arena (or none, for null) the current one while it lives.
class ArenaScope {
public:
    explicit ArenaScope(ObjectArena* arena);
    ArenaScope(const ArenaScope&) = delete;
    ArenaScope& operator=(const ArenaScope&) = delete;
    ~ArenaScope();

private:
    ObjectArena* mPrevious;
};

}  // namespace XF
