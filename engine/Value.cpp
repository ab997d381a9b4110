/*
 * Reads the stored alternative back as a requested type. Each As method tests the variant and
 * returns what it holds, or ends in Mismatch, which throws an ArgumentError worded with the help
 * of Describe.
 */
#include "engine/Value.hpp"

#include <sstream>

namespace engine {

namespace {
// Being noreturn, it lets the accessors end with this call and no return statement.
[[noreturn]] void Mismatch(const Value& v, const char* wanted) {
    throw ArgumentError(std::string("expected ") + wanted + ", got " + v.Describe());
}
}  // namespace

// There is no narrowing: a Value of 2.5f throws "expected an int, got float 2.5".
int Value::AsInt() const {
    if (auto* p = std::get_if<int>(&v_)) return *p;
    Mismatch(*this, "an int");
}

float Value::AsFloat() const {
    if (auto* p = std::get_if<float>(&v_)) return *p;
    // The one conversion between number types: an int 3 reads as 3.0f.
    if (auto* p = std::get_if<int>(&v_)) return static_cast<float>(*p);
    Mismatch(*this, "a float");
}

bool Value::AsBool() const {
    if (auto* p = std::get_if<bool>(&v_)) return *p;
    Mismatch(*this, "a bool");
}

// The reference points into this Value, so it must not be used after the Value is destroyed or
// assigned anew.
const std::string& Value::AsString() const {
    if (auto* p = std::get_if<std::string>(&v_)) return *p;
    Mismatch(*this, "a text");
}

Object* Value::AsObject() const {
    if (IsNone()) return nullptr;
    if (auto* p = std::get_if<Ref<Object>>(&v_)) return p->get();
    Mismatch(*this, "an object");
}

std::string Value::Describe() const {
    std::ostringstream out;
    std::visit(
        [&](auto&& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                out << "none";
            else if constexpr (std::is_same_v<T, int>)
                out << "int " << x;
            else if constexpr (std::is_same_v<T, float>)
                out << "float " << x;
            else if constexpr (std::is_same_v<T, bool>)
                out << "bool " << (x ? "true" : "false");
            else if constexpr (std::is_same_v<T, std::string>)
                out << "text \"" << x << "\"";
            else
                out << (x.get() ? "object" : "null object");
        },
        v_);
    return out.str();
}

}  // namespace engine
