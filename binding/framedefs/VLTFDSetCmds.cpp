#include "binding/commands/DataFieldCommandSupport.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "common/VLFactoryList.h"
#include "host/core/commands/Command.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IIntData.h"

#include <functional>

// The frame-definition commands: each sets one value of the frame definition of the element in
// its IVLDataField (and, but for the line-feed flag, of the frame that holds the element's
// content) to the boolean or integer data of its boss, and announces its own boss ID on the
// frame definition's protocol to the observers of the document. Each missing piece (nil or
// vanished element, no definition on the element, no value on the command) ends the command
// quietly; undo is the host's, through the definitions' PreDirty.
class VLTFDSetCmd : public Command {
protected:
    using Setter = std::function<void(IvlTmplFmtDefData&)>;

    VLTFDSetCmd(IPMUnknown* boss, ClassID message, const char* nameKey, bool alsoFrame)
        : Command(boss), mMessage(message), mNameKey(nameKey), mAlsoFrame(alsoFrame)
    {}

    // The setter applied with the command's value; empty when the boss lacks the value.
    virtual Setter MakeSetter() const = 0;

    Setter BoolSetter(void (IvlTmplFmtDefData::*set)(bool16)) const
    {
        InterfacePtr<IBoolData> data(this, UseDefaultIID());
        if (!data) {
            return Setter();
        }
        const bool16 value = data->GetBool();
        return [set, value](IvlTmplFmtDefData& target) { (target.*set)(value); };
    }

    // The command's integer, or nothing when the boss lacks it.
    bool ReadInt(int32& value) const
    {
        InterfacePtr<IIntData> data(this, UseDefaultIID());
        if (data) {
            value = data->GetInt();
        }
        return data != nullptr;
    }

    Setter IntSetter(void (IvlTmplFmtDefData::*set)(int32)) const
    {
        int32 value = 0;
        if (!ReadInt(value)) {
            return Setter();
        }
        return [set, value](IvlTmplFmtDefData& target) { (target.*set)(value); };
    }

private:
    bool16 LowMemIsOK() const override { return kFalse; }

    void Do() override
    {
        InterfacePtr<IIDXMLElement> element = QueryLinkedElement(*this);
        if (!element) {
            return;
        }
        const Setter set = MakeSetter();
        if (set) {
            SetOnElementAndFrame<IvlTmplFmtDefData>(*element, mAlsoFrame, set);
        }
    }

    void DoNotify() override { NotifyDocumentOfCommand(*this, mMessage, IID_IVLTMPLFMTDEFDATA); }

    PMString* CreateName() override { return new PMString(mNameKey); }

    ClassID mMessage;
    const char* mNameKey;
    bool mAlsoFrame;
};

class VLTFDSetDeleteBlankItemFlgCmd : public VLTFDSetCmd {
public:
    explicit VLTFDSetDeleteBlankItemFlgCmd(IPMUnknown* boss)
        : VLTFDSetCmd(boss, kVLTFDSetDeleteBlankItemFlgCmdBoss,
                      "0x3b7c00kvlTFDSetDeleteBlankItemFlgCmdNameKey", true)
    {}
    Setter MakeSetter() const override
    {
        return BoolSetter(&IvlTmplFmtDefData::SetDeleteBlankItemFlag);
    }
};

class VLTFDSetDeleteBlankLineFlgCmd : public VLTFDSetCmd {
public:
    explicit VLTFDSetDeleteBlankLineFlgCmd(IPMUnknown* boss)
        : VLTFDSetCmd(boss, kVLTFDSetDeleteBlankLineFlgCmdBoss,
                      "0x3b7c00kvlTFDSetDeleteBlankLineFlgCmdNameKey", true)
    {}
    Setter MakeSetter() const override
    {
        return BoolSetter(&IvlTmplFmtDefData::SetDeleteBlankLineFlag);
    }
};

// The line-feed flag is the element's alone: its frame keeps its own.
class VLTFDSetAutoAppendLFCmd : public VLTFDSetCmd {
public:
    explicit VLTFDSetAutoAppendLFCmd(IPMUnknown* boss)
        : VLTFDSetCmd(boss, kVLTFDSetAutoAppendLFCmdBoss, "0x3b7c00kvlTFDSetAutoAppendLFCmdNameKey",
                      false)
    {}
    Setter MakeSetter() const override { return BoolSetter(&IvlTmplFmtDefData::SetAutoAppendLF); }
};

class VLTFDSetFrameResizeOptionCmd : public VLTFDSetCmd {
public:
    explicit VLTFDSetFrameResizeOptionCmd(IPMUnknown* boss)
        : VLTFDSetCmd(boss, kVLTFDSetFrameResizeOptionCmdBoss,
                      "0x3b7c00kvlTFDSetFrameResizeOptionCmdNameKey", true)
    {}
    Setter MakeSetter() const override
    {
        return IntSetter(&IvlTmplFmtDefData::SetFrameResizeOption);
    }
};

class VLTFDSetImgScaleTypeCmd : public VLTFDSetCmd {
public:
    explicit VLTFDSetImgScaleTypeCmd(IPMUnknown* boss)
        : VLTFDSetCmd(boss, kVLTFDSetImgScaleTypeCmdBoss, "0x3b7c00kvlTFDSetImgScaleTypeCmdNameKey",
                      true)
    {}
    Setter MakeSetter() const override { return IntSetter(&IvlTmplFmtDefData::SetImgScaleType); }
};

class VLTFDSetImgPlaceIndexCmd : public VLTFDSetCmd {
public:
    explicit VLTFDSetImgPlaceIndexCmd(IPMUnknown* boss)
        : VLTFDSetCmd(boss, kVLTFDSetImgPlaceIndexCmdBoss,
                      "0x3b7c00kvlTFDSetImgPlaceIndexCmdNameKey", true)
    {}
    Setter MakeSetter() const override
    {
        int32 value = 0;
        if (!ReadInt(value)) {
            return Setter();
        }
        const auto index = static_cast<PMRect::PointIndex>(value);
        return [index](IvlTmplFmtDefData& target) { target.SetImgPlaceIndex(index); };
    }
};

CREATE_PMINTERFACE(VLTFDSetDeleteBlankItemFlgCmd, kVLTFDSetDeleteBlankItemFlgCmdImpl);
CREATE_PMINTERFACE(VLTFDSetDeleteBlankLineFlgCmd, kVLTFDSetDeleteBlankLineFlgCmdImpl);
CREATE_PMINTERFACE(VLTFDSetAutoAppendLFCmd, kVLTFDSetAutoAppendLFCmdImpl);
CREATE_PMINTERFACE(VLTFDSetFrameResizeOptionCmd, kVLTFDSetFrameResizeOptionCmdImpl);
CREATE_PMINTERFACE(VLTFDSetImgScaleTypeCmd, kVLTFDSetImgScaleTypeCmdImpl);
CREATE_PMINTERFACE(VLTFDSetImgPlaceIndexCmd, kVLTFDSetImgPlaceIndexCmdImpl);
