#!/usr/bin/env python3
"""Writes app/figures/DogModelData.cpp: the dog's mesh, built from tubes around the bones of its
37-joint skeleton in the bind pose, fitted to the model's counts (3655 vertices, the joints'
weight entries, the four materials' corners), with the handle vertices at their numbers.

    python3 tools/figures/gen-dog-model.py

The texture layout is in textures.py, which tools/figures/draw-figure-textures.py paints."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figmath import add, bind_worlds, cross, length, normalize, scale, sub  # noqa: E402
from figmesh import Mesh, pack, write_source  # noqa: E402
import textures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# parent, weight entries, translation, rest angles (x, y, z); every joint turns in "ZYX".
JOINTS = [
    (-1, 89, (0, 6.92625, 19.8252), (-90, -5.25153, -90)),
    (0, 0, (0, 0, 0), (0, 0, 3.5214)),
    (1, 61, (3.32338, 0, 0), (0, 0, 0.902326)),
    (2, 54, (3.32338, 0, 0), (0, 0, -5.57695)),
    (3, 71, (3.32338, 0, 0), (0, 0, -9.5019)),
    (4, 73, (3.32338, 0, 0), (0, 0, -10.8914)),
    (5, 143, (3.32338, 0, 0), (0, 0, -5.01066)),
    (6, 0, (0, 0, 1.54821), (-117.731, -13.2555, 111.695)),
    (7, 58, (5.65094, 0, 0), (-53.1066, -21.5559, 5.46526)),
    (8, 70, (6.99166, 0, 0), (-4.47911, 3.74125, 6.89162)),
    (9, 201, (7.22457, 0, 0), (-3.26877, -2.83298, 43.4882)),
    (10, 544, (2.46982, 0, 0), (0.369069, 4.71532, 6.05395)),
    (6, 0, (0, 0, -1.54821), (117.731, 13.2555, 111.695)),
    (12, 61, (5.65095, 0, 0), (53.1102, 21.5291, 5.47283)),
    (13, 89, (6.99166, 0, 0), (4.4751, -3.7131, 6.83737)),
    (14, 187, (7.22457, 0, 0), (3.24083, 2.79581, 43.5343)),
    (15, 574, (2.46982, 0, 0), (-0.344187, -4.69712, 6.03415)),
    (6, 45, (0.235628, -0.379902, 0), (0, 0, -9.09227)),
    (17, 66, (2.29992, 0, 0), (0, 0, -3.07056)),
    (18, 122, (2.29992, 0, 0), (0, 0, 12.9333)),
    (19, 121, (2.29991, 0, 0), (0, 0, 22.3436)),
    (20, 780, (2.29992, 0, 0), (0, 0, 12.1244)),
    (0, 15, (0, 0, 0), (0, 2.62838, -173.932)),
    (22, 15, (3.68997, 0, 0), (2.782, 0.485999, -55.398)),
    (23, 15, (2.6962, 0, 0), (0.813001, -1.129, -42.376)),
    (24, 19, (4.34766, 0, 0), (-0.194045, -1.0847, 27.0858)),
    (25, 14, (3.38149, 0, 0), (-0.383135, 2.94225, 22.2243)),
    (26, 21, (4.98302, 0, 0), (-0.456385, -2.5466, 20.1225)),
    (27, 25, (3.03004, 0, 0), (-0.463515, -2.4407, 50.4504)),
    (0, 52, (-2.42119, 2.34061, 2.57575), (107.932, 0.633861, 98.7488)),
    (29, 38, (7.88141, 0, 0), (28.8855, 37.8302, -12.6345)),
    (30, 138, (6.63751, 0, 0), (7.15457, -11.0846, 13.3999)),
    (31, 543, (3.07303, 0, 0), (18.4107, -24.4557, 50.2209)),
    (0, 48, (-2.42119, 2.34061, -2.57575), (-100.473, 0.348251, 99.1624)),
    (33, 35, (7.88141, 0, 0), (-105.142, -39, -1.75453)),
    (34, 148, (6.63751, 0, 0), (-5.66991, -5.35714, 16.2128)),
    (35, 543, (3.07303, 0, 0), (21.54, -22.3312, 51)),
]
ORDER = 'ZYX'
VERTEX_COUNT = 3655
MATERIALS = [('Pirracolor.jpg', 14814), ('Pirracolor.jpg', 2100), ('Pirracolor.jpg', 1155), ('Pirracolor.jpg', 3549)]
# Body and legs; the neck and tail; the ears; the head and throat.
BODY, NECK, EARS, HEAD = 0, 1, 2, 3

NODES = [(p, ORDER, t, r) for p, _, t, r in JOINTS]
WORLDS = bind_worlds(NODES)


def at(n):
    return WORLDS[n][3]


def axis(n, k):
    return WORLDS[n][k]


def stations(keys, side_hint):
    """keys: (point, half width, half height, owner, pieces to the next key). Interpolates the
    rings between keys; each ring's side axis is the hint made square to the path."""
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
        prev = points[max(i - 1, 0)][0]
        nxt = points[min(i + 1, len(points) - 1)][0]
        tangent = normalize(sub(nxt, prev))
        side = normalize(sub(side_hint, scale(tangent, sum(a * b for a, b in zip(side_hint, tangent)))))
        up = normalize(cross(tangent, side))
        out.append((p, side, up, w, h, owner, run / total))
    return out


