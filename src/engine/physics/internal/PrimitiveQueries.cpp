// Module-internal: exact ray and sphere tests against Bullet's sphere, box and capsule shapes.
#include "engine/physics/internal/PrimitiveQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {
namespace {

// Rays are up to 100 km long while shapes are centimetres across; solving in double keeps a hit
// near the start of a long ray as exact as one near the end of a short ray.
struct Vec {
    double x = 0, y = 0, z = 0;

    double operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    double& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
};

double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The transpose of a rotation is its inverse: basis columns dotted with the vector.
Vec IntoBasis(const btMatrix3x3& basis, Vec v) {
    Vec local;
    for (int i = 0; i < 3; ++i) {
        local[i] = basis[0][i] * v.x + basis[1][i] * v.y + basis[2][i] * v.z;
    }
    return local;
}

btVector3 OutOfBasis(const btMatrix3x3& basis, Vec v) {
    const auto row = [&](int i) {
        return static_cast<btScalar>(basis[i][0] * v.x + basis[i][1] * v.y + basis[i][2] * v.z);
    };
    return {row(0), row(1), row(2)};
}

Vec ToLocal(const btTransform& pose, const btVector3& point) {
    return IntoBasis(pose.getBasis(), FromBt(point) - FromBt(pose.getOrigin()));
}

// The capsule's core segment runs along its up axis from -halfHeight to +halfHeight.
Vec NearestOnCore(Vec point, int axis, double halfHeight) {
    Vec nearest;
    nearest[axis] = std::clamp(point[axis], -halfHeight, halfHeight);
    return nearest;
}

// Distance along the unit direction u from p to where it enters the sphere of radius r about the
// origin; none when p is inside or on the sphere or heads away from it. The near root is taken as
// c / (-b + sqrt(disc)), which does not cancel when the start is close to the surface.
bool EnterSphere(Vec p, Vec u, double r, double& distance) {
    const double c = Dot(p, p) - r * r;
    const double b = Dot(p, u);
    if (c <= 0 || b >= 0) {
        return false;
    }
    const Vec across = p - u * b;
    const double disc = r * r - Dot(across, across);
    if (disc < 0) {
        return false;
    }
    distance = c / (-b + std::sqrt(disc));
    return true;
}

bool EnterBox(Vec p, Vec u, Vec half, double& distance, Vec& normal) {
    double near = -std::numeric_limits<double>::infinity();
    double far = std::numeric_limits<double>::infinity();
    int entryAxis = 0;
    for (int i = 0; i < 3; ++i) {
        if (u[i] == 0) {
            if (std::fabs(p[i]) > half[i]) {
                return false;
            }
            continue;
        }
        double t1 = (-half[i] - p[i]) / u[i];
        double t2 = (half[i] - p[i]) / u[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > near) {
            near = t1;
            entryAxis = i;
        }
        far = std::min(far, t2);
    }
    // A start inside or on the box gives near <= 0.
    if (near > far || near <= 0) {
        return false;
    }
    distance = near;
    normal = {};
    normal[entryAxis] = u[entryAxis] > 0 ? -1 : 1;
    return true;
}

bool EnterCapsule(Vec p, Vec u, int axis, double halfHeight, double r, double& distance, Vec& normal) {
    const Vec fromCore = p - NearestOnCore(p, axis, halfHeight);
    if (Dot(fromCore, fromCore) <= r * r) {
        return false;
    }
    double best = std::numeric_limits<double>::infinity();
    // The side: the infinite cylinder about the axis, kept where it lies between the caps.
    Vec pSide = p, uSide = u;
    pSide[axis] = 0;
    uSide[axis] = 0;
    const double a = Dot(uSide, uSide);
    const double b = Dot(pSide, uSide);
    const double c = Dot(pSide, pSide) - r * r;
    if (a > 1e-12 && c > 0 && b < 0) {
        const double disc = b * b - a * c;
        if (disc >= 0) {
            const double s = c / (-b + std::sqrt(disc));
            if (std::fabs(p[axis] + s * u[axis]) <= halfHeight) {
                best = s;
            }
        }
    }
    // The caps: the start is outside the capsule, so outside both end spheres.
    for (const double end : {-halfHeight, halfHeight}) {
        Vec centre;
        centre[axis] = end;
        double s = 0;
        if (EnterSphere(p - centre, u, r, s) && s < best) {
            best = s;
        }
    }
    if (best == std::numeric_limits<double>::infinity()) {
        return false;
    }
    distance = best;
    const Vec hit = p + u * best;
    const Vec out = hit - NearestOnCore(hit, axis, halfHeight);
    const double length = std::sqrt(Dot(out, out));
    normal = length > 0 ? out * (1 / length) : Vec{};
    return true;
}

}  // namespace

bool IsPrimitiveShape(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

bool SegmentEntersPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                            const btVector3& to, btScalar& fraction, btVector3& normal) {
    const Vec p = ToLocal(pose, from);
    const Vec d = IntoBasis(pose.getBasis(), FromBt(to) - FromBt(from));
    const double length = std::sqrt(Dot(d, d));
    if (!(length > 0)) {
        return false;
    }
    const Vec u = d * (1 / length);
    double distance = 0;
    Vec localNormal;
    bool entered = false;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const double r = static_cast<const btSphereShape&>(shape).getRadius();
            entered = EnterSphere(p, u, r, distance);
            if (entered) {
                localNormal = (p + u * distance) * (1 / r);
            }
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            entered = EnterBox(p, u, FromBt(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()),
                               distance, localNormal);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            entered = EnterCapsule(p, u, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(),
                                   distance, localNormal);
            break;
        }
        default:
            return false;
    }
    if (!entered || distance > length) {
        return false;
    }
    fraction = static_cast<btScalar>(distance / length);
    normal = OutOfBasis(pose.getBasis(), localNormal);
    return true;
}

bool SphereTouchesPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& center,
                            btScalar radius) {
    const Vec c = ToLocal(pose, center);
    Vec nearest;
    double reach = radius;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            reach += static_cast<const btSphereShape&>(shape).getRadius();
            break;
        case BOX_SHAPE_PROXYTYPE: {
            // Bullet measures a box as its margin-shrunk core swollen by the margin again.
            const auto& box = static_cast<const btBoxShape&>(shape);
            const Vec core = FromBt(box.getHalfExtentsWithoutMargin());
            for (int i = 0; i < 3; ++i) {
                nearest[i] = std::clamp(c[i], -core[i], core[i]);
            }
            reach += box.getMargin();
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            nearest = NearestOnCore(c, capsule.getUpAxis(), capsule.getHalfHeight());
            reach += capsule.getRadius();
            break;
        }
        default:
            return false;
    }
    const Vec gap = c - nearest;
    return Dot(gap, gap) <= reach * reach;
}

}  // namespace engine::detail
