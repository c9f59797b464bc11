/*
 * Paints a scene into a bitmap without a window: a CQtGraphics draws onto a QImage of the bitmap's
 * size, whose converted copy then replaces the bitmap.
 */
#include "QtGraphicsGraphicsSystem.h"

#include "Bitmap.h"
#include "QtBitmap.h"
#include "QtGraphics.h"

#include <QImage>
#include <QPainter>

CQtGraphicsGraphicsSystem& CQtGraphicsGraphicsSystem::GetObject()
{
    static CQtGraphicsGraphicsSystem record;
    return record;
}

std::unique_ptr<CViewRenderer> CQtGraphicsGraphicsSystem::CreateRenderer()
{
    return std::make_unique<CQtGraphics>();
}

void CQtGraphicsGraphicsSystem::RenderOffscreen(CScene* scene, CBitmap& bitmap, CSize frustumSize, CPoint centre)
{
    if (bitmap.GetPixels().empty())
        return;

    // The painter's own premultiplied form, cleared to transparent.
    QImage image(static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        ReportGraphicsError(2);
        return;
    }
    image.fill(Qt::transparent);

    {
        // The block makes the painter finish before the image is read below. Graphics is declared
        // after the painter, so it is destroyed first and does not outlive it.
        QPainter painter(&image);
        CQtGraphics graphics;
        graphics.AttachPainter(&painter);
        graphics.SetScene(scene);
        graphics.SetCamera(bitmap.GetSize(), frustumSize, centre);
        graphics.Render();
    }
    bitmap = FromPlatformImage(image);
}
