#pragma once

#include "host/core/base/TypedID.h"

// IDs of the implementations and classes the core tests build their bosses from.
constexpr uint32 kCoreTestPrefix = 0x7D0000;

constexpr PMIID IID_ITESTVALUE{kCoreTestPrefix + 0x01};
constexpr PMIID IID_ILIFELOGA{kCoreTestPrefix + 0x02};
constexpr PMIID IID_ILIFELOGB{kCoreTestPrefix + 0x03};
constexpr PMIID IID_IASKINGLIFELOG{kCoreTestPrefix + 0x05};
// A second observer interface, to attach one boss twice under different IIDs.
constexpr PMIID IID_ISECONDOBSERVER{kCoreTestPrefix + 0x04};

constexpr ImplementationID kTestValueImpl{kCoreTestPrefix + 0x01};
constexpr ImplementationID kLifeLogAImpl{kCoreTestPrefix + 0x02};
constexpr ImplementationID kLifeLogBImpl{kCoreTestPrefix + 0x03};
constexpr ImplementationID kRecordingObserverImpl{kCoreTestPrefix + 0x04};
constexpr ImplementationID kTestCommandImpl{kCoreTestPrefix + 0x05};
// Reads and writes a different form than kTestValueImpl, for "unknown implementation" cases.
constexpr ImplementationID kOtherValueImpl{kCoreTestPrefix + 0x06};
constexpr ImplementationID kAskingLifeLogImpl{kCoreTestPrefix + 0x07};

// An item with a persistent value and a subject.
constexpr ClassID kTestItemBoss{kCoreTestPrefix + 0x10};
// An observer boss with two observer interfaces.
constexpr ClassID kTestObserverBoss{kCoreTestPrefix + 0x11};
// A command that sets the value of its items (IIntData), fails after that when IBoolData is
// set, and is named after its IStringData.
constexpr ClassID kTestCommandBoss{kCoreTestPrefix + 0x12};
// A document-like owner: a subject and a value.
constexpr ClassID kTestOwnerBoss{kCoreTestPrefix + 0x13};
// Two logging implementations, to see creation and destruction order.
constexpr ClassID kLifeLogBoss{kCoreTestPrefix + 0x14};
// Derived from kTestItemBoss, with an add-in.
constexpr ClassID kDerivedItemBoss{kCoreTestPrefix + 0x15};
// Host utilities.
constexpr ClassID kTestUtilsBoss{kCoreTestPrefix + 0x17};
// The two logging implementations and one that asks for itself and for the first while it is
// being made.
constexpr ClassID kAskingLifeLogBoss{kCoreTestPrefix + 0x18};
// Like kTestItemBoss, but its value has another implementation.
constexpr ClassID kOtherItemBoss{kCoreTestPrefix + 0x16};
