#include "common/VLFactoryList.h"
#include "host/core/strings/PMString.h"
#include "host/services/scripting/CScriptProvider.h"
#include "host/services/scripting/IScriptRequestData.h"
#include "host/services/scripting/ScriptData.h"
#include "host/services/scripting/ScriptID.h"
#include "host/ui/CAlert.h"
#include "resources/VLID.h"

// The plug-in's scripting: the method 'eSpk' shows its parameter 'pSed' in an information alert;
// the property 'pRsp' reads "Hello back to you". Everything else goes to the base.

namespace {
constexpr ScriptID kSpeakMethod{0x6553706B};         // 'eSpk'
constexpr ScriptID kSpeakTextParameter{0x70536564};  // 'pSed'
constexpr ScriptID kResponseProperty{0x70527370};    // 'pRsp'
}  // namespace

class vlScriptProvider : public CScriptProvider {
public:
    explicit vlScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

    ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) override
    {
        if (methodID == kSpeakMethod) {
            return HandleAlertMethod(data, target);
        }
        return CScriptProvider::HandleMethod(methodID, data, target);
    }

    ErrorCode AccessProperty(ScriptID propertyID, IScriptRequestData* data,
                             IScript* parent) override
    {
        if (propertyID == kResponseProperty) {
            return AccessResponseProperty(propertyID, data, parent);
        }
        return CScriptProvider::AccessProperty(propertyID, data, parent);
    }

    // Without the parameter: the read's error and no alert. Otherwise the parameter's text (as
    // it is, never translated; empty when it holds no text) is shown and the text read's result
    // answered.
    ErrorCode HandleAlertMethod(IScriptRequestData* data, IScript*)
    {
        ScriptData parameter;
        const ErrorCode read = data->ExtractRequestData(kSpeakTextParameter, parameter);
        if (read != kSuccess) {
            return read;
        }
        PMString text;
        const ErrorCode asText = parameter.GetPMString(text);
        text.SetTranslatable(false);
        CAlert::InformationAlert(text);
        return asText;
    }

    // Only a read of the property is answered; anything else answers 1 and appends nothing.
    ErrorCode AccessResponseProperty(ScriptID propertyID, IScriptRequestData* data, IScript* parent)
    {
        if (!data->IsPropertyGet()) {
            return kFailure;
        }
        ScriptData answer;
        answer.SetPMString(PMString("Hello back to you"));
        data->AppendReturnData(parent, propertyID, answer);
        return kSuccess;
    }
};

CREATE_PMINTERFACE(vlScriptProvider, kvlScriptProviderImpl);
