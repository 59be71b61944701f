/*
 * Writes both texts into the row's labels and skips a label that is unset.
 */
#include "game/online/GameScoreItem.h"

#include "engine/ui/Text.h"

namespace ze {

void GameScoreItem::AssignValues(const std::string& name, const std::string& score) {
  if (Text* t = txtName.get()) t->text = name;
  if (Text* t = txtScore.get()) t->text = score;
}

}  // namespace ze
