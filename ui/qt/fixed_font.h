// The font of the file view and the preview.
#pragma once

#include <QFont>

namespace trevalo {

// Consolas 10 pt; where Consolas does not exist, another fixed-pitch face (DejaVu Sans Mono
// first), so that the columns of a coordinate list stay aligned.
QFont FixedPitchFont();

}  // namespace trevalo
