#pragma once

#include "dataengine/tf/BaseDataObject.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/TXNODE.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/TreeStorage.h"
#include "dataengine/tf/Visitor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TF {

class DocumentRoot;
class FieldSet;

// Kind tags (XF::DataObject::getKindTag) of the nodes: every FieldBase has one of these, other
// objects have 0.
constexpr std::uint8_t kKindTagNode = 1;      // a FieldBase of another kind
constexpr std::uint8_t kKindTagField = 2;     // a Field
constexpr std::uint8_t kKindTagFieldSet = 3;  // a FieldSet (records included)

// Modes of setIgnoreRecursive and setIgnorePasteRecursive.
constexpr std::int32_t kMarkSelf = 0;       // this node only
constexpr std::int32_t kMarkAncestors = 1;  // this node and its FieldBase ancestors
constexpr std::int32_t kMarkSubtree = 2;    // this node and everything below it

// An addressable node of a data tree: its step (name and index), its path and the two marks a
// user sets per node (ignore, ignore-paste). A new node has the index "1". The path is built from
// the FieldBase ancestors; a node without one has a rootless path made of its own step. The step
// is interned in the node's tree storage (TreeStorage), so nodes of one name share it.
class FieldBase : public BaseDataObject {
public:
    explicit FieldBase(const std::string& tagName);

    // Empties the step, gives it the index "1" and resets both marks.
    void clear() override;

    // The text of getPath.
    virtual std::string getPathString() const;
    virtual TXPATH getPath() const;
    virtual TXNODE getNode() const;
    // The step's name, without index.
    virtual const std::string& getName() const;
    // The step's index number, or 1 when the step has no index.
    virtual std::uint32_t getIndex() const;

    ~FieldBase() override;

    virtual bool isIgnore() const;
    virtual void setIgnore(bool flag);
    virtual bool isIgnorePaste() const;
    virtual void setIgnorePaste(bool flag);
    // The own mark, or that of any FieldBase ancestor.
    virtual bool isIgnoreInherited() const;
    // Sets the own mark; subclasses pass it on to ancestors or descendants by mode (kMarkXxx).
    virtual void setIgnoreRecursive(bool flag, std::int32_t mode);
    virtual bool isIgnorePasteInherited() const;
    virtual void setIgnorePasteRecursive(bool flag, std::int32_t mode);

    virtual std::int32_t accept(Visitor& visitor) = 0;

    // A count, for the whole process, that grows whenever a node's ignore or ignore-paste mark
    // changes and whenever a node that carries one is cleared or goes.
    static std::uint64_t getMarksGeneration();
    // The same count for one tree: it moves only with the marks of that tree's nodes (and of
    // nodes kept outside any tree's storage), never with another tree's. A copy of the tree's
    // marks (its ignore-status text) taken at one count still holds while the count stays.
    static std::uint64_t getMarksGeneration(DocumentRoot* tree);
    // Moves the process-wide count on: for an owner that lets a whole tree go without
    // destroying each node.
    static void noteMarksChanged();

    void setName(const std::string& name);
    // The same for a name that no other node of the tree takes (a record's key): in a tree's
    // storage the name is then kept as the node's own copy instead of a shared text.
    void setUniqueName(const std::string& name);
    void setIndex(const std::string& index);
    // Both at once.
    void setStep(std::string_view name, std::string_view index);
    // The step's index text as given (empty when it has none).
    const std::string& getIndexText() const { return *mStep->index; }
    bool hasIndex() const { return mStep->hasIndex(); }
    // The index text read as a number, 0 without index (TXNODE::getIndexNumber).
    std::uint32_t getIndexNumber() const { return mStep->number; }
    // What getName and getIndex answer, without a virtual call: for the look-ups of field sets.
    const std::string& getStepName() const { return *mStep->name; }
    std::uint32_t getStepIndex() const { return mStep->hasIndex() ? mStep->number : 1; }
    // "name" or "name[index]", as TXNODE prints the step.
    std::string getStepText() const;

    // Where the difference check records this node's state: the managed nodes keep one, other
    // nodes answer null.
    virtual RecordedState* findRecordedState() { return nullptr; }
    const RecordedState* findRecordedState() const
    {
        return const_cast<FieldBase*>(this)->findRecordedState();
    }

    // The parent when it is a FieldBase, else null.
    FieldBase* getParentField() const;
    // The object as a FieldBase, or null when it is none (without a cast's cost).
    static FieldBase* asNode(XF::DataObject* object);

protected:
    // The members behind the attributes "name" (slot 0) and "index" (slot 1), for the
    // subclasses that take those attributes.
    AttributeMember findStepAttribute(const std::string& name) const;

private:
    friend class FieldSet;

    TreeStorage& getStorage() const;
    // Moves the marks count of the node's tree (and the process-wide one) on.
    void noteOwnMarksChanged() const;

    // The marks first, where they fit beside the base's members.
    bool mIgnore = false;
    bool mIgnorePaste = false;
    const NodeStep* mStep;
    FieldBase* mNextSibling = nullptr;  // the next child of the field set that owns this node
};

}  // namespace TF
