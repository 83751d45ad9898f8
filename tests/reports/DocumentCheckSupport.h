#pragma once

#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/TXPATH.h"
#include "tests/config/SessionDataTestSupport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A data field as the front document shows it: its data path, the value shown and the label of
// its record. Stands in for the document side until the binding supplies real ones.
class ShownDataField : public TF::ManagedDataField {
public:
    ShownDataField(std::string dataPath, std::string shown, std::string recordLabel)
        : ManagedDataField("SHOWN_FIELD"),
          mDataPath(std::move(dataPath)),
          mShown(std::move(shown)),
          mRecordLabel(std::move(recordLabel))
    {}

    std::string getRecordSetName() const override { return TF::TXPATH(mDataPath).getRoot(); }
    std::string getRecordKey() const override
    {
        return TF::TXPATH(mDataPath).getFirstNode().getName();
    }
    std::string getRecordLabel() const override { return mRecordLabel; }
    std::string getFormatRef() const override { return "furniture"; }
    std::string getSortIndex() const override { return ""; }
    std::string getDataPath() const override { return mDataPath; }
    std::string getDocumentValue() const override { return mShown; }
    std::string getContentText() const override { return mShown; }
    std::string getDataLabel() const override { return ""; }
    std::string getRecordDate() const override { return ""; }
    std::string getDataValue() const override { return mShown; }

private:
    std::string mDataPath;
    std::string mShown;
    std::string mRecordLabel;
};

// The document check over the shown fields, comparing values byte for byte. Run it through
// IvlDataRecordSetContena::RunDataProcess to make the managed records and their flags.
class ShownFieldsCheck : public TF::DifferenceCheckProcess {
public:
    void Show(const std::string& dataPath, const std::string& value, const std::string& recordLabel)
    {
        mFields.push_back(std::make_unique<ShownDataField>(dataPath, value, recordLabel));
    }

    bool isSameFieldValue(const TF::Field* managedField, const TF::Field* dataField,
                          const std::string& /*loadOption*/) override
    {
        return managedField->getValue() == dataField->getValue();
    }
    std::vector<TF::ManagedDataField*> getManagedFields(const std::string& /*prefix*/) override
    {
        std::vector<TF::ManagedDataField*> fields;
        for (const auto& field : mFields) {
            fields.push_back(field.get());
        }
        return fields;
    }

private:
    std::vector<std::unique_ptr<ShownDataField>> mFields;
};

// The session data loaded from an edition file ("catalogue.xml" in the data folder), then
// compared with the fields a document shows.
class CheckedSessionTest : public SessionDataTest {
protected:
    void loadAndCheck(const char* edition, ShownFieldsCheck& check)
    {
        put("catalogue.xml", edition);
        mHost.Call([&] {
            mData->SetDataFile(PMString(folder() + "/catalogue.xml"));
            mData->RunDataProcess(&check);
        });
    }
};
