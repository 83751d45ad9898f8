#include "config/EditionTreeFromRows.h"

#include "config/EditionElements.h"
#include "dataengine/tf/DataFactory.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/xf/TreeBuilder.h"

namespace {

// Builds the elements into a tree, counting the lines of the file they would be written in:
// the XML declaration is line 1, and each element and each end tag has a line of its own,
// indented by two blanks per level.
class TreeElementBuilder : public EditionElementSink {
public:
    explicit TreeElementBuilder(XF::TreeBuilder& builder) : mBuilder(builder) {}

    void startElement(const std::string& name, const Attribute* attributes, std::size_t count,
                      bool empty, int depth) override
    {
        ++mLine;
        mBuilder.startElement(name, attributes, count, mLine, columnOf(depth));
        if (empty) {
            mBuilder.endElement();
        }
    }

    void endElement(const std::string& /*name*/, int /*depth*/) override
    {
        ++mLine;
        mBuilder.endElement();
    }

private:
    static unsigned long columnOf(int depth) { return 2 * static_cast<unsigned long>(depth) + 1; }

    XF::TreeBuilder& mBuilder;
    unsigned long mLine = 1;
};

}  // namespace

std::unique_ptr<TF::DocumentRoot>
BuildEditionTree(const CsvRows& rows, const std::map<std::string, std::string>& imageFieldNames,
                 const std::string& dataFilePath, XF::ParseProblem& problem)
{
    TF::DataFactory factory;
    std::unique_ptr<XF::DataObject> document;
    unsigned long refusalLine = 0;
    unsigned long refusalColumn = 0;
    {
        XF::TreeBuilder builder(factory);
        TreeElementBuilder elements(builder);
        EmitEditionElements(rows, imageFieldNames, elements);
        document = builder.takeDocument();
        refusalLine = builder.getRefusalLine();
        refusalColumn = builder.getRefusalColumn();
    }
    std::unique_ptr<TF::DocumentRoot> root =
        XF::judgeTreeAs<TF::DocumentRoot>(std::move(document), refusalLine, refusalColumn, problem);
    if (root != nullptr) {
        root->setDataFilePath(dataFilePath);
        root->setStatusFileRead(false);
    }
    return root;
}
