/*
 * Plays the system's alert sound through Qt's application class.
 */
#include "Beep.h"

#include <QApplication>

void PlayPlatformBeep()
{
    QApplication::beep();
}
