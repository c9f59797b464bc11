#pragma once
// The site forms. Each expands to a site with its own function-local static checkpoint.
//
//   ZTRACE();                      trace site: stamped on every pass
//   ZTRACE_VALUE(T, value);        value site: stamped, then keeps the value (T as printed)
//   if (!ZCHECK(cond)) ...         check site: on failure stamped and reported (severity 0)
//   ZFAIL();                       a failed check at this line (severity 0)
//   ZCHECK_SYSCALL(ok, status);    a failed system call when !ok: status kept, severity 1
//
// A failed check never stops the program: the caller goes on with its fallback.

#include "ErrorLog.h"
#include "SourceLocValue.h"

namespace zarn_detail {
template <typename T>
struct StaticValueLoc final : CSourceLocValue<T> {
    using CSourceLocValue<T>::CSourceLocValue;
};
struct StaticLoc final : CSourceLoc {
    using CSourceLoc::CSourceLoc;
};
}

#define ZTRACE() \
    do { \
        static zarn_detail::StaticLoc loc(__FILE__, __LINE__); \
        loc.Pass(); \
    } while (0)

#define ZTRACE_VALUE(T, value) \
    do { \
        static zarn_detail::StaticValueLoc<T> val(__FILE__, __LINE__); \
        val.Pass(); \
        val.m_value = (value); \
    } while (0)

#define ZFAIL() \
    ([] { \
        static zarn_detail::StaticLoc loc(__FILE__, __LINE__); \
        loc.Pass(); \
        CErrorLog::GetObject().Report(0, &loc); \
    }())

#define ZCHECK(cond) ((cond) ? true : (ZFAIL(), false))

#define ZCHECK_SYSCALL(ok, status) \
    ((ok) ? true : ([](int32_t code_) { \
        static zarn_detail::StaticValueLoc<int32_t> val(__FILE__, __LINE__); \
        val.Pass(); \
        val.m_value = code_; \
        CErrorLog::GetObject().Report(1, &val); \
    }(static_cast<int32_t>(status)), false))
