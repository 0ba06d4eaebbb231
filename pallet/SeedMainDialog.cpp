#include "pallet/SeedMainDialog.h"

namespace corvesta {

const platform::res::DialogTemplate& SeedMainTemplate() {
    static const platform::res::DialogTemplate t = [] {
        platform::res::DialogTemplate d;
        d.id = 102;
        d.caption = "Corvesta";
        d.fontFace = "Microsoft Sans Serif";
        d.fontSize = 10;
        d.cx = 577;
        d.cy = 414;
        return d;
    }();
    return t;
}

SeedMainDialog::SeedMainDialog() : Dialog(SeedMainTemplate()) {}

}  // namespace corvesta
