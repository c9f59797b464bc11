#pragma once
// A single-handler event. The handler is a small reference-counted object shared by every
// event that was assigned from the same one; an event without a handler fires nothing.

#include <cstdint>
#include <utility>

template <typename T>
class CEvent {
public:
    class CImpl {
    public:
        virtual ~CImpl() = default;
        virtual void Invoke(T arg) = 0;
        int32_t m_count { 1 };
    };

    // A handler that calls a plain function.
    class CStaticImpl : public CImpl {
    public:
        using Function = void (*)(T);
        explicit CStaticImpl(Function f) : m_function(f) {}
        void Invoke(T arg) override { m_function(arg); }
        Function m_function;
    };

    CEvent() = default;
    // Takes over a new handler, whose count is 1.
    explicit CEvent(CImpl* impl) : m_impl(impl) {}
    CEvent(const CEvent& other) : m_impl(other.m_impl) { Retain(); }
    virtual ~CEvent() { Release(); }

    CEvent& operator=(const CEvent& other)
    {
        if (m_impl == other.m_impl)
            return *this;
        Release();
        m_impl = other.m_impl;
        Retain();
        return *this;
    }

    void Fire(T arg) const
    {
        if (!m_impl)
            return;
        // Keep the handler alive while it runs, even if it reassigns this event.
        CImpl* impl = m_impl;
        ++impl->m_count;
        impl->Invoke(std::forward<T>(arg));
        ReleaseImpl(impl);
    }

    bool HasHandler() const { return m_impl != nullptr; }
    const CImpl* GetImpl() const { return m_impl; }

private:
    void Retain()
    {
        if (m_impl)
            ++m_impl->m_count;
    }
    void Release()
    {
        ReleaseImpl(m_impl);
        m_impl = nullptr;
    }
    static void ReleaseImpl(CImpl* impl)
    {
        if (impl && --impl->m_count == 0)
            delete impl;
    }

    CImpl* m_impl { nullptr };
};

// A handler that calls a member function of its owner R with the event's argument.
// The owner is not kept alive by the handler.
template <typename T, typename R, typename Result = void>
class CMemberHandler : public CEvent<T>::CImpl {
public:
    using Member = Result (R::*)(T);
    CMemberHandler(R* owner, Member member) : m_owner(owner), m_member(member) {}
    void Invoke(T arg) override { (m_owner->*m_member)(std::forward<T>(arg)); }

    R* m_owner;
    Member m_member;
};

// Builds an event around a new member handler: MakeMemberEvent<CTimer*>(this, &CView::OnTick).
template <typename T, typename R, typename Result>
CEvent<T> MakeMemberEvent(R* owner, Result (R::*member)(T))
{
    return CEvent<T>(new CMemberHandler<T, R, Result>(owner, member));
}

template <typename T>
CEvent<T> MakeStaticEvent(void (*function)(T))
{
    return CEvent<T>(new typename CEvent<T>::CStaticImpl(function));
}
