"""A figure mesh built from tubes around a skeleton's bind pose, fitted to the exact vertex,
weight and triangle counts its model fixes, and written out as the packed tables of the
framework's skinned model (8-byte vertices across a box, weights times 65535, texture
coordinates times 65535, triangle corners)."""

import math

from figmath import add, cross, length, normalize, scale, sub


class Mesh:
    def __init__(self, node_count):
        self.pos = []        # vertex positions
        self.owner = []      # the node each vertex follows first
        self.normal = []
        self.tris = []       # (a, b, c, material, (uv a, uv b, uv c))
        self.poles = []      # (vertex, [triangle indices]) fan poles that may be split in copies
        self.node_count = node_count

    def vertex(self, p, owner):
        self.pos.append(list(p))
        self.owner.append(owner)
        return len(self.pos) - 1

    def tri(self, a, b, c, material, uvs):
        self.tris.append((a, b, c, material, uvs))
        return len(self.tris) - 1

    def tube(self, stations, segments, material_of, region, cap_start=True, cap_end=True, pole_owner=None):
        """stations: (centre, side axis, up axis, half width, half height, owner, fraction along)
        per ring; a closed tube of rings with fan caps. The texture region (u0, v0, u1, v1)
        takes the angle across u and the length along v. material_of(ring) names each band's
        material. Returns the ring vertex lists."""
        rings = []
        for centre, side, up, w, h, owner, _ in stations:
            ring = []
            for k in range(segments):
                a = 2 * math.pi * k / segments
                # Angle 0 at the bottom, so that the texture's middle row is the back.
                p = add(centre, add(scale(side, math.sin(a) * w), scale(up, -math.cos(a) * h)))
                ring.append(self.vertex(p, owner))
            rings.append(ring)
        # A little inside the region, so that the image's filtering does not reach its neighbours.
        u0, v0, u1, v1 = region
        du, dv = (u1 - u0) * 0.03, (v1 - v0) * 0.03
        u0, v0, u1, v1 = u0 + du, v0 + dv, u1 - du, v1 - dv

        def uv(k, s):
            return (u0 + (u1 - u0) * k / segments, v0 + (v1 - v0) * stations[s][6])

        for s in range(len(rings) - 1):
            m = material_of(s)
            for k in range(segments):
                k1 = (k + 1) % segments
                a, b = rings[s][k], rings[s][k1]
                c, d = rings[s + 1][k], rings[s + 1][k1]
                # Counter-clockwise seen from outside.
                self.tri(a, b, c, m, (uv(k, s), uv(k + 1, s), uv(k, s + 1)))
                self.tri(b, d, c, m, (uv(k + 1, s), uv(k + 1, s + 1), uv(k, s + 1)))
        for at_start, wanted in ((True, cap_start), (False, cap_end)):
            if not wanted:
                continue
            s = 0 if at_start else len(rings) - 1
            centre, side, up, w, h, owner, f = stations[s]
            tangent = normalize(cross(side, up))
            tip = add(centre, scale(tangent, (-1 if at_start else 1) * min(w, h) * 0.35))
            pole = self.vertex(tip, pole_owner if pole_owner is not None and not at_start else owner)
            m = material_of(0 if at_start else len(rings) - 2)
            fan = []
            pv = (u0 + (u1 - u0) * 0.5, v0 + (v1 - v0) * f)
            for k in range(segments):
                k1 = (k + 1) % segments
                a, b = rings[s][k], rings[s][k1]
                if at_start:
                    fan.append(self.tri(pole, b, a, m, (pv, uv(k + 1, s), uv(k, s))))
                else:
                    fan.append(self.tri(pole, a, b, m, (pv, uv(k, s), uv(k + 1, s))))
            self.poles.append((pole, fan))
        return rings

    def ellipsoid(self, centre, axes, radii, rings, segments, owner, material, region, open_start=False):
        """A closed ellipsoid about its first axis: rings across, fan caps at both poles. The
        third radius lies along the first axis times the second."""
        x, y = axes[0], axes[1]
        z = cross(x, y)
        stations = []
        for i in range(rings):
            t = -1 + 2 * (i + 0.5) / rings
            r = math.sqrt(max(0.0, 1 - t * t))
            c = add(centre, scale(x, t * radii[0]))
            stations.append((c, y, z, r * radii[1], r * radii[2], owner, (i + 0.5) / rings))
        return self.tube(stations, segments, lambda s: material, region, cap_start=not open_start)

    # Fitting -------------------------------------------------------------------------------

    def fit_triangles(self, targets, capacity):
        """Splits the largest triangles of each material until it has its target count: a split
        at the centroid adds two, one of an edge on the material's border adds one. The new
        vertex follows the triangle's joint with the most room left in its capacity."""
        self.capacity = list(capacity)
        for o in self.owner:
            self.capacity[o] -= 1
        for m, target in enumerate(targets):
            count = sum(1 for t in self.tris if t[3] == m)
            if count > target:
                raise SystemExit('material %d has %d triangles, more than %d' % (m, count, target))
            while target - count >= 2:
                i = self.largest(m)
                if i < 0:
                    raise SystemExit('material %d: no joint has room for more vertices' % m)
                self.split_centroid(i)
                count += 2
            if target - count == 1:
                self.split_border_edge(m)
                count += 1

    def roomiest(self, vertices):
        best = max(vertices, key=lambda v: self.capacity[self.owner[v]])
        owner = self.owner[best]
        if self.capacity[owner] <= 0:
            return None
        return owner

    def area(self, t):
        a, b, c = (self.pos[v] for v in t[:3])
        return length(cross(sub(b, a), sub(c, a)))

    def largest(self, m):
        best, index = -1.0, -1
        for i, t in enumerate(self.tris):
            if t[3] == m and self.roomiest(t[:3]) is not None:
                area = self.area(t)
                if area > best:
                    best, index = area, i
        return index

    def split_centroid(self, i):
        a, b, c, m, (ua, ub, uc) = self.tris[i]
        p = scale(add(add(self.pos[a], self.pos[b]), self.pos[c]), 1 / 3)
        uv = ((ua[0] + ub[0] + uc[0]) / 3, (ua[1] + ub[1] + uc[1]) / 3)
        owner = self.roomiest((a, b, c))
        self.capacity[owner] -= 1
        v = self.vertex(p, owner)
        self.tris[i] = (a, b, v, m, (ua, ub, uv))
        self.tri(b, c, v, m, (ub, uc, uv))
        self.tri(c, a, v, m, (uc, ua, uv))

    def split_border_edge(self, m):
        """Splits an edge that only one triangle of the material uses (its border)."""
        uses = {}
        for i, t in enumerate(self.tris):
            for e in ((t[0], t[1]), (t[1], t[2]), (t[2], t[0])):
                uses.setdefault(frozenset(e), []).append(i)
        best = None
        for edge, tris in uses.items():
            if len(tris) == 1 and self.tris[tris[0]][3] == m and self.roomiest(tuple(edge)) is not None:
                a, b = tuple(edge)
                size = length(sub(self.pos[a], self.pos[b]))
                if best is None or size > best[0]:
                    best = (size, tris[0], edge)
        if best is None:
            raise SystemExit('material %d has an odd triangle count and no border' % m)
        _, i, edge = best
        t = self.tris[i]
        corners = list(t[:3])
        uvs = list(t[4])
        for k in range(3):
            if {corners[k], corners[(k + 1) % 3]} == set(edge):
                a, b, c = corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]
                ua, ub, uc = uvs[k], uvs[(k + 1) % 3], uvs[(k + 2) % 3]
        p = scale(add(self.pos[a], self.pos[b]), 0.5)
        uv = ((ua[0] + ub[0]) / 2, (ua[1] + ub[1]) / 2)
        owner = self.roomiest((a, b))
        self.capacity[owner] -= 1
        v = self.vertex(p, owner)
        self.tris[i] = (a, v, c, t[3], (ua, uv, uc))
        self.tri(v, b, c, t[3], (uv, ub, uc))

    def fit_vertices(self, target):
        """Gives fan triangles poles of their own, one copy at a time, until the mesh has the
        target vertex count; the copies lie where the pole lies."""
        missing = target - len(self.pos)
        if missing < 0:
            raise SystemExit('%d vertices, more than %d' % (len(self.pos), target))
        for pole, fan in self.poles:
            for i in fan[1:]:
                if missing == 0:
                    return
                if self.capacity[self.owner[pole]] <= 0:
                    break
                self.capacity[self.owner[pole]] -= 1
                copy = self.vertex(self.pos[pole], self.owner[pole])
                a, b, c, m, uvs = self.tris[i]
                self.tris[i] = (copy if a == pole else a, copy if b == pole else b, copy if c == pole else c, m, uvs)
                missing -= 1
        if missing:
            raise SystemExit('%d vertices short: too few fan poles to copy' % missing)

    def compute_normals(self):
        sums = [[0.0, 0.0, 0.0] for _ in self.pos]
        groups = {}
        for i, p in enumerate(self.pos):
            groups.setdefault(tuple(round(x, 5) for x in p), []).append(i)
        for a, b, c, _, _ in self.tris:
            n = cross(sub(self.pos[b], self.pos[a]), sub(self.pos[c], self.pos[a]))
            for v in (a, b, c):
                sums[v] = add(sums[v], n)
        # Copies at one place share one normal, so that they stay one smooth point.
        self.normal = [None] * len(self.pos)
        for members in groups.values():
            total = [0.0, 0.0, 0.0]
            for v in members:
                total = add(total, sums[v])
            for v in members:
                self.normal[v] = normalize(total) if length(total) > 0 else [0.0, 0.0, 1.0]

    # Weights -------------------------------------------------------------------------------

    def weights(self, counts, neighbours, joint_points, parents, rigid=(), hops=3):
        """Entries per node: every vertex its owner; then each node takes its missing entries
        from the neighbours' vertices nearest its joint, blended in by nearness; the rigid
        vertices (drag handles) follow their owner alone. Returns per
        node the (vertex, weight) list, weights times 65535 summing to 65535 per vertex."""
        def tree_near(k):
            """The joints within `hops` steps of k in the tree, by their steps."""
            steps = {k: 0}
            frontier = [k]
            for step in range(1, hops + 1):
                following = []
                for j in frontier:
                    for other in [parents[j]] + [c for c, p in enumerate(parents) if p == j]:
                        if other >= 0 and other not in steps:
                            steps[other] = step
                            following.append(other)
                frontier = following
            del steps[k]
            return steps

        share = [dict() for _ in self.pos]
        own = [0] * len(counts)
        for v, o in enumerate(self.owner):
            share[v][o] = 1.0
            own[o] += 1
        for k, c in enumerate(counts):
            if own[k] > c:
                raise SystemExit('node %d owns %d vertices, more than its %d entries' % (k, own[k], c))
        # Each node takes from its neighbours' vertices nearest the joint between them.
        taken = [own[k] for k in range(len(counts))]
        for k in range(len(counts)):
            need = counts[k] - taken[k]
            if need == 0:
                continue
            # The neighbours' vertices nearest the joints first, then those of the joints
            # near it in the tree, so that a limb never pulls at another.
            pool = []
            points = [joint_points[joint] for _, joint in neighbours[k]] or [joint_points[k]]
            near = tree_near(k)
            for v, o in enumerate(self.owner):
                if k not in share[v] and o in near and v not in rigid:
                    d = min(length(sub(self.pos[v], p)) for p in points)
                    pool.append((d + 1000 * near[o], v))
            pool.sort()
            if len(pool) < need:
                raise SystemExit('node %d needs %d blended vertices, its neighbours have %d' % (k, need, len(pool)))
            for rank, (_, v) in enumerate(pool[:need]):
                # The nearest take half of the joint's motion, fading out with rank.
                w = 0.5 * (1 - rank / need) + 0.02
                for o in share[v]:
                    share[v][o] *= 1 - w
                share[v][k] = w
            taken[k] += need
        entries = [[] for _ in counts]
        for v, parts in enumerate(share):
            nodes = sorted(parts)
            ints = [int(round(parts[n] * 65535)) for n in nodes]
            # The largest share takes the rounding, so that the shares sum to exactly one.
            big = max(range(len(ints)), key=lambda i: ints[i])
            ints[big] += 65535 - sum(ints)
            for n, w in zip(nodes, ints):
                entries[n].append((v, w))
        for k, c in enumerate(counts):
            assert len(entries[k]) == c, (k, len(entries[k]), c)
        return entries

    # Order ---------------------------------------------------------------------------------

    def move_vertex(self, old, new):
        """Swaps two vertex numbers everywhere."""
        def swap(v):
            return new if v == old else old if v == new else v
        self.pos[old], self.pos[new] = self.pos[new], self.pos[old]
        self.owner[old], self.owner[new] = self.owner[new], self.owner[old]
        if self.normal:
            self.normal[old], self.normal[new] = self.normal[new], self.normal[old]
        self.tris = [(swap(a), swap(b), swap(c), m, uvs) for a, b, c, m, uvs in self.tris]
        self.poles = [(swap(p), fan) for p, fan in self.poles]


