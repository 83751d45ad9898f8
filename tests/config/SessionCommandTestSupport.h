#pragma once

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

// Processes a new command of `boss` as one call into the host, with `item` as its only item
// (none for null) after `fill` has set its data; answers the command's error code.
inline ErrorCode ProcessCommandOn(host::TestHost& host, ClassID boss, const IPMUnknown* item,
                                  const std::function<void(ICommand&)>& fill = {})
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(boss));
    EXPECT_NE(command, nullptr) << "no command boss " << boss;
    if (!command) {
        return kFailure;
    }
    if (item != nullptr) {
        command->SetItemList(UIDList(::GetUIDRef(item)));
    }
    if (fill) {
        fill(*command);
    }
    return host.Call([&] { return CmdUtils::ProcessCommand(command); });
}

inline void SetCommandString(ICommand& command, const std::string& text)
{
    InterfacePtr<IStringData> data(&command, UseDefaultIID());
    ASSERT_NE(data, nullptr);
    PMString value(text);
    value.SetTranslatable(false);
    data->Set(value);
}

inline void SetCommandBool(ICommand& command, bool flag)
{
    InterfacePtr<IBoolData> data(&command, UseDefaultIID());
    ASSERT_NE(data, nullptr);
    data->Set(flag ? kTrue : kFalse);
}

// "<message> by <sender class>; " per broadcast the recorder heard, then clears it.
inline std::string TakeBroadcasts(host::BroadcastRecorder& recorder)
{
    std::ostringstream text;
    for (const host::Broadcast& broadcast : recorder.GetBroadcasts()) {
        text << broadcast.mMessage << " by ";
        if (broadcast.mSenderIsObject) {
            text << broadcast.mSenderClass;
        } else {
            text << broadcast.mSenderInterface;
        }
        text << "; ";
    }
    recorder.Clear();
    return text.str();
}
