/*
 * A streaming, byte-level checker and counter for worksheet XML. Read takes the part in blocks of
 * any size and keeps its place across calls in a state machine (mState, mName, mDepth and the
 * mOpen stack), so a tag may be split between blocks; Finish checks how the part ends. Each start
 * or empty tag named "c" counts as a cell and each named "row" as a row, and end tags must match
 * their start tags. The first problem is kept with its byte offset; after that, Read and Finish
 * return false at once. Characters are not checked against XML's rules.
 */
#include "reports/excel/XlsxSheetScanner.h"

namespace {

// Bounds that stop malformed input from growing a name or reference without end. A tag name over
// 256 bytes, or an entity reference body over 12 characters, fails.
constexpr std::size_t kLongestName = 256;
constexpr int kLongestReference = 12;

constexpr bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr bool isNameStart(unsigned char c)
{
    // Bytes of 0x80 and above may start a name, so UTF-8 names pass without decoding.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

// Which bytes may go on a name, looked up: names are most of a sheet's markup.
struct NameChars {
    bool table[256] = {};
    constexpr NameChars()
    {
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<unsigned char>(c);
            table[c] =
                isNameStart(byte) || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.';
        }
    }
};

constexpr NameChars kNameChars;

bool isNameChar(unsigned char c)
{
    return kNameChars.table[c];
}

bool isReferenceChar(unsigned char c)
{
    // '#' admits numeric references such as "&#x3C;". Named bodies are not checked against any
    // list.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

}  // namespace

XlsxSheetScanner::XlsxSheetScanner()
{
    // Reserving the longest name up front means appends to mName never reallocate while scanning.
    mName.reserve(kLongestName);
}

bool XlsxSheetScanner::Fail(const std::string& what, std::size_t at)
{
    // `at` is an index into the current block and mOffset counts the bytes of earlier blocks. For
    // example, index 5 in the third 256 KiB block gives byte 524293.
    mProblem = what + " at byte " + std::to_string(mOffset + at);
    return false;
}

void XlsxSheetScanner::StartElement(bool empty)
{
    // Counting happens at the start tag, so an empty <c/> or <row/> counts too. Only the exact
    // names match: "col" or "x:c" do not.
    if (mName.size() == 1 && mName[0] == 'c') {
        ++mCounts.cells;
    } else if (mName == "row") {
        ++mCounts.rows;
    }
    mRootSeen = true;
    if (empty) {
        // An empty element at depth 0 is the whole root, so no element may follow it.
        mRootClosed = mDepth == 0;
        return;
    }
    // mOpen grows only when the depth is greater than ever before; its strings are reused at each
    // level, keeping their capacity.
    if (mOpen.size() <= mDepth) {
        mOpen.emplace_back();
    }
    mOpen[mDepth].assign(mName);
    ++mDepth;
}

bool XlsxSheetScanner::EndElement(std::size_t at)
{
    if (mDepth == 0) {
        return Fail("the end tag \"</" + mName + ">\" ends no element", at);
    }
    if (mOpen[mDepth - 1] != mName) {
        return Fail(
            "the end tag \"</" + mName + ">\" ends the element \"" + mOpen[mDepth - 1] + "\"", at);
    }
    --mDepth;
    // Closing the element at depth 1 closes the root; from then on only whitespace and
    // instructions may follow.
    mRootClosed = mDepth == 0;
    return true;
}

bool XlsxSheetScanner::Read(const char* bytes, std::size_t count)
{
    if (!mProblem.empty()) {
        return false;
    }
    const auto* const p = reinterpret_cast<const unsigned char*>(bytes);
    // The state is kept in a register while the block is read.
    State state = mState;
    std::size_t i = 0;
    while (i < count) {
        const unsigned char c = p[i];
        switch (state) {
        case State::kText:
            if (mDepth > 0) {
                // The text of an element: only "<" and "&" mean anything.
                while (i < count && p[i] != '<' && p[i] != '&') {
                    ++i;
                }
                if (i == count) {
                    // i == count here, so continue ends the loop while staying in text, without
                    // the ++i below.
                    continue;
                }
                state = p[i] == '<' ? State::kMarkupStart : State::kReference;
                mReferenceLength = 0;
            } else if (c == '<') {
                state = State::kMarkupStart;
            } else if (!isSpace(c)) {
                return Fail("text outside the root element", i);
            }
            break;
        case State::kReference:
        case State::kValueReference:
            // A reference needs at least one character before ';', so "&;" fails. Its end returns
            // the scanner to text or to the attribute value it came from.
            if (c == ';' && mReferenceLength > 0) {
                state = state == State::kReference ? State::kText : State::kValue;
            } else if (!isReferenceChar(c) || ++mReferenceLength > kLongestReference) {
                return Fail("a reference not ended by \";\"", i);
            }
            break;
        case State::kMarkupStart:
            mName.clear();
            // '?' opens a processing instruction such as the XML declaration. "<!" (comments,
            // CDATA, DOCTYPE) is not accepted and fails as a '<' that starts no tag.
            if (c == '/') {
                state = State::kEndName;
            } else if (c == '?') {
                state = State::kInstruction;
                mInstructionEndStarted = false;
            } else if (!isNameStart(c)) {
                return Fail("a \"<\" that starts no tag", i);
            } else if (mRootClosed) {
                return Fail("an element after the root element", i);
            } else {
                mName.push_back(static_cast<char>(c));
                state = State::kStartName;
            }
            break;
        case State::kStartName:
        case State::kEndName: {
            const std::size_t first = i;
            while (i < count && isNameChar(p[i])) {
                ++i;
            }
            // The check comes before the append, so mName never exceeds kLongestName, even across
            // blocks.
            if (mName.size() + (i - first) > kLongestName) {
                return Fail("a tag name too long", i);
            }
            mName.append(bytes + first, i - first);
            if (i == count) {
                continue;
            }
            // Only an end name can be empty here, because a start name already holds its first
            // byte.
            if (mName.empty()) {
                return Fail("an end tag without a name", i);
            }
            state = state == State::kEndName ? State::kAfterEndName : State::kInTag;
            // continue, not break: the byte that ended the name is not consumed and is read again
            // in the new state, like the '>' of "<row>".
            continue;
        }
        case State::kInTag:
        case State::kAfterValue:
            if (c == '>') {
                StartElement(/*empty=*/false);
                state = State::kText;
            } else if (c == '/') {
                state = State::kEmptyTagEnd;
            } else if (isSpace(c)) {
                state = State::kInTag;
            } else if (isNameStart(c) && state == State::kInTag) {
                state = State::kAttributeName;
            } else {
                return Fail("a broken tag \"<" + mName + "\"", i);
            }
            break;
        case State::kAttributeName:
            // Attribute names are only skipped, never stored or length-limited.
            while (i < count && isNameChar(p[i])) {
                ++i;
            }
            if (i == count) {
                continue;
            }
            if (p[i] == '=') {
                state = State::kBeforeValue;
            } else if (isSpace(p[i])) {
                state = State::kBeforeEquals;
            } else {
                return Fail("a broken attribute in the tag \"<" + mName + "\"", i);
            }
            break;
        case State::kBeforeEquals:
        case State::kBeforeValue:
            if (c == '=' && state == State::kBeforeEquals) {
                state = State::kBeforeValue;
            } else if ((c == '"' || c == '\'') && state == State::kBeforeValue) {
                mQuote = static_cast<char>(c);
                state = State::kValue;
            } else if (!isSpace(c)) {
                return Fail("an attribute without a quoted value in the tag \"<" + mName + "\"", i);
            }
            break;
        case State::kValue:
            // Only the opening quote ends the value, so an apostrophe inside a double-quoted value
            // is plain text.
            while (i < count && p[i] != static_cast<unsigned char>(mQuote) && p[i] != '<' &&
                   p[i] != '&') {
                ++i;
            }
            if (i == count) {
                continue;
            }
            if (p[i] == '<') {
                return Fail("a \"<\" in an attribute value of the tag \"<" + mName + "\"", i);
            }
            state = p[i] == '&' ? State::kValueReference : State::kAfterValue;
            mReferenceLength = 0;
            break;
        case State::kEmptyTagEnd:
            if (c != '>') {
                return Fail("a \"/\" not followed by \">\" in the tag \"<" + mName + "\"", i);
            }
            StartElement(/*empty=*/true);
            state = State::kText;
            break;
        case State::kAfterEndName:
            if (c == '>') {
                if (!EndElement(i)) {
                    return false;
                }
                state = State::kText;
            } else if (!isSpace(c)) {
                return Fail("a broken end tag \"</" + mName + "\"", i);
            }
            break;
        case State::kInstruction:
            // The instruction ends at "?>". mInstructionEndStarted remembers a '?' that was the
            // last byte of the previous block. A bare "<?>" does not end it, because the '?' that
            // opened it was consumed in kMarkupStart.
            if (c == '>' && mInstructionEndStarted) {
                state = State::kText;
            }
            mInstructionEndStarted = c == '?';
            break;
        }
        ++i;
    }
    // The saved state and offset let the next block continue mid-tag, and give Fail the offset
    // from the part's start.
    mState = state;
    mOffset += count;
    return true;
}

bool XlsxSheetScanner::Finish()
{
    if (!mProblem.empty()) {
        return false;
    }
    if (mState != State::kText) {
        // Passing 0 makes the reported offset the part's full length.
        return Fail("the part ends inside a tag", 0);
    }
    if (!mRootSeen) {
        return Fail("no element", 0);
    }
    if (mDepth > 0) {
        return Fail("the part ends inside the element \"" + mOpen[mDepth - 1] + "\"", 0);
    }
    return true;
}
