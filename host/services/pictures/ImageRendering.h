#pragma once

#include "host/core/base/Types.h"
#include "host/ui/drawing/RGBColor.h"

#include <string>
#include <vector>

namespace host {

struct DecodedImage;

// Renders a decoded image scaled to `width` × `height` pixels (each side scaled on its own,
// areas averaged when shrinking) over an opaque `background`, as a bitmap context of device RGB
// with premultiplied alpha last does: RGBA rows from the top, 8 bits a component, alpha 255
// everywhere (the image's own transparency shows the background). kFailure with `error` for an
// empty image or a size that is not positive or above the decoding limits (DecodedImage.h).
[[nodiscard]] ErrorCode RenderImage(const DecodedImage& image, int32 width, int32 height,
                                    const RGBColor& background, std::vector<uchar>& rgba,
                                    std::string& error);

}  // namespace host
