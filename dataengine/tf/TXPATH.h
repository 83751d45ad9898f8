#pragma once

#include "dataengine/tf/TXNODE.h"

#include <deque>
#include <ostream>
#include <string>

namespace TF {

// The path of a node in a data tree: an optional root (a record set's name) and steps, printed
// as "//root/step/step", "step/step" without root, "//root" with no steps. Parsing accepts any
// slashes and always yields the canonical text; an empty path prints as an empty text.
class TXPATH {
public:
    TXPATH() = default;
    explicit TXPATH(const std::string& text);
    explicit TXPATH(const TXNODE& node);  // the step's text parsed as a rootless path
    TXPATH(const TXPATH&) = default;
    TXPATH(TXPATH&&) = default;
    TXPATH& operator=(const TXPATH&) = default;
    TXPATH& operator=(TXPATH&&) = default;
    virtual ~TXPATH() = default;

    // Replaces the whole path by the parse of `text`: pieces between slashes become steps
    // (empty pieces dropped); a text beginning with "//" makes its first step the root.
    void setPath(const std::string& text);
    void clear();
    void setRoot(const std::string& root);
    void addNode(const TXNODE& node);
    // Replaces the last step by `node` (adds it to a path without steps): a walk over siblings
    // moves one path from each to the next without copying their parent's steps.
    void setLastNode(const TXNODE& node);

    std::string toString() const { return mText; }
    const std::string& getText() const { return mText; }
    const std::string& getRoot() const { return mRoot; }
    const std::deque<TXNODE>& getNodes() const { return mNodes; }
    bool isEmpty() const { return mRoot.empty() && mNodes.empty(); }

    // The first step, or an empty step when there is none.
    TXNODE getFirstNode() const;
    // All steps but the first, without root (empty with fewer than two steps).
    TXPATH getTailPath() const;
    // Same root, all steps but the last (an empty path when there are no steps).
    TXPATH getParentPath() const;

private:
    void rebuildText();

    std::string mText;
    std::string mRoot;
    std::deque<TXNODE> mNodes;
};

bool operator==(const TXPATH& a, const TXPATH& b);
bool operator!=(const TXPATH& a, const TXPATH& b);
bool operator<(const TXPATH& a, const TXPATH& b);  // by text, byte-wise
std::ostream& operator<<(std::ostream& out, const TXPATH& path);

}  // namespace TF
