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

#include "engine/object/ChildList.h"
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
  const TransformList& children() const { return children_; }
  // Makes room for n children, so objects made ahead take children without allocating.
  void ReserveChildren(size_t n) { children_.reserve(n); }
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
  TransformList children_;
  Vector3 localPosition_{};
  Vector3 euler_{};
  Vector3 scale_{1, 1, 1};

  // The world matrix is kept once computed and forgotten when this transform or one up the
  // chain changes (a rectangle's place follows its parent's size, so its layout values are
  // set through setters too). A kept matrix implies a kept parent's, so forgetting stops at
  // the first one not kept. A rectangle keeps its size and local position with it.
  void Moved() {
    if (!worldKept_) return;
    worldKept_ = false;
    for (Transform* c : children_) c->Moved();
  }
  // After a change of parent, or of what every root rectangle stands on: forgets them all.
  void ParentChanged();
  // Computes and keeps the world matrix (and a rectangle's layout), parents first.
  void Keep() const;
  // The local z without working out a rectangle's place, and `z` plus the parents' local z.
  float localZ() const;
  float WorldZ(float z) const;
  mutable bool worldKept_ = false;
  mutable Matrix2D world_{};
};

class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject* owner) : Transform(owner) {}
  bool IsRect() const override { return true; }

  // Layout: anchors and pivot as fractions, the anchored position and the size offset in
  // parent units, and a local z kept apart from the anchored position.
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  float z() const { return z_; }
  void set_anchorMin(Vector2 v) { Set(anchorMin_, v); }
  void set_anchorMax(Vector2 v) { Set(anchorMax_, v); }
  void set_pivot(Vector2 v) { Set(pivot_, v); }
  void set_anchoredPosition(Vector2 v) { Set(anchoredPosition_, v); }
  void set_sizeDelta(Vector2 v) { Set(sizeDelta_, v); }
  void set_z(float v) {
    z_ = v;
    Moved();
  }

  // The rectangle in local space (pivot at 0,0): x,y are its lower-left corner.
  Rect rect() const;
  Vector2 Size() const;
  void SetSize(Vector2 size);  // sets sizeDelta so the rectangle has this size
  // Anchors to the parent's corners with zero offsets.
  void StretchOverParent();

  Vector3 localPosition() const override;
  void set_localPosition(Vector3 p) override;

 private:
  friend class Transform;
  void Set(Vector2& field, Vector2 v) {
    field = v;
    Moved();
  }
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // the anchor point in parent-local space
  Vector2 ComputeSize() const;
  Vector3 ComputeLocalPosition() const;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  float z_ = 0;
  // Valid while the world matrix is kept.
  mutable Vector2 size_{};
  mutable Vector3 local_{};
};

}  // namespace ze

