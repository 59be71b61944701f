#pragma once
// Placeholder component of the music download screens; it has no behaviour.
#include "engine/object/Component.h"

namespace ze {

class DownloadAudio : public Component {};

}  // namespace ze
