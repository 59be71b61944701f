#pragma once
// Position, rotation and scale of an object, its parent and its ordered children.
// World units are canvas pixels of the 1920x1080 reference screen, origin at the
// screen centre, y up. Only the z angle of the rotation turns the picture.
// A RectTransform adds UI anchors: its local position follows from the parent's
// rectangle, the anchors, the pivot and the anchored position.
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/sys/Math.h"

namespace ze {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  virtual ~Transform() = default;

  GameObject* gameObject() const { return owner_; }
  virtual bool IsRect() const { return false; }

  // Local values relative to the parent.
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void set_localPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  Vector3 localEulerAngles() const { return euler_; }
  void set_localEulerAngles(Vector3 e) {
    euler_ = e;
    Moved();
  }
  float localRotationZ() const { return euler_.z; }
  void set_localRotationZ(float z) {
    euler_.z = z;
    Moved();
  }
  Vector3 localScale() const { return scale_; }
  void set_localScale(Vector3 s) {
    scale_ = s;
    Moved();
  }

  // World values.
  Vector3 position() const;
  void set_position(Vector3 world);
  float rotationZ() const;          // world z angle in degrees
  Vector3 lossyScale() const;
  Matrix2D LocalMatrix() const { return Matrix2D::TRS(localPosition(), euler_.z, scale_); }
  Matrix2D WorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Hierarchy. SetParent keeps the world position when asked (the default, as in editors).
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;  // nullptr when out of range
  Transform* Find(std::string_view path) const;  // "A/B/C" relative to this transform
  const std::vector<Transform*>& children() const { return children_; }
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  friend class GameObject;
  friend class World;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Vector3 euler_{};
  Vector3 scale_{1, 1, 1};

  // The world matrix is kept for chains of plain transforms (a rectangle's place follows
  // fields set directly, so chains through one are computed each time). A kept matrix
  // implies a kept parent's, so forgetting stops at the first one not kept.
  void Moved() {
    if (!worldKept_) return;
    worldKept_ = false;
    for (Transform* c : children_) c->Moved();
  }
  // After a change of parent: whether this subtree may keep matrices, and forget them.
  void ParentChanged();
  bool plainChain_ = true;
  mutable bool worldKept_ = false;
  mutable Matrix2D world_{};
};

class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject* owner) : Transform(owner) { plainChain_ = false; }
  bool IsRect() const override { return true; }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  float z = 0;  // local z, kept apart from the anchored position

  // The rectangle in local space (pivot at 0,0): x,y are its lower-left corner.
  Rect rect() const;
  Vector2 Size() const;
  void SetSize(Vector2 size);  // sets sizeDelta so the rectangle has this size
  // Anchors to the parent's corners with zero offsets.
  void StretchOverParent();

  Vector3 localPosition() const override;
  void set_localPosition(Vector3 p) override;

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // the anchor point in parent-local space
};

}  // namespace ze

