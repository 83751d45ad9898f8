#pragma once

#include "reports/excel/XlsxArchiveCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a worksheet part as it is inflated, block by block, and checks its markup to its end:
// every tag closed, each end tag naming the element it ends, attributes quoted, references
// ended by ";", one root element and nothing but white space around it. It counts the rows
// ("row" elements) and cells ("c" elements) as it goes. A sheet cut short or missing a piece
// anywhere (a lost write in the library's files) fails here, or holds fewer rows and cells.
//
// A worksheet is most of a workbook's bytes; a general XML parser spends several times longer
// on it than the workbook library spends writing it, so the sheets are read by this scanner
// of the markup alone (no names are resolved, no text is decoded) for its counts and the place
// of a break. Every part, the sheets too, also goes through expat, which alone checks each
// character against what XML allows.
class XlsxSheetScanner {
public:
    XlsxSheetScanner();

    // Reads the next bytes of the part; false once the markup is broken (GetProblem says how).
    bool Read(const char* bytes, std::size_t count);
    // Ends the part; false when it is not whole.
    bool Finish();

    const XlsxSheetCounts& GetCounts() const { return mCounts; }
    // What is wrong and at which byte ("an end tag \"</c>\" ends the element \"row\" at byte
    // 4711"); empty while nothing is.
    const std::string& GetProblem() const { return mProblem; }

private:
    enum class State {
        kText,
        kReference,
        kMarkupStart,
        kStartName,
        kInTag,
        kAttributeName,
        kBeforeEquals,
        kBeforeValue,
        kValue,
        kValueReference,
        kAfterValue,
        kEmptyTagEnd,
        kEndName,
        kAfterEndName,
        kInstruction,
    };

    bool Fail(const std::string& what, std::size_t at);
    // A start tag's name is complete: counted, and the element opened unless `empty`.
    void StartElement(bool empty);
    bool EndElement(std::size_t at);

    State mState = State::kText;
    // The byte offset of the first byte of the next block.
    std::uint64_t mOffset = 0;
    // The name being read, and the names of the elements open, outermost first.
    std::string mName;
    std::vector<std::string> mOpen;
    std::size_t mDepth = 0;
    bool mRootSeen = false;
    bool mRootClosed = false;
    // The quote that ends the attribute value being read.
    char mQuote = '"';
    // The characters of the reference being read, after its "&".
    int mReferenceLength = 0;
    // In a processing instruction: the byte just read is the "?" that may start its end "?>".
    bool mInstructionEndStarted = false;
    XlsxSheetCounts mCounts;
    std::string mProblem;
};
