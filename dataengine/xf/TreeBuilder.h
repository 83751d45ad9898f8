#pragma once

#include "dataengine/xf/ObjectArena.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace XF {

class DataObject;
class IDataFactory;

// Builds a tree of data objects through a tag factory from elements handed over one by one,
// exactly as MXMLParser builds it from the elements of a text: the factory is asked for "_ROOT"
// and for one object per element; each object gets its attributes in the order given, is offered
// to its parent before its own content, and is deleted when its element ends unless its parent
// adopted it; an element the factory makes nothing for is skipped with everything inside it; an
// adopted object hands its messages up to its parent when its element ends. The objects go into
// the document's arena (if it keeps one) while the builder lives. Elements only: no text nodes.
// Lets a reader of another format (rows of a table) make the tree an edition file would give
// without writing and parsing that file.
class TreeBuilder {
public:
    // One attribute: name and value, as a parser would hand them.
    using Attribute = std::pair<const std::string*, const std::string*>;

    // The factory is borrowed and must outlive the builder.
    explicit TreeBuilder(IDataFactory& factory);
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    // Opens an element inside the innermost open one. `line` and `column` (1-based) are where
    // the element would stand in its file: kept when an object of the tree refuses it first.
    void startElement(const std::string& name, const Attribute* attributes, std::size_t count,
                      unsigned long line, unsigned long column);
    // Closes the innermost open element (none open: nothing happens).
    void endElement();

    // The document's object (null when the factory made none), with the tree built below it;
    // the caller owns it. Elements still open are closed first. A second call answers null.
    std::unique_ptr<DataObject> takeDocument();
    // Where an object of the document's tree first refused a child; line 0 while none did.
    unsigned long getRefusalLine() const { return mRefusalLine; }
    unsigned long getRefusalColumn() const { return mRefusalColumn; }

private:
    // One open element; see MXMLParser's builder: `object` null for a skipped element,
    // `unowned` holding an object no parent adopted, `attached` when the object belongs to the
    // document's tree.
    struct Frame {
        DataObject* object;
        std::unique_ptr<DataObject> unowned;
        bool attached;
    };

    IDataFactory& mFactory;
    std::unique_ptr<DataObject> mDocument;
    std::unique_ptr<ArenaScope> mArenaScope;
    std::vector<Frame> mOpen;
    unsigned long mRefusalLine = 0;
    unsigned long mRefusalColumn = 0;
};

}  // namespace XF
