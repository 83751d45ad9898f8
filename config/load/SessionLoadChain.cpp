/*
 * Builds the session's data manager: the XML loader runs first, so the ignore-status reader finds
 * a tree to mark. The image-file-path processor is set as the image record manager.
 */
#include "config/load/SessionLoadChain.h"

#include "config/load/LoadStatusFromInDeDocProc.h"
#include "config/load/MIDLoadImageFilePathProc.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/LoadFileXMLProc.h"

std::unique_ptr<TF::DataManager> CreateSessionDataManager()
{
    auto manager = std::make_unique<TF::DataManager>();
    manager->addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    manager->addLoadProcessor(std::make_unique<TF::LoadStatusFromInDeDocProc>());
    manager->setImageRecordMgr(std::make_unique<TF::MIDLoadImageFilePathProc>());
    return manager;
}
