#include "dataengine/xf/ObjectArena.h"

#include "dataengine/xf/ArenaPoisoning.h"
#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/TextCompare.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <new>

namespace XF {

// The arena of the innermost scope; objects are built on one thread at a time.
static thread_local ObjectArena* tCurrent = nullptr;

static constexpr std::size_t kAlignment = kObjectAlignment;
// How many long texts ahead the destructor asks for the memory of the next ones.
static constexpr std::size_t kTextsAhead = 16;

// The arenas alive, and the most alive at once (see mostAlive).
static std::atomic<std::size_t> sAlive{0};
static std::atomic<std::size_t> sMostAlive{0};

ObjectArena::ObjectArena()
{
    const std::size_t alive = ++sAlive;
    std::size_t most = sMostAlive.load();
    while (alive > most && !sMostAlive.compare_exchange_weak(most, alive)) {
    }
}

std::size_t ObjectArena::countAlive()
{
    return sAlive.load();
}

std::size_t ObjectArena::mostAlive()
{
    return sMostAlive.load();
}

void ObjectArena::resetMostAlive()
{
    sMostAlive.store(sAlive.load());
}

ObjectArena::~ObjectArena()
{
    --sAlive;
    // The texts lie all over the blocks and their characters all over the heap: each is asked
    // for ahead of its turn, so that the waits for memory overlap instead of adding up.
    const std::size_t count = mLongTexts.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kTextsAhead < count) {
            __builtin_prefetch(mLongTexts[i + kTextsAhead]);
        }
        if (i + kTextsAhead / 2 < count) {
            // The heap's own word before the characters is what freeing them reads.
            __builtin_prefetch(mLongTexts[i + kTextsAhead / 2]->data() - sizeof(std::size_t));
        }
        mLongTexts[i]->~basic_string();
    }
    // The next tree (most often the same file loaded again) takes the chunks over. It needs
    // the pages of one tree, not of every tree freed before: chunks kept for an earlier tree
    // no larger than this one go back to the system first, so that a file read twice (a tree
    // replaced by its new version, which was read while the old one lived) does not leave the
    // pages of both resident for the rest of the session. A smaller arena's chunks (a check's
    // records) are added to what is kept, which the next large tree still finds.
    std::size_t bytes = 0;
    for (const Chunk& chunk : mChunks) {
        bytes += chunk.bytes;
    }
    if (bytes > 0 && bytes >= getSpareHugePageBytes()) {
        releaseSpareHugePages();
    }
    for (const Chunk& chunk : mChunks) {
        VL_UNPOISON_ARENA_MEMORY(chunk.memory, chunk.bytes);
        keepSpareHugePages(chunk.memory, chunk.bytes);
    }
}

void ObjectArena::addBlock()
{
    if (mNextBlock == mChunkEnd) {
        const std::size_t blocks =
            std::min(std::max<std::size_t>(mBlockCount, 1), kMostBlocksPerChunk);
        if (mChunks.size() == mChunks.capacity()) {
            // Room first, so that the chunk mapped is surely listed.
            mChunks.reserve(std::max<std::size_t>(8, mChunks.capacity() * 2));
        }
        const std::size_t bytes = blocks * kBlockSize;
        void* memory = takeSpareHugePages(bytes);
        if (memory == nullptr) {
            memory = mapHugePages(bytes);
        }
        mChunks.push_back(Chunk{memory, bytes});
        mBlockCount += blocks;
        mNextBlock = static_cast<char*>(memory);
        mChunkEnd = mNextBlock + bytes;
    }
    char* const block = mNextBlock;
    mNextBlock += kBlockSize;
    *reinterpret_cast<ObjectArena**>(block) = this;
    mNext = static_cast<char*>(block) + kAlignment;
    mEnd = static_cast<char*>(block) + kBlockSize;
}

void* ObjectArena::allocate(std::size_t bytes)
{
    const std::size_t rounded = (bytes + kAlignment - 1) & ~(kAlignment - 1);
    if (rounded > kBlockSize - kAlignment) {
        throw std::bad_alloc();  // no object of a tree comes near a block
    }
    if (mNext == nullptr || static_cast<std::size_t>(mEnd - mNext) < rounded) {
        addBlock();
    }
    void* memory = mNext;
    mNext += rounded;
    VL_UNPOISON_ARENA_MEMORY(memory, rounded);
    return memory;
}

