#pragma once
// Base of everything a Ref<T> can point at (game objects and components).

#include <memory>

namespace engine {

class Object {
  public:
    Object() : cell_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *cell_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The shared cell that reads this object's address until it is deleted, then null.
    const std::shared_ptr<Object*>& LifeCell() const { return cell_; }

  private:
    std::shared_ptr<Object*> cell_;
};

}  // namespace engine
