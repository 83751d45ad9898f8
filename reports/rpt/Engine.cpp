/*
 * Runs an engine's steps in order, passing the first non-zero code straight back.
 */
#include "reports/rpt/Engine.h"

namespace rpt {

std::int32_t Engine::run()
{
    if (const std::int32_t prepared = prepare(); prepared != 0) {
        return prepared;
    }
    if (const std::int32_t executed = execute(); executed != 0) {
        return executed;
    }
    // Both earlier steps gave 0, so finish's code is the run's.
    return finish();
}

}  // namespace rpt
