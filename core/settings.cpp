#include "core/settings.h"

void NormalizeViewingOptionValues(Settings& settings) {
    if (settings.FaceOrder < 1 || settings.FaceOrder > 2)
        settings.FaceOrder = 1;
    if (settings.CardOrder < 1 || settings.CardOrder > 4)
        settings.CardOrder = 1;
}
