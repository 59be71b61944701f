/*
 * Keeps no record of the sandwich: its id is worked out from the layers shown.
 */
#include "game/play/ImageSW.h"

#include "game/play/PlayObjects.h"


namespace ze {

namespace {
bool Visible(const Ref<GameObject>& g) { return g && g->activeSelf(); }
}  // namespace

int ImageSW::SetIdSubway() const {
  if (!Visible(meat1)) return -1;
  // The match is exact: meat with cheese alone finds only the id whose fillings are just cheese.
  int f = (Visible(salad) ? kSandwichSalad : 0) | (Visible(cheese) ? kSandwichCheese : 0) | (Visible(tomato) ? kSandwichTomato : 0);
  for (int id = 1; id <= 7; ++id)
    if (SandwichFillings(id) == f) return id;
  return -1;
}

void ImageSW::ResetImageSubway() {
  for (auto* g : {&meat1, &meat2, &salad, &cheese, &tomato}) SetShown(*g, false);
}

}  // namespace ze
