#include "Control.h"

#include "Check.h"


namespace {
bool Fits(float size, const CSizeRange& range)
{
    return size >= static_cast<float>(range.min) && (range.max == 0 || size <= static_cast<float>(range.max));
}
}

CControl::~CControl() = default;

void CControl::ComputeSizes()
{
    ZCHECK(IsSizeDependent());
}

void CControl::ComputeSizesFor(CSize)
{
    ComputeSizes();
}

void CControl::SetFrame(const CRect& frame)
{
    // A control that does not stretch vertically sits at its preferred height, centred.
    CRect placed = frame;
    const int32_t height = static_cast<int32_t>(frame.y1 - frame.y0);
    if (height > m_vertical.pref && m_vertical.stretch == 0) {
        placed.y0 += static_cast<float>((height - m_vertical.pref) / 2);
        placed.y1 = placed.y0 + static_cast<float>(m_vertical.pref);
    }

    // What it takes should suit its ranges; it is taken all the same. A row taller than a
    // control that is centred in it is no fault.
    ZCHECK(Fits(placed.x1 - placed.x0, m_horizontal) && Fits(placed.y1 - placed.y0, m_vertical));

    // Only a changed frame reaches the native view.
    if (placed == m_frame)
        return;
    m_frame = placed;
    ApplyFrame();
}

void CControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    ApplyVisible();
}

void CControl::CollectLabels(std::vector<CLabelText*>&) {}

bool CControl::IsCreated() const
{
    return m_nativeView != nullptr;
}

void CControl::Detach()
{
    m_detached = true;
}

void CControl::ApplyFrame()
{
    if (m_nativeView)
        m_nativeView->SetFrame(m_frame);
}

void CControl::ApplyVisible()
{
    if (m_nativeView)
        m_nativeView->SetVisible(m_visible);
}

void CControl::OnAction(CNativeView&) {}

void CControl::SetNativeView(std::unique_ptr<CNativeView> view)
{
    ZCHECK(view && !m_nativeView);
    m_nativeView = std::move(view);
}

void CControl::ConnectAction()
{
    if (ZCHECK(m_nativeView))
        m_nativeView->ConnectAction(*this);
}

void CControl::AdoptNativeView(std::unique_ptr<CNativeView> view)
{
    if (view && !IsVisible())
        view->SetVisible(false);
    SetNativeView(std::move(view));
    ConnectAction();
}
