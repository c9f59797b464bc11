#pragma once
// The look of the toolkit's widgets in tests: the Fusion style and one application font, so
// that control sizes do not depend on the desktop the tests run on. Set before the first
// control measures anything.

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

inline void PinToolkitLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}
