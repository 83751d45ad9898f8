#pragma once

#include "host/services/export/IExportLog.h"

#include <vector>

namespace host {

class TestHost;

// What tests and the runner do with the export providers of service 0x16303 (PDF, then JPEG),
// each one call into the host.
namespace ExportActions {

// Puts the failing provider (it claims every format of a document and writes nothing) before
// the host's own; false when it cannot be made.
bool AddFailingExportProvider(TestHost& host);
// Takes every export provider out of the registry, so that no export can be made.
void RemoveExportProviders(TestHost& host);
// The exports the providers were asked for, in order (IExportLog).
std::vector<ExportRecord> GetExports(TestHost& host);

}  // namespace ExportActions

}  // namespace host
