#pragma once
// The page pictures of the print hints, 75 x 68 pixels: an upright sheet above the word "Portrait",
// a sheet on its long side above "Landscape".

#include <QPixmap>

namespace records {

// orientation: 1 portrait, 2 landscape (as the printer's).
QPixmap pagePicture(int orientation);

}  // namespace records
