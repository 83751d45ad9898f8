#pragma once

#include <memory>

namespace TF {
class DataManager;
}

// The one place where the session's data manager gets its processors: the load chain (the XML
// data-file loader, then the document-side ignore-status reader, which puts the front document's
// ignore marks on the new tree) and the image record manager (the image-file-path processor,
// TF::MIDLoadImageFilePathProc). The session data makes its data manager here on its first load.
std::unique_ptr<TF::DataManager> CreateSessionDataManager();
