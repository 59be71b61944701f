#pragma once
// The platform's in-app review sheet. The desktop has none, so every request does
// nothing; callers open the store page instead.
namespace ze {

class NativeReviewRequest {
 public:
  static bool Available() { return false; }
  static void RequestReview() {}
};

}  // namespace ze
