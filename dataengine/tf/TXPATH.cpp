/*
 * Holds a path as a root name, a deque of steps and its printed text. setPath splits on slashes
 * and rebuildText prints the canonical form, while addNode and setLastNode edit mText in place
 * instead of rebuilding it. getTailPath and getParentPath build new paths step by step. Equality
 * and ordering compare the printed text only.
 */
#include "dataengine/tf/TXPATH.h"

namespace TF {

TXPATH::TXPATH(const std::string& text)
{
    setPath(text);
}

TXPATH::TXPATH(const TXNODE& node)
{
    setPath(node.getText());
}

void TXPATH::setPath(const std::string& text)
{
    clear();
    std::size_t start = 0;
    // Runs with start equal to the size as well, so the last piece is taken. For "//rs/a" the
    // pieces are "", "", "rs" and "a"; the empty ones are dropped, then "rs" becomes the root.
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos) {
            slash = text.size();
        }
        if (slash > start) {
            mNodes.emplace_back(text.substr(start, slash - start));
        }
        start = slash + 1;
    }
    if (text.compare(0, 2, "//") == 0 && !mNodes.empty()) {
        mRoot = mNodes.front().getText();
        mNodes.pop_front();
    }
    rebuildText();
}

void TXPATH::clear()
{
    mText.clear();
    mRoot.clear();
    mNodes.clear();
}

void TXPATH::setRoot(const std::string& root)
{
    mRoot = root;
    rebuildText();
}

void TXPATH::addNode(const TXNODE& node)
{
    mNodes.push_back(node);
    if (!mText.empty()) {
        mText += '/';
    }
    mText += node.getText();
}

void TXPATH::setLastNode(const TXNODE& node)
{
    if (mNodes.empty()) {
        addNode(node);
        return;
    }
    // mText always ends with the last step's text, so that text is cut off. For "//rs/a[1]"
    // replaced by "b", 4 bytes are cut, leaving "//rs/" before "b" is added.
    mText.resize(mText.size() - mNodes.back().getText().size());
    mText += node.getText();
    mNodes.back() = node;
}

TXNODE TXPATH::getFirstNode() const
{
    if (mNodes.empty()) {
        return TXNODE();
    }
    return mNodes.front();
}

TXPATH TXPATH::getTailPath() const
{
    TXPATH tail;
    for (std::size_t i = 1; i < mNodes.size(); ++i) {
        tail.addNode(mNodes[i]);
    }
    return tail;
}

TXPATH TXPATH::getParentPath() const
{
    TXPATH parent;
    if (mNodes.empty()) {
        return parent;
    }
    parent.setRoot(mRoot);
    for (std::size_t i = 0; i + 1 < mNodes.size(); ++i) {
        parent.addNode(mNodes[i]);
    }
    return parent;
}

void TXPATH::rebuildText()
{
    mText.clear();
    if (!mRoot.empty()) {
        mText = "//" + mRoot;
    }
    for (const TXNODE& node : mNodes) {
        if (!mText.empty()) {
            mText += '/';
        }
        mText += node.getText();
    }
}

bool operator==(const TXPATH& a, const TXPATH& b)
{
    return a.getText() == b.getText();
}

bool operator!=(const TXPATH& a, const TXPATH& b)
{
    return !(a == b);
}

bool operator<(const TXPATH& a, const TXPATH& b)
{
    return a.getText() < b.getText();
}

std::ostream& operator<<(std::ostream& out, const TXPATH& path)
{
    return out << path.getText();
}

}  // namespace TF
