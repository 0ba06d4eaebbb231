#pragma once

namespace platform::gfx {
class Image;
}

namespace veltrano {

// The explanatory picture of the FEFCO settings (852 x 256): a plain flap box blank with the
// allowances GF, L+PA2, W+PA3, L+PA4, W+PA5, H+HA, W/2+FA, SC and SW, a tuck-end detail with
// TFH, SC, DH, SE, SW and TC, and a board section with THK and OT.
const platform::gfx::Image& FefcoAllowancesPicture();

// The picture of the ECMA settings: dust flaps (DH) apart and overlapping, and a glue flap
// with its glue perforation and the area left without varnish.
const platform::gfx::Image& EcmaOptionsPicture();

}  // namespace veltrano
