#pragma once

#include <cstddef>

// A borrowed view of a constant table (usually a constexpr array in a resources file). Empty
// by default; it never owns the rows.
template <class Row>
class TableRef {
public:
    constexpr TableRef() = default;
    template <std::size_t N>
    constexpr TableRef(const Row (&rows)[N]) : mRows(rows), mSize(N)  // NOLINT: tables convert
    {}
    constexpr TableRef(const Row* rows, std::size_t size) : mRows(rows), mSize(size) {}

    constexpr const Row* begin() const { return mRows; }
    constexpr const Row* end() const { return mRows + mSize; }
    constexpr std::size_t size() const { return mSize; }
    constexpr bool empty() const { return mSize == 0; }
    constexpr const Row& operator[](std::size_t i) const { return mRows[i]; }

private:
    const Row* mRows = nullptr;
    std::size_t mSize = 0;
};
