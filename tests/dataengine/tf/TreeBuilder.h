#pragma once

// Small helpers that build data trees in code for the data-tree tests: nodes made with their
// attributes as a file would give them, adoption that hands back the adopted node, a factory
// for the data-file elements, and a visitor that writes down what it saw.

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/Description.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/MXMLParser.h"
#include "dataengine/xf/UnknownObject.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace treetest {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Sets the attributes in order, as the parser does; whether each is known does not matter here.
template <typename T>
std::unique_ptr<T> make(const Attributes& attributes)
{
    auto object = std::make_unique<T>();
    for (const auto& [name, value] : attributes) {
        (void)object->setAttribute(name, value);
    }
    return object;
}

// Offers the child to the parent; answers the child when the parent adopted it, else null (the
// refused or merged child is deleted).
template <typename T>
T* adopt(XF::DataObject& parent, std::unique_ptr<T> child)
{
    T* const raw = child.get();
    std::unique_ptr<XF::DataObject> offered = std::move(child);
    return parent.addChild(offered) == XF::kChildAdopted ? raw : nullptr;
}

inline std::unique_ptr<TF::Field> field(const std::string& name, const std::string& index,
                                        const std::string& value = std::string())
{
    Attributes attributes = {{"name", name}, {"value", value}};
    if (!index.empty()) {
        attributes.emplace_back("index", index);
    }
    return make<TF::Field>(attributes);
}

inline std::unique_ptr<TF::FieldSet> fieldSet(const std::string& name,
                                              const std::string& index = std::string())
{
    Attributes attributes = {{"name", name}};
    if (!index.empty()) {
        attributes.emplace_back("index", index);
    }
    return make<TF::FieldSet>(attributes);
}

inline std::unique_ptr<TF::Record> record(const std::string& itemId,
                                          const Attributes& more = Attributes())
{
    auto made = make<TF::Record>({{"item-id", itemId}});
    for (const auto& [name, value] : more) {
        (void)made->setAttribute(name, value);
    }
    return made;
}

inline std::unique_ptr<TF::RecordSet> recordSet(const std::string& name)
{
    return make<TF::RecordSet>({{"name", name}});
}

// Makes the objects of the data-file elements; any other name gives an unknown object.
class DataFileFactory : public XF::IDataFactory {
public:
    std::unique_ptr<XF::DataObject> create(const std::string& tag) override
    {
        switch (XF::lookupTagIndex(tag, TF::kDataFileTagTable)) {
        case TF::kTypeRoot:
            return std::make_unique<TF::DocumentRoot>(tag);
        case TF::kTypeEdition:
            return std::make_unique<TF::DataEntry>(tag);
        case TF::kTypeRecordSet:
            return std::make_unique<TF::RecordSet>(tag);
        case TF::kTypeRecord:
            return std::make_unique<TF::Record>(tag);
        case TF::kTypeFieldSet:
            return std::make_unique<TF::FieldSet>(tag);
        case TF::kTypeField:
            return std::make_unique<TF::Field>(tag);
        case TF::kTypeDescription:
            return std::make_unique<TF::Description>(tag);
        case TF::kTypeFormatDef:
            return std::make_unique<TF::FormatDef>(tag);
        case TF::kTypeFormatInfo:
            return std::make_unique<TF::FormatInfo>(tag);
        case TF::kTypeFormatSet:
            return std::make_unique<TF::FormatSet>(tag);
        case TF::kTypeFormat:
            return std::make_unique<TF::Format>(tag);
        case TF::kTypeSaleHeader:
            return std::make_unique<TF::SaleHeader>(tag);
        case TF::kTypeSaleInfo:
            return std::make_unique<TF::SaleInfo>(tag);
        default:
            return std::make_unique<XF::UnknownObject>(tag);
        }
    }
};

// Parses a data-file text; null when the text does not parse.
inline std::unique_ptr<TF::DocumentRoot> parse(const std::string& xml)
{
    DataFileFactory factory;
    XF::MXMLParser parser(xml, &factory);
    if (!parser.parse()) {
        return nullptr;
    }
    std::unique_ptr<XF::DataObject> document = parser.getDocument();
    return XF::takeAs<TF::DocumentRoot>(document);
}

// Writes "kind name" for every visit into one log ("record A; field price[1]; ...") and answers
// the result scripted for the node's step or id text, kEnterChildren otherwise.
class RecordingVisitor : public TF::Visitor {
public:
    std::map<std::string, std::int32_t> answers;
    std::string log;

    VisitResult visitDataManager(TF::DataManager*) override { return note("manager", ""); }
    VisitResult visitRecordSet(TF::RecordSet* n) override { return note("set", n->getName()); }
    VisitResult visitRecord(TF::Record* n) override { return note("record", n->getName()); }
    VisitResult visitFieldSet(TF::FieldSet* n) override
    {
        return note("fieldset", n->getNode().getText());
    }
    VisitResult visitField(TF::Field* n) override { return note("field", n->getNode().getText()); }
    VisitResult visitFormatDef(TF::FormatDef*) override { return note("formatdef", ""); }
    VisitResult visitFormatInfo(TF::FormatInfo* n) override { return note("form", n->getId()); }
    VisitResult visitFormatSet(TF::FormatSet* n) override { return note("group", n->getId()); }
    VisitResult visitFormat(TF::Format* n) override { return note("format", n->getId()); }
    VisitResult visitSaleHeader(TF::SaleHeader* n) override
    {
        return note("header", n->getNode().getText());
    }

private:
    VisitResult note(const std::string& kind, const std::string& name)
    {
        log += (log.empty() ? "" : "; ") + kind + (name.empty() ? "" : " " + name);
        const auto found = answers.find(name);
        return found == answers.end() ? TF::kEnterChildren : found->second;
    }
};

}  // namespace treetest