def build():
    mesh = Mesh(len(JOINTS))
    X = [1.0, 0.0, 0.0]

    # The trunk, from the rump to the withers, and the neck rising into the head.
    trunk = [
        ((0, 10.6, 18.2), 2.0, 2.4, 0, 1),
        ((0, 9.6, 18.2), 3.3, 3.8, 0, 1),
        ((0, 8.0, 18.0), 3.9, 4.3, 0, 1),
        ((0, 4.2, 17.5), 3.8, 4.4, 2, 1),
        ((0, 0.6, 17.0), 3.8, 5.0, 3, 1),
        ((0, -2.8, 16.8), 4.0, 5.8, 4, 1),
        ((0, -6.0, 17.0), 4.1, 6.1, 5, 1),
        ((0, -9.0, 18.2), 3.8, 5.8, 6, 2),
        ((0, -11.0, 20.2), 3.2, 4.6, 6, 1),
        ((0, -11.6, 21.8), 2.7, 3.6, 17, 2),
        ((0, -12.3, 23.6), 2.4, 3.0, 18, 4),
        ((0, -13.5, 25.4), 2.2, 2.7, 19, 6),
        ((0, -14.9, 26.8), 2.1, 2.5, 20, 6),
        ((0, -16.0, 27.7), 2.0, 2.3, 20, 1),
    ]
    st = stations(trunk, X)
    # The neck's upper part is drawn with the head.
    def trunk_material(s):
        return HEAD if st[s][5] == 20 else NECK if st[s][5] in (17, 18, 19) else BODY
    mesh.tube(st, 16, trunk_material, textures.DOG['body'])

    # The head: skull, stop and muzzle along the head's own axis.
    head = [
        ((0, -15.0, 28.5), 1.7, 1.9, 21, 1),
        ((0, -15.8, 28.7), 2.6, 2.8, 21, 2),
        ((0, -17.0, 28.9), 2.95, 3.0, 21, 3),
        ((0, -18.4, 28.7), 2.8, 2.75, 21, 3),
        ((0, -19.6, 28.0), 2.1, 2.1, 21, 3),
        ((0, -20.7, 27.4), 1.6, 1.6, 21, 3),
        ((0, -22.0, 27.0), 1.4, 1.35, 21, 3),
        ((0, -23.3, 26.8), 1.15, 1.1, 21, 2),
        ((0, -24.1, 26.8), 0.75, 0.8, 21, 1),
    ]
    mesh.tube(stations(head, X), 20, lambda s: HEAD, textures.DOG['head'])
    nose_tip = len(mesh.pos) - 1
    # The eyes, half sunk into the skull; the first is open behind, where no one sees it.
    for sx in (1, -1):
        mesh.ellipsoid((sx * 1.4, -19.3, 29.2), ([sx, 0, 0], [0, -1, 0], [0, 0, 1]), (0.4, 0.32, 0.32), 4, 7, 21,
                       HEAD, textures.DOG['dark'], open_start=sx > 0)
    # The ears: flaps from inside the skull, open at their base.
    for sx in (1, -1):
        ear = [
            ((sx * 1.2, -16.5, 30.2), 1.3, 0.35, 21, 6),
            ((sx * 1.9, -16.1, 31.6), 1.2, 0.25, 21, 6),
            ((sx * 2.5, -15.6, 33.0), 0.65, 0.17, 21, 4),
            ((sx * 2.75, -15.4, 33.7), 0.15, 0.1, 21, 2),
        ]
        mesh.tube(stations(ear, [0, -1, 0]), 5, lambda s: EARS, textures.DOG['ear'], cap_start=False)

    # The legs, each from inside the trunk down to its paw, with four toes.
    def leg(joints, top, radii, pieces, paw_owner, toe_side):
        keys = [(top, radii[0][0], radii[0][1], joints[0][1], pieces[0])]
        for (n, owner), (w, h), p in zip(joints[1:], radii[1:], pieces[1:]):
            keys.append((at(n), w, h, owner, p))
        paw = at(joints[-1][0])
        forward = normalize(add(axis(joints[-1][0], 0), [0, 0, -0.2]))
        front = add(paw, scale(forward, 1.5))
        front[2] = 0.55
        keys.append((front, 0.8, 0.5, paw_owner, 1))
        mesh.tube(stations(keys, X), 10, lambda s: BODY, textures.DOG['leg'], pole_owner=paw_owner)
        toe_tip = len(mesh.pos) - 1
        toes = []
        for dx in (-0.55, 0.0, 0.55):
            centre = [front[0] + dx, front[1] - 0.1, 0.33]
            toes.append(len(mesh.pos))
            mesh.ellipsoid(centre, ([0, -1, 0], [1, 0, 0], [0, 0, 1]), (0.55, 0.3, 0.33), 11, 9, paw_owner, BODY,
                           textures.DOG['paw'])
        return toe_tip

    toes = {}
    toes[11] = leg([(7, 6), (8, 8), (9, 9), (10, 10), (11, 11)], add(at(7), [-0.2, -0.6, -2.0]),
                   [(1.2, 2.4), (1.25, 1.9), (0.95, 1.05), (0.7, 0.75), (0.75, 0.65)], [3, 4, 6, 10, 7], 11, 1)
    toes[16] = leg([(12, 6), (13, 13), (14, 14), (15, 15), (16, 16)], add(at(12), [0.2, -0.6, -2.0]),
                   [(1.2, 2.4), (1.25, 1.9), (0.95, 1.05), (0.7, 0.75), (0.75, 0.65)], [3, 4, 6, 10, 7], 16, -1)
    toes[32] = leg([(29, 29), (30, 30), (31, 31), (32, 32)], add(at(29), [-0.9, -0.8, 1.2]),
                   [(1.5, 3.3), (1.3, 2.0), (0.8, 0.9), (0.65, 0.7)], [3, 2, 8, 10], 32, 1)
    toes[36] = leg([(33, 33), (34, 34), (35, 35), (36, 36)], add(at(33), [0.9, -0.8, 1.2]),
                   [(1.5, 3.3), (1.3, 2.0), (0.8, 0.9), (0.65, 0.7)], [3, 2, 8, 10], 36, -1)

    # The tail, from inside the rump.
    tail = [(add(at(22), [0, 1.5, -0.4]), 1.0, 1.0, 22, 1)]
    radius = [0.95, 0.9, 0.8, 0.7, 0.6, 0.5, 0.42]
    for n, r in zip(range(23, 29), radius[1:]):
        tail.append((at(n), r, r, n, 2))
    tail.append((add(at(28), scale(axis(28, 0), 1.6)), 0.2, 0.2, 28, 1))
    mesh.tube(stations(tail, X), 6, lambda s: NECK, textures.DOG['tail'], pole_owner=28)
    tail_tip = len(mesh.pos) - 1

    return mesh, toes, tail_tip, nose_tip


