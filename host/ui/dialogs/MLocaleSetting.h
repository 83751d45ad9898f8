#pragma once

#include <string>

// A locale as the host names it ("en_US", "de_DE", ...).
class PMLocaleId {
public:
    PMLocaleId() = default;
    explicit PMLocaleId(std::string name) : mName(std::move(name)) {}

    const std::string& GetName() const { return mName; }
    friend bool operator==(const PMLocaleId& a, const PMLocaleId& b) { return a.mName == b.mName; }

private:
    std::string mName;
};

// The locale of the running host's user interface.
class MLocaleSetting {
public:
    MLocaleSetting() = delete;

    // The session's locale; English ("en_US") when no host runs.
    static PMLocaleId GetLocale();
};
