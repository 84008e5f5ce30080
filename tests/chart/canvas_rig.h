#pragma once

#include <ostream>
#include <vector>

#include "chart/sky_canvas.h"
#include "chart/star_layer.h"
#include "headless/recording_surface.h"

namespace astrivo::testing {

// A sky canvas on three recording surfaces, sized and given a view, with
// the buffer's start-up calls forgotten. The buffer is the current surface.
struct CanvasRig {
    RecordingSurface screen{600, 500};
    RecordingSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    RecordingSurface printer{630, 891};
    SkyCanvas canvas{&screen, &buffer, &printer};
    StarLayer stars{canvas};

    // A width x height canvas centred on (ra, dec) with the given rotation,
    // view angle and colour scheme (degrees).
    explicit CanvasRig(int width = 500, int height = 500, float ra = 0.0f, float dec = 0.0f,
                       float rotation = 0.0f, float viewAngle = 90.0f,
                       ColourScheme scheme = ColourScheme::Normal) {
        canvas.setSize(width, height);
        canvas.setView(ra, dec, rotation, viewAngle, scheme);
        buffer.forget();
    }
};

// The recorded calls of one kind, in order.
inline std::vector<SurfaceCall> callsOf(const RecordingSurface& surface, SurfaceOp op) {
    std::vector<SurfaceCall> found;
    for (const SurfaceCall& call : surface.calls()) {
        if (call.op == op) found.push_back(call);
    }
    return found;
}

// True when the surface recorded something that puts pixels on it.
inline bool drewAnything(const RecordingSurface& surface) {
    for (const SurfaceCall& call : surface.calls()) {
        switch (call.op) {
            case SurfaceOp::Point:
            case SurfaceOp::Line:
            case SurfaceOp::Ellipse:
            case SurfaceOp::Rectangle:
            case SurfaceOp::Text:
                return true;
            default:
                break;
        }
    }
    return false;
}

// A box, line or point as four ints (unused ones 0), for comparisons.
struct Quad {
    int a, b, c, d;
    friend bool operator==(const Quad&, const Quad&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Quad& q) {
        return out << "(" << q.a << ", " << q.b << ", " << q.c << ", " << q.d << ")";
    }
};

// The coordinates of every call of one kind, in order.
inline std::vector<Quad> quadsOf(const RecordingSurface& surface, SurfaceOp op) {
    std::vector<Quad> quads;
    for (const SurfaceCall& call : callsOf(surface, op)) {
        quads.push_back(Quad{call.a, call.b, call.c, call.d});
    }
    return quads;
}

// Whether a place lies inside an odd number of the rings of a filled region
// (the even-odd rule of DrawingSurface::fillRegion).
inline bool insideRegion(const std::vector<std::vector<SurfacePoint>>& rings, SurfacePoint p) {
    bool inside = false;
    for (const std::vector<SurfacePoint>& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const SurfacePoint& a = ring[i];
            const SurfacePoint& b = ring[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace astrivo::testing
