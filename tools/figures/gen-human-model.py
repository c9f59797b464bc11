#!/usr/bin/env python3
"""Writes app/figures/HumanModelData.cpp: the handler's 67-joint skeleton in metres and her mesh,
built from tubes around the bones in the bind pose (arms out to the sides), fitted to the
model's counts (3236 vertices, the twelve materials' corners), with the handle vertex at its
number.

    python3 tools/figures/gen-human-model.py

The model's axes: x up, y towards her first side, z behind her; the model's root transform
turns them to the course's z, x and y. Every bone runs along its joint's x. The second side
mirrors the first across y = 0: its joints' frames are the first side's with z reversed, so
their translations have z negated and their angles about x and y negated (turns about z are
the same on both sides)."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figmath import add, bind_worlds, dot, euler_from_frame, length, normalize, scale, sub  # noqa: E402
from figmesh import Mesh, pack, write_source  # noqa: E402
import textures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VERTEX_COUNT = 3236
BODY, HEAD, HAIR = 'WomanBody.jpg', 'WomanHead.jpg', 'WomanHair.jpg'
MATERIALS = [(BODY, 402), (BODY, 471), (BODY, 594), (BODY, 594), (BODY, 1374), (BODY, 1956), (BODY, 3153),
             (BODY, 3153), (BODY, 222), (HEAD, 3138), (HEAD, 552), (HAIR, 3168)]
SHOE1, SHOE2, LEG1, LEG2, SHIRT, TROUSERS, ARM1, ARM2, NECK, FACE, BAND, HAIR_PART = range(12)

# The relaxed hand's finger angles, which are also the fingers' rest angles.
FINGERS = [
    # (base translation on the hand, segment lengths, base angles, angles of the next two)
    ((0.025, 0.012, -0.028), (0.04, 0.032, 0.025), (82.382, 19.603, 32.653), ((-0.02, -1.156, 7.61), (0, 0, 10.35))),
    ((0.085, 0.002, -0.024), (0.04, 0.025, 0.02), (0, 9, 17), ((0, 0, 7), (0, 0, 7))),
    ((0.088, 0.002, -0.008), (0.045, 0.028, 0.022), (0, 6, 19), ((0, 0, 9), (0, 0, 9))),
    ((0.085, 0.002, 0.009), (0.042, 0.026, 0.02), (0, 3, 22), ((0, 0, 12), (0, 0, 12))),
    ((0.078, 0.002, 0.025), (0.032, 0.02, 0.018), (0, 0, 25), ((0, 0, 15), (0, 0, 15))),
]


def first_collar_rest():
    # Out along y, its y behind her and its z up: lowering the arm turns it about y.
    return euler_from_frame([[0, 1, 0], [0, 0, 1], [1, 0, 0], [0, 0, 0]], 'XYZ')


def second_collar_rest():
    return euler_from_frame([[0, -1, 0], [0, 0, 1], [-1, 0, 0], [0, 0, 0]], 'XYZ')


def thigh_rest():
    # Down along -x, its y forward (-z) and its z towards the second side (-y).
    return euler_from_frame([[-1, 0, 0], [0, 0, -1], [0, -1, 0], [0, 0, 0]], 'ZXY')


def skeleton():
    """(parent, order, translation, rest angles) for the 67 joints."""
    n = []

    def add_joint(parent, order, t, r):
        n.append((parent, order, tuple(float(x) for x in t), tuple(float(x) for x in r)))
        return len(n) - 1

    add_joint(-1, 'YXZ', (0.908, 0, 0), (0, 0, 0))          # 0 hips
    add_joint(0, 'XYZ', (0.05, 0, 0), (0, 0, 0))            # 1 .. 6 spine
    for d in (0.09, 0.09, 0.09, 0.10, 0.09):
        add_joint(len(n) - 1, 'XYZ', (d, 0, 0), (0, 0, 0))
    add_joint(6, 'XYZ', (0.10, 0, 0), (0, 0, 0))            # 7 head
    add_joint(7, 'XYZ', (0.133, 0, 0), (0, 0, 0))           # 8 head top

    def arm(side):
        def m(t, r):
            # The second side: z reversed.
            return ((t[0], t[1], -t[2]), (-r[0], -r[1], r[2])) if side < 0 else (t, r)
        collar = add_joint(5, 'XYZ', (0.05, 0.02 * side, 0), first_collar_rest() if side > 0 else second_collar_rest())
        upper = add_joint(collar, 'XYZ', (0.17, 0, 0), (0, 0, 0))
        fore = add_joint(upper, 'XYZ', (0.28, 0, 0), (0, 0, 0))
        hand = add_joint(fore, 'XYZ', *m((0.25, 0, 0), (-90, 0, 0)))
        for base, lengths, a0, (a1, a2) in FINGERS:
            j = add_joint(hand, 'XYZ', *m(base, a0))
            j = add_joint(j, 'XYZ', *m((lengths[0], 0, 0), a1))
            j = add_joint(j, 'XYZ', *m((lengths[1], 0, 0), a2))
            add_joint(j, 'XYZ', *m((lengths[2], 0, 0), (0, 0, 0)))

    arm(1)   # 9 .. 32
    arm(-1)  # 33 .. 56

    def leg(side):
        thigh = add_joint(0, 'ZXY', (-0.02, 0.09 * side, 0), thigh_rest())
        shin = add_joint(thigh, 'XYZ', (0.42, 0, 0), (0, 0, 0))
        foot = add_joint(shin, 'XYZ', (0.40, 0, 0), (0, 0, 90))
        toes = add_joint(foot, 'XYZ', (0.14, 0, 0), (0, 0, 0))
        add_joint(toes, 'XYZ', (0.05, 0, 0), (0, 0, 0))

    leg(1)   # 57 .. 61
    leg(-1)  # 62 .. 66
    assert len(n) == 67
    return n


NODES = skeleton()
WORLDS = bind_worlds(NODES)


def at(k):
    return WORLDS[k][3]


def ax(k, i):
    return WORLDS[k][i]


def path(keys, side_hint):
    """keys: (point, half width, half height, owner, pieces to the next); as the dog's."""
    points = []
    for i, (p, w, h, owner, pieces) in enumerate(keys):
        if i == len(keys) - 1:
            points.append((p, w, h, owner))
            break
        q, w2, h2, _, _ = keys[i + 1]
        for k in range(pieces):
            t = k / pieces
            points.append((add(p, scale(sub(q, p), t)), w + (w2 - w) * t, h + (h2 - h) * t, owner))
    total = sum(length(sub(points[i + 1][0], points[i][0])) for i in range(len(points) - 1))
    out = []
    run = 0.0
    for i, (p, w, h, owner) in enumerate(points):
        if i > 0:
            run += length(sub(p, points[i - 1][0]))
        tangent = normalize(sub(points[min(i + 1, len(points) - 1)][0], points[max(i - 1, 0)][0]))
        side = normalize(sub(side_hint, scale(tangent, dot(side_hint, tangent))))
        up = normalize([tangent[1] * side[2] - tangent[2] * side[1], tangent[2] * side[0] - tangent[0] * side[2],
                        tangent[0] * side[1] - tangent[1] * side[0]])
        out.append((p, side, up, w, h, owner, run / total))
    return out


