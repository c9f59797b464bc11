/*
 * Turns a jump data kind into a new object of the matching class, owned by the caller.
 */
#include "obstacles/JumpData.h"

#include "obstacles/AscendingJumpData.h"
#include "obstacles/NoJumpData.h"
#include "obstacles/TireJumpData.h"
#include "obstacles/WingData.h"

#include "Check.h"

std::unique_ptr<CJumpData> CreateJumpData(CJumpData::Kind kind)
{
    switch (kind) {
    case CJumpData::Kind::Wing:
        return std::make_unique<CWingData>();
    case CJumpData::Kind::Ascending:
        return std::make_unique<CAscendingJumpData>();
    case CJumpData::Kind::Tire:
        return std::make_unique<CTireJumpData>();
    case CJumpData::Kind::None:
        return std::make_unique<CNoJumpData>();
    }
    // Reached only by a number that names no kind; the result is still not null, so SetType always
    // ends up with data.
    ZFAIL();
    return std::make_unique<CNoJumpData>();
}
