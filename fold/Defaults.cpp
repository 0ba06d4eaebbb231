#include "fold/Defaults.h"

#include "doc/Document.h"

namespace fold {

void SetDefaultAngles(Net& net, const doc::CVeltranoDoc& d, int layerCode) {
    (void)net;
    (void)d;
    (void)layerCode;
}

}  // namespace fold
