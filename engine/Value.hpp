#pragma once
// The one argument a call by name can carry: nothing, a number, a flag, a text or a reference to a
// scene object or component.
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/Object.hpp"

namespace engine {

class Value {
public:
    Value() = default;
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(bool v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::nullptr_t) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(T* o) : v_(Ref<Object>(o)) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(const Ref<T>& o) : v_(Ref<Object>(o.get())) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInt() const { return std::holds_alternative<int>(v_); }
    bool IsFloat() const { return std::holds_alternative<float>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsObject() const { return std::holds_alternative<Ref<Object>>(v_); }

    int AsInt() const;
    float AsFloat() const;  // an int widens to a float
    bool AsBool() const;
    const std::string& AsString() const;
    Object* AsObject() const;  // none reads as null
    std::string Describe() const;

private:
    std::variant<std::monostate, int, float, bool, std::string, Ref<Object>> v_;
};

// Thrown when a call by name gets an argument its method cannot take.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
