#pragma once
// Base of everything a Ref<T> can point at (game objects and components).

#include <cstdint>
#include <memory>

namespace engine {

class Object {
  public:
    Object() : cell_(std::make_shared<Object*>(this)) {}
    virtual ~Object() {
        *cell_ = nullptr;
        ++deleted_;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The shared cell that reads this object's address until it is deleted, then null.
    const std::shared_ptr<Object*>& LifeCell() const { return cell_; }
    /// Counts the objects deleted so far: a holder of plain pointers that reads the same count as
    /// before knows that every one of them still lives, without a look through its refs.
    static std::uint64_t deletedCount() { return deleted_; }

  private:
    std::shared_ptr<Object*> cell_;
    static inline std::uint64_t deleted_ = 0;
};

}  // namespace engine
