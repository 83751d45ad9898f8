#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Small file helpers for the data-load tests.

inline void WriteTestFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out.is_open()) << "cannot write " << path;
    out << bytes;
}

// The whole file; nullopt when it cannot be opened.
inline std::optional<std::string> ReadTestFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets HOME (or unsets it, for nullopt) while it lives and restores it afterwards.
class ScopedHome {
public:
    explicit ScopedHome(const std::optional<std::string>& home)
    {
        if (const char* previous = std::getenv("HOME")) {
            mPrevious = previous;
        }
        if (home) {
            setenv("HOME", home->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;
    ~ScopedHome()
    {
        if (mPrevious) {
            setenv("HOME", mPrevious->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }

private:
    std::optional<std::string> mPrevious;
};
