#pragma once

class ISession;

namespace host {

class ObjectModel;
class ServiceRegistry;

// The running host as the layers below host::Host see it: whether it runs, its object model,
// its service registry and its session. host::Host is the one implementation; from its start
// until it has stopped it is the current one, so that GetExecutionContextSession (defined here,
// with the layers below) reaches the session that the session library makes.
class HostState {
public:
    // The current host, or null.
    static HostState* FindCurrent();

    virtual bool IsRunning() const = 0;
    virtual ObjectModel* GetObjectModel() const = 0;
    virtual ServiceRegistry& GetServiceRegistry() = 0;
    // Null until the session is made and after it is gone.
    virtual ISession* GetSession() const = 0;

protected:
    HostState() = default;
    ~HostState() = default;
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    static void SetCurrent(HostState* host);
};

}  // namespace host