def pack(mesh, materials, entries):
    """The tables: packed vertex bytes, box, weights, texture coordinates, corners."""
    lo = [min(p[k] for p in mesh.pos) for k in range(3)]
    hi = [max(p[k] for p in mesh.pos) for k in range(3)]
    hi = [h if h > l else l + 1 for l, h in zip(lo, hi)]
    packed = bytearray()
    for p, n in zip(mesh.pos, mesh.normal):
        for k in range(3):
            q = int(round((p[k] - lo[k]) / (hi[k] - lo[k]) * 65535))
            packed += bytes((q & 0xFF, q >> 8))
        fx = int(round((n[0] + 1) / 2 * 31))
        fy = int(round((n[1] + 1) / 2 * 31))
        fz = int(round((n[2] + 1) / 2 * 63))
        word = (fx << 11) | (fy << 6) | fz
        packed += bytes((word & 0xFF, word >> 8))
    weights = [e for node in entries for e in node]
    texcoords = []
    index = {}
    corners = []
    for m in range(len(materials)):
        for a, b, c, mm, uvs in mesh.tris:
            if mm != m:
                continue
            for v, uv in zip((a, b, c), uvs):
                key = (int(round(min(max(uv[0], 0), 1) * 65535)), int(round(min(max(uv[1], 0), 1) * 65535)))
                if key not in index:
                    index[key] = len(texcoords)
                    texcoords.append(key)
                corners.append((v, index[key]))
    return packed, (lo, hi), weights, texcoords, corners


