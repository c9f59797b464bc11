#pragma once
// A call from the platform into the framework in progress: a native event, a menu choice, a
// window's request. An object whose handler may still be on the stack (a window closed from
// its own menu, toolbar or panel) is deleted only when the outermost such call returns.

#include <functional>
#include <vector>

class CCallbackScope {
public:
    CCallbackScope() { ++s_depth; }
    // The outermost scope runs what was deferred, in order, including what that defers.
    ~CCallbackScope();
    CCallbackScope(const CCallbackScope&) = delete;
    CCallbackScope& operator=(const CCallbackScope&) = delete;

    static bool IsActive() { return s_depth > 0; }
    // Runs the action when the outermost scope ends, or at once outside every scope.
    static void Defer(std::function<void()> action);

private:
    static inline int s_depth { 0 };
    static inline std::vector<std::function<void()>> s_deferred;
};
