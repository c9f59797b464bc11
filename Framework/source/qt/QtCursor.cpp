/*
 * Makes the Qt cursors behind CCursor and keeps a list of the live ones. Both MakeNativeCursor
 * overloads go through MakeListed, whose deleter takes the cursor off the list again. When the
 * application object ends, a post routine empties the listed cursors but leaves their holders
 * alive.
 */
#include "QtCursor.h"

#include "QtBitmap.h"

#include <QCoreApplication>
#include <QPixmap>

#include <optional>
#include <set>

// Every live native cursor is listed, so that the Qt objects in them can go before the
// application object ends, while cursors held in statics live on.
struct CCursor::CNative {
    std::optional<QCursor> m_cursor;
};

namespace {
std::set<CCursor::CNative*>& LiveCursors()
{
    // Never deleted, so that a cursor held in a static can still unlist itself during exit,
    // whatever the order of destruction.
    static auto* live = new std::set<CCursor::CNative*>;
    return *live;
}

void ReleaseQtCursors()
{
    // Only the QCursor goes; the entry stays until its last owner lets go.
    for (CCursor::CNative* native : LiveCursors())
        native->m_cursor.reset();
}

std::shared_ptr<CCursor::CNative> MakeListed(QCursor cursor)
{
    // A static initializer, so the routine is registered once, with the first cursor made.
    static const bool releaseAtEnd = [] {
        qAddPostRoutine(ReleaseQtCursors);
        return true;
    }();
    (void)releaseAtEnd;
    auto* native = new CCursor::CNative { std::move(cursor) };
    LiveCursors().insert(native);
    return { native, [](CCursor::CNative* gone) {
                LiveCursors().erase(gone);
                delete gone;
            } };
}

Qt::CursorShape QtShape(CCursor::Shape shape)
{
    switch (shape) {
    case CCursor::Shape::Arrow:
        return Qt::ArrowCursor;
    case CCursor::Shape::IBeam:
        return Qt::IBeamCursor;
    case CCursor::Shape::Crosshair:
        return Qt::CrossCursor;
    case CCursor::Shape::ResizeLeftRight:
        return Qt::SizeHorCursor;
    case CCursor::Shape::PointingHand:
        return Qt::PointingHandCursor;
    case CCursor::Shape::ClosedHand:
        return Qt::ClosedHandCursor;
    case CCursor::Shape::SizeAll:
        return Qt::SizeAllCursor;
    }
    return Qt::ArrowCursor;
}
}

std::shared_ptr<CCursor::CNative> MakeNativeCursor(CCursor::Shape shape)
{
    return MakeListed(QCursor(QtShape(shape)));
}

std::shared_ptr<CCursor::CNative> MakeNativeCursor(const CBitmap& image, int hotX, int hotY)
{
    return MakeListed(QCursor(QPixmap::fromImage(ToPlatformImage(image, true)), hotX, hotY));
}

QCursor ToQCursor(const CCursor& cursor)
{
    return cursor.GetNative().m_cursor.value_or(QCursor());
}
