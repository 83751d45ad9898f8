#include "dataengine/xf/Tracer.h"

#include <iterator>

namespace XF {

bool operator==(const TracerMessage& a, const TracerMessage& b)
{
    return a.nodeName == b.nodeName && a.kind == b.kind && a.text == b.text;
}

Tracer::~Tracer() = default;

void Tracer::addMessage(std::uint32_t kind, const std::string& nodeName, const std::string& text)
{
    mMessages.push_back(TracerMessage{nodeName, kind, text});
}

void Tracer::merge(Tracer& other)
{
    if (&other == this) {
        return;
    }
    if (mMessages.empty()) {
        mMessages.swap(other.mMessages);
        return;
    }
    mMessages.insert(mMessages.end(), std::make_move_iterator(other.mMessages.begin()),
                     std::make_move_iterator(other.mMessages.end()));
    other.mMessages.clear();
}

void Tracer::clear()
{
    mMessages.clear();
}

}  // namespace XF
