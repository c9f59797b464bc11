#include "paths/DogPath.h"

#include "paths/FreePathMode.h"

CDogPath::CDogPath() : m_mode(&GetFreePathMode()) {}

void CDogPath::SetMode(const CDogPathMode& mode)
{
    const int reason = m_mode->GetIndex();
    m_mode = &mode;
    m_mode->OnPathChanged(*this, reason, false);
}
