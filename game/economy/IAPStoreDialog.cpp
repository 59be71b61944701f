/*
 * Puts up the test store's dialog or a short notice, two uses of one component told apart by
 * isNotice. For a purchase, a click passes the player's choice to LocalStore and then closes; a
 * dialog destroyed without an answer sends Cancel from OnDestroy. A notice closes itself on a
 * timer, and its end leaves the store alone.
 */
#include "game/core/SceneLoading.h"
#include "game/economy/IAPStoreDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/IAPControler.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "platform/LocalStore.h"

namespace ze {

namespace {

GameObject* OnCanvas(const char* path) {
  const Vector3 one{1, 1, 1};
  return ShowUnderCanvas(path, {0, 0, 0}, &one);
}

}  // namespace

// The symbol "_" with a price of 1234.5 gives "$1,234.50".
std::string IAPStoreDialog::PriceText(const std::string& currency, double price) {
  return IAPControler::ShownSymbol(IAPControler::GetCurrencySymbol(currency)) + IAPControler::FormatPrice(price);
}

void IAPStoreDialog::Show(const ProductView& product) {
  GameObject* g = OnCanvas(kDialog);
  IAPStoreDialog* d = g ? g->GetComponent<IAPStoreDialog>() : nullptr;
  // Without a dialog nobody could answer: the purchase is called off.
  if (!d) return LocalStore::AnswerDialog(LocalStore::Choice::Cancel);
  if (Text* t = d->txtProduct.get()) t->text = product.title;
  if (Text* t = d->txtPrice.get()) t->text = product.price;
}

void IAPStoreDialog::ShowNotice(const std::string& textId) {
  GameObject* g = OnCanvas(kNotice);
  IAPStoreDialog* d = g ? g->GetComponent<IAPStoreDialog>() : nullptr;
  if (!d) return;
  // Start and OnDestroy read this flag: it starts the closing timer and keeps a vanishing notice
  // from cancelling an open purchase.
  d->isNotice = true;
  if (Text* t = d->txtNotice.get()) t->text = LanguageManager::GetText(textId);
}

void IAPStoreDialog::Start() {
  if (!isNotice) return;
  Invoke("Close", kNoticeTime, [this] { Close(); }, true);
}

void IAPStoreDialog::ClickBuy() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // The answer goes out before Close, because OnDestroy sends Cancel if the store still has its
  // dialog open.
  LocalStore::AnswerDialog(LocalStore::Choice::Buy);
  Close();
}

void IAPStoreDialog::ClickCancel() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  LocalStore::AnswerDialog(LocalStore::Choice::Cancel);
  Close();
}

void IAPStoreDialog::ClickDecline() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  LocalStore::AnswerDialog(LocalStore::Choice::Decline);
  Close();
}

void IAPStoreDialog::Close() { GameObject::Destroy(gameObject()); }

// A scene change that takes the dialog away also calls the purchase off.
void IAPStoreDialog::OnDestroy() {
  if (!isNotice && LocalStore::DialogOpen()) LocalStore::AnswerDialog(LocalStore::Choice::Cancel);
}

}  // namespace ze
