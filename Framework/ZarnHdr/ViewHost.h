#pragma once
// The view a renderer draws into, as the portable code passes it: a panel's paint hands it to
// the panel's renderer. Only the platform layer knows what a host holds (its widget and, while
// the widget paints, the painter); its renderers take hosts of its own kind alone.

class CViewHost {
public:
    virtual ~CViewHost() = default;
    CViewHost(const CViewHost&) = delete;
    CViewHost& operator=(const CViewHost&) = delete;

protected:
    CViewHost() = default;
};