void ObjectArena::giveBack(void* memory, std::size_t bytes)
{
    const std::size_t rounded = (bytes + kAlignment - 1) & ~(kAlignment - 1);
    char* const start = static_cast<char*>(memory);
    if (start + rounded == mNext) {
        mNext = start;
        VL_POISON_ARENA_MEMORY(start, rounded);
    }
}

ObjectArena& ObjectArena::of(const void* memory)
{
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    const auto* block = reinterpret_cast<ObjectArena* const*>(address & ~(kBlockSize - 1));
    return **block;
}

void ObjectArena::growTexts()
{
    LargeTable<std::string*> old(mTextSlots.empty() ? 64 : mTextSlots.size() * 2, nullptr);
    old.swap(mTextSlots);
    const std::size_t mask = mTextSlots.size() - 1;
    for (std::string* text : old) {
        if (text == nullptr) {
            continue;
        }
        std::size_t slot = std::hash<std::string_view>()(*text) & mask;
        while (mTextSlots[slot] != nullptr) {
            slot = (slot + 1) & mask;
        }
        mTextSlots[slot] = text;
    }
}

std::size_t ObjectArena::recentSlotOf(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    // Names of one tree mostly differ in their length or their last character ("field1",
    // "field2", ..., "field12"); the first and middle characters tell the others apart.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const std::size_t mix =
        text.size() * 131u + byte(text.size() - 1) * 31u + byte(text.size() / 2) * 7u + byte(0);
    return mix & (kRecentCount - 1);
}

const std::string& ObjectArena::internText(std::string_view text)
{
    const std::string*& recent = mRecentTexts[recentSlotOf(text)];
    if (recent != nullptr && isSameText(*recent, text)) {
        return *recent;
    }
    if ((mTextCount + 1) * 2 > mTextSlots.size()) {
        growTexts();
    }
    const std::size_t mask = mTextSlots.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(text) & mask;
    while (std::string* kept = mTextSlots[slot]) {
        if (isSameText(*kept, text)) {
            recent = kept;
            return *kept;
        }
        slot = (slot + 1) & mask;
    }
    std::string* const kept = makeText(text);
    mTextSlots[slot] = kept;
    ++mTextCount;
    recent = kept;
    return *kept;
}

const std::string& ObjectArena::internTagName(std::string_view name)
{
    for (const std::string* recent : mRecentTagNames) {
        if (recent != nullptr && isSameText(*recent, name)) {
            return *recent;
        }
    }
    const std::string& kept = internText(name);
    mRecentTagNames[mNextRecentTag] = &kept;
    mNextRecentTag = (mNextRecentTag + 1) % kRecentTagCount;
    return kept;
}

std::string* ObjectArena::makeText(std::string_view text)
{
    if (text.size() > std::string().capacity()) {
        if (mLongTexts.size() == mLongTexts.capacity()) {
            // Room first, so that the text made is surely listed.
            mLongTexts.reserve(std::max<std::size_t>(64, mLongTexts.capacity() * 2));
        }
        auto* kept = new (allocate(sizeof(std::string))) std::string(text);
        mLongTexts.push_back(kept);
        return kept;
    }
    return new (allocate(sizeof(std::string))) std::string(text);
}

const std::string& ObjectArena::copyText(std::string_view text)
{
    return *makeText(text);
}

ObjectArena* ObjectArena::current()
{
    return tCurrent;
}

ObjectArena& ObjectArena::shared()
{
    // Made on first use and left to the end of the process: objects made outside any tree may
    // be destroyed by other static objects' destructors and still refer to its texts.
    static ObjectArena* const sShared = new ObjectArena();
    return *sShared;
}

TreeRelease::TreeRelease(ObjectArena& arena) : mArena(arena)
{
    mArena.mReleasing = true;
}

TreeRelease::~TreeRelease()
{
    // Each destruction forgets its object (and perhaps others), so the set is taken first.
    std::vector<DataObject*> kept(mArena.mKeptForRelease.begin(), mArena.mKeptForRelease.end());
    for (DataObject* object : kept) {
        if (mArena.mKeptForRelease.count(object) == 0) {
            continue;  // gone with another one
        }
        if (object->isInArena()) {
            object->~DataObject();
        } else {
            delete object;
        }
    }
    mArena.mKeptForRelease.clear();
    mArena.mReleasing = false;
}

ArenaScope::ArenaScope(ObjectArena* arena) : mPrevious(tCurrent)
{
    tCurrent = arena;
}

ArenaScope::~ArenaScope()
{
    tCurrent = mPrevious;
}

}  // namespace XF
