/*
 * Works out where things stand from local values, the parent chain and, for rectangles, the
 * anchors. Matrix reads go through Keep, which fills the cache from the top parent down; setters
 * end in Moved, which forgets it for the transform and those below. Only x and y pass through the
 * matrix, while z is summed along the parents. A rectangle's size and local position depend on its
 * parent's size, so Keep must finish the parent first.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/scene/World.h"

namespace ze {

const Object* HandleOwner(const Transform* t) { return t->gameObject(); }

Matrix2D Transform::WorldMatrix() const {
  if (!worldKept_) Keep();
  return world_;
}

void Transform::Keep() const {
  if (parent_ && !parent_->worldKept_) parent_->Keep();
  Vector3 local = localPosition_;
  if (IsRect()) {
    const auto* r = static_cast<const RectTransform*>(this);
    r->size_ = r->ComputeSize();
    local = r->local_ = r->ComputeLocalPosition();
  }
  Matrix2D m = Matrix2D::TRS(local, euler_.z, scale_);
  if (parent_) m = parent_->world_ * m;
  world_ = m;
  worldKept_ = true;
}

float Transform::localZ() const { return IsRect() ? static_cast<const RectTransform*>(this)->z_ : localPosition_.z; }

void Transform::ParentChanged() {
  worldKept_ = false;
  // Unlike Moved, this goes on past transforms whose matrix is not kept.
  for (Transform* c : children_) c->ParentChanged();
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition();
  Vector3 local = localPosition();
  Vector2 w = parent_->WorldMatrix().Apply(local.xy());
  return {w.x, w.y, WorldZ(local.z)};
}

float Transform::WorldZ(float z) const {
  for (const Transform* p = parent_; p; p = p->parent_) z += p->localZ();
  return z;
}

void Transform::set_position(Vector3 world) {
  if (!parent_) {
    set_localPosition(world);
    return;
  }
  Vector2 l = parent_->WorldMatrix().Inverse().Apply(world.xy());
  // A world z of 10 under parents with local z 3 and 5 gives a local z of 2.
  set_localPosition({l.x, l.y, world.z - parent_->WorldZ(parent_->localZ())});
}

float Transform::rotationZ() const {
  float r = euler_.z;
  // Angles are summed without wrapping: 350 under a parent at 20 gives 370.
  for (const Transform* p = parent_; p; p = p->parent_) r += p->euler_.z;
  return r;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = scale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = {s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z};
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 w = WorldMatrix().Apply(local.xy());
  return {w.x, w.y, WorldZ(localZ()) + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 l = WorldMatrix().Inverse().Apply(world.xy());
  return {l.x, l.y, world.z - WorldZ(localZ())};
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[size_t(index)];
}

// Takes the first living child of each name and never backs up: if two children are called A and
// only the second has B, "A/B" finds nothing. Inactive objects are found too, and an empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* ch : cur->children_)
      if (ch->owner_->IsAlive() && ch->owner_->name() == part) { next = ch; break; }
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from this transform's own subtree is refused, since it would close a loop that the
  // walks up parent_ never leave.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  if (!worldPositionStays) {
    World::Get().Reparent(owner_, parent ? parent->owner_ : nullptr);
    return;
  }
  // These must be read before Reparent changes the chain they are computed from.
  Vector3 world = position();
  float worldRot = rotationZ();
  Vector3 worldScale = lossyScale();
  World::Get().Reparent(owner_, parent ? parent->owner_ : nullptr);
  set_position(world);
  float parentRot = parent_ ? parent_->rotationZ() : 0;
  // A world rotation of 90 under a parent at 30 becomes a local 60.
  set_localRotationZ(worldRot - parentRot);
  if (parent_) {
    Vector3 ps = parent_->lossyScale();
    // World scale 2 under a parent scale of 4 becomes 0.5; a zero parent scale gives 0 in place of
    // a division by zero.
    set_localScale({ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0});
  } else {
    set_localScale(worldScale);
  }
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : World::Get().RootList(owner_);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : int(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : World::Get().RootList(owner_);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts places in the list without this transform: moving A to 1 in A, B, C gives B,
  // A, C.
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to turn a huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// --- RectTransform

Vector2 RectTransform::ParentSize() const {
  if (parent_ && parent_->IsRect()) return static_cast<const RectTransform*>(parent_)->Size();
  return World::Get().CanvasSize();
}

Vector2 RectTransform::Size() const {
  if (!worldKept_) Keep();
  return size_;
}

Vector2 RectTransform::ComputeSize() const {
  Vector2 ps = ParentSize();
  // With a parent 1000 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 500 + 20
  // = 520.
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vector2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vector2 size) {
  Vector2 ps = ParentSize();
  sizeDelta_ = {size.x - ps.x * (anchorMax_.x - anchorMin_.x), size.y - ps.y * (anchorMax_.y - anchorMin_.y)};
  Moved();
}

void RectTransform::StretchOverParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {0, 0};
  sizeDelta_ = {0, 0};
  pivot_ = {0.5f, 0.5f};
  Moved();
}

// The anchor reference point in the parent's local space (parent pivot at origin),
// placed where this rectangle's pivot would sit with a zero anchored position.
Vector2 RectTransform::AnchorReference() const {
  Vector2 ps = ParentSize();
  Vector2 ppivot{0.5f, 0.5f};
  if (parent_ && parent_->IsRect()) ppivot = static_cast<const RectTransform*>(parent_)->pivot_;
  Vector2 amin{ps.x * anchorMin_.x, ps.y * anchorMin_.y};
  Vector2 amax{ps.x * anchorMax_.x, ps.y * anchorMax_.y};
  Vector2 ref{amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
  // For a parent 1000 wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0 give 0 - 500 =
  // -500, the parent's left edge.
  return {ref.x - ps.x * ppivot.x, ref.y - ps.y * ppivot.y};
}

Vector3 RectTransform::localPosition() const {
  if (!worldKept_) Keep();
  return local_;
}

Vector3 RectTransform::ComputeLocalPosition() const {
  Vector2 r = AnchorReference();
  return {r.x + anchoredPosition_.x, r.y + anchoredPosition_.y, z_};
}

void RectTransform::set_localPosition(Vector3 p) {
  Vector2 r = AnchorReference();
  // Reverses ComputeLocalPosition: with the reference at -500, a local x of -480 is stored as an
  // anchored 20. The base class's localPosition_ plays no part for rectangles.
  anchoredPosition_ = {p.x - r.x, p.y - r.y};
  z_ = p.z;
  Moved();
}

}  // namespace ze