def main():
    mesh, toes, tail_tip, nose_tip = build()
    counts = [c for _, c, _, _ in JOINTS]
    mesh.fit_triangles([c // 3 for _, c in MATERIALS], counts)
    mesh.fit_vertices(VERTEX_COUNT)
    mesh.compute_normals()

    # Joints that carry no weights pass their neighbours through.
    def neighbours(k):
        out = []
        parent = JOINTS[k][0]
        joint = k
        while parent >= 0 and JOINTS[parent][1] == 0:
            joint = parent
            parent = JOINTS[parent][0]
        if parent >= 0:
            out.append((parent, k))
        for c, (p, _, _, _) in enumerate(JOINTS):
            if p == k:
                if JOINTS[c][1]:
                    out.append((c, c))
                else:
                    out += [(g, g) for g, (q, _, _, _) in enumerate(JOINTS) if q == c and JOINTS[g][1]]
        return out

    # The handle vertices at their numbers: toe tips, the top of the back above joint 3, the
    # nose, the tail tip.
    back = max((i for i, o in enumerate(mesh.owner) if o == 3), key=lambda i: mesh.pos[i][2])
    wanted = [(toes[11], 395), (toes[16], 2098), (toes[32], 1153), (toes[36], 2743), (back, 15), (nose_tip, 65),
              (tail_tip, 48)]
    for k in range(len(wanted)):
        vertex, number = wanted[k]
        target = number - 1
        mesh.move_vertex(vertex, target)
        # The swap carries whatever held that number to the vertex's old place.
        wanted = [(target if v == vertex else vertex if v == target else v, n) for v, n in wanted]

    entries = mesh.weights(counts, [neighbours(k) for k in range(len(JOINTS))], [at(k) for k in range(len(JOINTS))],
                           [p for p, _, _, _ in JOINTS], rigid={n - 1 for _, n in wanted})
    packed, box, weights, texcoords, corners = pack(mesh, MATERIALS, entries)
    nodes = [(p, c, ORDER, t, r) for p, c, t, r in JOINTS]
    write_source(os.path.join(ROOT, 'app/figures/DogModelData.cpp'), 'kDogModelData', 'tools/figures/gen-dog-model.py',
                 packed, box, weights, texcoords, corners, nodes, MATERIALS,
                 ['The dog: 3655 vertices in model units (z up, the head towards -y), its 37 joints and',
                  'four materials: body and legs, neck, ears, head.'])
    print('dog: %d vertices, %d weights, %d texture coordinates, %d corners' % (len(mesh.pos), len(weights),
                                                                            len(texcoords), len(corners)))


if __name__ == '__main__':
    main()
