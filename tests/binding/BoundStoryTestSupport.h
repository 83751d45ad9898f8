#pragma once

#include "dataengine/tf/Record.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <string>
#include <vector>

// A story "Price: 4980 4980 4990" whose three numbers can be bound to fields of the session.
class BoundStoryTest : public DataFieldTest {
protected:
    void SetUp() override
    {
        DataFieldTest::SetUp();
        mStory = host::TextActions::StoryOf(mTextFrame);
        ASSERT_EQ(host::TextActions::Type(mHost, mStory, 0, "Price: 4980 4980 4990"), kSuccess);
    }

    // Binds the n-th number (0, 1, 2) to the field at `path` and its format (or to the format
    // of the price field alone when `path` is empty). Numbers are bound in order: each element
    // before adds its two markers.
    XMLReference Bind(int n, const std::string& path)
    {
        TF::Field* field = path.empty() ? nullptr : FieldAt(path);
        TF::FormatBase* format =
            FormatOf(field != nullptr ? field : FieldAt("//Lamps/L-100/price"));
        XMLReference made;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateTextElement(InDesign::TextRange(mStory, 7 + 7 * n, 4),
                                                    WideString(), format, field, &made);
                  }),
                  kSuccess);
        return made;
    }

    static std::vector<XMLReference> RefsOf(const std::vector<VL::DataFieldElement>& elements)
    {
        std::vector<XMLReference> refs;
        for (const VL::DataFieldElement& element : elements) {
            EXPECT_FALSE(element.IsUsed());
            refs.push_back(element.GetXMLReference());
        }
        return refs;
    }

    static std::vector<std::string> TagsOf(const std::vector<XMLReference>& elements)
    {
        std::vector<std::string> tags;
        for (const XMLReference& element : elements) {
            tags.push_back(TagOf(element));
        }
        return tags;
    }

    UIDRef mStory;
};
