/*
 * Checks that an event passes its value to the handler it holds, and that the handler lives
 * exactly as long as it is needed. Handlers come from MakeMemberEvent, from MakeStaticEvent or,
 * where the test watches ownership, from a hand-made CImpl given to the event. Copies of an event
 * share one handler through its m_count, and the last holder to let go deletes it. The last test
 * replaces an event's handler while that handler is running.
 */
#include "Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Owner {
    int calls { 0 };
    int last { 0 };
    void OnValue(int v)
    {
        ++calls;
        last = v;
    }
    // Returns a result on purpose: MakeMemberEvent must also accept a method whose result is
    // dropped.
    bool OnText(const std::wstring& text) { return !text.empty(); }
};

// A handler that counts its own deletion.
struct CountedImpl : CEvent<int>::CImpl {
    explicit CountedImpl(int* deleted) : m_deleted(deleted) {}
    // The counter belongs to the test, since the handler no longer exists when the count is read.
    ~CountedImpl() override { ++*m_deleted; }
    void Invoke(int) override {}
    int* m_deleted;
};

int g_staticValue = 0;
void StaticHandler(int v) { g_staticValue = v; }

}

TEST(CEvent, EmptyEventFiresNothing)
{
    CEvent<int> event;
    EXPECT_FALSE(event.HasHandler());
    event.Fire(3);
}

TEST(CEvent, MemberHandlerCallsTheOwner)
{
    Owner owner;
    CEvent<int> event = MakeMemberEvent<int>(&owner, &Owner::OnValue);
    event.Fire(7);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(owner.last, 7);

    CEvent<const std::wstring&> text = MakeMemberEvent<const std::wstring&>(&owner, &Owner::OnText);
    text.Fire(L"reply");
}

TEST(CEvent, StaticHandlerCallsTheFunction)
{
    CEvent<int> event = MakeStaticEvent<int>(StaticHandler);
    event.Fire(11);
    EXPECT_EQ(g_staticValue, 11);
}

TEST(CEvent, SharingCountsAndDeletesAtZero)
{
    int deleted = 0;
    auto* impl = new CountedImpl(&deleted);
    {
        CEvent<int> control;
        {
            CEvent<int> temporary(impl);
            control = temporary;
            // One hold is the temporary's, the other the control's.
            EXPECT_EQ(impl->m_count, 2);
        }
        EXPECT_EQ(impl->m_count, 1);

        // Self-assignment and assignment from a sharer leave the count as it is.
        control = control;
        // At its self-assignment control was the only holder. Releasing before taking hold again
        // would have brought the count to 0 and deleted the handler.
        CEvent<int> sharer(control);
        EXPECT_EQ(impl->m_count, 2);
        control = sharer;
        EXPECT_EQ(impl->m_count, 2);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(CEvent, ReassignmentReleasesThePreviousHandler)
{
    int deleted = 0;
    CEvent<int> event(new CountedImpl(&deleted));
    event = CEvent<int>(new CountedImpl(&deleted));
    // The temporary's hold ends with the statement, so only the first handler is gone here; the
    // second lives on in the event.
    EXPECT_EQ(deleted, 1);
    event = CEvent<int>();
    EXPECT_EQ(deleted, 2);
    EXPECT_FALSE(event.HasHandler());
}

namespace {
struct SelfClearing {
    CEvent<int> event;
    int seen { 0 };
    void OnFire(int v)
    {
        // This drops the event's hold on the handler now running. Fire has to keep it alive until
        // the call returns, or it would be deleted in the middle of its own Invoke.
        event = CEvent<int>();
        seen = v;
    }
};
}

TEST(CEvent, HandlerMayReassignTheEventFiringIt)
{
    SelfClearing owner;
    owner.event = MakeMemberEvent<int>(&owner, &SelfClearing::OnFire);
    owner.event.Fire(5);
    EXPECT_EQ(owner.seen, 5);
    EXPECT_FALSE(owner.event.HasHandler());
}
