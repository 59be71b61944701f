/*
 * Fills one row made from a template; a label or image whose reference is empty is skipped, so a
 * template may leave parts out.
 */
#include "game/online/ItemLeader.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ze {

void ItemLeader::AssignValues(const std::string& name, const std::string& score, const std::string& rank,
                              const Sprite& picture) {
  if (Text* t = txtName.get()) t->text = name;
  if (Text* t = txtScore.get()) t->text = score;
  if (Text* t = txtRank.get()) t->text = rank;
  // Without a picture the row keeps its template's stand-in avatar.
  if (Image* i = imgPic.get(); i && picture) i->sprite = picture;
}

// Acts on the row's whole object, not just on this component.
void ItemLeader::SetObjectState(bool on) { gameObject()->SetActive(on); }

}  // namespace ze