def build():
    mesh = Mesh(len(NODES))
    T = textures.HUMAN
    Y = [0.0, 1.0, 0.0]
    Z = [0.0, 0.0, 1.0]

    # Trousers: the pelvis, from the crotch to the waist.
    pelvis = [((0.80, 0, 0.005), 0.10, 0.07, 0, 1), ((0.84, 0, 0.0), 0.15, 0.1, 0, 4),
              ((0.93, 0, 0.0), 0.165, 0.105, 0, 5), ((0.99, 0, 0.0), 0.15, 0.095, 1, 4), ((1.02, 0, 0.0), 0.135, 0.085, 1, 2)]
    # Side along y, "up" along the path's normal: a tube along x has its rings in y and z.
    mesh.tube(path(pelvis, Y), 20, lambda s: TROUSERS, T['trousers'])

    # The shirt, from the waist to the shoulders.
    shirt = [((0.965, 0, 0), 0.162, 0.106, 1, 2), ((1.08, 0, -0.005), 0.15, 0.095, 2, 2),
             ((1.18, 0, -0.01), 0.16, 0.105, 3, 2), ((1.27, 0, -0.01), 0.175, 0.11, 4, 2),
             ((1.36, 0, 0.0), 0.19, 0.1, 5, 2), ((1.41, 0, 0.005), 0.16, 0.08, 5, 1), ((1.44, 0, 0.01), 0.07, 0.05, 6, 1)]
    mesh.tube(path(shirt, Y), 18, lambda s: SHIRT, T['shirt'])

    # The neck, its ends inside the shirt and the head.
    neck = [((1.40, 0, 0.01), 0.048, 0.048, 6, 2), ((1.47, 0, 0.0), 0.045, 0.045, 6, 2),
            ((1.52, 0, -0.005), 0.045, 0.045, 7, 1)]
    mesh.tube(path(neck, Y), 8, lambda s: NECK, T['skin'], cap_start=False, cap_end=False)

    # The head, the hair over its crown and back, and the headband round the hair.
    mesh.ellipsoid((1.532, 0, -0.005), ([1, 0, 0], [0, -1, 0]), (0.113, 0.074, 0.095), 21, 24, 7, FACE, T['face'])
    # The nose: the face's foremost point at its height.
    nose = min((v for v in range(len(mesh.pos)) if mesh.owner[v] == 7 and abs(mesh.pos[v][0] - 1.52) < 0.01),
               key=lambda v: mesh.pos[v][2])
    mesh.ellipsoid((1.55, 0, 0.014), ([1, 0, 0], [0, -1, 0]), (0.102, 0.081, 0.099), 20, 24, 7,
                               HAIR_PART, T['hair'])
    tail = [((1.55, 0, 0.095), 0.03, 0.035, 7, 2), ((1.49, 0, 0.13), 0.028, 0.03, 7, 2),
            ((1.41, 0, 0.135), 0.02, 0.022, 7, 1)]
    mesh.tube(path(tail, Y), 8, lambda s: HAIR_PART, T['hair'])
    band = []
    for k in range(5):
        h = 1.563 + 0.007 * k
        t = (h - 1.55) / 0.102
        r = math.sqrt(1 - t * t) * 1.04
        band.append(((h, 0, 0.014), Y, [0, 0, 1], 0.081 * r, 0.099 * r, 7, k / 4))
    mesh.tube(band, 23, lambda s: BAND, T['band'], cap_start=False, cap_end=False)

    # The arms, out to the sides, with the hands and fingers.
    def arm(collar, material):
        upper, fore, hand = collar + 1, collar + 2, collar + 3
        out = normalize(ax(upper, 0))
        keys = [(add(at(upper), scale(out, -0.04)), 0.05, 0.05, upper, 2), (at(upper), 0.048, 0.05, upper, 6),
                (at(fore), 0.038, 0.038, fore, 7), (at(hand), 0.027, 0.022, hand, 1),
                (add(at(hand), scale(out, 0.02)), 0.028, 0.022, hand, 1)]
        # Open at the shoulder, inside the shirt.
        mesh.tube(path(keys, [1, 0, 0]), 10, lambda s: material, T['skin'], cap_start=False)
        palm_axes = (normalize(ax(hand, 0)), normalize(ax(hand, 2)), normalize(ax(hand, 1)))
        mesh.ellipsoid(add(at(hand), scale(palm_axes[0], 0.05)), palm_axes, (0.052, 0.042, 0.014), 9, 10, hand,
                       material, T['skin'])
        for f in range(5):
            base = hand + 1 + 4 * f
            keys = [(at(base), 0.01, 0.009, base, 3), (at(base + 1), 0.0095, 0.0085, base + 1, 2),
                    (at(base + 2), 0.009, 0.008, base + 2, 2), (at(base + 3), 0.008, 0.007, base + 2, 1)]
            mesh.tube(path(keys, normalize(ax(base, 2))), 6, lambda s: material, T['skin'])

    arm(9, ARM1)
    arm(33, ARM2)

    # The legs in their trousers, and the shoes.
    def leg(thigh, leg_material, shoe_material, shoe_segments):
        shin, foot, toes = thigh + 1, thigh + 2, thigh + 3
        keys = [(add(at(thigh), [0.06, 0, 0]), 0.08, 0.085, thigh, 4), (at(shin), 0.05, 0.052, shin, 6),
                (add(at(foot), [-0.01, 0, 0]), 0.036, 0.036, shin, 1)]
        mesh.tube(path(keys, [0, 1, 0]), 8, lambda s: leg_material, T['trousers'])
        fwd = normalize(ax(foot, 0))
        ground = [at(foot)[0] - 0.02, at(foot)[1], at(foot)[2]]
        keys = [(add(ground, scale(fwd, -0.065)), 0.004, 0.004, foot, 1), (add(ground, scale(fwd, -0.03)), 0.045, 0.048, foot, 2),
                (add(ground, scale(fwd, 0.08)), 0.047, 0.042, foot, 2), (add(ground, scale(fwd, 0.15)), 0.044, 0.034, toes, 1),
                (add(ground, scale(fwd, 0.20)), 0.022, 0.022, toes, 1)]
        # Closed at the heel by a ring too small to see, which gives the shoe a border.
        mesh.tube(path(keys, [0, 1, 0]), shoe_segments, lambda s: shoe_material, T['shoe'], cap_start=False)

    leg(57, LEG1, SHOE1, 9)
    leg(62, LEG2, SHOE2, 10)
    return mesh, nose


