/*
 * Builds a tree from handed elements with a stack of open frames whose bottom holds the document
 * object. startElement asks the factory for an object and sets its attributes while
 * getCurrentSourceLine answers the element's line. It then offers the object to the innermost open
 * object. endElement pops the frame, deleting an object nobody adopted or moving an adopted
 * object's messages up to its parent. The document's arena stays current from construction until
 * destruction.
 */
#include "dataengine/xf/TreeBuilder.h"

#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/SourceLine.h"
#include "dataengine/xf/TagTable.h"

namespace XF {

TreeBuilder::TreeBuilder(IDataFactory& factory)
    : mFactory(factory), mDocument(factory.create(kRootTagName))
{
    mArenaScope =
        std::make_unique<ArenaScope>(mDocument != nullptr ? mDocument->getTreeArena() : nullptr);
    // The bottom frame is attached only when there is a document; without one, every element is
    // skipped.
    mOpen.push_back(Frame{mDocument.get(), nullptr, mDocument != nullptr});
}

TreeBuilder::~TreeBuilder()
{
    // Objects no parent adopted go before the document, inside its arena's scope.
    while (mOpen.size() > 1) {
        mOpen.pop_back();
    }
    mDocument.reset();
}

void TreeBuilder::startElement(const std::string& name, const Attribute* attributes,
                               std::size_t count, unsigned long line, unsigned long column)
{
    DataObject* const parent = mOpen.back().object;
    // Inside a skipped element (or with no document) an empty frame is still pushed, so that the
    // element's endElement pops it.
    if (parent == nullptr) {
        mOpen.push_back(Frame{nullptr, nullptr, false});
        return;
    }
    std::unique_ptr<DataObject> object = mFactory.create(name);
    DataObject* const raw = object.get();
    if (raw != nullptr) {
        const SourceLineScope lineScope(
            [](const void* context) { return *static_cast<const unsigned long*>(context); }, &line);
        for (std::size_t i = 0; i < count; ++i) {
            (void)raw->setAttribute(*attributes[i].first, *attributes[i].second);
        }
        // Only a refusal by an object of the tree counts, and only the first one's place is kept.
        if (parent->addChild(object) == kChildRefused && mOpen.back().attached &&
            mRefusalLine == 0) {
            mRefusalLine = line;
            mRefusalColumn = column;
        }
    }
    // Attached only when the parent took ownership (addChild emptied `object`) and the parent is
    // attached itself; an object still held here is deleted when its element ends.
    const bool attached = mOpen.back().attached && raw != nullptr && object == nullptr;
    mOpen.push_back(Frame{raw, std::move(object), attached});
}

void TreeBuilder::endElement()
{
    // The bottom frame, the document's, is never popped here.
    if (mOpen.size() <= 1) {
        return;
    }
    Frame frame = std::move(mOpen.back());
    mOpen.pop_back();
    if (frame.unowned != nullptr) {
        frame.unowned.reset();
        return;
    }
    // Messages go up only from an object that has a parent and traced something, keeping the
    // parent's tracer without a list otherwise.
    if (frame.object != nullptr && frame.object->hasParent() && frame.object->hasTraceMessages()) {
        frame.object->getParent()->getTracer().merge(frame.object->getTracer());
    }
}

std::unique_ptr<DataObject> TreeBuilder::takeDocument()
{
    // Closing the remaining elements deletes unadopted objects and merges messages upward before
    // the document is handed out.
    while (mOpen.size() > 1) {
        endElement();
    }
    return std::move(mDocument);
}

}  // namespace XF
