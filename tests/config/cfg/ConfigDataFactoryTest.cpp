/*
 * Checks which object the configuration factory makes for each tag name; a row names the expected
 * class, or void when the name gets nothing.
 */
#include "config/cfg/ConfigDataFactory.h"

#include "config/cfg/CfgProperty.h"
#include "config/cfg/CharDef.h"
#include "config/cfg/Color.h"
#include "config/cfg/ColorDef.h"
#include "config/cfg/ConfigRoot.h"
#include "config/cfg/ConversionText.h"
#include "config/cfg/DataConversion.h"
#include "config/cfg/DataDomain.h"
#include "config/cfg/Format.h"
#include "config/cfg/FormatConfig.h"
#include "config/cfg/NotDiffChar.h"
#include "config/cfg/NotDifferenceDef.h"
#include "config/cfg/PluginConfig.h"
#include "config/cfg/StateColor.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

namespace {

struct FactoryRow {
    const char* tag;
    std::type_index type;  // typeid(void) for "makes nothing"
};

}  // namespace

// Image, ignore-field and property-set tags, other letter cases, other spellings and the empty
// name all give null.
TEST(ConfigDataFactory, MakesTheObjectOfEachTagAndNothingForSkippedOrUnknownNames)
{
    const FactoryRow rows[] = {
        {"_ROOT", typeid(cfg::ConfigRoot)},
        {"plugin-config", typeid(cfg::PluginConfig)},
        {"data-domain", typeid(cfg::DataDomain)},
        {"format-config", typeid(cfg::FormatConfig)},
        {"format", typeid(cfg::Format)},
        {"image-set", typeid(void)},
        {"image-no", typeid(void)},
        {"image-name", typeid(void)},
        {"ignore-field", typeid(void)},
        {"not-difference", typeid(cfg::NotDifferenceDef)},
        {"char", typeid(cfg::CharDef)},
        {"color-def", typeid(cfg::ColorDef)},
        {"color", typeid(cfg::Color)},
        {"state-color", typeid(cfg::StateColor)},
        {"notdiff-char", typeid(cfg::NotDiffChar)},
        {"data-conversion", typeid(cfg::DataConversion)},
        {"conversion-text", typeid(cfg::ConversionText)},
        {"property", typeid(cfg::CfgProperty)},
        {"property-set", typeid(void)},
        {"Color", typeid(void)},  // names are matched case-sensitively
        {"colour", typeid(void)},
        {"", typeid(void)},
    };
    cfg::ConfigDataFactory factory;
    for (const FactoryRow& row : rows) {
        SCOPED_TRACE(row.tag);
        // The factory hands over ownership, and the object is freed at the end of each loop pass.
        const std::unique_ptr<XF::DataObject> object = factory.create(row.tag);
        if (row.type == typeid(void)) {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr);
        // typeid is taken of the object through a reference rather than of the pointer, so the
        // comparison is with the class actually made.
        const XF::DataObject& made = *object;
        EXPECT_EQ(std::type_index(typeid(made)), row.type);
        // Each made object also keeps the tag it was made for as its tag name.
        EXPECT_EQ(object->getTagName(), row.tag);
    }
}
