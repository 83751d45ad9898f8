#pragma once

#include <memory>

class IDataBase;

namespace host {

// A checked reference to a database: the database clears it when it goes, so UIDRefs,
// UIDLists and bosses that outlive their database answer null instead of dangling.
class DataBaseHandle {
public:
    explicit DataBaseHandle(IDataBase* db) : mDataBase(db) {}

    IDataBase* Get() const { return mDataBase; }
    void Clear() { mDataBase = nullptr; }

private:
    IDataBase* mDataBase;
};

using DataBaseHandlePtr = std::shared_ptr<DataBaseHandle>;

}  // namespace host
