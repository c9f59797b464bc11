"""Transforms as the framework's CTransform and CJoint compute them: 4x4 column-major
rotation plus translation, rotations about the transform's own axes, a joint's local
transform the pivot turned by its angles in its rotation order."""

import math


def identity():
    return [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0], [0.0, 0.0, 0.0]]  # x, y, z columns, translation


def rotate(m, axis, degrees):
    """Turns m about its own axis 0, 1 or 2 (CTransform::Rotate)."""
    if degrees == 0:
        return m
    m = [list(c) for c in m]
    i, j = (axis + 1) % 3, (axis + 2) % 3
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    ci, cj = m[i], m[j]
    m[i] = [c * a + s * b for a, b in zip(ci, cj)]
    m[j] = [c * b - s * a for a, b in zip(ci, cj)]
    return m


def apply(m, p):
    return [m[0][k] * p[0] + m[1][k] * p[1] + m[2][k] * p[2] + m[3][k] for k in range(3)]


def apply_vector(m, v):
    return [m[0][k] * v[0] + m[1][k] * v[1] + m[2][k] * v[2] for k in range(3)]


def product(a, b):
    """a times b: b applied first."""
    return [apply_vector(a, b[0]), apply_vector(a, b[1]), apply_vector(a, b[2]), apply(a, b[3])]


def joint_local(pivot, angles, order):
    m = identity()
    m[3] = list(pivot)
    for letter in order:
        axis = 'XYZ'.index(letter)
        m = rotate(m, axis, angles[axis])
    return m


def bind_worlds(nodes):
    """nodes: (parent, order, pivot, rest angles); the bind world transforms, root identity."""
    worlds = []
    for parent, order, pivot, rest in nodes:
        local = joint_local(pivot, rest, order)
        worlds.append(local if parent < 0 else product(worlds[parent], local))
    return worlds


def euler_from_frame(m, order):
    """Angles (x, y, z) in degrees whose turns in the order give the rotation of m."""
    # Search by successive single-axis solves: numeric, good to well below a thousandth.
    best = None
    target = m[:3]
    # Closed form for Tait-Bryan orders via the general matrix, solved numerically by
    # coordinate descent from a coarse grid.
    def err(a):
        r = joint_local((0, 0, 0), a, order)
        return sum((r[c][k] - target[c][k]) ** 2 for c in range(3) for k in range(3))
    for ax in range(-180, 180, 30):
        for ay in range(-90, 91, 30):
            for az in range(-180, 180, 30):
                a = [0.0, 0.0, 0.0]
                a['XYZ'.index(order[0])] = ax
                a['XYZ'.index(order[1])] = ay
                a['XYZ'.index(order[2])] = az
                e = err(a)
                if best is None or e < best[0]:
                    best = (e, a)
    a = best[1]
    step = 15.0
    while step > 1e-7:
        improved = False
        for k in range(3):
            for d in (step, -step):
                b = list(a)
                b[k] += d
                if err(b) < err(a):
                    a = b
                    improved = True
        if not improved:
            step /= 2
    assert err(a) < 1e-10, (m, order)
    return [round(v, 5) + 0.0 for v in a]


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


def add(a, b):
    return [x + y for x, y in zip(a, b)]


def scale(a, s):
    return [x * s for x in a]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return [x / n for x in a] if n > 0 else [0.0, 0.0, 0.0]
