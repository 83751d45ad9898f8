#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/suites/vlSuiteCSB.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/Field.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"

// The concrete IvlSuite of a text selection (on the host's text selection boss, which carries
// ITextTarget and, for text in a table's cell, ITableTarget): data fields and formats put into
// the selected range, after the story is made sure to have an element, and the table around the
// text to have one ("Table", with a "Cell" element per cell), so that a field in a cell lies in
// its cell's element.
class vlSuiteTextCSB final : public vlSuiteCSB {
public:
    explicit vlSuiteTextCSB(IPMUnknown* boss) : vlSuiteCSB(boss) {}

    bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>*) const override
    {
        return RangeHasDataField();
    }
    ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>* fields, bool16) override
    {
        return ApplyToRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            return facade.InsertDataFieldsInText(model, range.Start(), range.Length(), fields);
        });
    }
    bool16 CanApplyFormat(const TF::Format*) const override { return RangeHasDataField(); }
    ErrorCode ApplyFormat(const TF::Format* format) override
    {
        return ApplyToRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            return facade.ApplyFormatToTextRange(model, range.Start(), range.Length(), format);
        });
    }
    bool16 CanUpdateTextDataField() const override
    {
        bool16 answer = kFalse;
        (void)WithRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            answer = facade.CanUpdateTextRangeField(model, range.Start(), range.Length());
        });
        return answer;
    }
    ErrorCode UpdateTextDataField() override
    {
        ErrorCode result = kFailure;
        (void)WithRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            result = facade.UpdateTextRangeField(model, range.Start(), range.Length());
        });
        return result;
    }
    void GetSelectionXMLElement(XMLReference& element) const override
    {
        element = XMLReference();
        (void)WithRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            element = facade.GetTextRangeElement(model, range.Start(), range.Length());
        });
    }
    void GetSelectedFields(std::vector<TF::FieldBase*>& fields) override
    {
        fields.clear();
        XMLReference enclosing;
        std::vector<XMLReference> inside;
        if (!RangeElements(enclosing, inside)) {
            return;
        }
        for (const XMLReference& element : inside) {
            if (TF::Field* field = VL::DataFieldElement(element).FindField()) {
                fields.push_back(field);
            }
        }
        if (TF::Field* field = VL::DataFieldElement(enclosing).FindField()) {
            fields.push_back(field);
        }
    }
    void GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements) override
    {
        vlSuiteCSB::GetSelectedDataFieldElements(elements);
        XMLReference enclosing;
        std::vector<XMLReference> inside;
        if (!RangeElements(enclosing, inside)) {
            return;
        }
        for (const XMLReference& element : inside) {
            elements.emplace_back(element);
        }
        elements.emplace_back(enclosing);  // also when it is nil
    }

private:
    // Calls `operation` with the facade, the text model and the range; false without a text
    // target, a text model or the facade.
    template <class Operation>
    bool WithRange(Operation&& operation) const
    {
        InterfacePtr<ITextTarget> target(this, UseDefaultIID());
        InterfacePtr<ITextModel> model(target ? target->QueryTextModel() : nullptr);
        InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
        if (!model || !facade) {
            return false;
        }
        operation(*facade, model.get(), target->GetRange());
        return true;
    }

    bool16 RangeHasDataField() const
    {
        bool16 answer = kFalse;
        (void)WithRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            answer = facade.TextRangeHasDataField(model, range.Start(), range.Length());
        });
        return answer;
    }

    bool RangeElements(XMLReference& enclosing, std::vector<XMLReference>& inside) const
    {
        InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        return utils && WithRange([&](IvlFacade&, ITextModel* model, const RangeData& range) {
                   utils->GetTextRangeElements(model, range.Start(), range.End(), enclosing,
                                               inside);
               });
    }

    // ApplyDataFields and ApplyFormat: 1 without a text target; the story tagged first (its
    // failure answered); 0 without a text model; else the operation's code.
    template <class Operation>
    ErrorCode ApplyToRange(Operation&& operation)
    {
        InterfacePtr<ITextTarget> target(this, UseDefaultIID());
        if (!target) {
            return kFailure;
        }
        const ErrorCode tagged = TagStory(target->GetTextModel());
        if (tagged != kSuccess) {
            return tagged;
        }
        InterfacePtr<ITableTarget> tableTarget(this, UseDefaultIID());
        const ErrorCode tableTagged = tableTarget ? TagTable(tableTarget->GetTable()) : kSuccess;
        if (tableTagged != kSuccess) {
            return tableTagged;
        }
        ErrorCode result = kSuccess;
        (void)WithRange([&](IvlFacade& facade, ITextModel* model, const RangeData& range) {
            result = operation(facade, model, range);
        });
        return result;
    }

    // An untagged table gets a "Table" element whose children are one "Cell" element per cell;
    // a tagged one, or a reference without the table interface or its XML reference data (text
    // outside any table), is left alone, answering 0.
    static ErrorCode TagTable(const UIDRef& table)
    {
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        if (table.GetDataBase() == nullptr || !commands ||
            !InterfacePtr<ITableModel>(table, UseDefaultIID())) {
            return kSuccess;
        }
        InterfacePtr<IXMLReferenceData> data(table, UseDefaultIID());
        if (!data || data->GetReference() != XMLReference()) {
            return kSuccess;
        }
        return commands->TagTable(table, WideString(PMString("Table")),
                                  WideString(PMString("Cell")), kTrue, nullptr);
    }

    // An untagged story gets a "Story" element appended to the document's root element; a
    // tagged one (or anything that is no story of a document) is left alone, answering 0.
    static ErrorCode TagStory(const UIDRef& story)
    {
        InterfacePtr<IXMLUtils> xml(UtilsBoss::QueryUtils<IXMLUtils>());
        if (story.GetDataBase() == nullptr || !xml ||
            !InterfacePtr<ITextModel>(story, UseDefaultIID())) {
            return kSuccess;
        }
        InterfacePtr<IXMLReferenceData> data(xml->QueryXMLReferenceData(story));
        if (!data || data->GetReference() != XMLReference()) {
            return kSuccess;
        }
        InterfacePtr<IIDXMLElement> root(xml->GetRootElement(story.GetDataBase()).Instantiate());
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        if (!root || !commands) {
            return kSuccess;
        }
        const int32 index = root->GetChildCount() > 0 ? root->GetChildCount() : 0;
        return commands->CreateElement(WideString(PMString("Story")), story.GetUID(),
                                       root->GetXMLReference(), index, kTrue, nullptr);
    }
};

CREATE_PMINTERFACE(vlSuiteTextCSB, kvlSuiteTextCSBImpl);
