#include "CallbackScope.h"

#include <utility>

CCallbackScope::~CCallbackScope()
{
    if (s_depth > 1) {
        --s_depth;
        return;
    }
    // Still inside while the deferred actions run, so that what they defer waits for them.
    while (!s_deferred.empty()) {
        std::vector<std::function<void()>> actions = std::exchange(s_deferred, {});
        for (std::function<void()>& action : actions)
            action();
    }
    --s_depth;
}

void CCallbackScope::Defer(std::function<void()> action)
{
    if (IsActive())
        s_deferred.push_back(std::move(action));
    else
        action();
}
