#pragma once

#include <cstdint>
#include <string>

namespace rpt {

class ExportEngineContena;

// An engine runs in three steps (prepare, execute, finish); the first non-zero result ends the
// run and is its result.
class Engine {
public:
    Engine() = default;
    virtual ~Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    std::int32_t run();

    virtual std::int32_t prepare() = 0;
    virtual std::int32_t execute() = 0;
    virtual std::int32_t finish() = 0;
    // The container as an export container; null when it is none.
    virtual ExportEngineContena* getExportContena() const = 0;
    // Writes one line of output; -1 when the engine has nowhere to write it.
    virtual std::int32_t writeLine(const std::string& text) = 0;
};

// What the report's element writers see of an engine: its container and its line output.
class ExportAdapter {
public:
    virtual ~ExportAdapter() = default;
    virtual ExportEngineContena* getContena() const = 0;
    virtual std::int32_t writeLine(const std::string& text) = 0;
    // Writes a piece of a line, without a line feed: a line too long to be made whole first.
    virtual std::int32_t writeText(const std::string& text) = 0;
};

class ExportEngine : public Engine, public ExportAdapter {
public:
    ExportEngineContena* getContena() const override { return getExportContena(); }
};

}  // namespace rpt
