#pragma once
// The program's clock: monotonic seconds, and a stopwatch that reads it.

// Seconds since a fixed reference point of a monotonic clock.
double GetTime();

// Replaces the clock that GetTime reads, so that tests can set the time; null restores
// the system's monotonic clock.
using TimeSource = double (*)();
void SetTimeSource(TimeSource source);

class CStopwatch {
public:
    // Returns the seconds since the start and starts again.
    double Restart();

    double m_start { GetTime() };
};
