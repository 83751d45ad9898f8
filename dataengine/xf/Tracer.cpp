/*
 * Keeps the messages an object traced in a list made only on the first message. A copy gets its
 * own list, and merge hands messages up to a parent, taking the whole list over when the parent
 * has none.
 */
#include "dataengine/xf/Tracer.h"

#include <iterator>

namespace XF {

bool operator==(const TracerMessage& a, const TracerMessage& b)
{
    return a.nodeName == b.nodeName && a.kind == b.kind && a.text == b.text;
}

Tracer::Tracer(const Tracer& other)
{
    *this = other;
}

Tracer& Tracer::operator=(const Tracer& other)
{
    if (&other != this) {
        // A copy of a tracer without a list also holds none, so copying keeps an empty tracer
        // cheap.
        mMessages = other.mMessages != nullptr
                        ? std::make_unique<std::vector<TracerMessage>>(*other.mMessages)
                        : nullptr;
    }
    return *this;
}

Tracer::~Tracer() = default;

void Tracer::addMessage(std::uint32_t kind, const std::string& nodeName, const std::string& text)
{
    if (mMessages == nullptr) {
        mMessages = std::make_unique<std::vector<TracerMessage>>();
    }
    mMessages->push_back(TracerMessage{nodeName, kind, text});
}

void Tracer::merge(Tracer& other)
{
    if (&other == this || other.mMessages == nullptr) {
        return;
    }
    // An absent or empty list is replaced by the other's list outright, without moving each
    // message; either way the other is left holding none.
    if (mMessages == nullptr || mMessages->empty()) {
        mMessages = std::move(other.mMessages);
        return;
    }
    mMessages->insert(mMessages->end(), std::make_move_iterator(other.mMessages->begin()),
                      std::make_move_iterator(other.mMessages->end()));
    other.mMessages.reset();
}

void Tracer::clear()
{
    mMessages.reset();
}

const std::vector<TracerMessage>& Tracer::getMessages() const
{
    // One shared empty list lets callers read a tracer that never traced without a list being made
    // for it.
    static const std::vector<TracerMessage> kNoMessages;
    return mMessages != nullptr ? *mMessages : kNoMessages;
}

}  // namespace XF
