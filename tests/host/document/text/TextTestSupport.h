#pragma once

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/text/ITextModel.h"
#include "host/testkit/TextActions.h"
#include "tests/host/document/xml/XMLTestSupport.h"

#include <string>
#include <vector>

// A running host with the XML test plug-in and a new document holding one text frame, with
// helpers that fill and read its story as the fixtures do (a failure fails the test).
class TextTest : public XMLTest {
protected:
    TextTest()
        : mFrame(mLayout.AddTextFrame(PMRect(10, 10, 210, 110))),
          mStory(host::TextActions::StoryOf(mFrame))
    {
        mLayout.Finish();
    }

    InterfacePtr<ITextModel> Model() const
    {
        return InterfacePtr<ITextModel>(mStory, UseDefaultIID());
    }
    std::string Shown() const { return host::TextActions::DescribeStory(mStory); }
    std::vector<XMLReference> Fill(const std::string& marked)
    {
        std::vector<XMLReference> elements;
        EXPECT_EQ(host::TextActions::Fill(mHost, mStory, marked, &elements), kSuccess) << marked;
        return elements;
    }
    static std::string UTF8(const WideString& text)
    {
        return StringUtils::ConvertWideStringToUTF8(text);
    }
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }

    UIDRef mFrame;
    UIDRef mStory;
};
