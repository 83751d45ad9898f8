#pragma once

#include "host/core/base/TypedID.h"

// IDs of the picture services (host/services/pictures): image decoding, import previews,
// snapshots of spreads, the wait cursor, and what they reach (the session's service registry,
// the document utilities). Numbers of the stand-in's own are 0x3CC0 to 0x3CDF in every ID
// space; no number that the plug-in uses lies in that block.

// Interfaces the plug-in names by number.
// The session's service registry: the providers of a service, in order.
constexpr PMIID IID_IK2SERVICEREGISTRY{0x120};
// On import-preview providers: whether the provider can read a stream, and its drawing.
constexpr PMIID IID_IIMPORTPREVIEW{0x7301};
constexpr PMIID IID_IPREVIEWDRAWER{0x730E};
// The document utilities (on the utils boss): open a document without a window, close it.
constexpr PMIID IID_IDOCUMENTUTILS{0x16309};

// The service of import-preview providers.
constexpr ServiceID kImportPreviewService{0x7301};

// Export providers: the service, and the export interface on each provider's boss.
constexpr ServiceID kExportProviderService{0x16303};
constexpr PMIID IID_IEXPORTPROVIDER{0x16317};

// Interfaces of the stand-in's own.
// The session's record of what the picture services did (wait cursor, snapshots).
constexpr PMIID IID_IPICTURESERVICELOG{0x3CC0};

// The session's record of the exports asked for.
constexpr PMIID IID_IEXPORTLOG{0x3CC1};

// The session's thumbnail cache (on the utils boss).
constexpr PMIID IID_ITHUMBNAILCACHE{0x3CCE};

// The export providers: PDF, JPEG, and one that fails every export, which offers no service
// until the test face puts it first in the registry.
constexpr ClassID kPDFExportProviderBoss{0x3CC0};
constexpr ClassID kJPEGExportProviderBoss{0x3CC1};
constexpr ClassID kFailingExportProviderBoss{0x3CC2};

// Implementations.
constexpr ImplementationID kServiceRegistryFacadeImpl{0x3CC0};
constexpr ImplementationID kPictureServiceLogImpl{0x3CC1};
constexpr ImplementationID kDocumentUtilsImpl{0x3CC2};
constexpr ImplementationID kExportServiceProviderImpl{0x3CC3};
constexpr ImplementationID kPDFExportProviderImpl{0x3CC4};
constexpr ImplementationID kJPEGExportProviderImpl{0x3CC5};
constexpr ImplementationID kFailingExportProviderImpl{0x3CC6};
constexpr ImplementationID kDormantServiceProviderImpl{0x3CC7};
constexpr ImplementationID kExportLogImpl{0x3CC8};
constexpr ImplementationID kThumbnailCacheImpl{0x3CDE};
