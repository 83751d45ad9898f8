#pragma once

#include "host/core/base/TypedID.h"

// IDs of services, responders and document signals. Numbers of the stand-in's own are 0x3F80
// to 0x3F9F.

// Document signals: one of the first two when a document arrives (new or opened), the third
// before a document closes.
constexpr ServiceID kNewDocSignalResponderService{0xE0C};
constexpr ServiceID kOpenDocSignalResponderService{0xE0E};
constexpr ServiceID kBeforeCloseDocSignalResponderService{0xE19};

// The document signal data on a signal manager: the UIDRef of the signalled document.
constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};
constexpr PMIID IID_IK2SERVICEPROVIDER{0x3F80};
constexpr PMIID IID_IRESPONDER{0x3F81};
constexpr PMIID IID_ISIGNALMGR{0x3F82};

// The signal manager handed to responders while a document signal is raised.
constexpr ClassID kDocumentSignalMgrBoss{0x3F80};

constexpr ImplementationID kSignalMgrImpl{0x3F80};
constexpr ImplementationID kDocumentSignalDataImpl{0x3F81};

// Preflight: the rule data every rule object carries (rule ID, description, rule-set name), the
// rule object's one no-argument call, and its parameter list filler.
constexpr PMIID IID_IPREFLIGHTRULEDATA{0x13A15};
constexpr PMIID IID_IPREFLIGHTRULEDEFAULTS{0x13A16};
constexpr PMIID IID_IPREFLIGHTPARAMLIST{0x13A2B};
constexpr PMIID IID_IPREFLIGHTRULESERVICE{0x3F83};
// The providers of preflight rules (IPreflightRuleService on the provider's boss).
constexpr ServiceID kPreflightRuleService{0x3F83};
constexpr ImplementationID kPreflightRuleDataImpl{0x3F83};
constexpr ImplementationID kPreflightRuleDefaultsImpl{0x3F84};
constexpr ImplementationID kPreflightParamListImpl{0x3F85};
// A rule's user interface (the labels and groups of its parameters) and its visitor (the kinds
// of objects it looks at), both on the rule object's boss.
constexpr PMIID IID_IPREFLIGHTRULEUI{0x3F8C};
constexpr PMIID IID_IPREFLIGHTRULEVISITOR{0x3F8D};
// The host's service provider of kPreflightRuleService, for a plug-in's rule service boss.
constexpr ImplementationID kPreflightRuleServiceProviderImpl{0x3F8C};

// Scripting: script providers (IScriptProvider on the provider's boss), the request a provider
// receives and the objects scripts address.
constexpr PMIID IID_ISCRIPTPROVIDER{0x3F86};
constexpr PMIID IID_ISCRIPTREQUESTDATA{0x3F87};
constexpr PMIID IID_ISCRIPT{0x3F88};
constexpr ServiceID kScriptProviderService{0x3F86};
constexpr ClassID kScriptRequestBoss{0x3F86};
constexpr ClassID kScriptObjectBoss{0x3F87};
constexpr ImplementationID kScriptRequestDataImpl{0x3F86};
constexpr ImplementationID kScriptObjectImpl{0x3F87};
// The host's service provider of kScriptProviderService, for a plug-in's script provider boss.
constexpr ImplementationID kScriptProviderServiceProviderImpl{0x3F8D};

// Reference conversion: the converters a plug-in offers and the host utility (0x16102) they
// hand conversions to.
constexpr PMIID IID_IREFERENCECONVERTER{0x3F89};
constexpr PMIID IID_IREFCONVERSIONUTILS{0x16102};
constexpr ImplementationID kRefConversionUtilsImpl{0x3F89};

// The session's clock and process runner.
constexpr PMIID IID_IHOSTCLOCK{0x3F8A};
constexpr PMIID IID_IPROCESSRUNNER{0x3F8B};
constexpr ImplementationID kHostClockImpl{0x3F8A};
constexpr ImplementationID kProcessRunnerImpl{0x3F8B};
