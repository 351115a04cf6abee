// The three planes perpendicular to X, Y and Z: a rectangle of a length and a width
// around its centre, turned by three angles. CCelPlan itself is never created.
#pragma once

#include "CCellule.h"
#include "Cpt3d.h"

class CCelPlan : public CCellule {
public:
    // A cube around the centre with half the greater of length and width, whatever the
    // plane's kind and turns.
    void ScanMinMax(ValeursMinMax& bounds) const override;

protected:
    CCelPlan() = default;
    // The steps every plane shares; only the kind code differs.
    void constructPlane(std::int32_t kindCode);

    // How the three planes differ when they are drawn.
    struct Layout {
        // The front side of the unturned rectangle.
        double normalX, normalY, normalZ;
        // The four local corners K1..K4 for a length and a width, set off the rectangle by
        // `lift` along the local normal.
        void (*corners)(Cpt3d (&k)[4], double length, double width, double lift);
        bool faceInDoublePrecision;
        // Raises the outline off the face so that it is not hidden by it.
        bool liftOutline;
        bool normalBeforeOutline;
    };
    // A quad in the cell's colour when surface is 1, then a black loop through the same
    // corners when contour is 1.
    void drawPlane(GlSink& gl, std::int64_t contour, std::int64_t surface,
                   const Layout& layout) const;
};

class CCelPlanX : public CCelPlan {
public:
    CCelPlanX() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
    void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const override;
};

class CCelPlanY : public CCelPlan {
public:
    CCelPlanY() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
    void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const override;
};

class CCelPlanZ : public CCelPlan {
public:
    CCelPlanZ() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
    void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const override;
};
