#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <memory>

class AttributeBossList;
class ICommand;
class WideString;

// The text commands of a story (on kTextStoryBoss): each answers a new command (one reference
// for the caller to process) that changes the story's text as ReplaceStoryText does
// (StoryEdits.h): the end-of-story character is never replaced, a replacement inside an
// element stays inside it, elements lying wholly inside a replaced range go with it. A range
// reaching the end-of-story character, or outside the story, fails the command with 1.
//
// The command is one undo step. Item list: the story. Broadcasts: on the document's subject,
// protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before Do and 1 after (the command
// processor); after a successful Do, kReplaceTextCmdBoss on protocol IID_IDOCUMENT, changed-by
// the command.
//
// The apply command (kApplyTextAttributesCmdBoss) sets the attributes of a list over a range
// (TextAttributes.h gives the units), keeping the classes the list does not name. The range
// must lie inside the story (it may include the end-of-story character) and every value must
// be acceptable (TextAttributes::IsAcceptable), else it fails with 1 and changes nothing. One
// undo step; broadcasts as the replace command does, with its own class.
class ITextModelCmds : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTMODELCMDS;

    // Replaces `length` indices from `start` with `text` (null: nothing).
    virtual ICommand* ReplaceCmd(int32 start, int32 length,
                                 const std::shared_ptr<WideString>& text) const = 0;
    // Inserts before the character at `position`.
    virtual ICommand* InsertCmd(int32 position, const std::shared_ptr<WideString>& text) const = 0;
    virtual ICommand* DeleteCmd(int32 start, int32 length) const = 0;
    // Inserts an empty table of `rows` x `columns` cells before the character at `position`
    // (InsertTable, table/TableEdits.h); one undo step, broadcasting as the replace command
    // does, with its own class. The new table's UID is in the command's item list after Do.
    virtual ICommand* InsertTableCmd(int32 position, int32 rows, int32 columns) const = 0;
    // Applies `list` to `length` indices from `start` in the strand `strand`, which must be the
    // character-attribute strand kCharAttrStrandBoss (null for any other strand or no list).
    virtual ICommand* ApplyCmd(int32 start, int32 length,
                               const std::shared_ptr<const AttributeBossList>& list,
                               ClassID strand) const = 0;
};

// The data of kReplaceTextCmdBoss (not persistent).
class ITextCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTCMDDATA;

    virtual void Set(int32 start, int32 length, const std::shared_ptr<WideString>& text) = 0;
    virtual int32 GetStart() const = 0;
    virtual int32 GetLength() const = 0;
    virtual std::shared_ptr<WideString> GetText() const = 0;
};

// The data of kApplyTextAttributesCmdBoss (not persistent).
class IApplyAttributesCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IAPPLYATTRIBUTESCMDDATA;

    virtual void Set(int32 start, int32 length,
                     const std::shared_ptr<const AttributeBossList>& list) = 0;
    virtual int32 GetStart() const = 0;
    virtual int32 GetLength() const = 0;
    virtual std::shared_ptr<const AttributeBossList> GetList() const = 0;
};
