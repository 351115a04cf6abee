// Wavefront OBJ of a scene, with its MTL material library: every exported solid, the flat
// ones included.
#pragma once

#include "SceneMesh.h"

#include <QByteArray>
#include <QString>

namespace exporting {

struct ObjFiles {
    QByteArray obj;
    QByteArray mtl;
    // The file name `mtllib` names: the MTL is to be written under it, beside the OBJ.
    QString mtlFileName;
};

// One `o` object per solid, named after its cell ("o B7"), with its own vertices (as the
// floats the view draws, shared by its faces), `usemtl` of its colour, then its faces
// (`f`, counter-clockwise seen from outside for a box or cylinder), its dot (`p`) or its
// segment (`l`). The MTL has one material per distinct colour, with the colour the solid
// sends (Kd, and d for its alpha). objFileName is the OBJ's file name (a path is
// accepted); the MTL's is the same name with ".mtl" for its suffix and spaces made "_",
// since `mtllib` takes names separated by spaces.
ObjFiles encodeObj(const SceneMesh& scene, const QString& objFileName);

} // namespace exporting
