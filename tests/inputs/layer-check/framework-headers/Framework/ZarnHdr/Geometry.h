/*
 * Gives a plain pair of floats, unset unless its user initialises it.
 */
#pragma once

struct CPoint {
    float x;
    float y;
};
