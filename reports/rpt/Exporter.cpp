#include "reports/rpt/Exporter.h"

namespace rpt {

std::int32_t Exporter::setProperty(const std::string& key, const std::string& value)
{
    mProperties.emplace(key, value);
    return 0;
}

bool OutputFileProvider::open()
{
    if (!mStream.is_open()) {
        mStream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    }
    if (!mStream.is_open()) {
        mFailed = true;
    }
    return mStream.is_open();
}

bool OutputFileProvider::writeLine(const std::string& text)
{
    if (!open()) {
        return false;
    }
    mStream << text << '\n';
    mStream.flush();
    if (!mStream) {
        mFailed = true;
    }
    return static_cast<bool>(mStream);
}

bool OutputFileProvider::close()
{
    if (mStream.is_open()) {
        mStream.close();
        if (mStream.fail()) {
            mFailed = true;
        }
    }
    return !mFailed;
}

}  // namespace rpt
