#pragma once

#include "host/ui/actions/CActionComponent.h"

#include <string>

class IDFile;

// The format field list panel's action component: its menu's six actions (choose the format
// file, switch the code flag, switch not-difference editing, update the data fields of the
// selected text, import and export a not-difference list) and its update button. Its state
// operation answers from the workspace's format definition and not-difference map and from
// the session's formats; performing never looks at the states, so the update button runs its
// action although the component reports it disabled. It holds no state.
class VLFmtFldActionComponent : public CActionComponent {
public:
    explicit VLFmtFldActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint mousePoint,
                            IPMUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                  IPMUnknown* widget) override;

    // A chosen file's path as the not-difference list file functions open it: its UTF-8 path
    // from the first "/" on, or the whole path when it holds no "/".
    static std::string NotDiffListPath(const IDFile& file);

private:
    static void ChooseFormatFile();
    static void SwitchFlag(ClassID commandBoss);
    static void UpdateTextDataFields(IActiveContext* context);
    static void ImportNotDiffList();
    static void ExportNotDiffList();
};