def children(k):
    return [c for c, node in enumerate(NODES) if node[0] == k]


def blend_weights(mesh, carries):
    """Each vertex follows its owner, blended with the neighbour across the nearest joint (its
    owner's own or a child's) when it lies within a few centimetres of it along the bone."""
    reach = 0.03
    entries = [[] for _ in NODES]
    for v, o in enumerate(mesh.owner):
        p = mesh.pos[v]
        # (distance to the joint, child, parent): the joint between the two.
        candidates = []
        parent = NODES[o][0]
        if parent >= 0 and carries(parent):
            candidates.append((length(sub(p, at(o))), o, parent))
        for c in children(o):
            if carries(c):
                candidates.append((length(sub(p, at(c))), c, o))
        s = None
        if candidates:
            _, child, parent = min(candidates)
            s = dot(sub(p, at(child)), normalize(ax(child, 0)))
        if s is None or abs(s) >= reach:
            entries[o].append((v, 65535))
            continue
        w = int(round((0.5 + 0.5 * s / reach) * 65535))
        w = min(max(w, 1), 65534)
        entries[child].append((v, w))
        entries[parent].append((v, 65535 - w))
    for e in entries:
        e.sort()
    return entries


def main():
    mesh, nose = build()
    mesh.fit_triangles([c // 3 for _, c in MATERIALS], [VERTEX_COUNT] * len(NODES))
    mesh.fit_vertices(VERTEX_COUNT)
    mesh.compute_normals()
    mesh.move_vertex(nose, 3230 - 1)
    # Fingers' and legs' tips, the head top and the collars carry nothing of their own.
    owners = set(mesh.owner)
    entries = blend_weights(mesh, lambda k: k in owners)
    packed, box, weights, texcoords, corners = pack(mesh, MATERIALS, entries)
    nodes = [(p, len(entries[k]), order, t, r) for k, (p, order, t, r) in enumerate(NODES)]
    write_source(os.path.join(ROOT, 'app/figures/HumanModelData.cpp'), 'kHumanModelData',
                 'tools/figures/gen-human-model.py', packed, box, weights, texcoords, corners, nodes, MATERIALS,
                 ['The handler: 3236 vertices in metres (x up, y her first side, z behind her), her 67',
                  'joints and twelve materials: shoes, legs, shirt, trousers, arms, neck (body image), face',
                  'and headband (head image), hair.'])
    print('human: %d vertices, %d weights, %d texture coordinates, %d corners' % (len(mesh.pos), len(weights),
                                                                              len(texcoords), len(corners)))


if __name__ == '__main__':
    main()
