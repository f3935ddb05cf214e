#pragma once
// Work spread over the cores: `work(i)` runs once for every i below `count`, on up to four threads, the
// caller's among them; it returns when all are done. The work must touch nothing that another i touches.
#include <cstddef>
#include <functional>

namespace wg {

void ForEachOnCores(size_t count, const std::function<void(size_t)>& work);

}  // namespace wg
