// A picture of a sheet's scene drawn with no window and no display: an offscreen OpenGL
// context of the same legacy profile as the 3D view (EGL, Mesa's surfaceless platform),
// drawn by the view's own frame code, as a new 3D view of that size would show it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CTableau;

namespace scenepicture {

// The largest side of a picture, in pixels.
inline constexpr int MaxSide = 8192;

// How the frame is drawn: every cell asked for its drawing as the frame is drawn (what an
// export does: one frame needs no cache), or from the scene cache a view draws its frames
// from. Both give the same picture.
enum class Drawing { FromTheSheet, FromTheCache };

// The scene of the sheet, framed as a new view frames it, faces and outlines as the
// sheet's options say. A null image, with the reason in error, when no context could be
// made or the size is outside 1 .. MaxSide.
QImage draw(const CTableau& sheet, QSize size, QString& error,
            Drawing drawing = Drawing::FromTheSheet);

} // namespace scenepicture