def write_source(path, name, generator, packed, box, weights, texcoords, corners, nodes, materials, notes):
    lo, hi = box
    out = []
    out.append('// Generated by %s; do not edit. Run it again (python3 %s) after changing it.' % (generator, generator))
    for line in notes:
        out.append('// ' + line if line else '//')
    out.append('')
    out.append('#include "figures/FigureModelData.h"')
    out.append('')
    out.append('namespace {')
    out.append('')
    out.append('const uint8_t kPacked[] = {')
    for i in range(0, len(packed), 24):
        out.append('    ' + ', '.join(str(b) for b in packed[i:i + 24]) + ',')
    out.append('};')
    out.append('')
    out.append('const CModelWeight kWeights[] = {')
    for i in range(0, len(weights), 8):
        out.append('    ' + ', '.join('{ %d, %d }' % w for w in weights[i:i + 8]) + ',')
    out.append('};')
    out.append('')
    out.append('const CModelTexCoord kTexCoords[] = {')
    for i in range(0, len(texcoords), 8):
        out.append('    ' + ', '.join('{ %d, %d }' % t for t in texcoords[i:i + 8]) + ',')
    out.append('};')
    out.append('')
    out.append('const CModelCorner kCorners[] = {')
    for i in range(0, len(corners), 8):
        out.append('    ' + ', '.join('{ %d, %d }' % c for c in corners[i:i + 8]) + ',')
    out.append('};')
    out.append('')
    out.append('const CFigureNode kNodes[] = {')
    for parent, count, order, pivot, rest in nodes:
        out.append('    { %d, %d, "%s", { %s }, { %s } },' % (parent, count, order, ', '.join(f(x) for x in pivot),
                                                           ', '.join(f(x) for x in rest)))
    out.append('};')
    out.append('')
    out.append('const CFigureMaterial kMaterials[] = {')
    for texture, count in materials:
        out.append('    { "%s", %d },' % (texture, count))
    out.append('};')
    out.append('')
    out.append('}')
    out.append('')
    out.append('const CFigureModelData %s {' % name)
    out.append('    kPacked, { %s, %s, %s, %s, %s, %s },' % (f(lo[0]), f(hi[0]), f(lo[1]), f(hi[1]), f(lo[2]), f(hi[2])))
    out.append('    kWeights, kTexCoords, kCorners, kNodes, kMaterials,')
    out.append('};')
    with open(path, 'w') as fh:
        fh.write('\n'.join(out) + '\n')


def f(x):
    text = ('%.6g' % x)
    if 'e' in text:
        text = '%.8f' % x
    if '.' not in text:
        text += '.0'
    return text + 'f'
